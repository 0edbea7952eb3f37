#include "game/sequences/board_art.h"

#include <array>

#include "engine/render/sprite.h"

namespace Sequences {

namespace {
constexpr std::array<std::string_view, 8> kLooks = {"swimmer", "scientist", "pirate", "monkey",
                                                    "mole",    "ninja",     "frog",   "submarine"};
}

std::string_view StageLook(int stage) {
  return kLooks[stage >= 0 && stage < static_cast<int>(kLooks.size()) ? stage : 0];
}

bool IsKnownLook(std::string_view look) {
  for (std::string_view l : kLooks)
    if (l == look) return true;
  return false;
}

std::shared_ptr<engine::Sprite> BoardSprite(std::string_view name) {
  auto sprite = engine::Sprite::Load("sprites/sequences/board/" + std::string(name) + ".svg");
  if (sprite) sprite->worldSize = engine::Vector2{1, 1};
  return sprite;
}

std::shared_ptr<engine::Sprite> CharacterSprite(std::string_view look) {
  return BoardSprite("character_" + std::string(look));
}

}  // namespace Sequences

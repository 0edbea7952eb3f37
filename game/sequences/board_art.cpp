#include "game/sequences/board_art.h"

#include <array>
#include <map>
#include <mutex>
#include <tuple>

#include "engine/render/sprite.h"
#include "engine/resources/resources.h"
#include "game/core/stage_theme.h"

namespace Sequences {

namespace {

constexpr std::array<std::string_view, 8> kLooks = {"swimmer", "scientist", "pirate", "monkey",
                                                    "mole",    "ninja",     "frog",   "submarine"};

int InRange(int stage) {
  return stage >= 0 && stage < static_cast<int>(kStageThemes.size()) ? stage : 0;
}

// Which folder serves a picture, remembered so a board of forty tiles (and every headless
// run of a level) asks the file system once per picture. Keyed by the content root too: a
// test or tool that moves the root gets a fresh answer.
struct PathChoices {
  std::mutex mutex;
  std::map<std::tuple<std::string, int, std::string>, std::string, std::less<>> chosen;
};

PathChoices& Choices() {
  static PathChoices choices;
  return choices;
}

}  // namespace

std::string_view StageLook(int stage) {
  return kLooks[static_cast<std::size_t>(InRange(stage))];
}

bool IsKnownLook(std::string_view look) {
  for (std::string_view l : kLooks)
    if (l == look) return true;
  return false;
}

std::string BoardSpritePath(int stage, std::string_view name) {
  stage = InRange(stage);
  auto key = std::make_tuple(engine::Resources::Root().string(), stage, std::string(name));
  auto& choices = Choices();
  {
    std::lock_guard lock(choices.mutex);
    if (auto it = choices.chosen.find(key); it != choices.chosen.end()) return it->second;
  }
  std::string own = "sprites/sequences/stages/" + std::string(StageTheme(stage)) + "/" +
                    std::string(name) + ".svg";
  std::string path = engine::Resources::Exists(own)
                         ? std::move(own)
                         : "sprites/sequences/board/" + std::string(name) + ".svg";
  std::lock_guard lock(choices.mutex);
  return choices.chosen.emplace(std::move(key), std::move(path)).first->second;
}

std::shared_ptr<engine::Sprite> BoardSprite(int stage, std::string_view name) {
  auto sprite = engine::Sprite::Load(BoardSpritePath(stage, name));
  if (sprite) sprite->worldSize = engine::Vector2{1, 1};
  return sprite;
}

std::shared_ptr<engine::Sprite> CharacterSprite(int stage, std::string_view look) {
  if (look.empty()) return BoardSprite(stage, "character");
  return BoardSprite(stage, "character_" + std::string(look));
}

}  // namespace Sequences

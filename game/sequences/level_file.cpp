/*
 * Turns the JSON text of a level into LevelData, one reader per part of the schema. Each reader
 * starts from the struct's defaults, overwrites the fields that are present and throws FieldError
 * with the full path of a wrong one. ReadLevel picks a file, ReadLevelFile loads its text and
 * ParseLevel runs the readers inside ReadDocument, whose outcome becomes the result's error.
 * Callers check ok() before using the level.
 */
#include "game/sequences/level_file.h"

#include <fmt/format.h>

#include <cstdint>
#include <initializer_list>
#include <limits>
#include <nlohmann/json.hpp>

#include "engine/core/json_text.h"
#include "engine/resources/resources.h"
#include "game/core/json_fields.h"
#include "game/core/level_cursor.h"
#include "game/sequences/element_kinds.h"
#include "game/sequences/program_text.h"

namespace Sequences {

namespace {

using nlohmann::json;

using json_fields::ExpectObject;
using json_fields::FieldError;
using json_fields::Index;
using json_fields::Join;
using json_fields::Shown;

// The fallback covers only an absent key. A null or a 0 is an error, not false.
bool ReadBool(const json& object, std::string_view key, const std::string& path, bool fallback) {
  const auto it = object.find(key);
  if (it == object.end()) return fallback;
  if (!it->is_boolean())
    throw FieldError{Join(path, key), "expected true or false, found " + Shown(*it)};
  return it->get<bool>();
}

int ReadInt(const json& value, const std::string& path, int minimum) {
  // A number written as 1.0 is a float to the JSON library and is refused too.
  if (!value.is_number_integer())
    throw FieldError{path, "expected a whole number, found " + Shown(value)};
  // The library keeps non-negative integers from a text as unsigned and negative ones as signed,
  // so each is compared in its own type; a huge unsigned value read as signed could turn negative
  // and pass. For example, 3000000000 is above 2147483647 and is refused, while -5 takes the
  // signed branch.
  const bool fitsInt = value.is_number_unsigned()
                           ? value.get<std::uint64_t>() <=
                                 static_cast<std::uint64_t>(std::numeric_limits<int>::max())
                           : value.get<std::int64_t>() >= std::numeric_limits<int>::min() &&
                                 value.get<std::int64_t>() <= std::numeric_limits<int>::max();
  if (!fitsInt) throw FieldError{path, "number out of range: " + Shown(value)};
  // Cannot lose digits, as the value is known to fit an int.
  const int number = static_cast<int>(value.get<std::int64_t>());
  if (number < minimum)
    throw FieldError{
        path, fmt::format("expected a whole number of at least {}, found {}", minimum, number)};
  return number;
}

// The fallback is returned as it is, without a check against the minimum, so callers pass a
// default that already satisfies it.
int ReadInt(const json& object, std::string_view key, const std::string& path, int fallback,
            int minimum) {
  const auto it = object.find(key);
  if (it == object.end()) return fallback;
  return ReadInt(*it, Join(path, key), minimum);
}

// A string field; null reads as empty (no template, no look).
std::string ReadString(const json& object, std::string_view key, const std::string& path) {
  const auto it = object.find(key);
  if (it == object.end() || it->is_null()) return {};
  if (!it->is_string()) throw FieldError{Join(path, key), "expected a text, found " + Shown(*it)};
  return it->get<std::string>();
}

// An absent cell is (0, 0). Shape and number types are checked first so that [1] or [1, "a"] gets
// one message about the whole field; a number too large for int is then reported by ReadInt under
// its own index.
Cell ReadCell(const json& object, std::string_view key, const std::string& path) {
  const auto it = object.find(key);
  if (it == object.end()) return {};
  const std::string field = Join(path, key);
  if (!it->is_array() || it->size() != 2 || !(*it)[0].is_number_integer() ||
      !(*it)[1].is_number_integer())
    throw FieldError{field, "expected [x, y] with two whole numbers, found " + Shown(*it)};
  // The lowest int as minimum means no lower limit: negative cells are valid.
  constexpr int kLowest = std::numeric_limits<int>::min();
  return {ReadInt((*it)[0], Index(field, 0), kLowest), ReadInt((*it)[1], Index(field, 1), kLowest)};
}

PaletteData ReadPalette(const json& value, const std::string& path) {
  ExpectObject(value, path, {"left", "right", "up", "down", "loop", "function", "actions"});
  // The new struct's own values serve as fallbacks below, so the defaults are kept in level_data.h
  // alone.
  PaletteData palette;
  palette.left = ReadBool(value, "left", path, palette.left);
  palette.right = ReadBool(value, "right", path, palette.right);
  palette.up = ReadBool(value, "up", path, palette.up);
  palette.down = ReadBool(value, "down", path, palette.down);
  palette.loop = ReadBool(value, "loop", path, palette.loop);
  palette.function = ReadBool(value, "function", path, palette.function);
  const auto it = value.find("actions");
  if (it == value.end()) return palette;
  const std::string field = Join(path, "actions");
  if (!it->is_array()) throw FieldError{field, "expected a list, found " + Shown(*it)};
  for (std::size_t i = 0; i < it->size(); ++i) {
    const json& name = (*it)[i];
    const auto action = name.is_string() ? ActionFromName(name.get<std::string>()) : std::nullopt;
    // Directions are real action names but are refused here, because they have their own flags:
    // "actions" may hold "jump", yet a direction's name fails like an unknown word.
    const bool extra = action && *action != ActionType::goLeft && *action != ActionType::goRight &&
                       *action != ActionType::goUp && *action != ActionType::goDown;
    if (!extra)
      throw FieldError{Index(field, i), fmt::format("unknown action {} (the extra buttons are "
                                                    "\"jump\", \"shoot\" and \"grab\")",
                                                    Shown(name))};
    palette.actions.push_back(*action);
  }
  return palette;
}

Projectile ReadProjectile(const json& object, const std::string& path) {
  const auto it = object.find("projectile");
  if (it == object.end() || it->is_null()) return Projectile::none;
  // Any other text, and any value that is not a text, falls through to the one error at the end.
  if (it->is_string()) {
    const auto name = it->get<std::string>();
    if (name == "bullet") return Projectile::bullet;
    if (name == "tongue") return Projectile::tongue;
  }
  throw FieldError{Join(path, "projectile"),
                   "expected null, \"bullet\" or \"tongue\", found " + Shown(*it)};
}

PlayerData ReadPlayer(const json& value, const std::string& path) {
  ExpectObject(value, path,
               {"cell", "mirrored", "look", "projectile", "bullet", "canJumpObstacles",
                "canJumpEnemies", "shootReprise", "rotationJump"});
  PlayerData player;
  player.cell = ReadCell(value, "cell", path);
  player.mirrored = ReadBool(value, "mirrored", path, player.mirrored);
  player.look = ReadString(value, "look", path);
  player.projectile = ReadProjectile(value, path);
  // Unlike "projectile", a bullet given as null is not taken as absent: ExpectObject receives it.
  // Inside the object each field may still be left out.
  if (const auto it = value.find("bullet"); it != value.end()) {
    const std::string field = Join(path, "bullet");
    ExpectObject(*it, field, {"damage", "rotate"});
    // Damage is at least 1, while rotationJump below may be 0.
    player.bullet.damage = ReadInt(*it, "damage", field, player.bullet.damage, 1);
    player.bullet.rotate = ReadBool(*it, "rotate", field, player.bullet.rotate);
  }
  player.canJumpObstacles = ReadBool(value, "canJumpObstacles", path, player.canJumpObstacles);
  player.canJumpEnemies = ReadBool(value, "canJumpEnemies", path, player.canJumpEnemies);
  player.shootReprise = ReadBool(value, "shootReprise", path, player.shootReprise);
  player.rotationJump = ReadInt(value, "rotationJump", path, player.rotationJump, 0);
  return player;
}

ElementData ReadElement(const json& value, const std::string& path) {
  ExpectObject(value, path, {"type", "cell", "life"});
  const auto type = value.find("type");
  const std::string typeField = Join(path, "type");
  // The type is the one field here without a fallback; otherwise an element lacking it would
  // silently become a goal, the struct's default.
  if (type == value.end()) throw FieldError{typeField, "missing"};
  if (!type->is_string())
    throw FieldError{typeField, "expected the element type as a text, found " + Shown(*type)};
  const auto name = type->get<std::string>();
  ElementData element;
  if (const auto t = ElementTypeFromName(name))
    element.type = *t;
  else
    throw FieldError{typeField, fmt::format("unknown element type '{}'", name)};
  element.cell = ReadCell(value, "cell", path);
  // Looks at the element kind's role, so it has to come after the type is read. Life on a goal,
  // say, is an error even when it equals the default of 1.
  if (value.contains("life") && !KindOf(element.type).Has(kDamagableRole))
    throw FieldError{Join(path, "life"), "only an enemy has life points"};
  element.life = ReadInt(value, "life", path, element.life, 1);
  return element;
}

// Keeps both texts and the program parsed from them. A missing or null part is parsed as an empty
// text, and each part is parsed for its own area.
SolutionData ReadSolution(const json& value, const std::string& path) {
  ExpectObject(value, path, {"main", "function"});
  SolutionData solution;
  solution.main = ReadString(value, "main", path);
  solution.function = ReadString(value, "function", path);
  auto main = ParseProgramText(solution.main, ProgramArea::Main);
  // A parser message is reported under the part it came from, solution.main or solution.function.
  if (!main.ok()) throw FieldError{Join(path, "main"), main.error->message()};
  auto function = ParseProgramText(solution.function, ProgramArea::Function);
  if (!function.ok()) throw FieldError{Join(path, "function"), function.error->message()};
  // The items are moved out only after both parts have parsed; the order must match Program's
  // members, main first.
  solution.program = {std::move(main.items), std::move(function.items)};
  return solution;
}

LevelData ReadLevelObject(const json& root) {
  // Checked separately because the path is empty at the root, and the message has to say where the
  // problem is.
  if (!root.is_object()) throw FieldError{"", "expected a JSON object at the top level"};
  ExpectObject(
      root, "",
      {"palette", "player", "elements", "victoryAnimation", "defeatAnimation", "solution"});
  LevelData level;
  if (const auto it = root.find("palette"); it != root.end())
    level.palette = ReadPalette(*it, "palette");
  if (const auto it = root.find("player"); it != root.end())
    level.player = ReadPlayer(*it, "player");
  if (const auto it = root.find("elements"); it != root.end()) {
    if (!it->is_array()) throw FieldError{"elements", "expected a list, found " + Shown(*it)};
    for (std::size_t i = 0; i < it->size(); ++i)
      level.elements.push_back(ReadElement((*it)[i], Index("elements", i)));
  }
  level.victoryAnimation = ReadString(root, "victoryAnimation", "");
  level.defeatAnimation = ReadString(root, "defeatAnimation", "");
  // A null solution counts as absent and leaves the optional empty. "palette", "player" and
  // "elements" have no such exception.
  if (const auto it = root.find("solution"); it != root.end() && !it->is_null())
    level.solution = ReadSolution(*it, "solution");
  return level;
}

// For failures found before there is any text to parse; the level in the result keeps its
// defaults.
LevelReadResult Failure(std::string message) {
  LevelReadResult result;
  result.error = std::move(message);
  return result;
}

}  // namespace

LevelReadResult ParseLevel(std::string_view text, std::string_view fileName) {
  LevelReadResult result;
  result.error = json_fields::ReadDocument(
      text, fileName, [&](const json& root) { result.level = ReadLevelObject(root); });
  return result;
}

// The path doubles as the name that errors are reported under.
LevelReadResult ReadLevelFile(std::string_view path) {
  const auto text = engine::Resources::LoadText(path);
  if (!text) return Failure(fmt::format("{}: cannot be read", path));
  return ParseLevel(*text, path);
}

LevelReadResult ReadLevel(int category, int stage, int level) {
  const LevelChoice choice = LevelCursor(category, stage, level).File();
  // The cursor's own message is passed on, since no file was chosen that could be named.
  if (!choice.ok()) return Failure(*choice.error);
  return ReadLevelFile(choice.file);
}

}  // namespace Sequences

/*
 * Reads a level from JSON text into LevelData, or explains what is wrong with it. ReadLevel
 * resolves a stage and level to a file, ReadLevelFile loads its text and ParseLevel does the rest:
 * ReadLevelObject goes through the sections, then CheckPath judges the whole path. The readers
 * return plain values and signal a bad field by throwing FieldError with the field's path, so the
 * first problem found ends the reading. Callers get a LevelReadResult either way and must look at
 * its error before using the level.
 */
#include "game/basic_coding/level_file.h"

#include <fmt/format.h>

#include <cmath>
#include <cstdint>
#include <initializer_list>
#include <limits>
#include <nlohmann/json.hpp>

#include "engine/core/json_text.h"
#include "engine/resources/resources.h"
#include "game/basic_coding/path_check.h"
#include "game/core/json_fields.h"
#include "game/core/level_cursor.h"

namespace BasicCoding {

namespace {

using nlohmann::json;

using json_fields::ExpectObject;
using json_fields::FieldError;
using json_fields::Join;
using json_fields::Shown;

// The reference points into the parsed document, so it is valid only while that document lives.
const json& Required(const json& object, std::string_view key, const std::string& path) {
  const auto it = object.find(key);
  if (it == object.end()) throw FieldError{Join(path, key), "missing"};
  return *it;
}

std::string ReadText(const json& object, std::string_view key, const std::string& path) {
  const json& value = Required(object, key, path);
  // The type test must come first: get<std::string>() on a number or list would throw the
  // library's own exception instead of a FieldError.
  if (!value.is_string() || value.get<std::string>().empty())
    throw FieldError{Join(path, key), "expected a non-empty text, found " + Shown(value)};
  return value.get<std::string>();
}

int ReadWhole(const json& value, const std::string& field) {
  // A number written with a fraction, such as 2.0, is refused even when its value is whole.
  if (!value.is_number_integer())
    throw FieldError{field, "expected a whole number, found " + Shown(value)};
  // Cells stay far from the int limits so that neighbour arithmetic cannot overflow.
  constexpr std::int64_t kLimit = 1'000'000;
  // The parser holds non-negative whole numbers as unsigned, and they need their own comparison:
  // 18446744073709551615 read as a signed 64-bit value would turn into -1 and pass. Both limits
  // are included, so 1000000 and -1000000 are accepted.
  const bool fits =
      value.is_number_unsigned()
          ? value.get<std::uint64_t>() <= static_cast<std::uint64_t>(kLimit)
          : value.get<std::int64_t>() >= -kLimit && value.get<std::int64_t>() <= kLimit;
  if (!fits) throw FieldError{field, "number out of range: " + Shown(value)};
  return static_cast<int>(value.get<std::int64_t>());
}

float ReadNumber(const json& value, const std::string& field) {
  if (!value.is_number()) throw FieldError{field, "expected a number, found " + Shown(value)};
  const double number = value.get<double>();
  if (!std::isfinite(number) || std::fabs(number) > 1e6)
    throw FieldError{field, "number out of range: " + Shown(value)};
  return static_cast<float>(number);
}

bool IsPair(const json& value) {
  return value.is_array() && value.size() == 2;
}

Cell ReadCell(const json& value, const std::string& field) {
  if (!IsPair(value))
    throw FieldError{field, "expected [x, y] with two whole numbers, found " + Shown(value)};
  // Braces evaluate left to right, so when both coordinates are bad x is the one reported, under
  // the field name with [0] added.
  return {ReadWhole(value[0], field + "[0]"), ReadWhole(value[1], field + "[1]")};
}

engine::Vector2 ReadPoint(const json& value, const std::string& field) {
  if (!IsPair(value))
    throw FieldError{field, "expected [x, y] with two numbers, found " + Shown(value)};
  return {ReadNumber(value[0], field + "[0]"), ReadNumber(value[1], field + "[1]")};
}

EndpointKind ReadEndpointKind(const json& object, const std::string& path) {
  const json& value = Required(object, "kind", path);
  // A value that is not text becomes nullopt as well, so a number and a misspelt name end in the
  // same message.
  const auto kind =
      value.is_string() ? EndpointKindFromName(value.get<std::string>()) : std::nullopt;
  if (!kind)
    throw FieldError{
        Join(path, "kind"),
        fmt::format("unknown kind {} (expected \"aquapark\" or \"laboratory\")", Shown(value))};
  return *kind;
}

// Laboratory points default to `fallback`; an aquapark start or goal has none.
engine::Vector2 ReadLabPoint(const json& object, std::string_view key, const std::string& path,
                             EndpointKind kind, Cell fallback) {
  const auto it = object.find(key);
  // Absence is tested before the kind, so a water-park endpoint without the key quietly gets its
  // cell's position; only writing the key there is an error.
  if (it == object.end()) return fallback.point();
  if (kind != EndpointKind::laboratory)
    throw FieldError{Join(path, key), "only a laboratory start or goal has this point"};
  return ReadPoint(*it, Join(path, key));
}

StartData ReadStart(const json& value) {
  const std::string path = "start";
  ExpectObject(value, path, {"kind", "cell", "startPoint"});
  StartData start;
  start.kind = ReadEndpointKind(value, path);
  start.cell = ReadCell(Required(value, "cell", path), Join(path, "cell"));
  start.startPoint = ReadLabPoint(value, "startPoint", path, start.kind, start.cell);
  return start;
}

GoalData ReadGoal(const json& value) {
  const std::string path = "goal";
  ExpectObject(value, path, {"kind", "cell", "entryPosition", "calderoPosition"});
  GoalData goal;
  goal.kind = ReadEndpointKind(value, path);
  goal.cell = ReadCell(Required(value, "cell", path), Join(path, "cell"));
  goal.entryPosition = ReadLabPoint(value, "entryPosition", path, goal.kind, goal.cell);
  goal.calderoPosition = ReadLabPoint(value, "calderoPosition", path, goal.kind, goal.cell);
  return goal;
}

FigureData ReadFigure(const json& value, Cell startCell) {
  const std::string path = "figure";
  ExpectObject(value, path, {"look", "cell"});
  FigureData figure;
  figure.look = ReadText(value, "look", path);
  const auto it = value.find("cell");
  figure.cell = it == value.end() ? startCell : ReadCell(*it, Join(path, "cell"));
  return figure;
}

// path already names the piece by its index from 0, so an error in the third piece points to
// pieces[2].
TrackPieceData ReadPiece(const json& value, const std::string& path) {
  ExpectObject(value, path, {"kind", "cell"});
  TrackPieceData piece;
  const json& kind = Required(value, "kind", path);
  if (!kind.is_string())
    throw FieldError{Join(path, "kind"), "expected a track kind, found " + Shown(kind)};
  const auto type = TrackTypeFromName(kind.get<std::string>());
  if (!type)
    throw FieldError{Join(path, "kind"),
                     fmt::format("unknown track kind '{}'", kind.get<std::string>())};
  piece.kind = *type;
  piece.cell = ReadCell(Required(value, "cell", path), Join(path, "cell"));
  return piece;
}

LevelData ReadLevelObject(const json& root) {
  ExpectObject(
      root, "",
      {"background", "victoryAnimation", "scale", "origin", "figure", "start", "goal", "pieces"});
  LevelData level;
  level.background = ReadText(root, "background", "");
  level.victoryAnimation = ReadText(root, "victoryAnimation", "");
  if (const auto it = root.find("scale"); it != root.end()) {
    level.scale = ReadNumber(*it, "scale");
    // Checked after the narrowing to float, so a tiny value such as 1e-60, which rounds to 0, is
    // refused too.
    if (level.scale <= 0.f) throw FieldError{"scale", "expected a number above 0"};
  }
  // An absent origin stays empty and means a centred board, while [0, 0] puts cell [0, 0] on the
  // world origin.
  if (const auto it = root.find("origin"); it != root.end())
    level.origin = ReadPoint(*it, "origin");
  // The start first: the figure stands on it unless told otherwise.
  level.start = ReadStart(Required(root, "start", ""));
  level.goal = ReadGoal(Required(root, "goal", ""));
  level.figure = ReadFigure(Required(root, "figure", ""), level.start.cell);
  const json& pieces = Required(root, "pieces", "");
  if (!pieces.is_array()) throw FieldError{"pieces", "expected a list, found " + Shown(pieces)};
  for (std::size_t i = 0; i < pieces.size(); ++i)
    level.pieces.push_back(ReadPiece(pieces[i], fmt::format("pieces[{}]", i)));
  return level;
}

}  // namespace

LevelReadResult ParseLevel(std::string_view text, std::string_view fileName) {
  LevelReadResult result;
  result.error = json_fields::ReadDocument(text, fileName, [&](const json& root) {
    result.level = ReadLevelObject(root);
    // The level is stored before its path is checked, so a path error leaves result.level filled;
    // the error, not the level's contents, tells whether it can be played.
    if (const auto issue = CheckPath(result.level))
      throw json_fields::FieldError{issue->field, issue->reason};
  });
  return result;
}

LevelReadResult ReadLevelFile(std::string_view path) {
  const auto text = engine::Resources::LoadText(path);
  if (!text) {
    LevelReadResult result;
    result.error = fmt::format("{}: cannot be read", path);
    return result;
  }
  return ParseLevel(*text, path);
}

LevelReadResult ReadLevel(int stage, int level) {
  const LevelChoice choice = LevelCursor(0, stage, level).File();
  // A choice the cursor cannot resolve returns the cursor's own error, and no file is opened.
  if (!choice.ok()) {
    LevelReadResult result;
    result.error = choice.error;
    return result;
  }
  return ReadLevelFile(choice.file);
}

}  // namespace BasicCoding

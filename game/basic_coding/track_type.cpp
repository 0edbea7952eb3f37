/*
 * Holds what each track type is called and which two sides it joins. TrackTypeName and TrackSides
 * are the tables; TrackTypeFromName and TrackJoining search kAllTrackTypes through them. A new
 * type therefore needs a case in both switches and a place in that list, or the searches will not
 * find it.
 */
#include "game/basic_coding/track_type.h"

namespace BasicCoding {

Side Opposite(Side side) {
  switch (side) {
    case Side::left:
      return Side::right;
    case Side::right:
      return Side::left;
    case Side::up:
      return Side::down;
    case Side::down:
      return Side::up;
  }
  return side;
}

std::string_view SideName(Side side) {
  switch (side) {
    case Side::left:
      return "left";
    case Side::right:
      return "right";
    case Side::up:
      return "up";
    case Side::down:
      return "down";
  }
  return "?";
}

std::string_view TrackTypeName(TrackType type) {
  switch (type) {
    case TrackType::vertical:
      return "vertical";
    case TrackType::horizontal:
      return "horizontal";
    case TrackType::leftToUp:
      return "leftToUp";
    case TrackType::leftToDown:
      return "leftToDown";
    case TrackType::rightToUp:
      return "rightToUp";
    case TrackType::rightToDown:
      return "rightToDown";
  }
  return "?";
}

// The match is exact, including case: "leftToUp" is found, "LeftToUp" gives none.
std::optional<TrackType> TrackTypeFromName(std::string_view name) {
  for (TrackType type : kAllTrackTypes)
    if (TrackTypeName(type) == name) return type;
  return std::nullopt;
}

// The order within a pair carries no direction of travel; TrackJoins accepts either order, and
// CheckPath prints the sides as they are listed here.
std::array<Side, 2> TrackSides(TrackType type) {
  switch (type) {
    case TrackType::vertical:
      return {Side::down, Side::up};
    case TrackType::horizontal:
      return {Side::left, Side::right};
    case TrackType::leftToUp:
      return {Side::left, Side::up};
    case TrackType::leftToDown:
      return {Side::left, Side::down};
    case TrackType::rightToUp:
      return {Side::right, Side::up};
    case TrackType::rightToDown:
      return {Side::right, Side::down};
  }
  // Reached only by a value outside the enumeration, which is then treated like a horizontal
  // piece.
  return {Side::left, Side::right};
}

// A path can run through a piece both ways, so leftToUp joins left to up as well as up to left.
bool TrackJoins(TrackType type, Side a, Side b) {
  const auto sides = TrackSides(type);
  return (sides[0] == a && sides[1] == b) || (sides[0] == b && sides[1] == a);
}

// Two equal sides give none, because no type lists the same side twice.
std::optional<TrackType> TrackJoining(Side a, Side b) {
  for (TrackType type : kAllTrackTypes)
    if (TrackJoins(type, a, b)) return type;
  return std::nullopt;
}

}  // namespace BasicCoding

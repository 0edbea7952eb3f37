#pragma once
// The kinds of track piece and the two sides of a cell each one joins. The game itself only
// compares kinds for equality; the sides are what lets a level file's path be checked for
// being connected.
#include <array>
#include <cstdint>
#include <optional>
#include <string_view>

namespace BasicCoding {

// Track::TrackType; the numbers are the values level templates were authored with.
enum class TrackType : std::int32_t {
  vertical = 0,
  horizontal = 1,
  leftToUp = 2,
  leftToDown = 3,
  rightToUp = 4,
  rightToDown = 5,
};

inline constexpr std::array<TrackType, 6> kAllTrackTypes = {
    TrackType::vertical,   TrackType::horizontal, TrackType::leftToUp,
    TrackType::leftToDown, TrackType::rightToUp,  TrackType::rightToDown,
};

// A side of a cell, which is also the direction of a step to the neighbouring cell.
// Up is +y, as in the world.
enum class Side { left, right, up, down };

Side Opposite(Side side);
std::string_view SideName(Side side);

// The enumerator's own name ("leftToUp"), as level files spell it.
std::string_view TrackTypeName(TrackType type);
std::optional<TrackType> TrackTypeFromName(std::string_view name);

// The two sides the piece's track runs between.
std::array<Side, 2> TrackSides(TrackType type);
bool TrackJoins(TrackType type, Side a, Side b);
// The one kind that joins a and b, or none when a == b.
std::optional<TrackType> TrackJoining(Side a, Side b);

}  // namespace BasicCoding

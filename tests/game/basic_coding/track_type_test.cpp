/*
 * Checks the two lookups of track kinds: by name, which must round-trip for every kind, and by the
 * pair of sides a piece joins, which must not depend on the order of the sides.
 */
#include "game/basic_coding/track_type.h"

#include <gtest/gtest.h>

namespace BasicCoding {
namespace {

TEST(BasicCodingTrackType, NamesReadBackAsTheirKindAndUnknownNamesAreRefused) {
  for (TrackType type : kAllTrackTypes) EXPECT_EQ(TrackTypeFromName(TrackTypeName(type)), type);
  EXPECT_FALSE(TrackTypeFromName("zigzag"));
  EXPECT_FALSE(TrackTypeFromName("Vertical"));  // names are exact, as authored
}

TEST(BasicCodingTrackType, EachPairOfSidesIsJoinedByExactlyOneKind) {
  struct Case {
    Side a, b;
    TrackType kind;
  };
  // Four sides make six different pairs, and each has its own kind.
  const Case cases[] = {
      {Side::down, Side::up, TrackType::vertical},
      {Side::left, Side::right, TrackType::horizontal},
      {Side::left, Side::up, TrackType::leftToUp},
      {Side::left, Side::down, TrackType::leftToDown},
      {Side::right, Side::up, TrackType::rightToUp},
      {Side::right, Side::down, TrackType::rightToDown},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(TrackJoining(c.a, c.b), c.kind) << TrackTypeName(c.kind);
    EXPECT_EQ(TrackJoining(c.b, c.a), c.kind) << "either direction of travel";
  }
  // A path cannot leave by the side it entered, so no kind joins a side to itself.
  EXPECT_FALSE(TrackJoining(Side::left, Side::left));
}

}  // namespace
}  // namespace BasicCoding

#pragma once
// The start and goal components animate the scene's figure: the object tagged "Player".
#include "engine/core/transform.h"

namespace BasicCoding {

inline constexpr const char* kPlayerTag = "Player";
inline constexpr const char* kStartTag = "Start";
inline constexpr const char* kFinishTag = "Finish";

// The figure's transform, or null (logged) when the level has none.
engine::Transform* FindFigure(const char* who);

}  // namespace BasicCoding

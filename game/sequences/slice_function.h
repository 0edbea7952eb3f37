#pragma once
// A call of the function body at its place in the program. It has nothing of its own: the
// game manager replaces it by the body's pieces when GO expands the program.
#include "game/sequences/slice.h"

namespace Sequences {

class SliceFunction : public Slice {};

}  // namespace Sequences

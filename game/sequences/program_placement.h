#pragma once
// Places a program into the editor through the editor's own operations, as a child's taps
// and drops would: each piece is created from its template and delivered to the drop of its
// area or loop body, so capacity and the refusals apply. Used by automation (screenshots,
// headless runs) and tests.
#include <optional>
#include <string>

#include "game/sequences/program.h"

namespace Sequences {

class GameManager;

// Nothing on success, else what was refused ("main program: piece 9 does not fit").
std::optional<std::string> PlaceProgram(GameManager& manager, const Program& program);

}  // namespace Sequences

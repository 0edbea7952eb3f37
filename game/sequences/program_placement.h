#pragma once
// Places a program into the editor through the editor's own operations, as a child's taps
// and drops would: each piece is created from its template and delivered to the drop of its
// area or loop body, so capacity and the refusals apply. Used by automation (screenshots,
// headless runs) and tests.
#include <optional>
#include <string>
#include <string_view>

#include "game/sequences/program.h"

namespace Sequences {

class GameManager;

// Nothing on success, else what was refused ("main program: piece 9 does not fit").
std::optional<std::string> PlaceProgram(GameManager& manager, const Program& program);
// The same for program text ("2{R U} F", "U J") into the live sequences game: nothing on
// success, else why not (no game, text that does not parse, a refusal).
std::optional<std::string> PlaceProgramText(std::string_view main, std::string_view function);

}  // namespace Sequences

#pragma once
// Program text, as the command line, level files and tests write programs:
//   L R U D  moves      J jump      S shoot      G grab      F function call
//   n{...}   a loop repeated n times (1 to 5) holding actions and function calls
// Tokens are separated by spaces; braces delimit themselves ("3{U J}" and "3{ U J }" are
// the same). Example: "R 3{U J} F D". The function body is written as a text of its own,
// in which F is refused, as the editor refuses a function call in the function body.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "game/sequences/program.h"

namespace Sequences {

struct ProgramTextError {
  std::string token;  // the offending token as written ("" at the end of the text)
  int column = 0;     // 1-based position of its first character
  std::string reason;

  // "token '6{' at column 3: loop count 6 is outside 1..5"
  std::string message() const;
};

struct ParsedItems {
  std::vector<ProgramItem> items;
  std::optional<ProgramTextError> error;
  bool ok() const { return !error.has_value(); }
};

ParsedItems ParseProgramText(std::string_view text, ProgramArea area = ProgramArea::Main);

struct ParsedProgram {
  Program program;
  // Names the text it is about: "main program: ..." or "function body: ...".
  std::optional<std::string> error;
  bool ok() const { return !error.has_value(); }
};

ParsedProgram ParseProgram(std::string_view mainText, std::string_view functionText = {});

// The canonical text of a list of items: single spaces between tokens, none inside braces
// ("R 3{U J} F D", an empty loop as "2{}"). Parsing it gives the same items back.
std::string PrintProgramText(const std::vector<ProgramItem>& items);

}  // namespace Sequences

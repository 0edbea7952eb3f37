#pragma once
// Short spellings of programs for the sequences tests.
#include <gtest/gtest.h>

#include <string_view>

#include "game/sequences/program.h"
#include "game/sequences/program_text.h"

namespace sequences_test {

// Items from program text the test knows to be valid.
inline std::vector<Sequences::ProgramItem> Items(
    std::string_view text, Sequences::ProgramArea area = Sequences::ProgramArea::Main) {
  auto parsed = Sequences::ParseProgramText(text, area);
  if (!parsed.ok())
    ADD_FAILURE() << "bad test program '" << text << "': " << parsed.error->message();
  return parsed.items;
}

inline Sequences::Program MakeProgram(std::string_view main, std::string_view function = {}) {
  return {Items(main), Items(function, Sequences::ProgramArea::Function)};
}

}  // namespace sequences_test

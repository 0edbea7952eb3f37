#pragma once
// Reading basic-programming level files (levels/0/<stage>/<NN>.json). The schema is in
// docs/basic_coding.md:
//   {
//     "background": "sprites/basic/backgrounds/acuapark.svg",
//     "victoryAnimation": "victory_acuapark",
//     "scale": 1.6, "origin": [-4, -1],                    (origin optional)
//     "figure": {"look": "swimmer", "cell": [0, 0]},       (cell optional)
//     "start": {"kind": "aquapark", "cell": [0, 0]},
//     "goal":  {"kind": "laboratory", "cell": [4, 0],
//               "entryPosition": [4, 0], "calderoPosition": [4, 0.4]},
//     "pieces": [{"kind": "horizontal", "cell": [1, 0]}, ...]
//   }
// A field the schema does not know is an error, so a misspelt name cannot silently fall back
// to a default. Every error names the file and the field:
//   "levels/0/2/03.json: pieces[4].kind: unknown track kind 'zigzag'".
// A file that reads but whose path is not connected is refused the same way (path_check.h).
#include <optional>
#include <string>
#include <string_view>

#include "game/basic_coding/level_data.h"

namespace BasicCoding {

struct LevelReadResult {
  LevelData level;
  std::optional<std::string> error;
  bool ok() const { return !error.has_value(); }
};

// A level from the text of a file; `fileName` is the name errors are reported under.
LevelReadResult ParseLevel(std::string_view json, std::string_view fileName);

// A level file of the resource store ("levels/0/3/04.json").
LevelReadResult ReadLevelFile(std::string_view path);

// The `level`-th file (0-based, in file-name order) of a stage of category 0.
LevelReadResult ReadLevel(int stage, int level);

}  // namespace BasicCoding

#pragma once
// Reading level files. The schema (every field optional, defaults in level_data.h):
//   {
//     "palette":  {"left": true, "right": true, "up": true, "down": true,
//                  "loop": true, "function": true, "actions": ["jump", "shoot", "grab"]},
//     "player":   {"cell": [0, 0], "mirrored": false, "look": "frog",
//                  "projectile": null | "bullet" | "tongue",
//                  "bullet": {"damage": 1, "rotate": false},
//                  "canJumpObstacles": false, "canJumpEnemies": false,
//                  "shootReprise": false, "rotationJump": 0},
//     "elements": [{"type": "goal", "cell": [5, 0]}, {"type": "enemy", "cell": [3, 0], "life": 2}],
//     "victoryAnimation": "confetti", "defeatAnimation": "rain",
//     "solution": {"main": "R 3{U J} F D", "function": "S L"}
//   }
// A field this schema does not know is an error, so a misspelt name cannot silently fall back
// to its default. Every error names the file and the field:
//   "levels/2/3/04.json: elements[2].type: unknown element type 'lava'".
// Comments (// and /* */) are allowed, as content authors annotate levels.
#include <optional>
#include <string>
#include <string_view>

#include "game/sequences/level_data.h"

namespace Sequences {

struct LevelReadResult {
  LevelData level;
  std::optional<std::string> error;
  bool ok() const { return !error.has_value(); }
};

// A level from the text of a file; `fileName` is the name errors are reported under.
LevelReadResult ParseLevel(std::string_view json, std::string_view fileName);

// A level file of the resource store ("levels/2/3/04.json").
LevelReadResult ReadLevelFile(std::string_view path);

// The `level`-th file (0-based, in file-name order) of a stage.
LevelReadResult ReadLevel(int category, int stage, int level);

}  // namespace Sequences

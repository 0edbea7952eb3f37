#pragma once
// One headless run of a level file in the real sequences scene: the program is placed
// through the editor's own operations, GO is pressed, and the game runs on the fixed step
// until victory, defeat, the reload after an exhausted run, or a time limit of game time.
// Progress goes to a memory store, so a run never touches the child's saved levels.
#include <nlohmann/json.hpp>
#include <optional>
#include <string>

namespace app {

struct RunLevelRequest {
  std::string file;         // a level file on disk
  std::string program;      // program text of the main program area
  std::string function;     // program text of the function body
  double maxSeconds = 300;  // game time from GO
};

struct RunLevelOutcome {
  // The report ({"result", "steps", "seconds", "picked", "total", "log"}), or why the run
  // was refused (a file that cannot be read, a bad program text, a piece the level lacks).
  std::optional<nlohmann::json> report;
  std::string error;
  int exitCode = 0;
};

RunLevelOutcome RunLevel(const RunLevelRequest& request);

}  // namespace app

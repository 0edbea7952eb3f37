#include "game/core/ui/save_problem_notice.h"

#include "engine/prefs/player_prefs.h"

void SaveProblemNotice::Start() {
  Show();
}

// Saves happen at the end of a level and when the app pauses, so asking once a frame is
// enough to follow them; the notice changes only when the answer does.
void SaveProblemNotice::Update() {
  Show();
}

void SaveProblemNotice::Show() {
  if (notice == nullptr) return;
  const bool cannotSave = !engine::PlayerPrefs::Store().saveProblem().empty();
  if (notice->activeSelf() != cannotSave) notice->SetActive(cannotSave);
}

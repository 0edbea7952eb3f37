#pragma once
// Shows `notice` while the preference store cannot save (read-only file or folder, full disk,
// a folder that cannot be made) and hides it once a save reaches the file again. The notice
// is for the parents; play goes on underneath it, since progress is still kept for the run.
#include "engine/core/component.h"
#include "engine/core/game_object.h"

class SaveProblemNotice : public engine::Component {
 public:
  engine::GameObject* notice = nullptr;  // a child of this component's object

 protected:
  void Start() override;
  void Update() override;

 private:
  void Show();
};

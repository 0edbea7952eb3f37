#pragma once
// A sequences screen with a real board: the test writes level 0 (category 2, stage 0),
// places a program through the editor, presses GO and follows the character, the board and
// the hub's events on the fixed step.
#include <string>

#include "engine/core/log.h"
#include "engine/core/transform.h"
#include "engine/render/sprite_renderer.h"
#include "game/sequences/action_run.h"
#include "game/sequences/bullet.h"
#include "game/sequences/enemy.h"
#include "game/sequences/player.h"
#include "tests/game/sequences/editor_fixture.h"

namespace sequences_test {

class BoardTest : public EditorTest {
 protected:
  // Builds the level of `json`, places the program and presses GO.
  void Start(const std::string& json, std::string_view program, std::string_view function = {}) {
    WriteLevel(0, json);
    Build();
    Place(program, function);
    Listen();
    log.Clear();
    Tap(&go->gameObject());
  }

  void Listen() {
    using Sequences::EventManager;
    auto* hub = EventManager::current();
    auto note = [this](char c) { return [this, c] { trace += c; }; };
    for (const auto action : Sequences::kAllActions)
      Sequences::ActionEvent(*hub, action)->Subscribe(note(Sequences::ActionLetter(action)));
    hub->LastAction.Subscribe(note('.'));
    hub->GoalReach.Subscribe(note('!'));
    hub->PlayerDeath.Subscribe(note('x'));
    hub->ShotEnded.Subscribe(note('s'));
    hub->GO.Subscribe([this] { goAt = world.clock().time; });
    hub->NextAction.Subscribe([this] { nextActionAt.push_back(world.clock().time - goAt); });
    hub->TongueEnd.Subscribe([this](GameObject* grabbed) {
      trace += 't';
      tongueBrought = grabbed ? grabbed->name() : "";
    });
  }

  // Runs until the run ends (LastAction, a goal or a death), before any reload.
  void RunToTheEnd(double maxSeconds = 10) {
    world.RunUntil([this] { return trace.find_first_of(".!x") != std::string::npos; }, maxSeconds);
  }

  Sequences::Player* player() const {
    GameObject* level = manager->_currentLevel.get();
    return level ? level->GetComponentInChildren<Sequences::Player>(true) : nullptr;
  }
  // The character's place in cells (the level root's space).
  Vector3 At() const { return player()->transform().localPosition(); }
  // An element of the live level by name ("enemy 2,0"), active or not.
  GameObject* Element(const std::string& name) const {
    GameObject* level = manager->_currentLevel.get();
    if (!level) return nullptr;
    for (int i = 0; i < level->transform().childCount(); ++i)
      if (level->transform().GetChild(i)->gameObject().name() == name)
        return &level->transform().GetChild(i)->gameObject();
    return nullptr;
  }
  std::string Counter() const { return manager->_collectionabletext->text; }
  // Seconds of game time since GO.
  double Since() const { return world.clock().time - goAt; }

  engine::log::LogCapture log;
  std::string trace;
  std::string tongueBrought = "-";
  std::vector<double> nextActionAt;  // seconds after GO
  double goAt = 0;
};

// Two floats equal to a hundredth of a cell.
#define EXPECT_CELL(actual, x_, y_)       \
  do {                                    \
    const Vector3 a_ = (actual);          \
    EXPECT_NEAR(a_.x, (x_), 0.01) << "x"; \
    EXPECT_NEAR(a_.y, (y_), 0.01) << "y"; \
  } while (0)

}  // namespace sequences_test

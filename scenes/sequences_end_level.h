#pragma once
// The end-of-level overlay and the tutorial hand of the sequences scene, built on top of the
// scene's canvas, and the end-of-level animation templates a level file may name:
//   victory: "confetti", "stars", "jumping"      defeat: "rain", "puff"
// and for each stage (the board art folders' names) "<stage>_victory" and "<stage>_defeat",
// e.g. "acuapark_victory", "submarino_defeat", played by the stage's own character.
namespace engine {
class Transform;
class World;
}  // namespace engine

namespace scenes {

// "EndLevel" over everything else on the canvas: the victory and the defeat panels.
void AddEndLevelCanvas(engine::Transform* sequencesCanvas);
// "Tutorial" with its hand, just below the end-of-level overlay; the reference elements are
// the canvas's palette, main program area and function body.
void AddTutorial(engine::Transform* sequencesCanvas);
// Registers the animation templates (once per World).
void RegisterEndLevelAnimations(engine::World& world);

}  // namespace scenes

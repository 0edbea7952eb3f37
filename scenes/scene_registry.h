#pragma once
// The six scenes of the game, registered by build index and name.
namespace engine {
class World;
}

namespace scenes {

inline constexpr const char* kSplash = "Splash";
inline constexpr const char* kMenu = "MainMenu";
inline constexpr const char* kMap = "Map";
inline constexpr const char* kLevelSelector = "LevelSelector";
inline constexpr const char* kBasicPrograming = "BasicPrograming";
inline constexpr const char* kSequences = "Sequences";

void RegisterAllScenes(engine::World& world);

// The builders, one per scene (each in its own file).
void BuildSplashScene();
void BuildMenuScene();
void BuildMapScene();
void BuildLevelSelectorScene();
void BuildBasicProgramingScene();
void BuildSequencesScene();

// The templates the scenes instantiate (map per category, level button, ...).
void RegisterTemplates(engine::World& world);

}  // namespace scenes

#pragma once
// A level file made into the level object the game manager plays: what a level template
// holds. Its root carries `Level` (the victory animation) and `LevelManager` (the
// background); its children are the figure (tagged "Player"), the start ("Start"), the goal
// ("Finish") and "Tracks", whose children are the pieces in path order, each where its
// socket will be.
#include <string>

#include "engine/core/game_object.h"
#include "game/basic_coding/level_data.h"

namespace BasicCoding {

inline constexpr const char* kTracksName = "Tracks";

// Sprite paths under the content root.
std::string TrackSpritePath(TrackType type);
std::string FigureSpritePath(const std::string& look);
inline constexpr const char* kBackdropSprite = "sprites/basic/tracks/backdrop.svg";
inline constexpr const char* kSocketSprite = "sprites/basic/tracks/socket.svg";

// Sorting orders inside the "Default" layer: sockets under pieces under the endpoints under
// the figure. A carried piece moves to the "Interactable" layer, above all of them.
inline constexpr int kSocketOrder = 0;
inline constexpr int kBackdropOrder = 4;
inline constexpr int kPieceOrder = 5;
inline constexpr int kEndpointOrder = 8;
inline constexpr int kFigureOrder = 20;

engine::GameObject* BuildLevelObject(const LevelData& level, engine::Transform* parent);

}  // namespace BasicCoding

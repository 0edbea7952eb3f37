#pragma once
// The templates of the program pieces and of the palette buttons that create them. A piece
// is an interface object kPieceSize units square (a loop grows with its body); a palette
// button shows the picture of the piece it creates, so the child sees what it will get.
//
// Names: "Sequences/Piece/<action>" ("goLeft" ... "grabColllectionable"), "Sequences/Piece/
// loop", "Sequences/Piece/function"; buttons "Sequences/Button/..." with the same suffixes.
#include <string>
#include <string_view>

#include "engine/core/math.h"
#include "game/sequences/action_type.h"

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

namespace Sequences {

// At least 1.0 cm on a 6-inch phone of any shape from 4:3 to 21:9 (the 21:9 phone, 6 cm tall,
// is the tightest: 180 units), on the 1920x1080 reference canvas; a long program shrinks
// its row below it.
inline constexpr float kPieceSize = 190;
inline constexpr float kPieceSpacing = 8;
// A loop's count is tapped, not carried: 1.2 cm wherever a piece is 1.0 cm.
inline constexpr float kLoopCountSize = 1.2f * kPieceSize;

enum class PieceKind { action, loop, function };

std::string PieceTemplateName(ActionType action);
std::string PieceTemplateName(PieceKind kind);
std::string ButtonTemplateName(ActionType action);
std::string ButtonTemplateName(PieceKind kind);
bool IsLoopTemplate(std::string_view pieceTemplate);

// Creates the piece or button `name` under `parent` (hooks run once it is complete); null,
// logged, for an unknown name.
engine::GameObject* InstantiatePiece(std::string_view name, engine::Transform* parent);

// The placeholder slot of an area or loop body: a dashed, piece-sized outline.
engine::GameObject* MakePlaceholderSlot(engine::Transform* parent);

// Sprite of a piece kind under content/sprites/sequences/.
std::string PieceSprite(ActionType action);
std::string SequencesSprite(std::string_view name);

}  // namespace Sequences

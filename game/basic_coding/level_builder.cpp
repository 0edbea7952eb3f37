/*
 * Turns parsed level data into a tree of game objects. BuildLevelObject makes the root and the
 * figure, then leaves the start, the goal and the pieces to one helper each. Cells and points go
 * through BoardPosition and At to become world positions, which Child applies together with the
 * scale. The endpoint kind decides which start or goal component is attached; the laboratory ones
 * also get marker children to move to.
 */
#include "game/basic_coding/level_builder.h"

#include "engine/core/world.h"
#include "engine/physics/box_collider_2d.h"
#include "engine/render/sprite_renderer.h"
#include "game/basic_coding/board_layout.h"
#include "game/basic_coding/figure_finder.h"
#include "game/basic_coding/goal_aquapark.h"
#include "game/basic_coding/goal_laboratory.h"
#include "game/basic_coding/level.h"
#include "game/basic_coding/level_manager.h"
#include "game/basic_coding/player.h"
#include "game/basic_coding/start_aquapark.h"
#include "game/basic_coding/start_laboratory.h"
#include "game/basic_coding/track.h"

namespace BasicCoding {

using engine::GameObject;
using engine::Transform;
using engine::Vector2;
using engine::Vector3;

std::string TrackSpritePath(TrackType type) {
  return "sprites/basic/tracks/" + std::string(TrackTypeName(type)) + ".svg";
}

std::string FigureSpritePath(const std::string& look) {
  return "sprites/basic/figures/" + look + ".svg";
}

namespace {

Vector3 At(Vector2 p) {
  return {p.x, p.y, 0};
}

engine::SpriteRenderer* AddSprite(GameObject& object, const std::string& path, int order) {
  auto* r = object.AddComponent<engine::SpriteRenderer>();
  r->SetSprite(path);
  r->sortingOrder = order;
  return r;
}

// The position is in world units but the scale is relative to the parent. The root and Tracks are
// given no scale of their own here; scaling them would multiply into every piece.
GameObject* Child(const std::string& name, Transform* parent, Vector3 worldPosition, float scale) {
  GameObject* o = GameObject::Create(name, parent);
  o->transform().SetPosition(worldPosition);
  o->transform().SetLocalScale({scale, scale, 1});
  return o;
}

// role is the picture's prefix, not the object's name: "goal" with laboratory gives
// sprites/basic/endpoints/goal_laboratory.svg, though the object is called Finish.
std::string EndpointSprite(const char* role, EndpointKind kind) {
  return "sprites/basic/endpoints/" + std::string(role) + "_" +
         std::string(EndpointKindName(kind)) + ".svg";
}

void BuildStart(const LevelData& level, Transform* root) {
  GameObject* start = Child("Start", root, At(BoardPosition(level, level.start.cell)), level.scale);
  start->SetTag(kStartTag);
  AddSprite(*start, EndpointSprite("start", level.start.kind), kEndpointOrder);
  if (level.start.kind == EndpointKind::aquapark) {
    start->AddComponent<StartAquapark>();
    return;
  }
  // The marker's world position is set after it is parented, so the start's scale does not shift
  // it.
  GameObject* point = GameObject::Create("StartPoint", &start->transform());
  point->transform().SetPosition(At(BoardPosition(level, level.start.startPoint)));
  start->AddComponent<StartLaboratory>()->startPoint = &point->transform();
}

void BuildGoal(const LevelData& level, Transform* root) {
  GameObject* goal = Child("Finish", root, At(BoardPosition(level, level.goal.cell)), level.scale);
  goal->SetTag(kFinishTag);
  AddSprite(*goal, EndpointSprite("goal", level.goal.kind), kEndpointOrder);
  // The water-park goal works out its target from its own position, so it needs no markers.
  if (level.goal.kind == EndpointKind::aquapark) {
    goal->AddComponent<GoalAquapark>();
    return;
  }
  GameObject* entry = GameObject::Create("EntryPosition", &goal->transform());
  entry->transform().SetPosition(At(BoardPosition(level, level.goal.entryPosition)));
  GameObject* caldero = GameObject::Create("CalderoPosition", &goal->transform());
  caldero->transform().SetPosition(At(BoardPosition(level, level.goal.calderoPosition)));
  auto* component = goal->AddComponent<GoalLaboratory>();
  component->entryPosition = &entry->transform();
  component->calderoPosition = &caldero->transform();
}

void BuildPieces(const LevelData& level, Transform* root) {
  GameObject* tracks = GameObject::Create(kTracksName, root);
  for (std::size_t i = 0; i < level.pieces.size(); ++i) {
    const TrackPieceData& data = level.pieces[i];
    GameObject* piece = Child("Track" + std::to_string(i), &tracks->transform(),
                              At(BoardPosition(level, data.cell)), level.scale);
    AddSprite(*piece, TrackSpritePath(data.kind), kPieceOrder);
    // The size is local: with a level scale of 1.5 the collider covers 1.5 by 1.5 world units, one
    // whole cell.
    piece->AddComponent<engine::BoxCollider2D>()->size = {1, 1};
    // The backdrop gets no position or scale of its own and takes both from the piece; its lower
    // order keeps it behind the picture.
    GameObject* backdrop = GameObject::Create("Backdrop", &piece->transform());
    AddSprite(*backdrop, kBackdropSprite, kBackdropOrder);
    auto* track = piece->AddComponent<Track>();
    track->_TrackType = data.kind;
    track->backGround = backdrop;
  }
}

}  // namespace

GameObject* BuildLevelObject(const LevelData& level, Transform* parent) {
  // Held until the function returns, so the scope spans the whole tree and the fields filled in
  // after each AddComponent.
  engine::World::ConstructionScope scope(engine::World::Current());
  GameObject* root = GameObject::Create("Level", parent);
  root->AddComponent<Level>()->VictoryAnimation = level.victoryAnimation;
  root->AddComponent<LevelManager>()->backGround = engine::Sprite::Load(level.background);

  // The figure gets nine tenths of the piece scale: a level scale of 1.5 gives 1.35.
  GameObject* figure = Child("Player", &root->transform(),
                             At(BoardPosition(level, level.figure.cell)), level.scale * 0.9f);
  figure->SetTag(kPlayerTag);
  AddSprite(*figure, FigureSpritePath(level.figure.look), kFigureOrder);
  figure->AddComponent<Player>();

  BuildStart(level, &root->transform());
  BuildGoal(level, &root->transform());
  BuildPieces(level, &root->transform());
  return root;
}

}  // namespace BasicCoding

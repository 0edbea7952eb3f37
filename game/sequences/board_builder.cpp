/*
 * Turns level data into scene objects by creating an object, placing it, then adding its picture,
 * contact area and behaviour. Elements take these from their kind's row, while the player also
 * receives a factory that builds its projectile when called. The floor, centre and size all derive
 * from the same cell rectangle, so the three agree on the board's extent.
 */
#include "game/sequences/board_builder.h"

#include <algorithm>
#include <string>

#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/physics/box_collider_2d.h"
#include "engine/render/line_renderer.h"
#include "engine/render/sprite.h"
#include "engine/render/sprite_renderer.h"
#include "game/sequences/board_art.h"
#include "game/sequences/bullet.h"
#include "game/sequences/element_kinds.h"
#include "game/sequences/explosion.h"
#include "game/sequences/game_element.h"
#include "game/sequences/player.h"
#include "game/sequences/tongue.h"

namespace Sequences {

using engine::GameObject;
using engine::Vector3;

namespace {

Vector3 At(Cell c) {
  return {static_cast<float>(c.x), static_cast<float>(c.y), 0};
}

engine::SpriteRenderer* Picture(GameObject& o, std::shared_ptr<engine::Sprite> sprite,
                                int order = 0) {
  auto* r = o.AddComponent<engine::SpriteRenderer>();
  r->sprite = std::move(sprite);
  r->sortingLayerName = "Default";
  r->sortingOrder = order;
  return r;
}

// The collider is added even when disabled, so it can be switched on later without being built
// again.
engine::BoxCollider2D* Area(GameObject& o, float across, bool enabled = true) {
  auto* box = o.AddComponent<engine::BoxCollider2D>();
  box->size = {across, across};
  box->raycastTarget = false;
  if (!enabled) box->SetEnabled(false);
  return box;
}

}  // namespace

GameObject* BuildExplosion(int stage) {
  GameObject* puff = GameObject::Create("Explosion");
  // Two above the player's order, which also puts it over the projectiles at one above.
  Picture(*puff, BoardSprite(stage, "explosion"), BoardOrder::kPlayer + 2);
  puff->AddComponent<Explosion>();
  return puff;
}

GameObject* BuildElement(const ElementData& element, int stage, engine::Transform* parent) {
  const ElementKind& kind = KindOf(element.type);
  GameObject* o =
      GameObject::Create(std::string(kind.fileName) + " " + std::to_string(element.cell.x) + "," +
                             std::to_string(element.cell.y),
                         parent);
  // The position is local, so cell coordinates count from the parent and the board moves along
  // with it.
  o->transform().SetLocalPosition(At(element.cell));
  kind.addComponent(*o, element, stage);
  o->AddComponent<BoardPiece>();
  Picture(*o, BoardSprite(stage, kind.picture), kind.sortOrder);
  Area(*o, kind.contactBox, kind.contactAtStart);
  return o;
}

GameObject* BuildPlayer(const PlayerData& data, int stage, engine::Transform* parent) {
  GameObject* o = GameObject::Create("Player", parent);
  o->transform().SetLocalPosition(At(data.cell));
  engine::SpriteRenderer* r = Picture(*o, CharacterSprite(stage, data.look), BoardOrder::kPlayer);
  r->flipX = data.mirrored;
  // Off until GO: contacts happen only during a run.
  Area(*o, kPlayerArea, false);
  auto* player = o->AddComponent<Player>();
  // Taken from the renderer, so the idle picture is the very one the player starts with, named
  // look or not.
  player->IdlePosition = r->sprite;
  player->canJumpObstacles = data.canJumpObstacles;
  player->canJumpEnemies = data.canJumpEnemies;
  player->shootReprise = data.shootReprise;
  player->rotationJump = data.rotationJump;
  if (data.projectile == Projectile::bullet) {
    // Copied because the factory runs later, when the level data behind the reference may be gone.
    // A projectile that is neither bullet nor tongue leaves GO_Bullet unassigned.
    const BulletData bullet = data.bullet;
    player->GO_Bullet = [bullet, stage] { return BuildBullet(bullet, stage); };
  } else if (data.projectile == Projectile::tongue) {
    player->GO_Bullet = [stage] { return BuildTongue(stage); };
  }
  return o;
}

GameObject* BuildBullet(const BulletData& data, int stage) {
  GameObject* o = GameObject::Create("Bullet");
  Picture(*o, BoardSprite(stage, "bullet"), BoardOrder::kPlayer + 1);
  o->transform().SetLocalScale({0.5f, 0.5f, 1});
  // The area is given in world units; the object is drawn at half a cell.
  Area(*o, kProjectileArea / 0.5f);
  auto* bullet = o->AddComponent<Bullet>();
  bullet->damage = data.damage;
  bullet->rotate = data.rotate;
  return o;
}

GameObject* BuildTongue(int stage) {
  GameObject* o = GameObject::Create("Tongue");
  // The renderer's transform is the object's own, so this scales the whole tongue object, its
  // contact area included.
  Picture(*o, BoardSprite(stage, "tongue_tip"), BoardOrder::kPlayer + 1)
      ->transform()
      .SetLocalScale({0.4f, 0.4f, 1});
  // Dividing by the scale cancels it, leaving the area kProjectileArea wide in world units.
  Area(*o, kProjectileArea / 0.4f);
  auto* line = o->AddComponent<engine::LineRenderer>();
  line->width = 0.12f;
  line->color = engine::Color::FromBytes(233, 98, 140);
  line->sortingLayerName = "Default";
  line->sortingOrder = BoardOrder::kPlayer + 1;
  // The line sits on the same object as the Tongue that is handed the pointer.
  o->AddComponent<Tongue>()->_line = line;
  return o;
}

namespace {

struct Bounds {
  int minX, minY, maxX, maxY;
};

// Inclusive limits, seeded with the player's cell so that a level without elements still gives a
// one-cell rectangle. With the player at 0,0 and a kind that reaches below at 3,0, x runs 0 to 3
// and y runs -1 to 0.
Bounds CellBounds(const LevelData& data) {
  Bounds b{data.player.cell.x, data.player.cell.y, data.player.cell.x, data.player.cell.y};
  auto add = [&b](int x, int y) {
    b.minX = std::min(b.minX, x);
    b.maxX = std::max(b.maxX, x);
    b.minY = std::min(b.minY, y);
    b.maxY = std::max(b.maxY, y);
  };
  for (const ElementData& e : data.elements) {
    add(e.cell.x, e.cell.y);
    if (KindOf(e.type).reachesBelow) add(e.cell.x, e.cell.y - 1);
  }
  return b;
}

}  // namespace

void BuildFloor(const LevelData& data, int stage, engine::Transform* parent) {
  const Bounds b = CellBounds(data);
  GameObject* floor = GameObject::Create("Floor", parent);
  const std::shared_ptr<engine::Sprite> tilePicture = BoardSprite(stage, "floor");
  for (int y = b.minY; y <= b.maxY; ++y)
    for (int x = b.minX; x <= b.maxX; ++x) {
      // One floor-opening element is enough to leave the tile out, whatever else shares the cell.
      // The cell below a hole still gets its tile unless something opens that one too.
      const bool open = std::any_of(data.elements.begin(), data.elements.end(), [&](auto& e) {
        return e.cell == Cell{x, y} && KindOf(e.type).opensFloor;
      });
      if (open) continue;
      GameObject* tile = GameObject::Create("Tile", &floor->transform());
      tile->transform().SetLocalPosition(At({x, y}));
      Picture(*tile, tilePicture, BoardOrder::kFloor);
    }
}

Vector3 BoardCentre(const LevelData& data) {
  const Bounds b = CellBounds(data);
  // Halved as a float: limits 0 to 3 give 1.5, midway between two cells, where integer division
  // would give 1.
  return {static_cast<float>(b.minX + b.maxX) / 2, static_cast<float>(b.minY + b.maxY) / 2, 0};
}

engine::Vector2 BoardSize(const LevelData& data) {
  const Bounds b = CellBounds(data);
  // Both limits are included, hence the added one: 0 to 3 is four cells wide.
  return {static_cast<float>(b.maxX - b.minX + 1), static_cast<float>(b.maxY - b.minY + 1)};
}

}  // namespace Sequences

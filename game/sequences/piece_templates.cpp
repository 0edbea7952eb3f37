/*
 * Builds program pieces and palette buttons in code, chosen by name. InstantiatePiece compares the
 * name with those composed by the name functions, picks a builder, creates a bare root and lets
 * the builder add components and children to it. A button holds only the template name of its
 * piece, so the two sets are tied together by these strings and both sides must compose them
 * through the same functions.
 */
#include "game/sequences/piece_templates.h"

#include <array>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/render/ui/button.h"
#include "engine/render/ui/image.h"
#include "engine/render/ui/layout_element.h"
#include "engine/render/ui/layout_group.h"
#include "engine/render/ui/text.h"
#include "game/sequences/button_action.h"
#include "game/sequences/loop_area.h"
#include "game/sequences/loop_header.h"
#include "game/sequences/slice_action.h"
#include "game/sequences/slice_function.h"
#include "game/sequences/slice_loop.h"

namespace Sequences {

namespace {

constexpr std::string_view kPiecePrefix = "Sequences/Piece/";
constexpr std::string_view kButtonPrefix = "Sequences/Button/";
// A loop is as narrow as it can be: the most crowded program the capacity allows (four loops)
// must fit one row across the screen with its pieces at 1.0 cm and counts at 1.2 cm.
constexpr float kHeaderWidth = 40;
// Counted on both sides of the frame, in the width as well as the height.
constexpr float kLoopPadding = 4;
constexpr float kLoopSpacing = 4;
const engine::Color kCountInk = engine::Color::FromBytes(30, 70, 130);

// The suffixes are part of the template names, so a changed spelling here changes which names
// InstantiatePiece accepts.
std::string_view ActionSuffix(ActionType action) {
  switch (action) {
    case ActionType::goLeft:
      return "goLeft";
    case ActionType::goRight:
      return "goRight";
    case ActionType::goUp:
      return "goUp";
    case ActionType::goDown:
      return "goDown";
    case ActionType::jump:
      return "jump";
    case ActionType::shoot:
      return "shoot";
    case ActionType::grabColllectionable:
      return "grabColllectionable";
  }
  // Reached only by a value outside the enum; the name is then the bare prefix, which matches no
  // template.
  return "";
}

// PieceKind::action has no suffix of its own: actions are named through the ActionType overloads,
// and the bare prefix this gives is an unknown name.
std::string_view KindSuffix(PieceKind kind) {
  return kind == PieceKind::loop ? "loop" : kind == PieceKind::function ? "function" : "";
}

engine::RectTransform* Element(const std::string& name, engine::Transform* parent,
                               engine::Vector2 size) {
  engine::GameObject* o = engine::GameObject::CreateUI(name, parent);
  engine::RectTransform* rt = o->rectTransform();
  rt->sizeDelta = size;
  return rt;
}

// An empty sprite name leaves the image without a picture. The aspect is kept by default; a caller
// that wants the picture stretched turns that off afterwards.
engine::Image* Picture(const std::string& name, engine::Transform* parent,
                       const std::string& sprite, engine::Vector2 size) {
  auto* image = Element(name, parent, size)->gameObject().AddComponent<engine::Image>();
  if (!sprite.empty()) image->SetSprite(sprite);
  image->preserveAspect = true;
  return image;
}

// Packs the children from the left without stretching them. The fitter works on the width only, so
// the object grows sideways with its children while its height stays as set in sizeDelta.
engine::HorizontalLayoutGroup* Row(engine::GameObject& o, float padding, float spacing) {
  auto* row = o.AddComponent<engine::HorizontalLayoutGroup>();
  row->spacing = spacing;
  row->padding = {padding, padding, padding, padding};
  row->childAlignment = engine::TextAnchor::MiddleLeft;
  row->childForceExpandWidth = false;
  row->childForceExpandHeight = false;
  auto* fit = o.AddComponent<engine::ContentSizeFitter>();
  fit->horizontalFit = engine::ContentSizeFitter::FitMode::PreferredSize;
  return row;
}

void BuildAction(engine::GameObject& root, ActionType action) {
  root.rectTransform()->sizeDelta = {kPieceSize, kPieceSize};
  root.AddComponent<engine::Image>()->SetSprite(PieceSprite(action));
  root.AddComponent<SliceAction>()->_actionType = action;
}

void BuildFunction(engine::GameObject& root) {
  root.rectTransform()->sizeDelta = {kPieceSize, kPieceSize};
  root.AddComponent<engine::Image>()->SetSprite(SequencesSprite("piece_function"));
  root.AddComponent<SliceFunction>();
}

void BuildLoop(engine::GameObject& root) {
  const float height = kPieceSize + 2 * kLoopPadding;
  // Starting width for a body of one piece: 40 + 190 + 228, plus 8 of padding and two gaps of 4,
  // makes 474. The height is 190 + 8 = 198. The fitter takes over the width once pieces are added.
  root.rectTransform()->sizeDelta = {
      kHeaderWidth + kPieceSize + kLoopCountSize + 2 * kLoopPadding + 2 * kLoopSpacing, height};
  auto* frame = root.AddComponent<engine::Image>();
  frame->SetSprite(SequencesSprite("loop_frame"));
  // The border keeps the corners of the frame unstretched as the loop widens. It is set on the
  // sprite, which may be missing, hence the test.
  if (frame->sprite) frame->sprite->border = {30, 30, 30, 30};
  frame->type = engine::Image::Type::Sliced;
  Row(root, kLoopPadding, kLoopSpacing);
  auto* loop = root.AddComponent<SliceLoop>();

  // Creation order is row order: header, body and count stand from left to right because they are
  // added in that order.
  engine::Image* header = Picture("Header", &root.transform(), SequencesSprite("loop_header"),
                                  {kHeaderWidth, kPieceSize});
  header->gameObject().AddComponent<LoopHeader>()->_sliceLoop = loop;

  engine::RectTransform* body = Element("Body", &root.transform(), {kPieceSize, kPieceSize});
  auto* bodyBack = body->gameObject().AddComponent<engine::Image>();
  bodyBack->color = engine::Color::FromBytes(255, 255, 255, 150);
  // No padding here, since the frame already has its own; only the gap between pieces is needed.
  Row(body->gameObject(), 0, kPieceSpacing);
  auto* area = body->gameObject().AddComponent<LoopArea>();
  // The slot comes back inactive and is the body's first child. LoopArea relies on it being there
  // when it counts children to tell whether the body is empty.
  area->_empySlice = MakePlaceholderSlot(body);
  area->_empySlice->SetActive(true);  // an empty body shows where its first piece goes
  loop->_loopArea = area;

  // The count is a tap target of its own: wider and taller than the piece-sized face it
  // shows (its see-through margin reaches over the frame's padding, never a neighbour).
  engine::Image* count = Element("Count", &root.transform(), {kLoopCountSize, kLoopCountSize})
                             ->gameObject()
                             .AddComponent<engine::Image>();
  // Alpha 0 makes the image invisible while it still takes the tap: 228 units square, around a
  // face of 190.
  count->color = engine::Color::FromBytes(255, 255, 255, 0);
  auto* button = count->gameObject().AddComponent<engine::Button>();
  // The click holds a handle, not a bare pointer, so a click that comes after the loop is gone
  // does nothing.
  engine::Handle<SliceLoop> owner(loop);
  button->onClick.Subscribe([owner] {
    if (SliceLoop* l = owner.get()) l->AddLoop();
  });
  engine::Image* face =
      Picture("Face", &count->transform(), SequencesSprite("loop_count"), {kPieceSize, kPieceSize});
  // The face fills its square even if the picture has another shape. Face and label both ignore
  // raycasts, so the tap reaches the button beneath them.
  face->preserveAspect = false;
  face->raycastTarget = false;
  auto* label = Element("Label", &count->transform(), {kPieceSize, kPieceSize})
                    ->gameObject()
                    .AddComponent<engine::Text>();
  label->text.assign(1, '1');  // GCC 12 warns (wrongly) on assigning the literal here
  label->fontSize = 84;
  label->bold = true;
  label->alignment = engine::TextAnchor::MiddleCenter;
  label->color = kCountInk;
  label->raycastTarget = false;
  loop->loopCountText = label;
}

// The button keeps the name of the piece to create, not a piece; `piece` must therefore be a piece
// template name, not a button name.
void BuildButton(engine::GameObject& root, const std::string& sprite, std::string piece) {
  root.rectTransform()->sizeDelta = {kPieceSize, kPieceSize};
  auto* image = root.AddComponent<engine::Image>();
  image->SetSprite(sprite);
  image->preserveAspect = true;
  root.AddComponent<ButtonAction>()->_sliceAction = std::move(piece);
}

}  // namespace

std::string PieceTemplateName(ActionType action) {
  return std::string(kPiecePrefix) + std::string(ActionSuffix(action));
}
std::string PieceTemplateName(PieceKind kind) {
  return std::string(kPiecePrefix) + std::string(KindSuffix(kind));
}
std::string ButtonTemplateName(ActionType action) {
  return std::string(kButtonPrefix) + std::string(ActionSuffix(action));
}
std::string ButtonTemplateName(PieceKind kind) {
  return std::string(kButtonPrefix) + std::string(KindSuffix(kind));
}
// Compares the whole name, so the loop's palette button is not taken for a loop.
bool IsLoopTemplate(std::string_view pieceTemplate) {
  return pieceTemplate == PieceTemplateName(PieceKind::loop);
}

// Takes the bare file name: "slot" gives "sprites/sequences/slot.svg".
std::string SequencesSprite(std::string_view name) {
  return "sprites/sequences/" + std::string(name) + ".svg";
}

std::string PieceSprite(ActionType action) {
  switch (action) {
    case ActionType::goLeft:
      return SequencesSprite("piece_left");
    case ActionType::goRight:
      return SequencesSprite("piece_right");
    case ActionType::goUp:
      return SequencesSprite("piece_up");
    case ActionType::goDown:
      return SequencesSprite("piece_down");
    case ActionType::jump:
      return SequencesSprite("piece_jump");
    case ActionType::shoot:
      return SequencesSprite("piece_shoot");
    case ActionType::grabColllectionable:
      return SequencesSprite("piece_grab");
  }
  // A value outside the enum gives an empty path.
  return {};
}

engine::GameObject* MakePlaceholderSlot(engine::Transform* parent) {
  engine::Image* slot = Picture("Slot", parent, SequencesSprite("slot"), {kPieceSize, kPieceSize});
  // The slot only shows where a piece would land; drops fall through to its area.
  slot->raycastTarget = false;
  // Starts hidden; whoever owns the slot decides when it shows.
  slot->gameObject().SetActive(false);
  return &slot->gameObject();
}

engine::GameObject* InstantiatePiece(std::string_view name, engine::Transform* parent) {
  std::function<void(engine::GameObject&)> build;
  // The names differ from one another, so at most one test here or below matches and the order of
  // the tests does not matter. The lambdas copy `action` because they run after the loop has
  // ended.
  for (ActionType action : kAllActions) {
    if (name == PieceTemplateName(action))
      build = [action](engine::GameObject& root) { BuildAction(root, action); };
    else if (name == ButtonTemplateName(action))
      build = [action](engine::GameObject& root) {
        BuildButton(root, PieceSprite(action), PieceTemplateName(action));
      };
  }
  if (name == PieceTemplateName(PieceKind::loop)) build = BuildLoop;
  if (name == PieceTemplateName(PieceKind::function)) build = BuildFunction;
  if (name == ButtonTemplateName(PieceKind::loop))
    build = [](engine::GameObject& root) {
      BuildButton(root, SequencesSprite("button_loop"), PieceTemplateName(PieceKind::loop));
    };
  if (name == ButtonTemplateName(PieceKind::function))
    build = [](engine::GameObject& root) {
      BuildButton(root, SequencesSprite("piece_function"), PieceTemplateName(PieceKind::function));
    };
  // Checked before anything is created, so an unknown name leaves nothing behind under the parent.
  if (!build) {
    engine::log::Errorf("No sequences piece or button template named '{}'", name);
    return nullptr;
  }
  // Must be open before the root exists and stay open through build: the hooks then find fields
  // such as _actionType and _loopArea already filled in.
  engine::World::ConstructionScope scope(engine::World::Current());
  // Keeps what follows the last slash: "Sequences/Piece/loop" names the object "loop", and so does
  // the loop's button.
  std::string objectName(name.substr(name.rfind('/') + 1));
  engine::GameObject* root = engine::GameObject::CreateUI(objectName, parent);
  build(*root);
  return root;
}

}  // namespace Sequences

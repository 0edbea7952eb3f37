/*
 * Assembles interface objects from engine components, so a scene gives only anchor, position and
 * size. MakeElement creates the positioned rect; MakeImage and MakeLabel put a graphic on it;
 * MakeButton and MakeFrame start from MakeImage and turn off its aspect lock. A parent has to
 * exist before its children, beginning with the object MakeCanvas returns.
 */
#include "scenes/ui_kit.h"

#include <cmath>

#include "engine/render/camera.h"
#include "engine/render/ui/canvas.h"
#include "engine/render/ui/canvas_scaler.h"
#include "engine/render/ui/graphic_raycaster.h"
#include "game/core/data_manager.h"
#include "game/core/flow/home_button.h"
#include "game/core/ui/match_width.h"

namespace scenes {

// Divides the phone's diagonal in centimetres by the screen's diagonal in units. A 21:9 screen of
// 2520x1080 units has a diagonal of about 2742, so 6 inches (15.24 cm) give about 0.00556 cm per
// unit, and a kTargetSize of 224 comes to about 1.25 cm. A zero size returns 0 instead of dividing
// by zero.
float CentimetresPerUnit(engine::Vector2 size, float diagonalInches) {
  const float diagonal = std::sqrt(size.x * size.x + size.y * size.y);
  return diagonal > 0 ? diagonalInches * 2.54f / diagonal : 0;
}

using namespace engine;

GameObject* MakeCamera(Color background, float orthographicSize) {
  GameObject* o = GameObject::Create("Main Camera");
  o->SetTag("MainCamera");
  auto* camera = o->AddComponent<Camera>();
  camera->backgroundColor = background;
  camera->orthographicSize = orthographicSize;
  // The world the 1920x1080 reference canvas covers stays in view on every screen shape, as
  // the canvases do (Expand): world pieces and interface pieces keep their places together.
  auto* fit = o->AddComponent<MatchWidth>();
  // orthographicSize is half the visible height: the default 5 asks for a box 10 high and about
  // 17.8 wide.
  fit->sceneHeight = 2 * orthographicSize;
  fit->sceneWidth = fit->sceneHeight * 16.f / 9.f;
  return o;
}

GameObject* MakeCanvas(const std::string& name, int sortingOrder) {
  GameObject* o = GameObject::CreateUI(name, nullptr);
  auto* canvas = o->AddComponent<Canvas>();
  canvas->sortingOrder = sortingOrder;
  auto* scaler = o->AddComponent<CanvasScaler>();
  scaler->referenceResolution = {1920, 1080};
  scaler->screenMatchMode = CanvasScaler::ScreenMatchMode::Expand;
  o->AddComponent<GraphicRaycaster>();
  return o;
}

RectTransform* MakeElement(const std::string& name, Transform* parent, Vector2 anchor,
                           Vector2 position, Vector2 size) {
  GameObject* o = GameObject::CreateUI(name, parent);
  auto* rt = o->rectTransform();
  // Equal anchors pin the element to one point, so sizeDelta is its whole size. With the pivot
  // there too, kTopLeft and {30, -20} put its top-left corner 30 right of and 20 below the
  // parent's.
  rt->anchorMin = rt->anchorMax = anchor;
  rt->pivot = anchor;
  rt->anchoredPosition = position;
  rt->sizeDelta = size;
  return rt;
}

RectTransform* MakeStretched(const std::string& name, Transform* parent) {
  GameObject* o = GameObject::CreateUI(name, parent);
  o->rectTransform()->Stretch();
  return o->rectTransform();
}

Image* MakeImage(const std::string& name, Transform* parent, const std::string& sprite,
                 Vector2 anchor, Vector2 position, Vector2 size, Color tint) {
  auto* image =
      MakeElement(name, parent, anchor, position, size)->gameObject().AddComponent<Image>();
  if (!sprite.empty()) image->SetSprite(sprite);
  image->color = tint;
  image->preserveAspect = true;
  return image;
}

Text* MakeLabel(const std::string& name, Transform* parent, const std::string& text, float fontSize,
                Vector2 anchor, Vector2 position, Vector2 size, TextAnchor alignment, Color color,
                bool bold) {
  auto* label =
      MakeElement(name, parent, anchor, position, size)->gameObject().AddComponent<Text>();
  label->text = text;
  label->fontSize = fontSize;
  label->alignment = alignment;
  label->color = color;
  label->bold = bold;
  // A label lying on a button would otherwise take the pointer hit meant for the button.
  label->raycastTarget = false;
  label->resizeTextForBestFit = true;
  // Text that does not fit shrinks to half the asked size at most: a label of 120 goes down to 60.
  label->resizeTextMinSize = fontSize * 0.5f;
  label->resizeTextMaxSize = fontSize;
  return label;
}

Button* MakeButton(const std::string& name, Transform* parent, const std::string& sprite,
                   Vector2 anchor, Vector2 position, Vector2 size, Color tint) {
  Image* image = MakeImage(name, parent, sprite, anchor, position, size, tint);
  image->preserveAspect = false;
  return image->gameObject().AddComponent<Button>();
}

Button* MakeHomeButton(Transform* canvas, GlobalConstant::Scenes scene, const std::string& name,
                       Vector2 position) {
  Button* home =
      MakeButton(name, canvas, UiSprite("home"), kTopLeft, position, {kTargetSize, kTargetSize});
  auto* homeButton = home->gameObject().AddComponent<HomeButton>();
  homeButton->sceneToLoad = scene;
  OnClick(home, homeButton, &HomeButton::LoadMenu);
  return home;
}

Image* MakeFrame(const std::string& name, Transform* parent, Vector2 anchor, Vector2 position,
                 Vector2 size) {
  Image* frame = MakeImage(name, parent, UiSprite("popup_panel"), anchor, position, size);
  frame->preserveAspect = false;
  // popup_panel.svg (160x100): its inner sheet starts 12 px in from the sides, 11 from the
  // top and 14 from the bottom.
  auto* border = frame->gameObject().AddComponent<FrameBorder>();
  // Shares rather than units, so the border follows the stretched picture: in an 800x500 frame the
  // sides are 60, the top 55 and the bottom 70.
  border->left = border->right = 12.f / 160;
  border->top = 11.f / 100;
  border->bottom = 14.f / 100;
  return frame;
}

std::string UiSprite(const std::string& name) {
  return "sprites/ui/" + name + ".svg";
}

std::string UiText(std::string_view key) {
  // The lookup happens once per call and returns a copy, so a label built before the texts exist
  // goes on showing the key.
  if (auto* data = DataManager::current()) return data->Text(key);
  return std::string(key);
}

}  // namespace scenes

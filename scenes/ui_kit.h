#pragma once
// Small builders for the interface elements the scenes are made of. Positions and sizes are
// interface units of a 1920x1080 reference canvas.
#include <functional>
#include <string>
#include <string_view>
#include <utility>

#include "engine/core/game_object.h"
#include "engine/core/handle.h"
#include "engine/core/math.h"
#include "engine/render/ui/button.h"
#include "engine/render/ui/image.h"
#include "engine/render/ui/text.h"
#include "engine/render/ui/text_anchor.h"
#include "game/core/global_constant.h"

namespace scenes {

inline constexpr engine::Vector2 kCenter{0.5f, 0.5f};
inline constexpr engine::Vector2 kTop{0.5f, 1.f};
inline constexpr engine::Vector2 kBottom{0.5f, 0.f};
inline constexpr engine::Vector2 kTopLeft{0.f, 1.f};
inline constexpr engine::Vector2 kTopRight{1.f, 1.f};
inline constexpr engine::Vector2 kBottomLeft{0.f, 0.f};
inline constexpr engine::Vector2 kBottomRight{1.f, 0.f};

inline constexpr engine::Color kInk = engine::Color::FromBytes(52, 58, 94);

// The smallest side of anything a child taps: at least 1.2 cm on a 6-inch phone of any shape
// from 4:3 to 21:9. The 21:9 phone is the tightest: 6 cm tall, its 1080 units put 1.2 cm at
// 216 units (4:3 needs 189, 16:9 174).
inline constexpr float kTargetSize = 224;
// Centimetres one unit of a screen (or of a canvas covering it) takes on a phone of
// `diagonalInches` with its shape: the yardstick of kTargetSize, and of the layout check.
inline constexpr float kPhoneDiagonalInches = 6;
float CentimetresPerUnit(engine::Vector2 size, float diagonalInches = kPhoneDiagonalInches);
// What only grown-ups use (the parents' gate and area, the rating dialogs) is tagged
// kForParentsTag and sized for an adult's finger: at least 0.9 cm (48 dp, the platforms'
// touch target), 162 units on the 6-inch 21:9 phone.
inline constexpr const char* kForParentsTag = "ForParents";
// What the ad network draws over the game (its banner, its full-screen ads) is tagged
// kAdNetworkTag: its sizes are the network's, not ours.
inline constexpr const char* kAdNetworkTag = "AdNetwork";
inline constexpr float kParentTarget = 168;

// The main camera, tagged "MainCamera", with a background colour; `orthographicSize` is what
// a 16:9 screen shows, and other shapes see at least that box.
engine::GameObject* MakeCamera(engine::Color background, float orthographicSize = 5.f);
// A screen canvas (1920x1080 reference, kept whole inside every screen shape) that takes
// pointer hits.
engine::GameObject* MakeCanvas(const std::string& name, int sortingOrder = 0);

// An interface element anchored at `anchor` (pivot there too unless given).
engine::RectTransform* MakeElement(const std::string& name, engine::Transform* parent,
                                   engine::Vector2 anchor, engine::Vector2 position,
                                   engine::Vector2 size);
// An element filling its parent.
engine::RectTransform* MakeStretched(const std::string& name, engine::Transform* parent);

engine::Image* MakeImage(const std::string& name, engine::Transform* parent,
                         const std::string& sprite, engine::Vector2 anchor,
                         engine::Vector2 position, engine::Vector2 size,
                         engine::Color tint = engine::Color::white());
engine::Text* MakeLabel(const std::string& name, engine::Transform* parent, const std::string& text,
                        float fontSize, engine::Vector2 anchor, engine::Vector2 position,
                        engine::Vector2 size,
                        engine::TextAnchor alignment = engine::TextAnchor::MiddleCenter,
                        engine::Color color = kInk, bool bold = true);
// An image with a Button on it; the caller wires onClick.
engine::Button* MakeButton(const std::string& name, engine::Transform* parent,
                           const std::string& sprite, engine::Vector2 anchor,
                           engine::Vector2 position, engine::Vector2 size,
                           engine::Color tint = engine::Color::white());

// The strip a framed picture's border takes, as shares of its rect's width and height: what
// the frame holds stays inside it (the layout check reads it). Something that reaches past
// the frame's outer edge, a close button on its corner say, is placed on the border on
// purpose.
struct FrameBorder : engine::Component {
  float left = 0, right = 0, top = 0, bottom = 0;
};
// The popup panel picture (stretched to `size`) with its border.
engine::Image* MakeFrame(const std::string& name, engine::Transform* parent, engine::Vector2 anchor,
                         engine::Vector2 position, engine::Vector2 size);

// The home button in the top-left corner: leaves the screen for `scene`.
engine::Button* MakeHomeButton(engine::Transform* canvas, GlobalConstant::Scenes scene,
                               const std::string& name = "HomeButton",
                               engine::Vector2 position = {30, -20});

// Path of a sprite under content/sprites/ui/.
std::string UiSprite(const std::string& name);
// The text of `key` in the player's language (the key itself before the texts are loaded).
std::string UiText(std::string_view key);

// Calls `action(*target)` (a member function or a callable) when `button` is clicked. The
// button holds only a handle to the target: a click after the target is gone does nothing,
// whichever of the two a scene change destroys first.
template <typename T, typename Action>
void OnClick(engine::Button* button, T* target, Action action) {
  button->onClick.Subscribe([handle = engine::Handle<T>(target), action = std::move(action)] {
    if (T* t = handle.get()) std::invoke(action, *t);
  });
}

}  // namespace scenes

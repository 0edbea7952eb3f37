#include "scenes/menu_extras.h"

#include <algorithm>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/render/sprite.h"
#include "game/analytics/cross_promo_picture.h"
#include "game/analytics/remote_button.h"
#include "game/core/texts/set_text.h"
#include "game/core/texts/text_keys.h"
#include "game/core/ui/save_problem_notice.h"
#include "game/parental/after_gate.h"
#include "scenes/parental_area.h"
#include "scenes/ui_kit.h"

namespace scenes {

using namespace engine;

namespace {

bool LooksLikeSvg(const std::vector<std::uint8_t>& bytes) {
  const std::string_view head(reinterpret_cast<const char*>(bytes.data()),
                              std::min<std::size_t>(bytes.size(), 512));
  return head.find("<svg") != std::string_view::npos ||
         head.find("<?xml") != std::string_view::npos;
}

// A name for the picture's content: its size and a 64-bit FNV-1a hash of its bytes.
std::string PictureKey(const std::vector<std::uint8_t>& bytes) {
  std::uint64_t hash = 0xcbf29ce484222325ULL;
  for (const std::uint8_t byte : bytes) hash = (hash ^ byte) * 0x100000001b3ULL;
  return std::to_string(bytes.size()) + "-" + std::to_string(hash);
}

// The cross-promotion button: its default picture until the remote one arrives, shown only
// while it has a link, and the link opens behind the parents' gate.
void AddCrossPromotion(Transform* canvas) {
  Transform* holder = MakeStretched("CrossPromotion", canvas);
  Button* button = MakeButton("CrossPromoButton", holder, "", kBottomRight, {-40, 40}, {220, 220});
  Image* image = button->GetComponent<Image>();
  image->preserveAspect = true;
  auto* remote = holder->gameObject().AddComponent<RemoteButton>();
  remote->face = &button->gameObject();
  GameObject* afterGate = &MakeStretched("CrossPromoAfterGate", canvas)->gameObject();
  afterGate->SetActive(false);
  remote->gate = afterGate->AddComponent<AfterGate>();
  Handle<Image> target(image);
  remote->img = [target](const CrossPromoPicture& picture) {
    // Rasters are cached by picture name: the name comes from the picture's bytes, so another
    // picture never reuses a cached raster and the same one is not rastered twice. The
    // shipped default is SVG; a downloaded one arrives as a PNG already at its shown size.
    if (Image* image = target.get())
      image->sprite = Sprite::FromBytes("cross_promo#" + PictureKey(picture.bytes), picture.bytes,
                                        LooksLikeSvg(picture.bytes));
  };
  OnClick(button, remote, [](RemoteButton& r) { r.PressButton(); });
}

// A small card in the free strip under the categories while progress cannot be saved: a
// picture for the child, two short lines for the parents. Nothing on it takes a tap.
void AddSaveProblemNotice(Transform* canvas) {
  Transform* holder = MakeStretched("SaveProblem", canvas);
  RectTransform* notice = MakeElement("Notice", holder, kBottom, {0, 36}, {900, 150});
  Transform* n = notice;
  constexpr Vector2 kLeft{0.f, 0.5f};
  Image* card = MakeImage("Card", n, UiSprite("popup_panel"), kCenter, {}, {});
  card->preserveAspect = false;
  card->rectTransform().Stretch();
  MakeImage("Icon", n, UiSprite("save_problem"), kLeft, {20, 0}, {110, 110});
  const std::pair<std::string_view, float> lines[] = {{TextKeys::SAVE_PROBLEM, 34.f},
                                                      {TextKeys::SAVE_PROBLEM_HINT, 28.f}};
  for (int i = 0; i < 2; ++i) {
    Text* label = MakeLabel(std::string(lines[i].first), n, "", lines[i].second, kLeft,
                            {150, i == 0 ? 26.f : -30.f}, {720, 56}, TextAnchor::MiddleLeft, kInk,
                            /*bold=*/i == 0);
    label->wrap = false;  // one line each, smaller before it spills
    label->resizeTextForBestFit = true;
    label->resizeTextMinSize = 18;
    label->resizeTextMaxSize = lines[i].second;
    label->gameObject().AddComponent<SetText>();
  }
  for (Graphic* graphic : notice->gameObject().GetComponentsInChildren<Graphic>(true))
    graphic->raycastTarget = false;
  auto* watch = holder->gameObject().AddComponent<SaveProblemNotice>();
  watch->notice = &notice->gameObject();
  notice->gameObject().SetActive(false);
}

}  // namespace

void AddMenuExtras(Transform* menuCanvas) {
  AddSaveProblemNotice(menuCanvas);
  AddCrossPromotion(menuCanvas);
  AddParentalArea(menuCanvas);
}

}  // namespace scenes

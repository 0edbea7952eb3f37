#include "scenes/ad_overlay_builder.h"

#include "engine/core/world.h"
#include "engine/render/ui/canvas.h"
#include "game/AdsManager/ads_debugger.h"
#include "scenes/ui_kit.h"
#include "services/ads/ad_overlay.h"

namespace scenes {

using namespace engine;

namespace {
// Above every scene's canvases, the parental gate's included.
constexpr int kAdCanvasOrder = 32000;
}  // namespace

GameObject* BuildAdOverlay() {
  GameObject* canvas = MakeCanvas("AdScreen", kAdCanvasOrder);
  canvas->SetTag(kAdNetworkTag);
  auto* overlay = canvas->AddComponent<services::ads::AdOverlay>();

  // The banner strip first: a full-screen ad covers it, as on a phone (the game behind an ad
  // may ask for its banner, e.g. a level opened by a rewarded ad's reward).
  RectTransform* strip = MakeStretched("Banner", &canvas->transform());
  auto* stripBack = strip->gameObject().AddComponent<Image>();
  stripBack->color = Color::FromBytes(255, 250, 235);
  Button* banner = MakeButton("BannerCreative", strip, "", kCenter, {0, 0}, {0, 0});
  banner->transform().asRectTransform()->Stretch();
  Image* bannerImage = banner->gameObject().GetComponent<Image>();
  bannerImage->preserveAspect = true;
  strip->gameObject().SetActive(false);

  // The full-screen ad: a dark backdrop that takes every tap, the picture (a tap is a click
  // and opens nothing), a "Test ad" mark, the countdown and the close button.
  RectTransform* panel = MakeStretched("FullScreenAd", &canvas->transform());
  auto* backdrop = panel->gameObject().AddComponent<Image>();
  backdrop->color = Color::FromBytes(24, 28, 52);
  Button* picture = MakeButton("Creative", panel, "", kCenter, {0, -20}, {1500, 900});
  Image* pictureImage = picture->gameObject().GetComponent<Image>();
  pictureImage->preserveAspect = true;
  MakeLabel("TestAdMark", panel, "Test ad", 34, kTopLeft, {30, -20}, {260, 60},
            TextAnchor::MiddleLeft, Color::FromBytes(255, 214, 102));
  Image* timerBack =
      MakeImage("Countdown", panel, UiSprite("button_round"), kTopRight, {-30, -20}, {110, 110});
  Text* timer = MakeLabel("Seconds", &timerBack->transform(), "5", 54, kCenter, {0, 0}, {100, 100},
                          TextAnchor::MiddleCenter, kInk);
  Button* close = MakeButton("Close", panel, UiSprite("close"), kTopRight, {-30, -20}, {110, 110});
  panel->gameObject().SetActive(false);

  overlay->fullScreen = &panel->gameObject();
  overlay->creative = pictureImage;
  overlay->countdown = timer;
  overlay->closeButton = close;
  overlay->bannerStrip = &strip->gameObject();
  overlay->bannerCreative = bannerImage;
  return canvas;
}

void RegisterAdTemplates(World& world) {
  if (world.HasTemplate("AdsManagerDebugger")) return;
  world.RegisterTemplate("AdsManagerDebugger", [](GameObject&) {
    // A canvas must be a scene root: the panel is one of its own, kept across scene loads by
    // the debugger itself.
    GameObject* canvas = MakeCanvas("AdsManagerDebugger Panel", kAdCanvasOrder + 1);
    // A strip along the top, right of the home button: on every screen only titles stand
    // there (the parents' button, a panel or a hint bulb begin farther right or lower).
    RectTransform* panel =
        MakeElement("Log", &canvas->transform(), kTopLeft, {280, -8}, {840, 170});
    Image* back = panel->gameObject().AddComponent<Image>();
    back->color = Color{0, 0, 0, 0.55f};
    back->raycastTarget = false;
    Text* log = MakeLabel("Lines", panel, "", 18, kTopLeft, {12, -6}, {620, 158},
                          TextAnchor::UpperLeft, Color::white(), false);
    log->resizeTextForBestFit = false;
    Button* lowMemory =
        MakeButton("Low Memory", panel, UiSprite("button_wide"), kTopRight, {-10, -10}, {196, 72});
    MakeLabel("Text", &lowMemory->transform(), "Low memory", 22, kCenter, {}, {184, 60});
    Button* stall =
        MakeButton("ANR", panel, UiSprite("button_wide"), kBottomRight, {-10, 10}, {196, 72});
    MakeLabel("Text", &stall->transform(), "Stall (ANR)", 22, kCenter, {}, {184, 60});
    auto* debugger = canvas->AddComponent<Vantora::AdsDebugger>();
    debugger->maxLines = 6;  // the product line and the five newest
    debugger->m_debugTexts = log;
    debugger->ANRButton = stall;
    engine::Handle<Vantora::AdsDebugger> handle(debugger);
    lowMemory->onClick.Subscribe([handle] {
      if (auto* d = handle.get()) d->ForceLowMemory();
    });
  });
}

}  // namespace scenes

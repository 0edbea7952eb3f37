#pragma once
// Small components around the ads: the native-ad layout holder and its place in a menu, and a
// panel that keeps inside the screen's safe area (on the desktop the safe area is the window;
// tests set another).
#include <optional>
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/event.h"
#include "engine/core/handle.h"
#include "engine/core/math.h"
#include "engine/render/ui/image.h"
#include "engine/render/ui/text.h"

namespace Vantora {

struct NativeItemText {
  engine::Handle<engine::Text> m_display;
  engine::Handle<engine::GameObject> m_registrable;
};
struct NativeItemImage {
  engine::Handle<engine::Image> m_display;
  engine::Handle<engine::GameObject> m_registrable;
};

// References to the parts of a native-ad layout. This app shows no native ad, so nothing raises
// OnNativeAdInitialized; the layout and its menu entry stay as the scene placed them.
class NativeAdDisplay : public engine::Component {
 public:
  engine::Handle<engine::GameObject> m_nativeAdGO;
  NativeItemText m_headline, m_advertiser, m_body, m_store, m_price, m_stars, m_callToAction;
  NativeItemImage m_icon, m_adChoice;
  std::vector<NativeItemImage> m_images;
  engine::Handle<engine::Transform> m_starImagesHolder;
  std::vector<engine::Handle<engine::Image>> m_starImages;
  bool _headlineActive = false, _advertiserActive = false, _bodyActive = false,
       _storeActive = false, _priceActive = false, _starsActive = false,
       _callToActionActive = false, _iconActive = false, _adChoiceActive = false,
       _starImagesActive = false;
  engine::Event<> OnNativeAdInitialized;
  bool _isCollisionEnabled = true;
};

// Moves the native-ad entry of a menu to the place the ad settings document asks for.
class NativeAdRemoteMenuOrder : public engine::Component {
 public:
  engine::Handle<NativeAdDisplay> m_nativeAdDisplay;
  engine::Handle<engine::Transform> m_nativeAdMenuElementGO;
  int m_menuOrder = -1;

  // The document's order when not negative, else the entry's own; none when both are negative.
  static std::optional<int> ResolveOrder(int documentOrder, int menuOrder);
  void SetMenuOrder();

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  engine::ScopedConnection initialized_;
};

// Keeps its panel's anchors on the screen's safe area, checked every frame.
class SafeAreaResizer : public engine::Component {
 public:
  engine::RectTransform* Panel = nullptr;
  engine::Rect LastSafeArea{};

  void Refresh();

 protected:
  void Awake() override;
  void Update() override { Refresh(); }
};

}  // namespace Vantora

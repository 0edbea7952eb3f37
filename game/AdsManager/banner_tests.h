#pragma once
// Three operations for test buttons (and scripts, by name): show, hide and drop the banner
// through the ads manager, as the game would.
#include "engine/core/component.h"

namespace Vantora::Test {

class BannerTests : public engine::Component {
 public:
  void ShowBanner();
  void HideBanner();
  void DestroyBanner();

 protected:
  void Awake() override;
};

}  // namespace Vantora::Test

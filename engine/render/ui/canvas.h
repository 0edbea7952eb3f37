#pragma once
// The root of an interface: a RectTransform whose units map to world space through the main
// camera. In the screen-space modes the root is sized to the screen in interface units (see
// CanvasScaler) and placed and scaled so it covers the camera's view exactly; every element
// below then has both interface units and a correct world position. Overlay canvases are
// drawn above the world by `sortingOrder`; camera-space and world-space canvases are sorted
// with the sprites by sorting layer and order. Layouts below the canvas are rebuilt before
// every frame.
#include <string>

#include "engine/core/component.h"
#include "engine/render/drawable.h"

namespace engine {

class RectTransform;

class Canvas : public Component, public Drawable {
 public:
  enum class RenderMode { ScreenSpaceOverlay, ScreenSpaceCamera, WorldSpace };
  RenderMode renderMode = RenderMode::ScreenSpaceOverlay;
  int sortingOrder = 0;
  std::string sortingLayerName = "Default";

  RectTransform& rectTransform() const;
  // Screen pixels per interface unit (1 without a scaler).
  float scaleFactor() const { return scale_factor_; }
  // Maps the root to the view now (also done before each frame).
  void UpdateMapping(const View& view);
  void UpdateMapping();

  Pass drawPass() const override;
  int sortingLayerOrder() const override;
  int sortingOrderInLayer() const override;
  void PrepareFrame(const View& view) override;
  void Draw(RenderContext& ctx) override;

 protected:
  void EngineEnable() override;
  void EngineDisable() override;

 private:
  float scale_factor_ = 1;
};

}  // namespace engine

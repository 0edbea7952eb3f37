#pragma once
// A polyline through two or more points, of one width and colour, sorted like sprites.
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/render/drawable.h"

namespace engine {

class LineRenderer : public Component, public Drawable {
 public:
  std::vector<Vector3> positions;
  // Points in world space, or in the transform's local space when false.
  bool useWorldSpace = true;
  float width = 0.1f;  // world units
  Color color = Color::white();
  std::string sortingLayerName = "Default";
  int sortingOrder = 0;

  int positionCount() const { return static_cast<int>(positions.size()); }
  void SetPositionCount(int n) { positions.resize(static_cast<std::size_t>(std::max(0, n))); }
  void SetPosition(int i, Vector3 p);
  Vector3 GetPosition(int i) const;

  int sortingLayerOrder() const override;
  int sortingOrderInLayer() const override { return sortingOrder; }
  void Draw(RenderContext& ctx) override;

 protected:
  void EngineEnable() override;
  void EngineDisable() override;
};

}  // namespace engine

#pragma once
// The orthographic camera. `orthographicSize` is half the visible height in world units; the
// view is centred on the transform's position, so a tween on the transform shakes the camera.
#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/render/view.h"

namespace engine {

class Camera : public Component {
 public:
  float orthographicSize = 5;
  Color backgroundColor = Color::FromBytes(49, 77, 121);

  static Camera* main();

  View view() const;
  Vector2 pixelSize() const { return view().screenSize; }
  float aspect() const;
  // Screen pixels (origin top-left, y down) to world units, z = 0, and back (z kept).
  Vector3 ScreenToWorldPoint(Vector3 screen) const;
  Vector3 WorldToScreenPoint(Vector3 world) const;

 protected:
  void EngineEnable() override;
  void EngineDisable() override;
};

}  // namespace engine

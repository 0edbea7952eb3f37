#pragma once
// A real interface under a real dispatcher, driven only through the pointer driver: a
// display-less RenderSystem at 1000x500, a camera of size 2.5 (100 pixels per world unit)
// and an overlay canvas with its GraphicRaycaster, one interface unit per pixel, origin at
// the screen centre, y up.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/pointer.h"
#include "engine/core/world.h"
#include "engine/input/pointer_driver.h"
#include "engine/render/camera.h"
#include "engine/render/render_system.h"
#include "engine/render/ui/canvas.h"
#include "engine/render/ui/graphic_raycaster.h"
#include "engine/render/ui/image.h"

namespace engine::testing {

using EventLog = std::vector<std::string>;

// Writes "<kind>:<object name>" for every pointer event it is given.
class Noting : public Component {
 public:
  EventLog* log = nullptr;
  PointerEventData last;

 protected:
  void Note(const char* kind, const PointerEventData& e) {
    last = e;
    if (log) log->push_back(std::string(kind) + ":" + name());
  }
};

// A drop target that also reports the pointer passing over it.
class Slot : public Noting,
             public IDropHandler,
             public IPointerEnterHandler,
             public IPointerExitHandler {
 public:
  PointerEventData atDrop;
  void OnDrop(PointerEventData& e) override {
    Note("drop", e);
    atDrop = e;
  }
  void OnPointerEnter(PointerEventData& e) override { Note("enter", e); }
  void OnPointerExit(PointerEventData& e) override { Note("exit", e); }
};

class InterfaceScene : public ::testing::Test {
 protected:
  InterfaceScene() {
    world.System<RenderSystem>().SetScreenSize({1000, 500});
    GameObject::Create("Main Camera")->AddComponent<Camera>()->orthographicSize = 2.5f;
    canvas = GameObject::CreateUI("Canvas", nullptr);
    canvas->AddComponent<Canvas>();
    canvas->AddComponent<GraphicRaycaster>();
  }

  // An Image of `size` interface units centred `at` units from its parent's centre.
  GameObject* Box(const std::string& name, Vector2 at, Vector2 size, Transform* parent = nullptr) {
    GameObject* o = GameObject::CreateUI(name, parent ? parent : &canvas->transform());
    o->rectTransform()->anchoredPosition = at;
    o->rectTransform()->sizeDelta = size;
    o->AddComponent<Image>();
    return o;
  }
  template <typename C>
  C* Add(GameObject* o) {
    C* c = o->AddComponent<C>();
    c->log = &log;
    return c;
  }
  // Interface units from the canvas centre (y up) to screen pixels (y down).
  static Vector2 Screen(Vector2 at) { return {500 + at.x, 250 - at.y}; }

  World world;
  GameObject* canvas = nullptr;
  EventLog log;
  PointerDriver driver{world};
};

}  // namespace engine::testing

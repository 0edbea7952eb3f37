#include "engine/core/log.h"
#include "engine/input/input_system.h"

// Placeholder until the dispatcher lands: keeps the contract linkable for the modules that
// feed the pointer.
namespace engine {

struct InputSystem::Impl {
  std::vector<PointerRaycaster*> raycasters;
  std::function<Vector3(Vector2)> toWorld;
  Vector2 position;
  bool pressed = false;
};

InputSystem::InputSystem() : impl_(new Impl) {}
InputSystem::~InputSystem() { delete impl_; }
void InputSystem::AddRaycaster(PointerRaycaster* r) { impl_->raycasters.push_back(r); }
void InputSystem::RemoveRaycaster(PointerRaycaster* r) { std::erase(impl_->raycasters, r); }
void InputSystem::SetScreenToWorld(std::function<Vector3(Vector2)> c) { impl_->toWorld = std::move(c); }
Vector3 InputSystem::ScreenToWorld(Vector2 s) const {
  return impl_->toWorld ? impl_->toWorld(s) : Vector3{s.x, s.y, 0};
}
void InputSystem::PointerDown(Vector2 s) {
  impl_->position = s;
  impl_->pressed = true;
}
void InputSystem::PointerMove(Vector2 s) { impl_->position = s; }
void InputSystem::PointerUp(Vector2 s) {
  impl_->position = s;
  impl_->pressed = false;
}
void InputSystem::HandOverDrag(GameObject*) {}
bool InputSystem::pointerPressed() const { return impl_->pressed; }
Vector2 InputSystem::pointerPosition() const { return impl_->position; }
void InputSystem::Input(World&) {}

}  // namespace engine

#pragma once
// How the dispatcher finds who takes a kind of pointer event: an object handles a kind when
// one of its live, enabled components derives from that kind's interface; the search for a
// handler walks from the object hit upward through its parents.
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/pointer.h"

namespace engine::pointer {

template <typename Interface>
bool Handles(const GameObject& object) {
  if (!object.activeInHierarchy()) return false;
  for (const auto& c : object.components())
    if (c->enabled() && dynamic_cast<Interface*>(c.get())) return true;
  return false;
}

// The first object from `hit` upward that handles `Interface`, or nullptr.
template <typename Interface>
GameObject* FindHandlerUpward(GameObject* hit) {
  for (GameObject* o = hit; o; o = o->parent())
    if (Handles<Interface>(*o)) return o;
  return nullptr;
}

// Calls `call(handler)` on every enabled component of `object` that derives from `Interface`.
// A handler may add, remove, disable or destroy components, so the list is snapshotted as
// handles and each is checked again right before its call.
template <typename Interface, typename Call>
void Send(GameObject* object, Call&& call) {
  if (!object || !object->activeInHierarchy()) return;
  std::vector<Handle<Component>> targets;
  for (const auto& c : object->components())
    if (dynamic_cast<Interface*>(c.get())) targets.emplace_back(c.get());
  for (auto& h : targets) {
    Component* c = h.get();
    if (!c || !c->isActiveAndEnabled()) continue;
    call(*dynamic_cast<Interface*>(c));
  }
}

// Any of the three drag interfaces makes an object the target of a drag: a palette button
// may only want the start of the drag (to hand it over), a board piece only the moves.
inline bool HandlesDrag(const GameObject& object) {
  return Handles<IBeginDragHandler>(object) || Handles<IDragHandler>(object) ||
         Handles<IEndDragHandler>(object);
}

inline GameObject* FindDragHandlerUpward(GameObject* hit) {
  for (GameObject* o = hit; o; o = o->parent())
    if (HandlesDrag(*o)) return o;
  return nullptr;
}

}  // namespace engine::pointer

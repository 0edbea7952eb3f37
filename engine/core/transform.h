#pragma once
// Position, rotation about z and scale of a GameObject, and the hierarchy it sits in.
// Children are ordered; the sibling index is the order. World values are composed from the
// parent chain on demand.
#include <string_view>

#include "engine/core/handle.h"
#include "engine/core/math.h"

namespace engine {

class GameObject;
class RectTransform;

class Transform : public Object {
 public:
  explicit Transform(GameObject& owner) : owner_(&owner) {}
  ~Transform() override = default;

  GameObject& gameObject() const { return *owner_; }
  // The interface layout of this transform, if it is one (cheaper than a dynamic_cast, and
  // asked for on every position of an interface element).
  virtual RectTransform* asRectTransform() { return nullptr; }
  virtual const RectTransform* asRectTransform() const { return nullptr; }

  // Hierarchy.
  Transform* parent() const;
  // Re-parents (nullptr: to the scene root). Keeps the world position, rotation and scale
  // unless worldPositionStays is false.
  void SetParent(Transform* newParent, bool worldPositionStays = true);
  int childCount() const;
  Transform* GetChild(int index) const;
  int GetSiblingIndex() const;
  void SetSiblingIndex(int index);
  void SetAsFirstSibling() { SetSiblingIndex(0); }
  void SetAsLastSibling();
  // Child by relative path "a/b/c" (inactive children included).
  Transform* Find(std::string_view path) const;
  bool IsChildOf(const Transform& other) const;

  // Local values.
  virtual Vector3 localPosition() const { return local_position_; }
  virtual void SetLocalPosition(Vector3 p) { local_position_ = p; }
  float localRotation() const { return local_rotation_; }  // degrees about z
  void SetLocalRotation(float degrees) { local_rotation_ = degrees; }
  Vector3 localScale() const { return local_scale_; }
  void SetLocalScale(Vector3 s) { local_scale_ = s; }

  // World values.
  Vector3 position() const;
  void SetPosition(Vector3 worldPosition);
  float rotation() const;
  void SetRotation(float worldDegrees);
  Vector3 lossyScale() const;

  Affine2D LocalMatrix() const;
  Affine2D LocalToWorld() const;
  Affine2D WorldToLocal() const { return LocalToWorld().Inverse(); }
  Vector3 TransformPoint(Vector3 local) const;
  Vector3 InverseTransformPoint(Vector3 world) const;

  void Translate(Vector3 delta) { SetPosition(position() + delta); }
  void Rotate(float degrees) { local_rotation_ += degrees; }

  TargetRef ref() const;

 private:
  GameObject* owner_;
  Vector3 local_position_{};
  float local_rotation_ = 0;
  Vector3 local_scale_{1, 1, 1};
};

// Layout of an interface element inside its parent's rectangle, in interface units.
class RectTransform : public Transform {
 public:
  using Transform::Transform;
  RectTransform* asRectTransform() override { return this; }
  const RectTransform* asRectTransform() const override { return this; }

  Vector2 anchorMin{0.5f, 0.5f};
  Vector2 anchorMax{0.5f, 0.5f};
  Vector2 pivot{0.5f, 0.5f};
  Vector2 anchoredPosition{};
  Vector2 sizeDelta{100, 100};

  // The element's rectangle in its own local space (pivot at the origin).
  Rect rect() const;
  // The parent's rectangle in the parent's local space (a zero rect for a plain Transform).
  Rect ParentRect() const;
  // Anchored position relative to the anchors, the local position follows from it.
  Vector3 localPosition() const override;
  void SetLocalPosition(Vector3 p) override;
  void SetSizeWithCurrentAnchors(Vector2 size);
  // Stretch to fill the parent (anchors 0..1, no size delta, centred).
  void Stretch();
  // World-space corners: bottom-left, top-left, top-right, bottom-right.
  void GetWorldCorners(Vector3 out[4]) const;
  Rect WorldRect() const;

 private:
  float z_ = 0;
};

}  // namespace engine

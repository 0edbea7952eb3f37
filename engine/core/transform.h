#pragma once
// Position, rotation about z and scale of a GameObject, and the hierarchy it sits in.
// Children are ordered; the sibling index is the order. World values are composed from the
// parent chain on demand.
#include <array>
#include <cstdint>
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
  virtual void SetLocalPosition(Vector3 p) {
    local_position_ = p;
    NoteChange();
  }
  float localRotation() const { return local_rotation_; }  // degrees about z
  void SetLocalRotation(float degrees) {
    local_rotation_ = degrees;
    NoteChange();
  }
  Vector3 localScale() const { return local_scale_; }
  void SetLocalScale(Vector3 s) {
    local_scale_ = s;
    NoteChange();
  }
  // Goes up with every write of the local values and every change of parent, so a reader
  // that kept it knows nothing of this transform changed while it is the same.
  std::uint64_t changeCount() const { return change_count_; }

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
  void Rotate(float degrees) {
    local_rotation_ += degrees;
    NoteChange();
  }

  TargetRef ref() const;

 protected:
  void NoteChange() { ++change_count_; }

 private:
  friend class GameObject;  // notes a change of parent
  // World z: the local z values summed from the root down.
  float WorldZ() const;

  GameObject* owner_;
  std::uint64_t change_count_ = 0;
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

// What a transform's chain (itself and its parents up to the root) was when last read: while
// Matches holds, every world value of the transform (position, rotation, scale) is still what
// it was then, so a reader can skip composing them. An interface layout also reads its
// parent's rectangle, whose fields change without a count, so a chain holding one, or longer
// than kMaxDepth, never matches.
class TransformChainStamp {
 public:
  bool Matches(const Transform& t) const;
  void Record(const Transform& t);

 private:
  static constexpr int kMaxDepth = 8;
  // The chain from the transform up, and each one's count then. While a count is the same its
  // transform kept its parent, so the next one up is still the one recorded (and alive).
  std::array<const Transform*, kMaxDepth> chain_{};
  std::array<std::uint64_t, kMaxDepth> counts_{};
  int depth_ = -1;  // -1: nothing that can match
};

}  // namespace engine

/*
 * Composes world values from local ones along the parent chain and moves objects between the lists
 * that own them. The links live in GameObject: parent_ points up, while a parent's children_ or a
 * scene's roots_ holds the ownership. World setters convert through the parent and then call the
 * local setters, which raise the change count that TransformChainStamp compares. RectTransform
 * computes its local position from anchors and the parent's rectangle instead of storing it.
 */
#include "engine/core/transform.h"

#include <algorithm>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/scene.h"
#include "engine/core/world.h"

namespace engine {
namespace {

// The list that owns the object: its parent's children, or its scene's roots if it has no parent.
// Null when it has neither, so callers check.
std::vector<std::unique_ptr<GameObject>>* SiblingList(GameObject& o) {
  if (auto* p = o.parent())
    return const_cast<std::vector<std::unique_ptr<GameObject>>*>(&p->children());
  if (auto* s = o.scene())
    return const_cast<std::vector<std::unique_ptr<GameObject>>*>(&s->roots());
  return nullptr;
}

}  // namespace

Transform* Transform::parent() const {
  return owner_->parent_ ? &owner_->parent_->transform() : nullptr;
}

// A transform counts as a child of itself, which is how SetParent also refuses to parent an object
// to itself.
bool Transform::IsChildOf(const Transform& other) const {
  for (const Transform* t = this; t; t = t->parent())
    if (t == &other) return true;
  return false;
}

void Transform::SetParent(Transform* newParent, bool worldPositionStays) {
  // Leaving early also keeps the sibling order, since the code below appends to the end of the new
  // list.
  if (newParent == parent()) return;
  if (newParent && newParent->IsChildOf(*this)) {
    log::Errorf("Cannot parent '{}' under its own descendant '{}'", owner_->name(),
                newParent->gameObject().name());
    return;
  }
  // World values, activity and scene are read before detaching, because they depend on the old
  // parent.
  const Vector3 worldPos = position();
  const float worldRot = rotation();
  const Vector3 worldScale = lossyScale();
  const bool wasActive = owner_->activeInHierarchy();
  Scene* scene = owner_->scene();

  // Until it is handed on, self alone owns the object this transform belongs to.
  std::unique_ptr<GameObject> self = owner_->DetachFromOwner();
  if (newParent) {
    newParent->gameObject().AdoptChild(std::move(self), newParent->childCount());
  } else {
    if (!scene) scene = &World::Current().activeScene();
    self->scene_ = scene;
    scene->roots_.push_back(std::move(self));
    World::NoteHierarchyChangeOfCurrent();
  }

  if (worldPositionStays) {
    SetPosition(worldPos);
    SetRotation(worldRot);
    const Vector3 ps = parent() ? parent()->lossyScale() : Vector3::one();
    // A world scale of 6 under a parent scale of 2 becomes a local 3. Under a parent scale of 0 no
    // local value can give 6, so 6 is kept and nothing divides by zero.
    auto safeDiv = [](float a, float b) { return b == 0 ? a : a / b; };
    SetLocalScale(
        {safeDiv(worldScale.x, ps.x), safeDiv(worldScale.y, ps.y), safeDiv(worldScale.z, ps.z)});
  }

  World& world = World::Current();
  const bool nowActive = owner_->activeInHierarchy();
  if (wasActive && !nowActive) world.Deactivate(*owner_);
  // While objects are being constructed, waking is left to the end of the outermost
  // ConstructionScope.
  if (!wasActive && nowActive && !world.constructing()) world.Activate(*owner_);
}

int Transform::childCount() const {
  return static_cast<int>(owner_->children_.size());
}

Transform* Transform::GetChild(int index) const {
  if (index < 0 || index >= childCount()) return nullptr;
  return &owner_->children_[static_cast<std::size_t>(index)]->transform();
}

int Transform::GetSiblingIndex() const {
  auto* list = SiblingList(*owner_);
  if (!list) return 0;
  for (std::size_t i = 0; i < list->size(); ++i)
    if ((*list)[i].get() == owner_) return static_cast<int>(i);
  return 0;
}

void Transform::SetSiblingIndex(int index) {
  auto* list = SiblingList(*owner_);
  if (!list || list->empty()) return;
  const int from = GetSiblingIndex();
  // With four siblings, 9 becomes 3 and -1 becomes 0.
  const int to = std::clamp(index, 0, static_cast<int>(list->size()) - 1);
  if (from == to) return;
  auto moved = std::move((*list)[static_cast<std::size_t>(from)]);
  // Erasing before inserting makes the target an index in the final order: moving A to 2 in A B C
  // D gives B C D, then B C A D.
  list->erase(list->begin() + from);
  list->insert(list->begin() + to, std::move(moved));
}

void Transform::SetAsLastSibling() {
  if (auto* list = SiblingList(*owner_)) SetSiblingIndex(static_cast<int>(list->size()) - 1);
}

namespace {
// "Name[2]": the third child called Name; "Name": the first.
void SplitIndex(std::string_view part, std::string_view& name, int& index) {
  // These defaults stand unless the suffix is well formed, so "Slot[x]" is looked up as a whole
  // name, while "Slot[12]" gives "Slot" and 12.
  name = part;
  index = 0;
  if (part.size() < 3 || part.back() != ']') return;
  const auto open = part.rfind('[');
  if (open == std::string_view::npos) return;
  int value = 0;
  for (std::size_t i = open + 1; i + 1 < part.size(); ++i) {
    if (part[i] < '0' || part[i] > '9') return;
    value = value * 10 + (part[i] - '0');
  }
  name = part.substr(0, open);
  index = value;
}
}  // namespace

Transform* Transform::Find(std::string_view path) const {
  // An empty path returns this transform itself.
  const Transform* at = this;
  while (!path.empty() && at) {
    const auto slash = path.find('/');
    const std::string_view part = path.substr(0, slash);
    path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
    // Empty parts are skipped, so "a//b" and "/a/b" find the same child as "a/b".
    if (part.empty()) continue;
    std::string_view name;
    int index = 0;
    SplitIndex(part, name, index);
    const Transform* next = nullptr;
    // The index drops only on a name match: for "Slot[1]" the first Slot takes it from 1 to 0 and
    // the second one is chosen.
    for (const auto& child : at->owner_->children_)
      if (child->name() == name && index-- == 0) {
        next = &child->transform();
        break;
      }
    at = next;
  }
  return const_cast<Transform*>(at);
}

Affine2D Transform::LocalMatrix() const {
  return Affine2D::Compose(localPosition().xy(), local_rotation_, {local_scale_.x, local_scale_.y});
}

Affine2D Transform::LocalToWorld() const {
  const Transform* p = parent();
  return p ? p->LocalToWorld() * LocalMatrix() : LocalMatrix();
}

// Depth only adds up; a parent's scale and rotation leave it alone. Parent z 5 and local z 2 give
// 7 even if the parent is scaled by 3.
float Transform::WorldZ() const {
  const Transform* p = parent();
  return p ? p->WorldZ() + localPosition().z : localPosition().z;
}

Vector3 Transform::position() const {
  const Vector3 local = localPosition();
  const Transform* p = parent();
  if (!p) return local;
  // The local position is already in the parent's space, so the parent's matrix applies and not
  // this transform's own.
  const Vector2 xy = p->LocalToWorld().Apply(local.xy());
  return {xy.x, xy.y, p->WorldZ() + local.z};
}

void Transform::SetPosition(Vector3 world) {
  const Transform* p = parent();
  if (!p) {
    SetLocalPosition(world);
    return;
  }
  const Vector2 xy = p->WorldToLocal().Apply(world.xy());
  SetLocalPosition({xy.x, xy.y, world.z - p->WorldZ()});
}

float Transform::rotation() const {
  float r = local_rotation_;
  // The sum is not wrapped: 270 under 180 reads as 450.
  for (const Transform* p = parent(); p; p = p->parent()) r += p->local_rotation_;
  return r;
}

void Transform::SetRotation(float worldDegrees) {
  const Transform* p = parent();
  SetLocalRotation(worldDegrees - (p ? p->rotation() : 0.f));
}

Vector3 Transform::lossyScale() const {
  Vector3 s = local_scale_;
  for (const Transform* p = parent(); p; p = p->parent())
    s = {s.x * p->local_scale_.x, s.y * p->local_scale_.y, s.z * p->local_scale_.z};
  return s;
}

Vector3 Transform::TransformPoint(Vector3 local) const {
  const Vector2 xy = LocalToWorld().Apply(local.xy());
  return {xy.x, xy.y, WorldZ() + local.z};
}

Vector3 Transform::InverseTransformPoint(Vector3 world) const {
  const Vector2 xy = WorldToLocal().Apply(world.xy());
  return {xy.x, xy.y, world.z - WorldZ()};
}

TargetRef Transform::ref() const {
  return {this, owner_, lifetime()};
}

bool TransformChainStamp::Matches(const Transform& t) const {
  if (depth_ < 1 || chain_[0] != &t) return false;
  // Goes upwards and stops at the first difference, because pointers above a changed link may be
  // stale.
  for (std::size_t i = 0; i < static_cast<std::size_t>(depth_); ++i)
    if (chain_[i]->changeCount() != counts_[i]) return false;
  return true;
}

void TransformChainStamp::Record(const Transform& t) {
  depth_ = 0;
  for (const Transform* at = &t; at; at = at->parent(), ++depth_) {
    // Eight transforms fit; a ninth, or any interface layout, leaves the stamp at -1 and Matches
    // fails.
    if (depth_ == kMaxDepth || at->asRectTransform()) {
      depth_ = -1;
      return;
    }
    chain_[static_cast<std::size_t>(depth_)] = at;
    counts_[static_cast<std::size_t>(depth_)] = at->changeCount();
  }
}

// ---- RectTransform

Rect RectTransform::ParentRect() const {
  const Transform* p = parent();
  if (const RectTransform* rp = p ? p->asRectTransform() : nullptr) return rp->rect();
  return {};
}

Rect RectTransform::rect() const {
  const Rect pr = ParentRect();
  // With a parent 800 wide, anchors 0.25 to 0.75 span 400, and a sizeDelta of -20 gives 380. Equal
  // anchors span nothing, so sizeDelta is then the size itself.
  const Vector2 size = Vector2::Scale(pr.size(), anchorMax - anchorMin) + sizeDelta;
  return {-pivot.x * size.x, -pivot.y * size.y, size.x, size.y};
}

Vector3 RectTransform::localPosition() const {
  const Rect pr = ParentRect();
  // For a parent running from -400 to 400 with anchors 0 and 0.5, the anchors lie at -400 and 0. A
  // pivot of 0.5 puts the reference at -200, and an anchored position of 10 gives -190.
  const Vector2 amin = pr.min() + Vector2::Scale(pr.size(), anchorMin);
  const Vector2 amax = pr.min() + Vector2::Scale(pr.size(), anchorMax);
  const Vector2 ref = amin + Vector2::Scale(amax - amin, pivot);
  const Vector2 p = ref + anchoredPosition;
  return {p.x, p.y, z_};
}

void RectTransform::SetLocalPosition(Vector3 p) {
  const Vector3 current = localPosition();
  // The anchors stay put, so the anchored position takes up the whole move: from -190 to -150 it
  // goes from 10 to 50.
  anchoredPosition += p.xy() - current.xy();
  z_ = p.z;
  NoteChange();
}

void RectTransform::SetSizeWithCurrentAnchors(Vector2 size) {
  // Solves the size formula of rect() for sizeDelta: 380 wanted over an anchor span of 400 gives
  // -20.
  sizeDelta = size - Vector2::Scale(ParentRect().size(), anchorMax - anchorMin);
}

void RectTransform::Stretch() {
  anchorMin = {0, 0};
  anchorMax = {1, 1};
  pivot = {0.5f, 0.5f};
  sizeDelta = {0, 0};
  anchoredPosition = {0, 0};
}

void RectTransform::GetWorldCorners(Vector3 out[4]) const {
  const Rect r = rect();
  const Affine2D m = LocalToWorld();
  const float z = position().z;
  const Vector2 local[4] = {
      {r.x, r.y}, {r.x, r.y + r.height}, {r.x + r.width, r.y + r.height}, {r.x + r.width, r.y}};
  for (int i = 0; i < 4; ++i) {
    const Vector2 w = m.Apply(local[i]);
    out[i] = {w.x, w.y, z};
  }
}

Rect RectTransform::WorldRect() const {
  Vector3 c[4];
  GetWorldCorners(c);
  // All four corners are needed, since under rotation any of them can be the outermost.
  const Vector2 flat[4] = {{c[0].x, c[0].y}, {c[1].x, c[1].y}, {c[2].x, c[2].y}, {c[3].x, c[3].y}};
  return Rect::Enclosing(flat, 4);
}

}  // namespace engine

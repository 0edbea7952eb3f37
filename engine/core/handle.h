#pragma once
// Weak handles to engine objects. Every GameObject and Component owns a lifetime token;
// a Handle watches it and tests false once its object has been destroyed, so a stored
// reference never dangles.
#include <memory>
#include <type_traits>

namespace engine {

// Base of everything a handle can point at.
class Object {
 public:
  Object() : life_(std::make_shared<char>(0)) {}
  Object(const Object&) = delete;
  Object& operator=(const Object&) = delete;
  virtual ~Object() = default;
  std::weak_ptr<const void> lifetime() const { return life_; }

 private:
  std::shared_ptr<char> life_;
};

template <typename T>
class Handle {
 public:
  Handle() = default;
  Handle(std::nullptr_t) {}           // NOLINT
  Handle(T* object) : ptr_(object) {  // NOLINT: handles are made from pointers all the time
    if (object) life_ = static_cast<const Object*>(object)->lifetime();
  }
  template <typename U, typename = std::enable_if_t<std::is_convertible_v<U*, T*>>>
  Handle(const Handle<U>& other) : Handle(static_cast<T*>(other.get())) {}  // NOLINT

  T* get() const { return alive() ? ptr_ : nullptr; }
  T* operator->() const { return get(); }
  T& operator*() const { return *get(); }
  explicit operator bool() const { return alive(); }
  bool alive() const { return ptr_ != nullptr && !life_.expired(); }
  void reset() {
    ptr_ = nullptr;
    life_.reset();
  }
  // Same object, even if destroyed since.
  bool Is(const T* other) const { return ptr_ == other; }
  friend bool operator==(const Handle& a, const Handle& b) { return a.get() == b.get(); }
  friend bool operator==(const Handle& a, const T* b) { return a.get() == b; }

 private:
  T* ptr_ = nullptr;
  std::weak_ptr<const void> life_;
};

// A type-erased reference used by systems that key things by target (tweens, routines).
struct TargetRef {
  const void* key = nullptr;    // identity of the target (the component or object)
  const void* owner = nullptr;  // the GameObject the target belongs to, if any
  std::weak_ptr<const void> life;
  bool expired() const { return key != nullptr && life.expired(); }
};

}  // namespace engine

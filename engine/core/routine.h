#pragma once
// Routines: C++20 coroutines owned by a component and resumed by the frame loop.
//
//   engine::Routine Blink() {
//     co_await engine::WaitSeconds{0.5f};   // game time
//     co_await engine::NextFrame{};
//   }
//   StartCoroutine(Blink());
//
// A routine runs at once up to its first co_await. Waits resume in the routine step of the
// frame (step 5), EndOfFrame after rendering (step 8). Deactivating or destroying the owner,
// StopCoroutine or StopAllCoroutines end it; its frame is destroyed safely even if it stops
// itself from inside.
#include <coroutine>
#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <vector>

namespace engine {

class Component;
struct Clock;

struct RoutineWait {
  enum class Kind { None, GameTime, RealTime, NextFrame, EndOfFrame, Until };
  Kind kind = Kind::None;
  double until = 0;
  std::int64_t frame = 0;
  std::function<bool()> predicate;
};

class Routine {
 public:
  struct promise_type {
    RoutineWait wait;
    std::exception_ptr error;
    Routine get_return_object() {
      return Routine(std::coroutine_handle<promise_type>::from_promise(*this));
    }
    std::suspend_always initial_suspend() noexcept { return {}; }
    std::suspend_always final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception() { error = std::current_exception(); }
  };
  using Handle = std::coroutine_handle<promise_type>;

  Routine() = default;
  explicit Routine(Handle h) : handle_(h) {}
  Routine(Routine&& o) noexcept : handle_(o.handle_) { o.handle_ = {}; }
  Routine& operator=(Routine&& o) noexcept {
    if (this != &o) {
      if (handle_) handle_.destroy();
      handle_ = o.handle_;
      o.handle_ = {};
    }
    return *this;
  }
  Routine(const Routine&) = delete;
  Routine& operator=(const Routine&) = delete;
  ~Routine() {
    if (handle_) handle_.destroy();
  }
  Handle Release() {
    Handle h = handle_;
    handle_ = {};
    return h;
  }
  explicit operator bool() const { return static_cast<bool>(handle_); }

 private:
  Handle handle_;
};

// Identifies a started routine. Awaiting it waits until that routine has finished.
struct RoutineHandle {
  std::uint64_t id = 0;
  explicit operator bool() const { return id != 0; }
  bool operator==(const RoutineHandle&) const = default;
  bool Running() const;
  bool await_ready() const { return !Running(); }
  void await_suspend(Routine::Handle h) const;
  void await_resume() const {}
};

struct WaitSeconds {
  float seconds;
  bool await_ready() const noexcept { return false; }
  void await_suspend(Routine::Handle h) const;
  void await_resume() const noexcept {}
};

struct WaitRealtime {
  float seconds;
  bool await_ready() const noexcept { return false; }
  void await_suspend(Routine::Handle h) const;
  void await_resume() const noexcept {}
};

struct NextFrame {
  bool await_ready() const noexcept { return false; }
  void await_suspend(Routine::Handle h) const;
  void await_resume() const noexcept {}
};

struct EndOfFrame {
  bool await_ready() const noexcept { return false; }
  void await_suspend(Routine::Handle h) const;
  void await_resume() const noexcept {}
};

// GCC 12 may destroy a temporary awaitable twice (`co_await WaitUntil{...}`); the predicate
// is therefore always handed on or dropped before that, leaving an empty, harmless member.
struct WaitUntil {
  mutable std::function<bool()> predicate;
  bool await_ready() const {
    if (!predicate || predicate()) {
      predicate = nullptr;
      return true;
    }
    return false;
  }
  void await_suspend(Routine::Handle h) const;
  void await_resume() const noexcept {}
};

class RoutineScheduler {
 public:
  RoutineScheduler() = default;
  RoutineScheduler(const RoutineScheduler&) = delete;
  RoutineScheduler& operator=(const RoutineScheduler&) = delete;
  ~RoutineScheduler();

  RoutineHandle Start(const Component* owner, Routine routine);
  void Stop(RoutineHandle handle);
  void StopAll(const Component* owner);
  bool Running(RoutineHandle handle) const;
  std::size_t count() const;

  void ResumeReady(const Clock& clock);       // frame step 5
  void ResumeEndOfFrame(const Clock& clock);  // frame step 8
  void Clear();

 private:
  struct Entry {
    std::uint64_t id = 0;
    const Component* owner = nullptr;
    Routine::Handle handle;
    bool running = false;
    bool dead = false;
  };
  void Resume(Entry& e);
  void Kill(Entry& e);
  void Compact();
  static bool Ready(const RoutineWait& w, const Clock& clock, bool endOfFrame);
  void ResumeWhere(const Clock& clock, bool endOfFrame);

  std::vector<std::unique_ptr<Entry>> entries_;
  std::uint64_t next_id_ = 0;
  int depth_ = 0;  // nested resumes (a routine starting another)
};

}  // namespace engine

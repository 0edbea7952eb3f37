/*
 * Keeps started coroutines in a list and resumes each one when its wait is over. An awaitable's
 * await_suspend writes a RoutineWait into the promise; a later pass tests it with Ready and calls
 * Resume, which clears it before the body goes on. Kill marks an entry dead and frees its frame
 * unless the routine is running at that moment. Compact then drops dead entries, which Start and
 * Stop leave for later while a resume is under way.
 */
#include "engine/core/routine.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/core/world.h"

namespace engine {
namespace {
// Waits compare float-accumulated clocks; this keeps a 0.5 s wait at 1/60 s steps from
// slipping a frame because 30 steps summed to 0.49999.
constexpr double kTimeEpsilon = 1e-6;

const Clock& Now() {
  return World::Current().clock();
}
}  // namespace

bool RoutineHandle::Running() const {
  auto* w = World::CurrentOrNull();
  // Ids start at 1, so 0 marks a handle that was never started; with no World nothing counts as
  // running.
  return w && id != 0 && w->routines().Running(*this);
}

void RoutineHandle::await_suspend(Routine::Handle h) const {
  const RoutineHandle self = *this;
  h.promise().wait = {RoutineWait::Kind::Until, 0, 0, [self] { return !self.Running(); }};
}

void WaitSeconds::await_suspend(Routine::Handle h) const {
  // The deadline is absolute: 0.5 s asked for at time 2.0 is stored as 2.5.
  h.promise().wait = {RoutineWait::Kind::GameTime, Now().time + seconds, 0, {}};
}

void WaitRealtime::await_suspend(Routine::Handle h) const {
  h.promise().wait = {RoutineWait::Kind::RealTime, Now().unscaledTime + seconds, 0, {}};
}

void NextFrame::await_suspend(Routine::Handle h) const {
  // Ready asks for a higher frame count than this one, so the routine cannot run on twice in one
  // frame.
  h.promise().wait = {RoutineWait::Kind::NextFrame, 0, Now().frameCount, {}};
}

void EndOfFrame::await_suspend(Routine::Handle h) const {
  h.promise().wait = {RoutineWait::Kind::EndOfFrame, 0, Now().frameCount, {}};
}

void WaitUntil::await_suspend(Routine::Handle h) const {
  h.promise().wait = {RoutineWait::Kind::Until, 0, 0, std::move(predicate)};
  // A moved-from std::function has an unspecified value, so it is emptied explicitly.
  predicate = nullptr;
}

RoutineScheduler::~RoutineScheduler() {
  Clear();
}

RoutineHandle RoutineScheduler::Start(const Component* owner, Routine routine) {
  if (!routine) return {};
  auto entry = std::make_unique<Entry>();
  entry->id = ++next_id_;
  entry->owner = owner;
  // From here the entry owns the coroutine frame, and the scheduler must destroy it.
  entry->handle = routine.Release();
  Entry& e = *entry;
  entries_.push_back(std::move(entry));
  // The id is copied out first: a routine that finishes in its first run is freed by Compact
  // below.
  const RoutineHandle result{e.id};
  Resume(e);
  if (depth_ == 0) Compact();
  return result;
}

void RoutineScheduler::Resume(Entry& e) {
  if (e.dead) return;
  e.handle.promise().wait = {};
  e.running = true;
  // While this is above zero Start, Stop and StopAll do not compact, which keeps the raw pointers
  // in ResumeWhere valid.
  ++depth_;
  e.handle.resume();
  --depth_;
  e.running = false;
  if (auto err = e.handle.promise().error) {
    try {
      std::rethrow_exception(err);
    } catch (const std::exception& ex) {
      log::Errorf("Routine stopped by an exception: {}", ex.what());
    } catch (...) {
      log::Error("Routine stopped by an unknown exception");
    }
    e.handle.promise().error = nullptr;
    Kill(e);
    return;
  }
  // An entry already dead was stopped during its own run; with running now false, this second Kill
  // frees the frame.
  if (e.dead || e.handle.done()) Kill(e);
}

void RoutineScheduler::Kill(Entry& e) {
  e.dead = true;
  // A routine that stops itself is still on the stack: its frame goes when it suspends.
  if (!e.running && e.handle) {
    e.handle.destroy();
    e.handle = {};
  }
}

void RoutineScheduler::Stop(RoutineHandle handle) {
  for (auto& e : entries_)
    if (e->id == handle.id && !e->dead) Kill(*e);
  if (depth_ == 0) Compact();
}

void RoutineScheduler::StopAll(const Component* owner) {
  for (auto& e : entries_)
    if (e->owner == owner && !e->dead) Kill(*e);
  if (depth_ == 0) Compact();
}

bool RoutineScheduler::Running(RoutineHandle handle) const {
  return std::any_of(entries_.begin(), entries_.end(),
                     [&](const auto& e) { return e->id == handle.id && !e->dead; });
}

std::size_t RoutineScheduler::count() const {
  return static_cast<std::size_t>(
      std::count_if(entries_.begin(), entries_.end(), [](const auto& e) { return !e->dead; }));
}

bool RoutineScheduler::Ready(const RoutineWait& w, const Clock& clock, bool endOfFrame) {
  using K = RoutineWait::Kind;
  // The end-of-frame pass wakes EndOfFrame waits and nothing else; the normal pass leaves exactly
  // those asleep.
  if (endOfFrame) return w.kind == K::EndOfFrame;
  switch (w.kind) {
    case K::None:
      return true;
    case K::GameTime:
      return clock.time + kTimeEpsilon >= w.until;
    case K::RealTime:
      return clock.unscaledTime + kTimeEpsilon >= w.until;
    case K::NextFrame:
      return clock.frameCount > w.frame;
    case K::EndOfFrame:
      return false;
    case K::Until:
      return w.predicate && w.predicate();
  }
  return false;
}

void RoutineScheduler::ResumeWhere(const Clock& clock, bool endOfFrame) {
  // Routines started while resuming ran their first part already; they wait for the next pass.
  const std::size_t n = entries_.size();
  // Each entry has its own allocation, so these pointers stay good when a resumed routine starts
  // another and entries_ grows.
  std::vector<Entry*> batch;
  batch.reserve(n);
  for (std::size_t i = 0; i < n; ++i) batch.push_back(entries_[i].get());
  for (Entry* e : batch) {
    if (e->dead) continue;
    if (Ready(e->handle.promise().wait, clock, endOfFrame)) Resume(*e);
  }
  Compact();
}

void RoutineScheduler::ResumeReady(const Clock& clock) {
  ResumeWhere(clock, false);
}
void RoutineScheduler::ResumeEndOfFrame(const Clock& clock) {
  ResumeWhere(clock, true);
}

void RoutineScheduler::Compact() {
  entries_.erase(std::remove_if(entries_.begin(), entries_.end(),
                                [](const auto& e) { return e->dead && !e->running; }),
                 entries_.end());
}

void RoutineScheduler::Clear() {
  for (auto& e : entries_) {
    if (e->handle && !e->running) e->handle.destroy();
    e->handle = {};
    e->dead = true;
  }
  Compact();
}

}  // namespace engine

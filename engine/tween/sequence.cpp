/*
 * Builds a timeline of child tweens and callbacks, then plays it as one tween. The editing calls
 * go through CanEdit, place entries by append_end_ and last_start_, and keep settings.duration
 * long enough to hold them; the base class reads that as the length of one lap. During play the
 * base class calls ApplyLap, which resets the children when a non-yoyo lap changes, eases the time
 * and passes it to Update. Update seeks forward or backward from cursor_, moving the children
 * through SeekNested.
 */
#include "engine/tween/sequence.h"

#include <algorithm>
#include <cmath>

#include "engine/core/log.h"

namespace engine::tween {
namespace {
constexpr double kEps = 1e-6;
}

Sequence::Sequence() {
  // A timeline runs at even pace unless told otherwise; the tweens inside keep their own.
  settings.ease = Ease::Linear;
}

// Edits end at the first start because EnsureStarted stores the lap length then, and a later
// change to settings.duration would not be read.
bool Sequence::CanEdit(const char* operation) const {
  if (started() || killed()) {
    log::Warningf("Tween sequence: {} ignored, the sequence has already started", operation);
    return false;
  }
  return true;
}

bool Sequence::Place(double at, const std::shared_ptr<Tween>& tween) {
  if (!tween || tween.get() == this || tween->nested() || tween->killed()) {
    log::Warning("Tween sequence: a missing, dead or already nested tween can't be added");
    return false;
  }
  if (tween->settings.loops < 0) {
    log::Warning("Tween sequence: an endless tween inside a sequence plays one lap");
    tween->settings.loops = 1;
  }
  // A speed-based tween reports a length of 0 until it starts, so the entries after it could not
  // be placed.
  if (tween->settings.speedBased) {
    log::Warning("Tween sequence: speed-based timing is ignored inside a sequence");
    tween->settings.speedBased = false;
  }
  tween->AttachTo(this);
  if (!target.key && tween->target.key) target = tween->target;
  entries_.push_back({at, tween, {}});
  // Append a 1 s tween to an empty sequence and it starts at 0. Join a 2 s tween and it starts at
  // 0 too, moving append_end_ to 2, where the next Append goes.
  last_start_ = at;
  append_end_ = std::max(append_end_, at + tween->NestedSpan());
  Recompute();
  return true;
}

bool Sequence::Append(const std::shared_ptr<Tween>& tween) {
  return CanEdit("Append") && Place(append_end_, tween);
}

bool Sequence::Join(const std::shared_ptr<Tween>& tween) {
  return CanEdit("Join") && Place(last_start_, tween);
}

bool Sequence::Insert(float at, const std::shared_ptr<Tween>& tween) {
  return CanEdit("Insert") && Place(std::max(0.f, at), tween);
}

bool Sequence::AppendCallback(Callback callback) {
  if (!CanEdit("AppendCallback")) return false;
  // A callback takes no time, so append_end_ stays and the next Append starts at the same moment.
  entries_.push_back({append_end_, nullptr, std::move(callback)});
  return true;
}

bool Sequence::InsertCallback(float at, Callback callback) {
  if (!CanEdit("InsertCallback")) return false;
  entries_.push_back({std::max(0.f, at), nullptr, std::move(callback)});
  // A callback past the end lengthens the lap but leaves append_end_ alone: at 5 in a 2 s
  // sequence, the lap becomes 5 s and the next Append still starts at 2.
  Recompute();
  return true;
}

bool Sequence::AppendInterval(float seconds) {
  if (!CanEdit("AppendInterval")) return false;
  append_end_ += std::max(0.f, seconds);
  Recompute();
  return true;
}

bool Sequence::PrependInterval(float seconds) {
  if (!CanEdit("PrependInterval")) return false;
  const double shift = std::max(0.f, seconds);
  for (auto& e : entries_) e.at += shift;
  append_end_ += shift;
  last_start_ += shift;
  Recompute();
  return true;
}

void Sequence::Recompute() {
  double end = append_end_;
  for (const auto& e : entries_) end = std::max(end, e.tween ? e.at + e.tween->NestedSpan() : e.at);
  settings.duration = static_cast<float>(end);
}

bool Sequence::TargetExpired() const {
  if (target.expired()) return true;
  for (const auto& e : entries_)
    if (e.tween && e.tween->TargetExpired()) return true;
  return false;
}

void Sequence::ApplyLap(std::int64_t lap, float t) {
  // Incremental laps make no sense for a timeline of absolute values: they restart.
  if (lap != lap_ && settings.loopType != LoopType::Yoyo) {
    const bool forward = lap > lap_;
    lap_ = lap;
    if (forward) {
      // The next lap starts from the beginning: everything goes back without callbacks.
      SeekBackward(0);
      // Below 0 rather than at 0, so that callbacks placed at time 0 run again in the new lap.
      cursor_ = -1;
    } else {
      // Going back into the previous lap: everything stands at its end, silently.
      cursor_ = -1;
      silent_ = true;
      SeekForward(lapDuration());
      silent_ = false;
    }
  }
  lap_ = lap;
  float u = t;
  if (settings.loopType == LoopType::Yoyo && lap % 2 == 1) u = 1 - u;
  Update(Evaluate(settings.ease, u));
}

void Sequence::Update(float t) {
  const double to = double(t) * lapDuration();
  if (to >= cursor_)
    SeekForward(to);
  else
    SeekBackward(to);
}

void Sequence::SeekForward(double to) {
  const auto gen = generation();
  // Goto, Complete and Restart clear the base class flag, and silent_ covers the lap reset in
  // ApplyLap.
  const bool fire = firing() && !silent_;
  // Every time at which something happens between the cursor and `to`, in order.
  std::vector<double> stops;
  for (const auto& e : entries_) {
    if (e.tween) {
      stops.push_back(e.at);
      stops.push_back(e.at + e.tween->NestedSpan());
    } else {
      stops.push_back(e.at);
    }
  }
  stops.push_back(to);
  std::sort(stops.begin(), stops.end());
  double from = cursor_;
  for (const double stop : stops) {
    if (stop > to + kEps) break;
    if (stop <= from) continue;
    const double at = std::min(stop, to);
    for (auto& e : entries_) {
      if (e.tween) {
        Tween& child = *e.tween;
        const double local = at - e.at;
        // An unstarted child whose time has not come is left alone, so it reads its start value
        // after the earlier tweens have moved the target.
        if (local < 0 && !child.started()) continue;
        if (child.complete() && local >= child.NestedSpan()) continue;
        child.SeekNested(local, fire);
      } else if (fire && e.callback && e.at > from && e.at <= at + kEps) {
        const Callback run = e.callback;
        run();
      }
      if (ChangedSince(gen)) return;
    }
    from = at;
    cursor_ = at;
  }
  cursor_ = to;
}

// Walks the entries in reverse so that the first one added writes last. If A moves x from 0 to 5
// and then B from 5 to 9, a seek to 0 sets x to 5, then to 0. No callbacks run on the way.
void Sequence::SeekBackward(double to) {
  for (auto it = entries_.rbegin(); it != entries_.rend(); ++it)
    if (it->tween && it->tween->started()) it->tween->SeekNested(std::max(0.0, to - it->at), false);
  cursor_ = to;
}

// Restart calls this after showing time 0, which leaves the cursor at 0; moving it below 0 lets
// callbacks at time 0 run again.
void Sequence::OnRestart() {
  lap_ = 0;
  cursor_ = -1;
}

// Children refuse Kill while they have a parent, so they are ended through KillSilently, which
// runs no onKill.
void Sequence::OnKilled() {
  for (auto& e : entries_)
    if (e.tween) e.tween->KillSilently();
}

}  // namespace engine::tween

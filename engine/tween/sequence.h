#pragma once
// A timeline of tweens and callbacks: a flat list of entries, each placed at a time, and a
// cursor. Showing the sequence at a time moves the cursor there, stopping at every entry
// start, entry end and callback on the way, so callbacks and nested completions fire in
// time order even when one frame spans several of them.
#include <memory>
#include <vector>

#include "engine/tween/tween.h"

namespace engine::tween {

class Sequence final : public Tween {
 public:
  Sequence();

  // Each returns false (and logs) when the sequence has already started, or the tween is
  // missing, already nested, or is this sequence.
  bool Append(const std::shared_ptr<Tween>& tween);
  bool Join(const std::shared_ptr<Tween>& tween);
  bool Insert(float at, const std::shared_ptr<Tween>& tween);
  bool AppendCallback(Callback callback);
  bool InsertCallback(float at, Callback callback);
  bool AppendInterval(float seconds);
  bool PrependInterval(float seconds);

  std::size_t entryCount() const { return entries_.size(); }
  // True when the sequence itself, or any tween inside it, is keyed to `matches`.
  template <typename Pred>
  bool AnyTarget(const Pred& matches) const {
    if (matches(target)) return true;
    for (const auto& e : entries_)
      if (e.tween && (e.tween->target.key && matches(e.tween->target))) return true;
    for (const auto& e : entries_)
      if (auto* s = dynamic_cast<const Sequence*>(e.tween.get()); s && s->AnyTarget(matches))
        return true;
    return false;
  }

  void Update(float t) override;
  bool TargetExpired() const override;

 protected:
  void ApplyLap(std::int64_t lap, float t) override;
  void OnRestart() override;
  void OnKilled() override;

 private:
  struct Entry {
    double at = 0;
    std::shared_ptr<Tween> tween;  // or
    Callback callback;
  };
  bool CanEdit(const char* operation) const;
  bool Place(double at, const std::shared_ptr<Tween>& tween);
  void Recompute();
  void SeekForward(double to);
  void SeekBackward(double to);

  std::vector<Entry> entries_;
  double append_end_ = 0;  // where the next Append goes
  double last_start_ = 0;  // where the last placed tween starts (for Join)
  double cursor_ = -1;     // sequence time last shown; below 0 before the first showing
  std::int64_t lap_ = 0;
  bool silent_ = false;
};

}  // namespace engine::tween

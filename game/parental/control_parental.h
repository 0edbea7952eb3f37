#pragma once
// The parental gate: the adult types a year of birth on a keypad into four slots, and the
// fourth digit decides at once. An age of 19 to 119 opens `Settings` and hides the gate; any
// other year empties the slots for a new try, without a message and without a lock-out.
#include <vector>

#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/render/ui/text.h"

class controlParental : public engine::Component {
 public:
  static constexpr int kSlots = 4;
  static constexpr int kMinAge = 19;
  static constexpr int kMaxAge = 119;

  engine::Handle<engine::GameObject> Settings;       // opened when the gate is passed
  std::vector<engine::Handle<engine::Text>> digits;  // the slots, in display order
  std::vector<int> numbers;                          // digits typed so far, in order

  // Keypad key `number` (0 to 9).
  void InsertNumber(int number);
  // Delete key: blanks the last typed digit.
  void Erase();

 protected:
  void Awake() override;
  void Start() override { Clear(); }
  void OnEnable() override { Clear(); }

 private:
  void Clear();
  void Decide();
  void ShowInSlot(std::size_t slot, const std::string& text);
};

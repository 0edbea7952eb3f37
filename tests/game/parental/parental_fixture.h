/*
 * Shared scaffolding for the parental tests. One type swaps the installed device and preference
 * store for fakes during its lifetime, and MakeOverlay builds the scene objects and wires them
 * together. The Overlay it returns holds plain pointers into that scene, so a World has to exist
 * before the call and outlive the result.
 */
#pragma once
// The parental overlay as a scene holds it, without pictures: backdrop, gate with four slots,
// panel; a fake device that records the addresses asked for; an empty preference store.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/device/device.h"
#include "engine/device/fake_device_info.h"
#include "engine/prefs/player_prefs.h"
#include "engine/render/ui/text.h"
#include "game/parental/control_parental.h"
#include "game/parental/parental_control_manager.h"

namespace parental_testing {

// Installs a FakeDeviceInfo and a fresh memory preference store; puts both back afterwards.
class FakeDeviceAndPrefs {
 public:
  FakeDeviceAndPrefs() {
    auto fake = std::make_unique<engine::FakeDeviceInfo>();
    // The raw pointer is taken before ownership moves to Device; it stays usable until the
    // destructor puts the earlier device back.
    device = fake.get();
    previous_device_ = engine::Device::Replace(std::move(fake));
    previous_prefs_ = engine::PlayerPrefs::Replace(nullptr);
  }
  ~FakeDeviceAndPrefs() {
    engine::Device::Replace(std::move(previous_device_));
    engine::PlayerPrefs::Replace(std::move(previous_prefs_));
  }
  // Returned by reference so that a test can clear the record between two phases.
  std::vector<std::string>& opened() { return device->opened_urls; }
  engine::FakeDeviceInfo* device;

 private:
  std::unique_ptr<engine::DeviceInfo> previous_device_;
  std::unique_ptr<engine::PreferenceStore> previous_prefs_;
};

struct Overlay {
  engine::GameObject* backdrop;
  engine::GameObject* gateObject;
  controlParental* gate;
  engine::GameObject* panel;
  ParentalControlManager* manager;
  std::vector<engine::Text*> slots;

  std::vector<std::string> SlotTexts() const {
    std::vector<std::string> out;
    for (const auto* slot : slots) out.push_back(slot->text);
    return out;
  }
  // Plays a string as key presses: '<' erases the last digit, and any other character is inserted
  // as its distance from '0', so '7' becomes 7. Nothing filters other characters, so pass digits
  // and '<' only.
  void Type(const std::string& keys) {
    for (const char key : keys) {
      if (key == '<') {
        gate->Erase();
      } else {
        gate->InsertNumber(key - '0');
      }
    }
  }
};

inline Overlay MakeOverlay() {
  using engine::GameObject;
  Overlay o{};
  GameObject* root = GameObject::Create("ParentalArea");
  o.backdrop = GameObject::Create("Backdrop", &root->transform());
  o.gateObject = GameObject::Create("Gate", &root->transform());
  o.panel = GameObject::Create("Panel", &root->transform());
  for (int i = 0; i < 4; ++i) {
    auto* slot = GameObject::CreateUI("Slot" + std::to_string(i), &o.gateObject->transform());
    auto* text = slot->AddComponent<engine::Text>();
    // A visible placeholder, so an empty slot in a test proves that the gate cleared it.
    text->text = "?";
    o.slots.push_back(text);
  }
  o.gate = o.gateObject->AddComponent<controlParental>();
  // The order matters: the tests expect the first typed digit in Slot0 and the fourth in Slot3.
  for (auto* slot : o.slots) o.gate->digits.push_back(slot);
  o.gate->Settings = o.panel;
  o.manager = root->AddComponent<ParentalControlManager>();
  o.manager->backGround = o.backdrop;
  o.manager->parentalControl = o.gateObject;
  o.manager->settings = o.panel;
  // Switched off last, once everything is wired. The root stays active, so the manager can be
  // called straight away.
  for (auto* object : {o.backdrop, o.gateObject, o.panel}) object->SetActive(false);
  return o;
}

}  // namespace parental_testing

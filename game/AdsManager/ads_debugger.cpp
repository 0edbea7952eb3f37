/*
 * Shows the ads manager's log as coloured lines on screen and passes two test actions, low memory
 * and a forced stall, to the manager. While the component is enabled, OnAdsLog turns each log
 * event into a time-stamped line and DebugPrint appends it, trimming old ones. Start erases the
 * text and writes the product and version line, which trimming then keeps at the top.
 */
#include "game/AdsManager/ads_debugger.h"

#include <fmt/format.h>

#include <cmath>

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/device/device.h"
#include "game/AdsManager/ads_manager.h"

namespace Vantora {

std::string AdsDebugger::TimePrefix(double secondsSinceStart) {
  // Negative times count as 0, fractions are dropped and hours wrap at 24: 90061.7 seconds gives
  // 01:01:01.
  const auto total = static_cast<long long>(std::floor(std::max(0.0, secondsSinceStart)));
  return fmt::format("{:02d}:{:02d}:{:02d}", (total / 3600) % 24, (total / 60) % 60, total % 60);
}

std::string AdsDebugger::GetTextColorString(AdLogContext context) {
  switch (context) {
    case AdLogContext::BANNER:
      return "<color=#00FFFF>";
    case AdLogContext::INTERSTITIAL:
      return "<color=#00FF00>";
    case AdLogContext::REWARDED:
      return "<color=yellow>";
    case AdLogContext::REWARDED_INTERSTITIAL:
      return "<color=#FF7F00>";
    case AdLogContext::APP_OPEN_AD:
      return "<color=#FF80FF>";
    default:
      return "<color=white>";
  }
}

void AdsDebugger::Start() {
  engine::World::Current().DontDestroyOnLoad(&gameObject());
  const engine::DeviceInfo& device = engine::Device::current();
  DebugPrint(device.ProductName() + " " + device.Version(), true);
  if (ANRButton) ANRButton->onClick.Subscribe([this] { ANR(); });
}

void AdsDebugger::OnEnable() {
  logs_ = engine::ScopedConnection::Connect(
      AdsManager::OnLogSent,
      [this](const std::string& log, AdLogContext context) { OnAdsLog(log, context); });
}

void AdsDebugger::OnDisable() {
  logs_.Disconnect();
}

void AdsDebugger::OnAdsLog(const std::string& log, AdLogContext context) {
  const double time = engine::World::Current().clock().unscaledTime;
  DebugPrint("<color=white>[" + TimePrefix(time) + "] </color>" + GetTextColorString(context) +
                 log + "</color>",
             false);
}

void AdsDebugger::DebugPrint(const std::string& text, bool eraseFirst) {
  if (eraseFirst) ClearDebug();
  if (!m_debugTexts) return;
  std::string all = m_debugTexts->text + text + "\n";
  // Keep the first line (product and version) and the newest ones.
  int lines = 0;
  // Each entry is stored with a closing newline, so counting newlines counts lines, including
  // those inside a multi-line entry.
  for (char c : all) lines += c == '\n';
  while (lines > maxLines) {
    const auto first = all.find('\n');
    const auto second = all.find('\n', first + 1);
    // Only the first line is left, so there is nothing more to drop, even if maxLines is below 1.
    if (second == std::string::npos) break;
    // Removes the second line with its newline: with maxLines 2, "a\nb\nc\n" has first 1 and
    // second 3, and becomes "a\nc\n".
    all.erase(first + 1, second - first);
    --lines;
  }
  m_debugTexts->SetText(std::move(all));
}

void AdsDebugger::ClearDebug() {
  if (m_debugTexts) m_debugTexts->SetText("");
}

void AdsDebugger::ForceLowMemory() {
  if (AdsManager* ads = AdsManager::Instance()) ads->ForceLowMemoryEvent();
}

void AdsDebugger::ANR() {
  if (AdsManager* ads = AdsManager::Instance())
    ads->ForceANR([button = ANRButton] {
      // The lambda holds its own copy of the handle and tests it when it runs, not when ANR is
      // called.
      if (button) button->interactable = false;
    });
}

}  // namespace Vantora

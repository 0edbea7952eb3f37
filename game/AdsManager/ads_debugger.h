#pragma once
// The on-screen ad log (template "AdsManagerDebugger", made by the ads manager when its
// debugger setting is on, `--ads-debug`): the product and version line, then every ad log
// line with the real time since start and a colour per context, plus two debug buttons that
// send the low-memory notice and provoke a stall.
#include <string>

#include "engine/core/component.h"
#include "engine/core/event.h"
#include "engine/core/handle.h"
#include "engine/render/ui/button.h"
#include "engine/render/ui/text.h"
#include "game/AdsManager/backends/ad_types.h"

namespace Vantora {

class AdsDebugger : public engine::Component {
 public:
  engine::Handle<engine::Text> m_debugTexts;
  engine::Handle<engine::Button> ANRButton;
  // Older lines scroll away so the panel stays readable.
  int maxLines = 18;

  void DebugPrint(const std::string& text, bool eraseFirst);
  void ClearDebug();
  void ForceLowMemory();
  void ANR();

  // "01:02:05" for 3725.4 s: hours (0-23 of a time span), minutes, seconds, two digits each.
  static std::string TimePrefix(double secondsSinceStart);
  static std::string GetTextColorString(AdLogContext context);

 protected:
  void Start() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  void OnAdsLog(const std::string& log, AdLogContext context);
  engine::ScopedConnection logs_;
};

}  // namespace Vantora

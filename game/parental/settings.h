#pragma once
// The parents' panel: the app's version, the publisher's links (with the video network) and
// the privacy policy. It is only ever shown behind the gate.
#include <string>

#include "engine/core/handle.h"
#include "engine/render/ui/layout_group.h"
#include "engine/render/ui/text.h"
#include "game/parental/link_panel.h"

class Settings : public LinkPanel {
 public:
  Settings();

  engine::Handle<engine::Text> version;
  engine::Handle<engine::VerticalLayoutGroup> hlg;
  std::string URL_TIKTOK;

  void OpenTiktok();

 protected:
  void Awake() override;
  void Start() override;
};

#pragma once
// The persistent root: the first one lives for the whole run; a second copy (brought by
// re-entering the first scene) destroys its whole object.
#include "engine/core/component.h"
#include "engine/core/handle.h"

class DDOL : public engine::Component {
 public:
  static DDOL* instance() { return instance_.get(); }

 protected:
  void Awake() override;

 private:
  static engine::Handle<DDOL> instance_;
};

#pragma once
// The motion of a victory animation: when it shows, its stars pop in one after another and
// keep pulsing, and its character hops. Parts are found by name among the children:
// "Star..." and "Character".
#include <optional>

#include "engine/core/component.h"

namespace BasicCoding {

class VictoryCelebration : public engine::Component {
 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  std::optional<float> character_rest_y_;
};

}  // namespace BasicCoding

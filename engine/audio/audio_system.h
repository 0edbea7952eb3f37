#pragma once
// The audio module's place in the frame: after LateUpdate it ends the voices whose clip is
// over (freeing their mixer channels) and applies each source's mute and volume. Created by
// the first AudioSource of a world.
#include <vector>

#include "engine/core/world.h"

namespace engine {

class AudioSource;

class AudioSystem : public FrameSystem {
 public:
  void Register(AudioSource* source);
  void Unregister(AudioSource* source);
  void Render(World& world) override;

 private:
  std::vector<AudioSource*> sources_;
};

}  // namespace engine

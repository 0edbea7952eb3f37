#include "engine/audio/audio_system.h"

#include <algorithm>

#include "engine/audio/audio_source.h"

namespace engine {

void AudioSystem::Register(AudioSource* source) {
  if (std::find(sources_.begin(), sources_.end(), source) == sources_.end())
    sources_.push_back(source);
}

void AudioSystem::Unregister(AudioSource* source) {
  sources_.erase(std::remove(sources_.begin(), sources_.end(), source), sources_.end());
}

void AudioSystem::Render(World& world) {
  const double now = world.clock().unscaledTime;
  // Index loop: refreshing never registers sources, but stays safe if it ever does.
  for (std::size_t i = 0; i < sources_.size(); ++i) sources_[i]->Refresh(now);
}

}  // namespace engine

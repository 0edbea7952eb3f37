#include "engine/render/texture_cache.h"

#include "engine/core/log.h"

namespace engine {

TextureCache::~TextureCache() {
  Clear();
}

void TextureCache::Clear() {
  for (auto& [key, slot] : map_)
    if (slot.entry.texture) SDL_DestroyTexture(slot.entry.texture);
  map_.clear();
  lru_.clear();
  bytes_ = 0;
}

void TextureCache::SetBudget(std::size_t bytes) {
  budget_ = bytes;
  Evict();
}

const TextureCache::Entry* TextureCache::Get(const std::string& key,
                                             const std::function<SDL_Surface*()>& make) {
  if (auto it = map_.find(key); it != map_.end()) {
    lru_.splice(lru_.begin(), lru_, it->second.lru);
    return it->second.entry.texture ? &it->second.entry : nullptr;
  }
  Slot slot;
  ++textures_made_;
  if (SDL_Surface* surface = make()) {
    slot.entry.texture = SDL_CreateTextureFromSurface(renderer_, surface);
    if (!slot.entry.texture) log::Errorf("Cannot make a texture for '{}': {}", key, SDL_GetError());
    slot.entry.width = surface->w;
    slot.entry.height = surface->h;
    slot.bytes = static_cast<std::size_t>(surface->w) * static_cast<std::size_t>(surface->h) * 4;
    SDL_FreeSurface(surface);
    if (slot.entry.texture) SDL_SetTextureBlendMode(slot.entry.texture, SDL_BLENDMODE_BLEND);
  }
  lru_.push_front(key);
  slot.lru = lru_.begin();
  bytes_ += slot.bytes;
  auto [it, inserted] = map_.emplace(key, slot);
  Evict();
  // The entry just made is the most recent and is never evicted by its own insertion.
  it = map_.find(key);
  return it != map_.end() && it->second.entry.texture ? &it->second.entry : nullptr;
}

void TextureCache::Evict() {
  while (bytes_ > budget_ && lru_.size() > 1) {
    const std::string victim = lru_.back();
    lru_.pop_back();
    auto it = map_.find(victim);
    if (it == map_.end()) continue;
    if (it->second.entry.texture) SDL_DestroyTexture(it->second.entry.texture);
    bytes_ -= it->second.bytes;
    map_.erase(it);
  }
}

}  // namespace engine

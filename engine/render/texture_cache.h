#pragma once
// Textures made for one renderer (rasterised sprites, rendered labels), keyed by what they
// show and bounded by a byte budget: the least recently used go first.
#include <SDL2/SDL.h>

#include <cstddef>
#include <cstdint>
#include <functional>
#include <list>
#include <string>
#include <unordered_map>

namespace engine {

class TextureCache {
 public:
  struct Entry {
    SDL_Texture* texture = nullptr;
    int width = 0, height = 0;
  };

  explicit TextureCache(SDL_Renderer* renderer, std::size_t byteBudget = 96u << 20)
      : renderer_(renderer), budget_(byteBudget) {}
  ~TextureCache();
  TextureCache(const TextureCache&) = delete;
  TextureCache& operator=(const TextureCache&) = delete;

  // Returns the cached texture for `key`, or makes one from the surface `make` returns (the
  // cache frees the surface). A null surface is remembered as a miss for this key.
  const Entry* Get(const std::string& key, const std::function<SDL_Surface*()>& make);
  void Clear();
  std::size_t size() const { return map_.size(); }
  std::size_t bytes() const { return bytes_; }
  std::size_t budget() const { return budget_; }
  // Counts the textures made so far: a texture freed and another made at its address are told
  // apart by it (a frame that only looks the same as the last one draws different pixels).
  std::uint64_t texturesMade() const { return textures_made_; }
  void SetBudget(std::size_t bytes);

 private:
  struct Slot {
    Entry entry;
    std::size_t bytes = 0;
    std::list<std::string>::iterator lru;
  };
  void Evict();

  SDL_Renderer* renderer_;
  std::size_t budget_;
  std::size_t bytes_ = 0;
  std::uint64_t textures_made_ = 0;
  std::list<std::string> lru_;  // most recent first
  std::unordered_map<std::string, Slot> map_;
};

}  // namespace engine

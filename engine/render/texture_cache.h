#pragma once
// Textures made for one renderer (rasterised sprites, rendered labels), keyed by what they
// show and bounded by a byte budget: the least recently used go first. For the software
// renderer it also keeps stretched copies: a texture drawn at the same size other than its
// own, frame after frame, is stretched once and then blitted one to one.
#include <SDL2/SDL.h>

#include <cstddef>
#include <cstdint>
#include <functional>
#include <list>
#include <optional>
#include <string>
#include <unordered_map>

#include "engine/render/software_blit.h"

namespace engine {

class TextureCache {
 public:
  struct Entry {
    SDL_Texture* texture = nullptr;
    int width = 0, height = 0;
  };

  explicit TextureCache(SDL_Renderer* renderer, std::size_t byteBudget = 96u << 20);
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

  // A copy of `src` (pixels) of `texture`, one of this cache's, stretched to `width` x
  // `height` the way SDL's software renderer stretches for a scaled blit (the same linear
  // filter into the same format), so a 1:1 blit of it puts the same pixels on screen as the
  // scaled blit of `texture`. Null the first frame a size is asked for (a size that changes
  // every frame, a tween, is never copied), when the copies' budget is spent, or when the
  // copy cannot be made. Copies not asked for in a while are dropped.
  SDL_Texture* StretchedCopy(SDL_Texture* texture, const SDL_Rect& src, int width, int height,
                             std::int64_t frame);
  std::size_t stretchedCopies() const { return copies_.size(); }

  // The pixels of one of this cache's textures where the software renderer lets them be read
  // in place (textures in the RGBA byte layout are made streaming there); nothing otherwise.
  std::optional<PixelRows> PixelsOf(SDL_Texture* texture) const;
  std::size_t stretchedBytes() const { return copy_bytes_; }

 private:
  struct Slot {
    Entry entry;
    std::size_t bytes = 0;
    std::list<std::string>::iterator lru;
  };
  void Evict();
  struct CopyKey {
    SDL_Texture* texture;
    int x, y, w, h, width, height;
    bool operator==(const CopyKey&) const = default;
  };
  struct CopyKeyHash {
    std::size_t operator()(const CopyKey& k) const;
  };
  struct Copy {
    SDL_Texture* texture = nullptr;
    std::int64_t first = 0, last = 0;  // frames it was first and last asked for
    bool failed = false;
  };
  SDL_Texture* MakeTexture(SDL_Surface* surface);
  SDL_Texture* MakeStretchedCopy(const CopyKey& key);
  SDL_Texture* StretchInPlace(const CopyKey& key, const PixelRows& source);
  template <typename Pred>
  void DropCopiesIf(Pred drop);
  void DropCopies(SDL_Texture* source);  // null: all
  void DropStaleCopies(std::int64_t frame);

  SDL_Renderer* renderer_;
  bool software_ = false;  // SDL's software renderer: readable textures where it can
  std::size_t budget_;
  std::size_t bytes_ = 0;
  std::uint64_t textures_made_ = 0;
  std::list<std::string> lru_;  // most recent first
  std::unordered_map<std::string, Slot> map_;
  std::unordered_map<CopyKey, Copy, CopyKeyHash> copies_;
  std::size_t copy_bytes_ = 0;
  std::size_t copy_budget_ = 24u << 20;
  std::int64_t last_sweep_ = 0;
};

}  // namespace engine

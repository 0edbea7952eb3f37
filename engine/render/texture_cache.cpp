/*
 * Keeps textures by key within a byte budget, and stretched copies of them within a second one.
 * Get finds or makes a texture and moves its key to the front of the recency list, and Evict drops
 * keys from the back. StretchedCopy notes a size the first time it is asked for and makes the copy
 * in a later frame, in place if the source pixels are readable, otherwise through a render target.
 * Copies are keyed by the source texture's address, so they must be dropped before that texture is
 * destroyed.
 */
#include "engine/render/texture_cache.h"

#include "engine/core/log.h"

namespace engine {

TextureCache::TextureCache(SDL_Renderer* renderer, std::size_t byteBudget)
    : renderer_(renderer), budget_(byteBudget) {
  SDL_RendererInfo info;
  software_ = renderer && SDL_GetRendererInfo(renderer, &info) == 0 &&
              (info.flags & SDL_RENDERER_SOFTWARE) != 0;
}

TextureCache::~TextureCache() {
  Clear();
}

// Remembered misses go too, so their surfaces are tried again. The count of textures made is kept,
// since callers compare it over time.
void TextureCache::Clear() {
  DropCopies(nullptr);
  for (auto& [key, slot] : map_)
    if (slot.entry.texture) SDL_DestroyTexture(slot.entry.texture);
  map_.clear();
  lru_.clear();
  bytes_ = 0;
}

void TextureCache::SetBudget(std::size_t bytes) {
  budget_ = bytes;
  // A smaller budget takes effect at once, which can end entries that an earlier Get returned.
  Evict();
}

// The returned pointer refers into the map and holds until that entry is evicted or the cache is
// cleared, which a later Get for another key can cause.
const TextureCache::Entry* TextureCache::Get(const std::string& key,
                                             const std::function<SDL_Surface*()>& make) {
  if (auto it = map_.find(key); it != map_.end()) {
    // Splicing moves the list node without copying the key, so the iterator stored in the slot
    // stays valid.
    lru_.splice(lru_.begin(), lru_, it->second.lru);
    return it->second.entry.texture ? &it->second.entry : nullptr;
  }
  Slot slot;
  ++textures_made_;
  if (SDL_Surface* surface = make()) {
    slot.entry.texture = MakeTexture(surface);
    if (!slot.entry.texture) log::Errorf("Cannot make a texture for '{}': {}", key, SDL_GetError());
    slot.entry.width = surface->w;
    slot.entry.height = surface->h;
    slot.bytes = static_cast<std::size_t>(surface->w) * static_cast<std::size_t>(surface->h) * 4;
    SDL_FreeSurface(surface);
    if (slot.entry.texture) SDL_SetTextureBlendMode(slot.entry.texture, SDL_BLENDMODE_BLEND);
  }
  // A failed key is stored as well, with a null texture, so make is not run again for it on every
  // call.
  lru_.push_front(key);
  slot.lru = lru_.begin();
  bytes_ += slot.bytes;
  auto [it, inserted] = map_.emplace(key, slot);
  Evict();
  // The entry just made is the most recent and is never evicted by its own insertion.
  it = map_.find(key);
  return it != map_.end() && it->second.entry.texture ? &it->second.entry : nullptr;
}

// The software renderer keeps a texture as a surface of its own. Made streaming, a texture in
// the layout our blit reads can be read in place (locking it hands out that surface's
// pixels). The pixels are those SDL_CreateTextureFromSurface gives it: that keeps a surface's
// own layout when the renderer takes it and copies the rows unchanged.
SDL_Texture* TextureCache::MakeTexture(SDL_Surface* surface) {
  // A colour key needs SDL's own conversion: copying the rows as they are would lose the
  // transparency it stands for.
  if (!software_ || surface->format->format != SDL_PIXELFORMAT_ABGR8888 || SDL_HasColorKey(surface))
    return SDL_CreateTextureFromSurface(renderer_, surface);
  SDL_Texture* texture = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ABGR8888,
                                           SDL_TEXTUREACCESS_STREAMING, surface->w, surface->h);
  if (!texture) return SDL_CreateTextureFromSurface(renderer_, surface);
  // The pixels of a surface that must be locked may be read only under the lock; the flag makes
  // the unlock match a lock really taken.
  const bool locked = SDL_MUSTLOCK(surface) && SDL_LockSurface(surface) == 0;
  const bool ok = SDL_UpdateTexture(texture, nullptr, surface->pixels, surface->pitch) == 0;
  if (locked) SDL_UnlockSurface(surface);
  if (ok) return texture;
  SDL_DestroyTexture(texture);
  return SDL_CreateTextureFromSurface(renderer_, surface);
}

std::optional<PixelRows> TextureCache::PixelsOf(SDL_Texture* texture) const {
  PixelRows rows;
  int access = 0;
  // Streaming access is the mark of a texture made to be readable. Static textures and render
  // target copies give nothing here.
  if (!software_ || !texture ||
      SDL_QueryTexture(texture, &rows.format, &access, &rows.width, &rows.height) != 0 ||
      access != SDL_TEXTUREACCESS_STREAMING)
    return std::nullopt;
  void* pixels = nullptr;
  if (SDL_LockTexture(texture, nullptr, &pixels, &rows.pitch) != 0) return std::nullopt;
  SDL_UnlockTexture(texture);  // the software renderer's unlock copies nothing
  rows.pixels = pixels;
  return rows;
}

void TextureCache::Evict() {
  // The last entry stays even when it alone exceeds the budget, so the texture just made can be
  // drawn. With a budget of 100 and entries of 60 and 30, adding 40 makes 130; the oldest, 60,
  // goes and 70 remain.
  while (bytes_ > budget_ && lru_.size() > 1) {
    // Taken by value, because pop_back destroys the string in the list.
    const std::string victim = lru_.back();
    lru_.pop_back();
    auto it = map_.find(victim);
    if (it == map_.end()) continue;
    if (it->second.entry.texture) {
      // Copies go first: a new texture could get the same address and would then match copies of
      // the old picture.
      DropCopies(it->second.entry.texture);
      SDL_DestroyTexture(it->second.entry.texture);
    }
    bytes_ -= it->second.bytes;
    map_.erase(it);
  }
}

namespace {
// Copies unused for this many frames are dropped (a popup that closed, a scene left).
constexpr std::int64_t kCopyLifetimeFrames = 120;
std::size_t CopyBytes(int width, int height) {
  return static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4;
}
}  // namespace

// Multiplying before each xor makes the order of the fields count, so 20 x 10 and 10 x 20 normally
// hash apart.
std::size_t TextureCache::CopyKeyHash::operator()(const CopyKey& k) const {
  std::size_t h = std::hash<const void*>{}(k.texture);
  for (const int v : {k.x, k.y, k.w, k.h, k.width, k.height})
    h = h * 1000003u ^ std::hash<int>{}(v);
  return h;
}

SDL_Texture* TextureCache::StretchedCopy(SDL_Texture* texture, const SDL_Rect& src, int width,
                                         int height, std::int64_t frame) {
  if (!texture || width <= 0 || height <= 0) return nullptr;
  // Sweeping before the lookup means that a key left idle too long starts again as a first
  // request.
  if (frame - last_sweep_ >= kCopyLifetimeFrames) DropStaleCopies(frame);
  const CopyKey key{texture, src.x, src.y, src.w, src.h, width, height};
  Copy& copy = copies_.try_emplace(key, Copy{nullptr, frame, frame, false}).first->second;
  copy.last = frame;
  // Asked for first in frame 7, a size gets null for all of frame 7 and its copy from frame 8 on.
  // A failed one keeps returning null until it is swept.
  if (copy.texture || copy.failed || copy.first == frame) return copy.texture;
  // A spent budget is not marked as a failure, so the copy is tried again once others have been
  // dropped.
  if (copy_bytes_ + CopyBytes(width, height) > copy_budget_) return nullptr;
  copy.texture = MakeStretchedCopy(key);
  if (copy.texture)
    copy_bytes_ += CopyBytes(width, height);
  else
    copy.failed = true;  // not tried again while it is in use
  return copy.texture;
}

// A readable source stretched with linear filtering is stretched here, into a readable copy,
// by the very call the renderer makes for it (SDL_SoftStretchLinear of the same rectangle to
// the whole copy).
SDL_Texture* TextureCache::StretchInPlace(const CopyKey& key, const PixelRows& source) {
  // Each step yields null when the one before it failed, so testing ok at the end covers them all.
  // The two surfaces merely wrap the textures' pixels, and freeing them leaves those pixels alone.
  SDL_Texture* out = SDL_CreateTexture(renderer_, source.format, SDL_TEXTUREACCESS_STREAMING,
                                       key.width, key.height);
  const auto copy = PixelsOf(out);
  SDL_Surface* from =
      copy ? SDL_CreateRGBSurfaceWithFormatFrom(const_cast<void*>(source.pixels), source.width,
                                                source.height, 32, source.pitch, source.format)
           : nullptr;
  SDL_Surface* to =
      from ? SDL_CreateRGBSurfaceWithFormatFrom(const_cast<void*>(copy->pixels), key.width,
                                                key.height, 32, copy->pitch, source.format)
           : nullptr;
  const SDL_Rect src{key.x, key.y, key.w, key.h};
  const bool ok = to && SDL_SoftStretchLinear(from, &src, to, nullptr) == 0;
  SDL_FreeSurface(to);
  SDL_FreeSurface(from);
  if (!ok) {
    if (out) SDL_DestroyTexture(out);
    return nullptr;
  }
  SDL_BlendMode blend = SDL_BLENDMODE_BLEND;
  SDL_GetTextureBlendMode(key.texture, &blend);
  SDL_SetTextureBlendMode(out, blend);
  return out;
}

SDL_Texture* TextureCache::MakeStretchedCopy(const CopyKey& key) {
  SDL_ScaleMode scale = SDL_ScaleModeNearest;
  // A texture with nearest scaling skips this path, as the linear stretch would give other pixels.
  // If the in-place stretch fails, the render target path below takes over.
  if (const auto source = PixelsOf(key.texture);
      source && SDL_GetTextureScaleMode(key.texture, &scale) == 0 && scale != SDL_ScaleModeNearest)
    if (SDL_Texture* copy = StretchInPlace(key, *source)) return copy;
  Uint32 format = 0;
  if (SDL_QueryTexture(key.texture, &format, nullptr, nullptr, nullptr) != 0) return nullptr;
  SDL_Texture* out =
      SDL_CreateTexture(renderer_, format, SDL_TEXTUREACCESS_TARGET, key.width, key.height);
  if (!out) return nullptr;
  // The target and the texture's blend and modulation settings are shared with ordinary drawing,
  // so they are saved here and put back whether or not the stretch works.
  SDL_Texture* target = SDL_GetRenderTarget(renderer_);
  SDL_BlendMode blend = SDL_BLENDMODE_BLEND;
  Uint8 r = 255, g = 255, b = 255, a = 255;
  SDL_GetTextureBlendMode(key.texture, &blend);
  SDL_GetTextureColorMod(key.texture, &r, &g, &b);
  SDL_GetTextureAlphaMod(key.texture, &a);
  // Unblended and unmodulated, the software renderer stretches straight into the copy: the
  // same filter it runs into its intermediate surface for a blended scaled blit.
  SDL_SetTextureBlendMode(key.texture, SDL_BLENDMODE_NONE);
  // The tint is left out of the copy; baked in, it would be applied a second time when the copy is
  // drawn with it.
  SDL_SetTextureColorMod(key.texture, 255, 255, 255);
  SDL_SetTextureAlphaMod(key.texture, 255);
  const SDL_Rect src{key.x, key.y, key.w, key.h};
  // The flush runs the queued draw now, so a drawing error shows in ok rather than later.
  const bool ok = SDL_SetRenderTarget(renderer_, out) == 0 &&
                  SDL_RenderCopy(renderer_, key.texture, &src, nullptr) == 0 &&
                  SDL_RenderFlush(renderer_) == 0;
  SDL_SetRenderTarget(renderer_, target);
  SDL_SetTextureBlendMode(key.texture, blend);
  SDL_SetTextureColorMod(key.texture, r, g, b);
  SDL_SetTextureAlphaMod(key.texture, a);
  if (!ok) {
    log::Errorf("Cannot stretch a texture copy: {}", SDL_GetError());
    SDL_DestroyTexture(out);
    return nullptr;
  }
  // The copy takes over the source's blend mode, so that it blends with the screen as the source
  // would.
  SDL_SetTextureBlendMode(out, blend);
  return out;
}

template <typename Pred>
void TextureCache::DropCopiesIf(Pred drop) {
  for (auto it = copies_.begin(); it != copies_.end();) {
    if (!drop(it->first, it->second)) {
      ++it;
      continue;
    }
    // Entries still waiting or failed have no texture and were never charged. For the others the
    // key holds the same width and height that were added to copy_bytes_.
    if (it->second.texture) {
      SDL_DestroyTexture(it->second.texture);
      copy_bytes_ -= CopyBytes(it->first.width, it->first.height);
    }
    it = copies_.erase(it);
  }
}

void TextureCache::DropCopies(SDL_Texture* source) {
  DropCopiesIf([source](const CopyKey& k, const Copy&) { return !source || k.texture == source; });
}

// In a sweep at frame 300, a copy last used in frame 180 is dropped and one used in frame 181
// stays.
void TextureCache::DropStaleCopies(std::int64_t frame) {
  last_sweep_ = frame;
  DropCopiesIf(
      [frame](const CopyKey&, const Copy& c) { return frame - c.last >= kCopyLifetimeFrames; });
}

}  // namespace engine

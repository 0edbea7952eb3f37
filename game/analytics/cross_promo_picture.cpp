/*
 * Pairs encoded picture bytes with a size in pixels, for the cross-promotion button. A shipped
 * picture is loaded twice, once for its raw bytes and once as a sprite that supplies the size, and
 * both loads must succeed.
 */
#include "game/analytics/cross_promo_picture.h"

#include <string>

#include "engine/core/log.h"
#include "engine/render/sprite.h"
#include "engine/resources/resources.h"

CrossPromoPicture CrossPromoPicture::Whole(std::vector<std::uint8_t> bytes, int width, int height) {
  CrossPromoPicture picture;
  picture.bytes = std::move(bytes);
  picture.width = width;
  picture.height = height;
  picture.rect = {0, 0, static_cast<float>(width), static_cast<float>(height)};
  picture.pivot = {0, 0};
  return picture;
}

std::optional<CrossPromoPicture> CrossPromoPicture::FromResource(std::string_view path) {
  auto bytes = engine::Resources::LoadBytes(path);
  if (!bytes) {
    engine::log::Errorf("{}: cross-promotion picture not found in the content", path);
    return std::nullopt;
  }
  // Shipped content: the engine's own loader measures it (SVG included), as for any sprite.
  const auto sprite = engine::Sprite::Load(std::string(path));
  if (!sprite) return std::nullopt;  // the loader has named the file
  const engine::Vector2 size = sprite->pixelSize();
  // The size is cut to whole pixels, so a width of 128.5 becomes 128.
  return Whole(std::move(*bytes), static_cast<int>(size.x), static_cast<int>(size.y));
}

#include "game/analytics/cross_promo_picture.h"

#include <string>

#include "engine/core/log.h"
#include "engine/resources/resources.h"
#include "services/download/picture_download.h"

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
  int width = 0;
  int height = 0;
  std::string reason;
  if (!services::MeasurePicture(*bytes, services::PictureOptions{}.max_dimension, &width, &height,
                                &reason)) {
    engine::log::Errorf("{}: not a usable picture: {}", path, reason);
    return std::nullopt;
  }
  return Whole(std::move(*bytes), width, height);
}

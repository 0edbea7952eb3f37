#include "services/download/picture_download.h"

#include <SDL.h>
#include <SDL_image.h>
#include <fmt/format.h>

#include <mutex>

#include "services/download/picture_header.h"
#include "services/net/http_client.h"

namespace services {

std::string_view DownloadErrorName(DownloadError error) {
  switch (error) {
    case DownloadError::None:
      return "None";
    case DownloadError::Protocol:
      return "Protocol";
    case DownloadError::TooLarge:
      return "TooLarge";
    case DownloadError::NotAPicture:
      return "NotAPicture";
    case DownloadError::Network:
      break;
  }
  return "Network";
}

bool MeasurePicture(const std::vector<std::uint8_t>& bytes, int max_dimension, int* width,
                    int* height, std::string* reason) {
  // SDL_image initialises its decoders lazily through shared flags; one decode at a time
  // keeps that race-free when several downloads finish together.
  if (auto declared = ReadDeclaredSize(bytes)) {
    if (declared->width < 1 || declared->height < 1 || declared->width > max_dimension ||
        declared->height > max_dimension) {
      *reason = fmt::format("picture declares {}x{} pixels, outside 1..{} per side",
                            declared->width, declared->height, max_dimension);
      return false;
    }
  }
  static std::mutex decode_mutex;
  std::lock_guard lock(decode_mutex);
  SDL_RWops* rw = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
  if (rw == nullptr) {
    *reason = SDL_GetError();
    return false;
  }
  SDL_Surface* surface = IMG_Load_RW(rw, 1);
  if (surface == nullptr) {
    *reason = fmt::format("not a readable picture ({})", IMG_GetError());
    return false;
  }
  *width = surface->w;
  *height = surface->h;
  SDL_FreeSurface(surface);
  if (*width < 1 || *height < 1 || *width > max_dimension || *height > max_dimension) {
    *reason = fmt::format("picture of {}x{} pixels is outside 1..{} per side", *width, *height,
                          max_dimension);
    return false;
  }
  return true;
}

PictureDownload DownloadPicture(const std::string& url, const PictureOptions& options) {
  PictureDownload out;
  net::HttpRequest request;
  request.url = url;
  request.timeout = options.timeout;
  request.max_bytes = options.max_bytes;
  auto response = net::Perform(request);

  switch (response.outcome) {
    case net::HttpOutcome::Completed:
      break;
    case net::HttpOutcome::TooLarge:
      out.error = DownloadError::TooLarge;
      out.message = response.error;
      return out;
    default:
      out.error = DownloadError::Network;
      out.message = response.error;
      return out;
  }
  out.http_status = response.status;
  if (response.status < 200 || response.status >= 300) {
    out.error = DownloadError::Protocol;
    out.message = fmt::format("HTTP {} from {}", response.status, url);
    return out;
  }
  out.bytes.assign(response.body.begin(), response.body.end());
  std::string reason;
  if (out.bytes.empty() ||
      !MeasurePicture(out.bytes, options.max_dimension, &out.width, &out.height, &reason)) {
    out.error = DownloadError::NotAPicture;
    out.message =
        fmt::format("{}: {}", url, out.bytes.empty() ? std::string("empty response") : reason);
    out.bytes.clear();
    out.width = out.height = 0;
    return out;
  }
  out.error = DownloadError::None;
  return out;
}

std::future<PictureDownload> StartPictureDownload(std::string url, PictureOptions options) {
  return std::async(std::launch::async,
                    [url = std::move(url), options] { return DownloadPicture(url, options); });
}

}  // namespace services

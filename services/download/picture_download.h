#pragma once
// Downloads a picture over HTTP(S) and makes sure it is one before handing it back: the
// bytes are decoded once with SDL_image, so a caller never gets a page of HTML or a
// picture too large to show.
#include <chrono>
#include <cstddef>
#include <cstdint>
#include <future>
#include <string>
#include <string_view>
#include <vector>

namespace services {

enum class DownloadError {
  None,
  Protocol,    // the server answered, but not with 2xx (404, 500...)
  Network,     // no answer: unreachable, timed out, bad address, transfer broken
  TooLarge,    // the body passed the size limit; the transfer was stopped there
  NotAPicture  // the bytes are no picture SDL_image can read, or its size is not sane
};

std::string_view DownloadErrorName(DownloadError error);

struct PictureOptions {
  std::chrono::milliseconds timeout{10000};
  std::size_t max_bytes = 4u << 20;  // 4 MiB
  int max_dimension = 8192;          // pixels, per side
};

struct PictureDownload {
  DownloadError error = DownloadError::Network;
  std::string message;  // readable reason, naming the address; empty on success
  long http_status = 0;
  std::vector<std::uint8_t> bytes;  // the encoded picture as downloaded (PNG, SVG...)
  int width = 0;
  int height = 0;

  bool ok() const { return error == DownloadError::None; }
};

// Blocks the calling thread for up to the time-out.
PictureDownload DownloadPicture(const std::string& url, const PictureOptions& options = {});

// Runs DownloadPicture on a worker thread; a game routine polls the future from the main loop.
std::future<PictureDownload> StartPictureDownload(std::string url, PictureOptions options = {});

// Decodes `bytes` to learn the picture's size; false (with a reason) when it is not a picture
// or its size is outside 1..max_dimension.
bool MeasurePicture(const std::vector<std::uint8_t>& bytes, int max_dimension, int* width,
                    int* height, std::string* reason);

}  // namespace services

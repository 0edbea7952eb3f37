#pragma once
// Downloads a picture over HTTP(S) and hands it back ready to show: a PNG or JPEG within the
// size limits, decoded once and scaled down to the size it is shown at (see shown_picture.h),
// so a caller never gets a page of HTML, a picture bomb or a picture too large to draw.
#include <atomic>
#include <chrono>
#include <cstddef>
#include <cstdint>
#include <future>
#include <string>
#include <string_view>
#include <vector>

#include "services/download/shown_picture.h"

namespace services {

enum class DownloadError {
  None,
  Protocol,    // the server answered, but not with 2xx (404, 500...)
  Network,     // no answer: unreachable, timed out, bad address, transfer broken
  TooLarge,    // the body passed the size limit; the transfer was stopped there
  NotAPicture  // not a PNG or JPEG, unreadable, or a size outside the limits
};

std::string_view DownloadErrorName(DownloadError error);

struct PictureOptions {
  std::chrono::milliseconds timeout{10000};
  std::size_t max_bytes = 4u << 20;  // 4 MiB
  PictureLimits limits;
  // Set by the owner to end the transfer early (a quit); checked every few milliseconds.
  const std::atomic<bool>* cancel = nullptr;
};

struct PictureDownload {
  DownloadError error = DownloadError::Network;
  std::string message;  // readable reason, naming the address; empty on success
  long http_status = 0;
  std::vector<std::uint8_t> bytes;  // PNG at the shown size (not the bytes as downloaded)
  int width = 0;                    // of `bytes`
  int height = 0;

  bool ok() const { return error == DownloadError::None; }
};

// Blocks the calling thread for up to the time-out.
PictureDownload DownloadPicture(const std::string& url, const PictureOptions& options = {});

// Runs DownloadPicture on a worker thread; a game routine polls the future from the main loop.
// The future waits for the thread when it goes away: set `options.cancel` first, and it ends
// within a few milliseconds plus the time of a decode already under way.
std::future<PictureDownload> StartPictureDownload(std::string url, PictureOptions options = {});

}  // namespace services

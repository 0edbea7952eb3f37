/*
 * Fetches the address, then sorts the result in steps: transport outcome, HTTP status, picture
 * content. The first step that fails fills in the error and message and returns, so picture bytes
 * are set only on full success.
 */
#include "services/download/picture_download.h"

#include <fmt/format.h>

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

PictureDownload DownloadPicture(const std::string& url, const PictureOptions& options) {
  PictureDownload out;
  net::HttpRequest request;
  request.url = url;
  request.timeout = options.timeout;
  request.max_bytes = options.max_bytes;
  request.cancel = options.cancel;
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
  // Set before the status check, so a caller can read the code of a refused answer too.
  out.http_status = response.status;
  if (response.status < 200 || response.status >= 300) {
    out.error = DownloadError::Protocol;
    out.message = fmt::format("HTTP {} from {}", response.status, url);
    return out;
  }
  const std::vector<std::uint8_t> body(response.body.begin(), response.body.end());
  response.body = {};
  std::string reason;
  ShownPicture shown;
  // An empty body never reaches the decoder, so `reason` stays unset and the message below
  // supplies its own text.
  if (body.empty() || !PrepareShownPicture(body, options.limits, &shown, &reason)) {
    out.error = DownloadError::NotAPicture;
    out.message = fmt::format("{}: {}", url, body.empty() ? std::string("empty response") : reason);
    return out;
  }
  out.bytes = std::move(shown.png);
  out.width = shown.width;
  out.height = shown.height;
  // The result starts out as Network, so success has to be set explicitly.
  out.error = DownloadError::None;
  return out;
}

// The async policy forces a thread; a deferred task would never become ready for a polling caller.
// Address and options are copied, but `cancel` is only a pointer, so its flag must outlive the
// task.
std::future<PictureDownload> StartPictureDownload(std::string url, PictureOptions options) {
  return std::async(std::launch::async,
                    [url = std::move(url), options] { return DownloadPicture(url, options); });
}

}  // namespace services

// The web page's HTTP back-end: Emscripten's fetch, synchronous on the caller's worker
// thread (the services call Perform from their own threads, as on the desktop). A browser's
// main thread cannot wait for a transfer, so a call from there is refused, never blocks.
#include <emscripten/fetch.h>
#include <emscripten/threading.h>
#include <fmt/format.h>

#include <chrono>
#include <cstring>
#include <memory>

#include "services/net/http_client.h"

namespace services::net {

HttpResponse Perform(const HttpRequest& request) {
  if (!IsHttpAddress(request.url)) return BadAddressResponse(request.url);
  HttpResponse response;
  if (emscripten_is_main_browser_thread()) {
    response.error =
        fmt::format("{}: the page's main thread cannot wait for a transfer", request.url);
    return response;
  }
  if (request.cancel != nullptr && request.cancel->load()) {
    response.outcome = HttpOutcome::Cancelled;
    response.error = fmt::format("transfer from {} cancelled", request.url);
    return response;
  }

  // "Name: value" lines become the name/value list fetch expects, ended by a null.
  std::vector<std::string> parts;
  for (const auto& line : request.headers) {
    const auto colon = line.find(':');
    if (colon == std::string::npos) continue;
    std::string value = line.substr(colon + 1);
    value.erase(0, value.find_first_not_of(' '));
    parts.push_back(line.substr(0, colon));
    parts.push_back(std::move(value));
  }
  std::vector<const char*> headers;
  for (const auto& p : parts) headers.push_back(p.c_str());
  headers.push_back(nullptr);

  emscripten_fetch_attr_t attr;
  emscripten_fetch_attr_init(&attr);
  std::strncpy(attr.requestMethod, request.method == "POST" ? "POST" : "GET",
               sizeof(attr.requestMethod) - 1);
  attr.attributes = EMSCRIPTEN_FETCH_LOAD_TO_MEMORY | EMSCRIPTEN_FETCH_SYNCHRONOUS;
  attr.timeoutMSecs = static_cast<unsigned long>(request.timeout.count());
  attr.requestHeaders = headers.data();
  if (request.method == "POST") {
    attr.requestData = request.body.data();
    attr.requestDataSize = request.body.size();
  }

  const auto started = std::chrono::steady_clock::now();
  std::unique_ptr<emscripten_fetch_t, decltype(&emscripten_fetch_close)> fetch(
      emscripten_fetch(&attr, request.url.c_str()), emscripten_fetch_close);
  if (!fetch) {
    response.error = fmt::format("{}: the transfer could not start", request.url);
    return response;
  }
  if (fetch->status == 0) {
    // No HTTP answer: the browser hides why (refused, unresolved, blocked by its rules).
    const bool late = std::chrono::steady_clock::now() - started >= request.timeout;
    response.outcome = late ? HttpOutcome::TimedOut : HttpOutcome::Unreachable;
    response.error =
        late ? fmt::format("{} timed out after {} ms", request.url, request.timeout.count())
             : fmt::format("{} unreachable", request.url);
    return response;
  }
  if (request.max_bytes != 0 && fetch->numBytes > request.max_bytes) {
    response.outcome = HttpOutcome::TooLarge;
    response.error =
        fmt::format("response from {} is larger than {} bytes", request.url, request.max_bytes);
    return response;
  }
  response.outcome = HttpOutcome::Completed;
  response.status = fetch->status;
  if (fetch->data != nullptr) response.body.assign(fetch->data, fetch->numBytes);
  return response;
}

}  // namespace services::net

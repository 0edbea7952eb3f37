#pragma once
// One blocking HTTP(S) transfer, shared by the services that talk to the network: libcurl on
// the desktop, the browser's fetch in the web page (http_client_web.cpp). Callers run it on
// their own worker thread.
#include <atomic>
#include <chrono>
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace services::net {

enum class HttpOutcome {
  Completed,    // a response arrived; look at `status`
  TimedOut,     // the time-out ran out before the transfer ended
  Unreachable,  // name not resolved or connection refused
  TooLarge,     // the body passed `max_bytes`
  Cancelled,    // `cancel` became true during the transfer
  BadAddress,   // not an http: or https: address
  NetworkError  // any other transport failure
};

struct HttpRequest {
  std::string url;
  std::string method = "GET";  // "GET" or "POST"
  std::string body;            // sent with POST
  std::vector<std::string> headers;
  std::chrono::milliseconds timeout{10000};
  std::size_t max_bytes = 0;  // 0: no limit
  const std::atomic<bool>* cancel = nullptr;
};

struct HttpResponse {
  HttpOutcome outcome = HttpOutcome::NetworkError;
  long status = 0;  // HTTP status when outcome is Completed
  std::string body;
  std::string error;  // readable reason when outcome is not Completed

  bool ok() const { return outcome == HttpOutcome::Completed && status >= 200 && status < 300; }
};

HttpResponse Perform(const HttpRequest& request);

// True when the address starts with http: or https: (scheme case-insensitive).
bool IsHttpAddress(std::string_view url);
// The answer every back-end gives to an address that is not http(s).
HttpResponse BadAddressResponse(std::string_view url);

}  // namespace services::net

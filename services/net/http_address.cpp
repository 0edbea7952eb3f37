// The address check shared by every HTTP back-end (curl on the desktop, fetch in the page).
#include <fmt/format.h>

#include <algorithm>
#include <cctype>

#include "services/net/http_client.h"

namespace services::net {
namespace {

bool StartsWithNoCase(std::string_view text, std::string_view prefix) {
  return text.size() >= prefix.size() &&
         std::equal(prefix.begin(), prefix.end(), text.begin(), [](char a, char b) {
           return std::tolower(static_cast<unsigned char>(a)) ==
                  std::tolower(static_cast<unsigned char>(b));
         });
}

}  // namespace

bool IsHttpAddress(std::string_view url) {
  return StartsWithNoCase(url, "http:") || StartsWithNoCase(url, "https:");
}

HttpResponse BadAddressResponse(std::string_view url) {
  HttpResponse response;
  response.outcome = HttpOutcome::BadAddress;
  response.error = fmt::format("not an http(s) address: '{}'", url);
  return response;
}

}  // namespace services::net

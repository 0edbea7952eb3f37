/*
 * Runs one blocking HTTP(S) transfer with libcurl and sorts its ending into an HttpOutcome.
 * Perform rejects other schemes, configures an easy handle and lets RunTransfer drive it through a
 * private multi handle. Meanwhile libcurl calls OnWrite and OnProgress, which share one Transfer
 * on Perform's stack: the body collects there, and its flags record why a callback stopped the
 * transfer. After a failure Perform consults those flags early, since a refused write comes back
 * from curl merely as a write error.
 */
#include "services/net/http_client.h"

#include <curl/curl.h>
#include <fmt/format.h>

#include <algorithm>
#include <cctype>
#include <memory>
#include <mutex>

namespace services::net {
namespace {

void EnsureCurlReady() {
  // curl_global_init is not safe to race with other threads' first use.
  static std::once_flag once;
  std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

// Handed to both callbacks as a void pointer, so it must outlive the transfer. `max_bytes` 0 means
// no limit; a null `cancel` means the transfer cannot be cancelled.
struct Transfer {
  std::string body;
  std::size_t max_bytes = 0;
  bool too_large = false;
  const std::atomic<bool>* cancel = nullptr;
  bool cancelled = false;
};

std::size_t OnWrite(char* data, std::size_t size, std::size_t count, void* user) {
  auto* t = static_cast<Transfer*>(user);
  const std::size_t n = size * count;
  // Checked before appending, so the body never grows past the limit: with 1000 allowed and 900
  // held, a block of 100 is taken and one of 101 is refused.
  if (t->max_bytes != 0 && t->body.size() + n > t->max_bytes) {
    t->too_large = true;
    return 0;  // makes curl stop with CURLE_WRITE_ERROR
  }
  t->body.append(data, n);
  return n;
}

int OnProgress(void* user, curl_off_t, curl_off_t, curl_off_t, curl_off_t) {
  auto* t = static_cast<Transfer*>(user);
  if (t->cancel != nullptr && t->cancel->load()) {
    t->cancelled = true;
    return 1;  // aborts with CURLE_ABORTED_BY_CALLBACK
  }
  return 0;
}

// curl_easy_perform looks at the progress callback only about once a second while a server
// keeps silent; the multi loop wakes every kCancelPoll so a cancel (a quit) ends the transfer
// at once whatever the server does.
constexpr int kCancelPollMs = 50;

CURLcode RunTransfer(CURL* easy, Transfer& transfer) {
  std::unique_ptr<CURLM, decltype(&curl_multi_cleanup)> multi(curl_multi_init(),
                                                              curl_multi_cleanup);
  // Without a multi handle the blocking call still does the transfer; a cancel is then noticed
  // only through OnProgress.
  if (!multi || curl_multi_add_handle(multi.get(), easy) != CURLM_OK)
    return curl_easy_perform(easy);
  CURLcode result = CURLE_OK;
  for (int running = 1; running > 0;) {
    if (curl_multi_perform(multi.get(), &running) != CURLM_OK) {
      result = CURLE_FAILED_INIT;
      break;
    }
    if (running == 0) break;
    if (transfer.cancel != nullptr && transfer.cancel->load()) {
      transfer.cancelled = true;
      result = CURLE_ABORTED_BY_CALLBACK;
      break;
    }
    // Returns early on socket activity, so the 50 ms bounds how long a cancel waits, not the speed
    // of the transfer.
    curl_multi_poll(multi.get(), nullptr, 0, kCancelPollMs, nullptr);
  }
  int queued = 0;
  // The transfer's own result arrives only in this message queue, so it is read before the handle
  // is removed. After a cancel in the loop there is no finished message, and the abort code set
  // above stays.
  while (CURLMsg* message = curl_multi_info_read(multi.get(), &queued)) {
    if (message->msg == CURLMSG_DONE && message->easy_handle == easy) result = message->data.result;
  }
  curl_multi_remove_handle(multi.get(), easy);
  return result;
}

bool StartsWithNoCase(std::string_view text, std::string_view prefix) {
  return text.size() >= prefix.size() &&
         std::equal(prefix.begin(), prefix.end(), text.begin(), [](char a, char b) {
           // tolower is undefined for negative values, which a plain char can hold for non-ASCII
           // bytes.
           return std::tolower(static_cast<unsigned char>(a)) ==
                  std::tolower(static_cast<unsigned char>(b));
         });
}

}  // namespace

bool IsHttpAddress(std::string_view url) {
  return StartsWithNoCase(url, "http:") || StartsWithNoCase(url, "https:");
}

HttpResponse Perform(const HttpRequest& request) {
  HttpResponse response;
  if (!IsHttpAddress(request.url)) {
    response.outcome = HttpOutcome::BadAddress;
    response.error = fmt::format("not an http(s) address: '{}'", request.url);
    return response;
  }
  EnsureCurlReady();
  std::unique_ptr<CURL, decltype(&curl_easy_cleanup)> curl(curl_easy_init(), curl_easy_cleanup);
  if (!curl) {
    response.error = "could not start an HTTP transfer";
    return response;
  }
  Transfer transfer;
  transfer.max_bytes = request.max_bytes;
  transfer.cancel = request.cancel;

  curl_slist* header_list = nullptr;
  for (const auto& h : request.headers) header_list = curl_slist_append(header_list, h.c_str());
  std::unique_ptr<curl_slist, decltype(&curl_slist_free_all)> headers(header_list,
                                                                      curl_slist_free_all);

  CURL* c = curl.get();
  char error_buffer[CURL_ERROR_SIZE] = {};
  curl_easy_setopt(c, CURLOPT_URL, request.url.c_str());
  curl_easy_setopt(c, CURLOPT_ERRORBUFFER, error_buffer);
  // Only the web: a redirect must not lead to file: or other schemes.
  curl_easy_setopt(c, CURLOPT_PROTOCOLS_STR, "http,https");
  curl_easy_setopt(c, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
  curl_easy_setopt(c, CURLOPT_FOLLOWLOCATION, 1L);
  curl_easy_setopt(c, CURLOPT_MAXREDIRS, 5L);
  curl_easy_setopt(c, CURLOPT_NOSIGNAL, 1L);  // worker threads: no SIGALRM for time-outs
  // Covers the whole transfer, redirects included; libcurl takes 0 as no time limit.
  curl_easy_setopt(c, CURLOPT_TIMEOUT_MS, static_cast<long>(request.timeout.count()));
  curl_easy_setopt(c, CURLOPT_WRITEFUNCTION, &OnWrite);
  curl_easy_setopt(c, CURLOPT_WRITEDATA, &transfer);
  curl_easy_setopt(c, CURLOPT_XFERINFOFUNCTION, &OnProgress);
  curl_easy_setopt(c, CURLOPT_XFERINFODATA, &transfer);
  // libcurl leaves progress calls off by default; without this OnProgress would never run.
  curl_easy_setopt(c, CURLOPT_NOPROGRESS, 0L);
  if (request.max_bytes != 0) {
    // Refuses at once when the server announces a larger body; the write callback
    // catches bodies of unannounced length.
    curl_easy_setopt(c, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(request.max_bytes));
  }
  if (headers) curl_easy_setopt(c, CURLOPT_HTTPHEADER, headers.get());
  if (request.method == "POST") {
    curl_easy_setopt(c, CURLOPT_POST, 1L);
    // libcurl does not copy this body; the request outlives the transfer because the call blocks.
    // The explicit size lets the body contain null bytes.
    curl_easy_setopt(c, CURLOPT_POSTFIELDS, request.body.data());
    curl_easy_setopt(c, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(request.body.size()));
  }

  const CURLcode code = RunTransfer(c, transfer);
  // The buffer holds the more specific text when curl wrote one; otherwise the code's general
  // description serves.
  const std::string detail = error_buffer[0] != '\0' ? error_buffer : curl_easy_strerror(code);
  // Any final HTTP status counts as completed, a 404 included; callers judge `status` themselves.
  if (code == CURLE_OK) {
    response.outcome = HttpOutcome::Completed;
    curl_easy_getinfo(c, CURLINFO_RESPONSE_CODE, &response.status);
    response.body = std::move(transfer.body);
    return response;
  }
  if (transfer.too_large || code == CURLE_FILESIZE_EXCEEDED) {
    response.outcome = HttpOutcome::TooLarge;
    response.error =
        fmt::format("response from {} is larger than {} bytes", request.url, request.max_bytes);
  } else if (transfer.cancelled) {
    response.outcome = HttpOutcome::Cancelled;
    response.error = fmt::format("transfer from {} cancelled", request.url);
  } else if (code == CURLE_OPERATION_TIMEDOUT) {
    response.outcome = HttpOutcome::TimedOut;
    response.error = fmt::format("{} timed out after {} ms", request.url, request.timeout.count());
  } else if (code == CURLE_COULDNT_CONNECT || code == CURLE_COULDNT_RESOLVE_HOST ||
             code == CURLE_COULDNT_RESOLVE_PROXY) {
    response.outcome = HttpOutcome::Unreachable;
    response.error = fmt::format("{} unreachable: {}", request.url, detail);
  } else if (code == CURLE_UNSUPPORTED_PROTOCOL || code == CURLE_URL_MALFORMAT) {
    response.outcome = HttpOutcome::BadAddress;
    response.error = fmt::format("bad address '{}': {}", request.url, detail);
  } else {
    response.outcome = HttpOutcome::NetworkError;
    response.error = fmt::format("{}: {}", request.url, detail);
  }
  return response;
}

}  // namespace services::net

#pragma once
// Sends the pending part of the event log to a collector, oldest first, in JSON batches over
// HTTP POST. A batch counts as delivered only on a 2xx answer; then its events are marked
// delivered in one transaction. Failed attempts are retried with exponential back-off.
#include <atomic>
#include <chrono>
#include <cstddef>
#include <functional>
#include <string>
#include <vector>

#include "services/analytics/event_log.h"

namespace services {

struct RetryPolicy {
  int max_attempts = 5;  // per batch and round; the log keeps what is left for later
  std::chrono::milliseconds initial_delay{1000};
  std::chrono::milliseconds max_delay{30000};

  // Wait before retry number `retry` (1 for the first retry): doubling, capped.
  std::chrono::milliseconds DelayBeforeRetry(int retry) const;
};

struct UploadResult {
  bool ok = false;                     // nothing pending any more
  std::size_t delivered = 0;           // events accepted in this round
  std::string error;                   // why the round stopped early
  std::size_t deliveredAdRevenue = 0;  // ad revenue records accepted in this round
};

// The body sent for one batch: {"events":[{"id","seq","time_ms","time","name","params":[...]}]}
std::string BatchToJson(const std::vector<StoredEvent>& batch);
// The body for ad revenue records: {"events":[],"ad_revenue":[{"id","seq","time_ms","time",
// "platform","currency","revenue", and the known ones of "ad_unit_id", "ad_unit_name",
// "impression_id","network_name","placement_name","ad_type"}]}
std::string AdRevenueBatchToJson(const std::vector<StoredAdRevenue>& batch);

class EventUploader {
 public:
  using Sleep = std::function<void(std::chrono::milliseconds)>;

  EventUploader(EventLog& log, std::string collector_url, RetryPolicy retry, std::size_t batch_size,
                std::chrono::milliseconds request_timeout, Sleep sleep);

  // Delivers everything pending (events, then ad revenue records), batch by batch; stops at
  // the first batch that still fails after the policy's attempts, or when `stop` becomes true.
  UploadResult DeliverPending(const std::atomic<bool>& stop);

 private:
  bool Send(const std::string& body, std::size_t count, const std::atomic<bool>& stop,
            UploadResult& result);
  EventLog& log_;
  std::string url_;
  RetryPolicy retry_;
  std::size_t batch_size_;
  std::chrono::milliseconds timeout_;
  Sleep sleep_;
};

}  // namespace services

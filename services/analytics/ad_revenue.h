#pragma once
// One ad impression's revenue as the attribution service reports it: the ad platform, the
// currency and the amount, and what is known of the ad that earned it.
#include <cstdint>
#include <optional>
#include <string>

namespace services {

struct AdRevenueRecord {
  std::string platform;  // "Admob", "IronSource"
  std::string currency;  // ISO 4217
  double revenue = 0;
  std::optional<std::string> adUnitId, adUnitName, impressionId, networkName, placementName, adType;
  bool operator==(const AdRevenueRecord&) const = default;
};

struct StoredAdRevenue {
  std::int64_t seq = 0;
  std::string id;  // stable, unique: the collector de-duplicates on it
  std::int64_t time_ms = 0;
  AdRevenueRecord record;
  bool delivered = false;
};

}  // namespace services

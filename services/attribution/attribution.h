#pragma once
// A desktop stand-in for the attribution service's SDK, as far as ad revenue goes: the app
// builds one ad-revenue record per paid impression and reports it. Each record is stored in
// the analytics database (events.sqlite, table ad_revenue) and goes to the collector with the
// next analytics upload when one is configured. Reporting is safe from any thread: one network
// reports its revenue from a background thread.
#include <chrono>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "services/analytics/ad_revenue.h"

namespace services::attribution {

// The record as the app builds it: platform, currency and amount, then the optional fields,
// each setter returning the record so they chain.
class AdRevenueData {
 public:
  AdRevenueData(std::string platform, std::string currency, double revenue) {
    record_.platform = std::move(platform);
    record_.currency = std::move(currency);
    record_.revenue = revenue;
  }
  AdRevenueData& WithAdUnitId(std::string v) { return Set(record_.adUnitId, std::move(v)); }
  AdRevenueData& WithAdUnitName(std::string v) { return Set(record_.adUnitName, std::move(v)); }
  AdRevenueData& WithImpressionId(std::string v) { return Set(record_.impressionId, std::move(v)); }
  AdRevenueData& WithNetworkName(std::string v) { return Set(record_.networkName, std::move(v)); }
  AdRevenueData& WithPlacementName(std::string v) {
    return Set(record_.placementName, std::move(v));
  }
  AdRevenueData& WithAdType(std::string v) { return Set(record_.adType, std::move(v)); }
  const AdRevenueRecord& record() const { return record_; }

 private:
  AdRevenueData& Set(std::optional<std::string>& field, std::string v) {
    field = std::move(v);
    return *this;
  }
  AdRevenueRecord record_;
};

class Attribution {
 public:
  // Where records are stored (the data directory of the analytics database); before this, or
  // without a directory, they are only kept for the run and logged.
  static void Start(const std::filesystem::path& dataDirectory);
  static void ReportAdRevenue(const AdRevenueData& data);
  // Every record reported in this run, in order.
  static std::vector<AdRevenueRecord> Reported();
  static void ResetForTest();
};

}  // namespace services::attribution

/*
 * Finds entries by a linear scan, which lets the vector keep heading order without a separate
 * index.
 */
#include "game/core/texts/csv_row.h"

#include <algorithm>

void CSVRow::Set(std::string heading, CSVValue value) {
  auto it = std::find_if(entries_.begin(), entries_.end(),
                         [&](const Entry& e) { return e.first == heading; });
  if (it != entries_.end()) {
    it->second = std::move(value);
    return;
  }
  entries_.emplace_back(std::move(heading), std::move(value));
}

// The pointer refers into entries_, so a later Set that appends can invalidate it.
const CSVValue* CSVRow::Find(std::string_view heading) const {
  for (const auto& [name, value] : entries_) {
    if (name == heading) return &value;
  }
  return nullptr;
}

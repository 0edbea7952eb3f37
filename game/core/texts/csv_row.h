#pragma once
// One data line of a CSV table: heading -> value, in heading order, plus where it came from.
#include <cstddef>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "game/core/texts/csv_value.h"

class CSVRow {
 public:
  using Entry = std::pair<std::string, CSVValue>;

  CSVRow() = default;
  CSVRow(std::size_t line_number, std::size_t cell_count)
      : line_number_(line_number), cell_count_(cell_count) {}
  // A row whose headings are already distinct, in their order.
  CSVRow(std::size_t line_number, std::size_t cell_count, std::vector<Entry> entries)
      : entries_(std::move(entries)), line_number_(line_number), cell_count_(cell_count) {}

  // A heading seen twice keeps its first place and takes the later value, as assigning to a
  // dictionary entry would.
  void Set(std::string heading, CSVValue value);

  const CSVValue* Find(std::string_view heading) const;
  bool Contains(std::string_view heading) const { return Find(heading) != nullptr; }

  const std::vector<Entry>& entries() const { return entries_; }
  std::size_t size() const { return entries_.size(); }
  bool empty() const { return entries_.empty(); }
  auto begin() const { return entries_.begin(); }
  auto end() const { return entries_.end(); }

  // 1-based line of the text this row was read from.
  std::size_t line_number() const { return line_number_; }
  // Cells the line split into, before extra cells were dropped or missing ones left out.
  std::size_t cell_count() const { return cell_count_; }

 private:
  std::vector<Entry> entries_;
  std::size_t line_number_ = 0;
  std::size_t cell_count_ = 0;
};

// A CSV text table (a spreadsheet's export): the reader, its JSON rows and the text table
// built from it take any bytes.
#include <cstdint>
#include <string>
#include <string_view>

#include "engine/core/json_text.h"
#include "game/core/texts/csv_json.h"
#include "game/core/texts/csv_reader.h"
#include "game/core/texts/texts.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  const auto rows = CSVReader::Read(text);
  (void)engine::json_text::Dump(CSVRowsToJson(rows));
  const Texts table(text, "fuzz.csv");
  (void)table.GetText(LanguageCode::ES, "nivel");
  return 0;
}

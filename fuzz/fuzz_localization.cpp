// The localization sheet: any text splits into rows or is refused, and any cell used as a format
// pattern formats with or without arguments.
#include "fuzz/FuzzSupport.h"
#include "game/text/LocalizationSheet.h"

extern "C" int LLVMFuzzerTestOneInput(const unsigned char* data, size_t size) {
  const std::string text = FuzzText(data, size);
  (void)Quillo::LocalizationSheet::Format(text, {"1", "zwei"});
  auto rows = Quillo::LocalizationSheet::ParseCsv(text);
  if (!rows) return 0;
  for (const auto& row : *rows)
    for (const std::string& cell : row) (void)Quillo::LocalizationSheet::Format(cell, {});
  return 0;
}

// The save file: any text either parses or is refused, and what parses writes back as text that
// the reader takes and that writes again unchanged (a written file is stable from then on; a
// first write may normalise numbers such as -0).
#include <cstdlib>

#include "fuzz/FuzzSupport.h"
#include "game/framework/SaveJson.h"

extern "C" int LLVMFuzzerTestOneInput(const unsigned char* data, size_t size) {
  std::optional<Vesk::Value> value = Vesk::SaveJson::Parse(FuzzText(data, size));
  if (!value) return 0;
  std::optional<Vesk::Value> again = Vesk::SaveJson::Parse(Vesk::SaveJson::Write(*value));
  if (!again) std::abort();  // the writer made a file the reader refuses
  const std::string text = Vesk::SaveJson::Write(*again);
  std::optional<Vesk::Value> third = Vesk::SaveJson::Parse(text);
  if (!third || Vesk::SaveJson::Write(*third) != text) std::abort();
  return 0;
}

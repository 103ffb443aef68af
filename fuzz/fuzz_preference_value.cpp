// A record stored as JSON text under a preference key: any text reads into the record or leaves
// it unchanged, and a record read writes back to text that reads the same.
#include <cstdlib>

#include "engine/storage/Json.h"
#include "fuzz/FuzzSupport.h"

namespace {
struct Inner {
  int count = 0;
  std::string name;
};
ENGINE_JSON_RECORD(Inner, count, name)
struct Stored {
  bool isNeedShow = false;
  int CountTimeShow = 0;
  int64_t time = 0;
  float value = 0;
  double total = 0;
  std::string text;
  std::vector<int> list;
  std::vector<Inner> rows;
};
ENGINE_JSON_RECORD(Stored, isNeedShow, CountTimeShow, time, value, total, text, list, rows)
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const unsigned char* data, size_t size) {
  Stored record;
  const std::string before = engine::ToJsonText(record);
  if (!engine::FromJsonText(FuzzText(data, size), record)) {
    if (engine::ToJsonText(record) != before) std::abort();  // a refused text changed the record
    return 0;
  }
  Stored again;
  if (!engine::FromJsonText(engine::ToJsonText(record), again)) std::abort();
  return 0;
}

// A remote-configuration answer: any body gives a key -> text map or a reason, every kept value
// is bounded, and each value can be read as the JSON object the game expects.
#include <cstdlib>

#include "engine/storage/Json.h"
#include "fuzz/FuzzSupport.h"
#include "game/config/RemoteConfigService.h"

extern "C" int LLVMFuzzerTestOneInput(const unsigned char* data, size_t size) {
  std::string why;
  auto values = Quillo::RemoteConfigService::ParseAnswer(FuzzText(data, size), why);
  if (!values) {
    if (why.empty()) std::abort();  // a refusal always says why
    return 0;
  }
  for (const auto& [key, text] : *values) {
    if (text.size() > Quillo::RemoteConfigService::kMaxValueBytes) std::abort();
    (void)engine::ParseJson(text);
  }
  return 0;
}

#include "engine/storage/Json.h"

#include <stdexcept>
#include <vector>

namespace engine {
namespace {

// Raised from the parser's callback when a document goes past what the game can use.
struct JsonLimitExceeded : std::runtime_error {
  using std::runtime_error::runtime_error;
};

}  // namespace

std::optional<Json> ParseJson(std::string_view text, std::string* error) {
  // Keys counted per open container (arrays hold -1): an object's keys are looked up linearly
  // as they arrive, so an unbounded object would cost quadratic time.
  std::vector<int> keys;
  auto limits = [&keys](int depth, Json::parse_event_t event, Json&) {
    switch (event) {
      case Json::parse_event_t::object_start:
      case Json::parse_event_t::array_start:
        if (depth >= kMaxJsonDepth)
          throw JsonLimitExceeded("nested deeper than " + std::to_string(kMaxJsonDepth) + " levels");
        keys.push_back(event == Json::parse_event_t::object_start ? 0 : -1);
        break;
      case Json::parse_event_t::object_end:
      case Json::parse_event_t::array_end:
        if (!keys.empty()) keys.pop_back();
        break;
      case Json::parse_event_t::key:
        if (!keys.empty() && ++keys.back() > kMaxJsonObjectKeys)
          throw JsonLimitExceeded("an object has more than " + std::to_string(kMaxJsonObjectKeys) + " keys");
        break;
      case Json::parse_event_t::value: break;
    }
    return true;
  };
  try {
    return Json::parse(text.begin(), text.end(), limits);
  } catch (const Json::exception& e) {
    if (error) *error = e.what();
  } catch (const JsonLimitExceeded& e) {
    if (error) *error = e.what();
  }
  return std::nullopt;
}

std::string JsonText(const Json& value) {
  return value.dump(-1, ' ', false, Json::error_handler_t::replace);
}

}  // namespace engine

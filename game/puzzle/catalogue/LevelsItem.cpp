/*
 * Turns a level's reward text into a reward kind and a quantity. The kind comes from the first
 * known phrase found in the text; what remains once that phrase is cut out must be a whole number.
 */
#include "game/puzzle/catalogue/LevelsItem.h"

#include <cerrno>
#include <cstdlib>
#include <optional>
#include <string_view>

#include "engine/core/Log.h"

namespace Quillo {

namespace {
// Whole-number parse that tolerates surrounding spaces and a sign, like the authoring sheets write it.
std::optional<int> ParseInt(std::string_view text) {
  while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) text.remove_prefix(1);
  while (!text.empty() && (text.back() == ' ' || text.back() == '\t')) text.remove_suffix(1);
  if (text.empty()) return std::nullopt;
  // `strtol` needs a terminated string, which a string view does not guarantee.
  std::string s(text);
  char* end = nullptr;
  errno = 0;
  long v = std::strtol(s.c_str(), &end, 10);
  // `errno` reveals overflow of `long`, the end pointer reveals trailing text such as "5x", and
  // the range check matters where `long` is wider than `int`.
  if (errno != 0 || end != s.c_str() + s.size() || v < INT32_MIN || v > INT32_MAX) return std::nullopt;
  return int(v);
}
}  // namespace

void LevelsItem::GetTypeAndQuantity() {
  if (Rewarding.empty()) {
    RewardQuantity = 0;
    return;
  }
  struct Rule {
    std::string_view suffix;
    TypeRewardLevel type;
  };
  static constexpr Rule kRules[] = {{" coins", TypeRewardLevel::COINS},
                                    {" booster target", TypeRewardLevel::BOOSTER_TARGER},
                                    {" booster random", TypeRewardLevel::BOOSTER_RANDOM}};
  std::string rest = Rewarding;
  // "2 booster random" matches the third rule and leaves "2". Without a match, `Type` keeps its
  // value and the whole text is parsed as the number.
  for (const Rule& r : kRules) {
    size_t at = Rewarding.find(r.suffix);
    if (at == std::string::npos) continue;
    Type = r.type;
    rest = Rewarding.substr(0, at) + Rewarding.substr(at + r.suffix.size());
    break;
  }
  if (auto n = ParseInt(rest)) {
    RewardQuantity = *n;
  } else {
    engine::Log::Error("Error parse reward of level " + std::to_string(Level) + ": \"" + Rewarding + "\"");
  }
}

}  // namespace Quillo

/*
 * Provides stateless helpers for text, colours, random picks, tweens and vectors. The parsers do
 * not report errors: unreadable input gives a fallback such as white, false or 0. The whole-number
 * tween runs through the float one, and the text form of the letter test decodes its character and
 * passes it to the code point form.
 */
#include "game/util/MyUtils.h"

#include <cctype>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <memory>
#include <optional>
#include <utility>

#include "engine/anim/Tween.h"
#include "engine/anim/Tweens.h"
#include "engine/core/Random.h"

namespace Quillo {
namespace {

// Pads to at least two digits but never cuts: 5 gives "05" and 120 gives "120".
std::string TwoDigits(int v) {
  char buf[16];
  std::snprintf(buf, sizeof buf, "%02d", v);
  return buf;
}

int HexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

std::optional<engine::Color> NamedColor(std::string_view name) {
  static const std::pair<const char*, uint32_t> kNames[] = {
      {"red", 0xFF0000},     {"cyan", 0x00FFFF},   {"blue", 0x0000FF},    {"darkblue", 0x0000A0},
      {"lightblue", 0xADD8E6}, {"purple", 0x800080}, {"yellow", 0xFFFF00}, {"lime", 0x00FF00},
      {"fuchsia", 0xFF00FF}, {"white", 0xFFFFFF},  {"silver", 0xC0C0C0},  {"grey", 0x808080},
      {"black", 0x000000},   {"orange", 0xFFA500}, {"brown", 0xA52A2A},   {"maroon", 0x800000},
      {"green", 0x008000},   {"olive", 0x808000},  {"navy", 0x000080},    {"teal", 0x008080},
      {"aqua", 0x00FFFF},    {"magenta", 0xFF00FF}};
  std::string lower(name);
  // The cast matters because tolower is undefined for negative char values.
  for (char& c : lower) c = char(std::tolower(static_cast<unsigned char>(c)));
  for (const auto& [n, rgb] : kNames)
    if (lower == n) return engine::Color::Hex(rgb);
  return std::nullopt;
}

// Decodes one UTF-8 character at the start of `s`; returns its length, 0 when malformed.
size_t DecodeUtf8(std::string_view s, char32_t& out) {
  if (s.empty()) return 0;
  const auto b0 = static_cast<unsigned char>(s[0]);
  // The leading bits of the first byte give the length; a continuation byte in first place matches
  // none of them and gives 0.
  size_t len = b0 < 0x80 ? 1 : (b0 >> 5) == 0x6 ? 2 : (b0 >> 4) == 0xE ? 3 : (b0 >> 3) == 0x1E ? 4 : 0;
  if (len == 0 || s.size() < len) return 0;
  // Keeps the payload bits of the first byte, and the loop adds six from each further one. For "Ä"
  // (C3 84) this is 0x03, then 0x03 << 6 | 0x04 = 0xC4.
  out = len == 1 ? b0 : len == 2 ? (b0 & 0x1F) : len == 3 ? (b0 & 0x0F) : (b0 & 0x07);
  for (size_t i = 1; i < len; ++i) {
    const auto b = static_cast<unsigned char>(s[i]);
    if ((b >> 6) != 0x2) return 0;
    out = (out << 6) | (b & 0x3F);
  }
  return len;
}

}  // namespace

std::string MyUtils::ConvertSecoundToTimeSpecial(int seconds) {
  if (seconds <= 0) return "00:00:00";
  // 3725 seconds give h = 1, m = 62 % 60 = 2 and s = 5, so "01:02:05". Hours are not wrapped into
  // days.
  const int h = seconds / 3600, m = seconds / 60 % 60, s = seconds % 60;
  if (seconds < 60) return TwoDigits(s) + "s";
  if (seconds < 3600) return TwoDigits(m) + ":" + TwoDigits(s);
  return TwoDigits(h) + ":" + TwoDigits(m) + ":" + TwoDigits(s);
}

engine::Color MyUtils::HexToColor(std::string_view hexColor) {
  if (hexColor.empty()) return engine::Color::White();
  // Text without a leading '#' is only tried as a colour name, so bare hex digits give white.
  if (hexColor[0] != '#') return NamedColor(hexColor).value_or(engine::Color::White());
  const std::string_view digits = hexColor.substr(1);
  if (digits.size() != 6 && digits.size() != 8) return engine::Color::White();
  uint32_t v = 0;
  for (char c : digits) {
    const int d = HexDigit(c);
    if (d < 0) return engine::Color::White();
    // Each digit shifts the value by four bits, so the eight digits allowed at most just fill the
    // 32 bits.
    v = v << 4 | uint32_t(d);
  }
  return engine::Color::Hex(v, digits.size() == 8);
}

std::string MyUtils::RandomID(int size) {
  static constexpr std::string_view kChars = "ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
  std::string id;
  // The upper bound has to be exclusive, as it is the length of kChars.
  for (int i = 0; i < size; ++i) id += kChars[engine::Random::Range(0, int(kChars.size()))];
  return id;
}

std::vector<int> MyUtils::GetListIndexNotSameType(int lengthList, int minNumber, int maxNumber) {
  std::vector<int> left;
  for (int n = minNumber; n < maxNumber; ++n) left.push_back(n);
  std::vector<int> out;
  for (int i = 0; i < lengthList && !left.empty(); ++i) {
    const int pos = engine::Random::Range(0, int(left.size()));
    out.push_back(left[pos]);
    // Removing each drawn number keeps the results distinct. Asking for 5 of [0, 3) empties the
    // list after 3 draws and returns those.
    left.erase(left.begin() + pos);
  }
  return out;
}

engine::TweenHandle MyUtils::TweenValue(float from, float to, std::function<void(float)> onUpdate,
                                        std::function<void()> onComplete, float time) {
  // Both callbacks below share this value, and they outlive this call, so it cannot be a local
  // variable.
  auto value = std::make_shared<float>(from);
  engine::Tween& tween = engine::Tweens::To(
      [value] { return *value; },
      [value, onUpdate = std::move(onUpdate)](float v) {
        *value = v;
        if (onUpdate) onUpdate(v);
      },
      to, time);
  if (onComplete) tween.OnComplete(std::move(onComplete));
  return tween.Handle();
}

engine::TweenHandle MyUtils::TweenValue(int from, int to, std::function<void(int)> onUpdate,
                                        std::function<void()> onComplete, float time) {
  std::function<void(float)> update;
  // An empty onUpdate is not wrapped, since the wrapper would look filled and then throw when it
  // called the empty function. Rounding can pass the same number several times in a row.
  if (onUpdate) update = [onUpdate = std::move(onUpdate)](float v) { onUpdate(int(std::lround(v))); };
  return TweenValue(float(from), float(to), std::move(update), std::move(onComplete), time);
}

bool MyUtils::IsAlphabetChar(char32_t c) {
  if ((c >= U'a' && c <= U'z') || (c >= U'A' && c <= U'Z')) return true;
  switch (c) {
    case U'Ä': case U'Ö': case U'Ü': case U'ä': case U'ö': case U'ü': return true;
    default: return false;
  }
}

bool MyUtils::IsAlphabetChar(std::string_view c) {
  char32_t cp = 0;
  const size_t len = DecodeUtf8(c, cp);
  // Comparing the length with the whole text rejects a letter followed by anything else, such as
  // "ab".
  return len != 0 && len == c.size() && IsAlphabetChar(cp);
}

std::string MyUtils::GetNameImageWithoutExtension(std::string nameFile) {
  for (const std::string_view ext : {std::string_view(".png"), std::string_view(".jpg")})
    for (size_t at = nameFile.find(ext); at != std::string::npos; at = nameFile.find(ext, at))
      nameFile.erase(at, ext.size());
  return nameFile;
}

Vector3 MyUtils::ConverStringToVector3(std::string_view vector) {
  float parts[3] = {0, 0, 0};
  for (int i = 0; i < 3; ++i) {
    const size_t comma = vector.find(',');
    std::string_view part = vector.substr(0, comma);
    while (!part.empty() && std::isspace(static_cast<unsigned char>(part.front()))) part.remove_prefix(1);
    // from_chars does not skip leading spaces, hence the trimming above, and it leaves the 0 in
    // place when it fails: "1, 2.5,x" gives {1, 2.5, 0}.
    std::from_chars(part.data(), part.data() + part.size(), parts[i]);
    if (comma == std::string_view::npos) break;
    vector.remove_prefix(comma + 1);
  }
  return {parts[0], parts[1], parts[2]};
}

float MyUtils::Distance(const Vector3& a, const Vector3& b) {
  const float dx = a.x - b.x, dy = a.y - b.y, dz = a.z - b.z;
  return std::sqrt(dx * dx + dy * dy + dz * dz);
}

}  // namespace Quillo

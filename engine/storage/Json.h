#pragma once
// JSON for records: ENGINE_JSON_RECORD(Type, field, ...) after a record's definition (in the
// record's namespace) makes it readable and writable with the field names as keys, in the order
// listed. Include this only from .cpp files; headers forward-declare what they need.
//
//   struct Score { int CountWin = 0; bool IsLose = false; std::vector<int> ListTrophy; };
//   ENGINE_JSON_RECORD(Score, CountWin, IsLose, ListTrophy)
//   engine::ToJsonText(score)  -> {"CountWin":0,"IsLose":false,"ListTrophy":[]}
//
// Fields may be bool, integers (int, int64_t, ...), enums (as their number), float, double,
// std::string, engine::Json, std::vector of any of these, and other such records. Reading keeps a
// field whose key is missing (or null), ignores unknown keys, and fails as a whole when the text
// is not JSON or a value has the wrong type (an int field also takes 3.0, never 3.5 or "3").
#include <charconv>
#include <cmath>
#include <limits>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include <nlohmann/json.hpp>

namespace engine {

/// A free-form JSON document whose objects keep their keys in insertion order.
using Json = nlohmann::ordered_json;

/// Deepest nesting of arrays and objects a document may have.
inline constexpr int kMaxJsonDepth = 64;
/// Most keys one object may have.
inline constexpr int kMaxJsonObjectKeys = 10000;

/// Parses `text`; nullopt (with the reason in `error`, if given) when it is not JSON, or nests
/// deeper than kMaxJsonDepth, or has an object of more than kMaxJsonObjectKeys keys (such a
/// document is treated as damaged: readers of it must not recurse or loop without bound).
std::optional<Json> ParseJson(std::string_view text, std::string* error = nullptr);
/// Compact text of `value` (no spaces); invalid UTF-8 in strings is replaced, never thrown on.
std::string JsonText(const Json& value);

namespace json_detail {

template <class T>
struct IsVector : std::false_type {};
template <class T, class A>
struct IsVector<std::vector<T, A>> : std::true_type {};

template <class T>
concept Record = requires(const Json& in, Json& out, T& value, const T& constValue) {
  { EngineJsonRead(in, value) } -> std::same_as<bool>;
  EngineJsonWrite(out, constValue);
};

template <class>
inline constexpr bool kUnsupported = false;

// A float as the double of its shortest decimal text, so 0.1f is written "0.1", not
// 0.10000000149011612, and still reads back as the same float.
inline double ShortestDouble(float f) {
  if (!std::isfinite(f)) return double(f);
  char buf[32];
  const auto end = std::to_chars(buf, buf + sizeof buf, f).ptr;
  double d = 0;
  std::from_chars(buf, end, d);
  return d;
}

template <class T>
void Write(Json& out, const T& value) {
  if constexpr (std::is_same_v<T, bool> || std::is_same_v<T, std::string> ||
                std::is_same_v<T, Json> || std::is_same_v<T, double>) {
    out = value;
  } else if constexpr (std::is_enum_v<T>) {
    out = static_cast<std::underlying_type_t<T>>(value);
  } else if constexpr (std::is_integral_v<T>) {
    out = value;
  } else if constexpr (std::is_same_v<T, float>) {
    out = ShortestDouble(value);
  } else if constexpr (IsVector<T>::value) {
    out = Json::array();
    for (const typename T::value_type& item : value) {
      Json element;
      Write(element, item);
      out.push_back(std::move(element));
    }
  } else if constexpr (Record<T>) {
    EngineJsonWrite(out, value);
  } else {
    static_assert(kUnsupported<T>, "no JSON mapping for this field type");
  }
}

template <class T>
bool ReadInteger(const Json& in, T& value) {
  using Limits = std::numeric_limits<T>;
  if (in.is_number_unsigned()) {
    const auto v = in.get<uint64_t>();
    if (v > static_cast<uint64_t>(Limits::max())) return false;
    value = static_cast<T>(v);
    return true;
  }
  if (in.is_number_integer()) {
    const auto v = in.get<int64_t>();
    if constexpr (std::is_unsigned_v<T>) {
      if (v < 0 || static_cast<uint64_t>(v) > static_cast<uint64_t>(Limits::max())) return false;
    } else {
      if (v < static_cast<int64_t>(Limits::min()) || v > static_cast<int64_t>(Limits::max()))
        return false;
    }
    value = static_cast<T>(v);
    return true;
  }
  if (in.is_number_float()) {
    const double v = in.get<double>();
    // 2^digits is one past the largest value and exact as a double, unlike max() itself.
    if (v != std::floor(v) || v < double(Limits::min()) || v >= std::ldexp(1.0, Limits::digits))
      return false;
    value = static_cast<T>(v);
    return true;
  }
  return false;
}

template <class T>
bool Read(const Json& in, T& value) {
  if constexpr (std::is_same_v<T, bool>) {
    if (!in.is_boolean()) return false;
    value = in.get<bool>();
    return true;
  } else if constexpr (std::is_same_v<T, std::string>) {
    if (!in.is_string()) return false;
    value = in.get<std::string>();
    return true;
  } else if constexpr (std::is_same_v<T, Json>) {
    value = in;
    return true;
  } else if constexpr (std::is_enum_v<T>) {
    std::underlying_type_t<T> raw{};
    if (!ReadInteger(in, raw)) return false;
    value = static_cast<T>(raw);
    return true;
  } else if constexpr (std::is_integral_v<T>) {
    return ReadInteger(in, value);
  } else if constexpr (std::is_floating_point_v<T>) {
    if (!in.is_number()) return false;
    value = static_cast<T>(in.get<double>());
    return true;
  } else if constexpr (IsVector<T>::value) {
    if (!in.is_array()) return false;
    T items;
    items.reserve(in.size());
    for (const Json& element : in) {
      typename T::value_type item{};
      if (!Read(element, item)) return false;
      items.push_back(std::move(item));
    }
    value = std::move(items);
    return true;
  } else if constexpr (Record<T>) {
    return EngineJsonRead(in, value);
  } else {
    static_assert(kUnsupported<T>, "no JSON mapping for this field type");
    return false;
  }
}

// One field of a record: a missing or null key keeps the field as it is.
template <class T>
bool ReadField(const Json& object, const char* key, T& field) {
  const auto it = object.find(key);
  if (it == object.end() || it->is_null()) return true;
  return Read(*it, field);
}

}  // namespace json_detail

/// The JSON value of `value`.
template <class T>
Json ToJson(const T& value) {
  Json out;
  json_detail::Write(out, value);
  return out;
}

/// Reads `json` into `value`; false, with `value` unchanged, when a value has the wrong type.
template <class T>
bool FromJson(const Json& json, T& value) {
  T copy = value;
  if (!json_detail::Read(json, copy)) return false;
  value = std::move(copy);
  return true;
}

/// The compact JSON text of `value`, e.g. {"CountAllWin":0,"IsLose":false}.
template <class T>
std::string ToJsonText(const T& value) {
  return JsonText(ToJson(value));
}

/// Reads JSON text into `value`; false, with `value` unchanged, when the text does not parse or
/// a value has the wrong type (the reason goes to `error`, if given).
template <class T>
bool FromJsonText(std::string_view text, T& value, std::string* error = nullptr) {
  std::optional<Json> json = ParseJson(text, error);
  if (!json) return false;
  if (FromJson(*json, value)) return true;
  if (error) *error = "a value has the wrong type";
  return false;
}

}  // namespace engine

// Applies `macro` to each following argument (up to 256 of them).
#define ENGINE_JSON_PARENS ()
#define ENGINE_JSON_EXPAND(...) \
  ENGINE_JSON_EXPAND3(ENGINE_JSON_EXPAND3(ENGINE_JSON_EXPAND3(ENGINE_JSON_EXPAND3(__VA_ARGS__))))
#define ENGINE_JSON_EXPAND3(...) \
  ENGINE_JSON_EXPAND2(ENGINE_JSON_EXPAND2(ENGINE_JSON_EXPAND2(ENGINE_JSON_EXPAND2(__VA_ARGS__))))
#define ENGINE_JSON_EXPAND2(...) \
  ENGINE_JSON_EXPAND1(ENGINE_JSON_EXPAND1(ENGINE_JSON_EXPAND1(ENGINE_JSON_EXPAND1(__VA_ARGS__))))
#define ENGINE_JSON_EXPAND1(...) __VA_ARGS__
#define ENGINE_JSON_FOR_EACH(macro, ...) \
  __VA_OPT__(ENGINE_JSON_EXPAND(ENGINE_JSON_FOR_EACH_STEP(macro, __VA_ARGS__)))
#define ENGINE_JSON_FOR_EACH_STEP(macro, first, ...) \
  macro(first) __VA_OPT__(ENGINE_JSON_FOR_EACH_AGAIN ENGINE_JSON_PARENS(macro, __VA_ARGS__))
#define ENGINE_JSON_FOR_EACH_AGAIN() ENGINE_JSON_FOR_EACH_STEP

#define ENGINE_JSON_WRITE_FIELD(field) \
  ::engine::json_detail::Write(engineJsonOut[#field], engineJsonValue.field);
#define ENGINE_JSON_READ_FIELD(field) \
  if (!::engine::json_detail::ReadField(engineJsonIn, #field, engineJsonValue.field)) return false;

/// Makes a record (a type with public fields) readable and writable as JSON with its field names as
/// keys, in the order given; also lets `engine::Json j = record;` and `j.get<Type>()` work.
#define ENGINE_JSON_RECORD(Type, ...)                                                             \
  [[maybe_unused]] inline void EngineJsonWrite(::engine::Json& engineJsonOut,                     \
                                               const Type& engineJsonValue) {                     \
    engineJsonOut = ::engine::Json::object();                                                     \
    ENGINE_JSON_FOR_EACH(ENGINE_JSON_WRITE_FIELD, __VA_ARGS__)                                    \
  }                                                                                               \
  [[maybe_unused]] inline bool EngineJsonRead(const ::engine::Json& engineJsonIn,                 \
                                              Type& engineJsonValue) {                            \
    if (!engineJsonIn.is_object()) return false;                                                  \
    ENGINE_JSON_FOR_EACH(ENGINE_JSON_READ_FIELD, __VA_ARGS__)                                     \
    return true;                                                                                  \
  }                                                                                               \
  [[maybe_unused]] inline void to_json(::engine::Json& j, const Type& v) { EngineJsonWrite(j, v); } \
  [[maybe_unused]] inline void from_json(const ::engine::Json& j, Type& v) {                      \
    if (!::engine::FromJson(j, v))                                                                \
      throw ::engine::Json::type_error::create(302, "JSON does not fit record " #Type, &j);       \
  }

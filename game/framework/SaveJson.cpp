/*
 * Converts a Value tree to compact JSON text and back. Write appends to a single string while
 * WriteValue recurses through lists and maps, with a detour through WriteRaw for the one key that
 * holds ready-made JSON. Parse lets the engine's parser check the text and then rebuilds the tree
 * with FromJson. Kinds with no JSON form are written as null, so the output still parses.
 */
#include "game/framework/SaveJson.h"

#include <charconv>
#include <cmath>
#include <cstdio>

#include "engine/core/Log.h"
#include "engine/storage/Json.h"

namespace Vesk::SaveJson {
namespace {

void WriteString(std::string& out, const std::string& s) {
  out += '"';
  // Unsigned, because bytes of 0x80 and above would be negative in a signed char and pass the
  // control character test below. As it is, UTF-8 text is copied through unchanged.
  for (unsigned char c : s) {
    switch (c) {
      case '"': out += "\\\""; break;
      case '\\': out += "\\\\"; break;
      case '\n': out += "\\n"; break;
      case '\r': out += "\\r"; break;
      case '\t': out += "\\t"; break;
      case '\b': out += "\\b"; break;
      case '\f': out += "\\f"; break;
      default:
        if (c < 0x20) {
          char buf[8];
          std::snprintf(buf, sizeof buf, "\\u%04x", c);
          out += buf;
        } else {
          out += char(c);
        }
    }
  }
  out += '"';
}

void WriteNumber(std::string& out, double d) {
  if (!std::isfinite(d)) {  // JSON has no NaN or infinity; null keeps the file readable
    out += "null";
    return;
  }
  char buf[32];
  // Gives the shortest digits that read back as the same double, whatever the locale: 0.1 becomes
  // "0.1". A whole number such as 3.0 becomes "3", which FromJson turns into an Int. No terminator
  // is written, so the text is appended by its end pointer.
  auto end = std::to_chars(buf, buf + sizeof buf, d).ptr;
  out.append(buf, end);
}

void WriteValue(std::string& out, const Value& v);

void WriteRaw(std::string& out, const Value& v) {
  const std::string& text = v.AsString();
  // Parsed only as a check. The original text is what gets copied, so its spacing and number
  // format are kept.
  if (engine::ParseJson(text)) {
    out += text;
    return;
  }
  // Writing broken text unquoted would make the whole file unreadable.
  engine::Log::Error("[SaveManager] " + std::string(kRawJsonKey) +
                     " does not hold JSON text; written as a string");
  WriteString(out, text);
}

void WriteValue(std::string& out, const Value& v) {
  switch (v.GetKind()) {
    case Value::Kind::None: out += "null"; break;
    case Value::Kind::Bool: out += v.AsBool() ? "true" : "false"; break;
    case Value::Kind::Int: out += std::to_string(v.AsInt64()); break;
    case Value::Kind::Float: WriteNumber(out, v.AsDouble()); break;
    case Value::Kind::String: WriteString(out, v.AsString()); break;
    case Value::Kind::List: {
      out += '[';
      bool first = true;
      for (const Value& item : v.AsList()) {
        if (!first) out += ',';
        first = false;
        WriteValue(out, item);
      }
      out += ']';
      break;
    }
    case Value::Kind::Map: {
      out += '{';
      bool first = true;
      for (const auto& [key, item] : v.AsMap()) {
        if (!first) out += ',';
        first = false;
        WriteString(out, key);
        out += ':';
        // Applies only to a string found directly under this key in a map. Parse has no matching
        // case, so raw text [1,2] comes back as a List and not as a String.
        if (key == kRawJsonKey && item.IsString())
          WriteRaw(out, item);
        else
          WriteValue(out, item);
      }
      out += '}';
      break;
    }
    case Value::Kind::Object: out += "null"; break;  // C++ objects have no JSON form
  }
}

Value FromJson(const engine::Json& j) {
  switch (j.type()) {
    case engine::Json::value_t::boolean: return Value(j.get<bool>());
    case engine::Json::value_t::number_integer: return Value(j.get<int64_t>());
    case engine::Json::value_t::number_unsigned: {
      const uint64_t u = j.get<uint64_t>();
      // Int holds at most 9223372036854775807. One more than that would turn negative if cast, so
      // it becomes a Float, which may lose its lowest digits.
      return u > uint64_t(INT64_MAX) ? Value(double(u)) : Value(int64_t(u));
    }
    case engine::Json::value_t::number_float: return Value(j.get<double>());
    case engine::Json::value_t::string: return Value(j.get<std::string>());
    case engine::Json::value_t::array: {
      ValueList list;
      list.reserve(j.size());
      for (const auto& item : j) list.push_back(FromJson(item));
      return Value(std::move(list));
    }
    case engine::Json::value_t::object: {
      Value map = Value::Map();
      for (auto it = j.begin(); it != j.end(); ++it) map.Set(it.key(), FromJson(it.value()));
      return map;
    }
    // JSON null ends up here and becomes an empty Value.
    default: return Value();
  }
}

}  // namespace

std::string Write(const Value& value) {
  std::string out;
  WriteValue(out, value);
  return out;
}

// The text "null" parses successfully to an empty Value, so a caller that needs an object must
// check the kind as well as the optional.
std::optional<Value> Parse(std::string_view text, std::string* error) {
  std::optional<engine::Json> json = engine::ParseJson(text, error);
  if (!json) return std::nullopt;
  return FromJson(*json);
}

}  // namespace Vesk::SaveJson

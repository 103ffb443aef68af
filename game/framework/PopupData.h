#pragma once
// The values popups receive and return, and the closed callback. A Value is none, a bool, an
// integer, a number, a string, a list, a map that keeps its keys in insertion order, or any other
// C++ object (an ActiveLevel, an enum) carried as is. Saveables build their save entries from the
// same type.
#include <any>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <variant>
#include <vector>

namespace Vesk {

class Value;
/// An array of values (popup input and output data, JSON arrays).
using ValueList = std::vector<Value>;
/// Key/value pairs in insertion order (JSON objects, save entries).
using ValueMap = std::vector<std::pair<std::string, Value>>;

class Value {
 public:
  enum class Kind { None, Bool, Int, Float, String, List, Map, Object };

  Value() = default;
  Value(std::nullptr_t) {}
  Value(bool b) : v_(b) {}
  template <class I>
    requires(std::is_integral_v<I> && !std::is_same_v<I, bool>)
  Value(I i) : v_(int64_t(i)) {}
  Value(float f) : v_(double(f)) {}
  Value(double d) : v_(d) {}
  Value(const char* s) : v_(std::string(s)) {}
  Value(std::string s) : v_(std::move(s)) {}
  Value(std::string_view s) : v_(std::string(s)) {}
  Value(ValueList list) : v_(std::move(list)) {}
  Value(ValueMap map) : v_(std::move(map)) {}

  /// A value carrying any copyable object; read it back with As<T>().
  template <class T>
  static Value Of(T object) {
    Value v;
    v.v_ = std::any(std::move(object));
    return v;
  }
  /// An empty map, to fill with Set.
  static Value Map() { return Value(ValueMap{}); }
  /// An empty list, to fill with Add.
  static Value List() { return Value(ValueList{}); }

  Kind GetKind() const { return Kind(v_.index()); }
  bool IsNone() const { return GetKind() == Kind::None; }
  bool IsBool() const { return GetKind() == Kind::Bool; }
  bool IsInt() const { return GetKind() == Kind::Int; }
  bool IsFloat() const { return GetKind() == Kind::Float; }
  /// True for integers and numbers alike.
  bool IsNumber() const { return IsInt() || IsFloat(); }
  bool IsString() const { return GetKind() == Kind::String; }
  bool IsList() const { return GetKind() == Kind::List; }
  bool IsMap() const { return GetKind() == Kind::Map; }
  bool IsObject() const { return GetKind() == Kind::Object; }

  /// The bool, or `def` for any other kind.
  bool AsBool(bool def = false) const;
  /// The integer (a number is truncated), or `def` for any other kind.
  int64_t AsInt64(int64_t def = 0) const;
  int AsInt(int def = 0) const { return int(AsInt64(def)); }
  /// The number (an integer converted), or `def` for any other kind.
  double AsDouble(double def = 0) const;
  float AsFloat(float def = 0) const { return float(AsDouble(def)); }
  /// The string, or `def` for any other kind.
  const std::string& AsString() const;
  std::string AsString(const std::string& def) const { return IsString() ? AsString() : def; }
  /// The list (an empty one for any other kind).
  const ValueList& AsList() const;
  /// The map (an empty one for any other kind).
  const ValueMap& AsMap() const;
  /// The carried object when it is a T, else null.
  template <class T>
  const T* As() const {
    const std::any* a = std::get_if<std::any>(&v_);
    return a ? std::any_cast<T>(a) : nullptr;
  }

  /// Number of list items or map entries (0 otherwise).
  size_t Size() const;
  /// The list item at `i`, or none when out of range or not a list.
  const Value& operator[](size_t i) const;
  const Value& operator[](int i) const { return i < 0 ? None() : (*this)[size_t(i)]; }
  /// The map entry under `key` (first match), or none.
  const Value& operator[](std::string_view key) const;
  const Value& operator[](const char* key) const { return (*this)[std::string_view(key)]; }
  /// Whether this is a map with `key`.
  bool Has(std::string_view key) const;
  /// Sets `key` (replacing its value in place, else appending); turns a non-map into a map.
  Value& Set(std::string key, Value value);
  /// Appends to the list; turns a non-list into a list.
  Value& Add(Value value);

  /// Deep equality; carried objects are equal only when they are the same kind of nothing.
  bool operator==(const Value& o) const;

  /// A shared none, for lookups that miss.
  static const Value& None();

 private:
  std::variant<std::monostate, bool, int64_t, double, std::string, ValueList, ValueMap, std::any>
      v_;
};

/// The closed callback of a popup: whether it was cancelled and its result values.
using PopupClosed = std::function<void(bool cancelled, const ValueList& outData)>;

}  // namespace Vesk

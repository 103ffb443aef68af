/*
 * Reads, changes and compares values whose kind is known only at run time. GetKind casts the
 * variant's index to Kind, so the enum and the variant's alternatives must keep the same order.
 * Reads of the wrong kind yield a default or a shared empty object instead of throwing, which lets
 * lookups be chained, whereas Set and Add convert the value to the container they need.
 */
#include "game/framework/PopupData.h"

namespace Vesk {

bool Value::AsBool(bool def) const {
  const bool* b = std::get_if<bool>(&v_);
  return b ? *b : def;
}

int64_t Value::AsInt64(int64_t def) const {
  if (const int64_t* i = std::get_if<int64_t>(&v_)) return *i;
  // A double beyond int64_t (or NaN) has no integer value; converting it would be undefined.
  if (const double* d = std::get_if<double>(&v_)) return *d > -9.2e18 && *d < 9.2e18 ? int64_t(*d) : def;
  return def;
}

double Value::AsDouble(double def) const {
  if (const double* d = std::get_if<double>(&v_)) return *d;
  // Integers beyond 2^53 in magnitude may be rounded, since a double cannot hold them all exactly.
  if (const int64_t* i = std::get_if<int64_t>(&v_)) return double(*i);
  return def;
}

const std::string& Value::AsString() const {
  // Static, so the returned reference stays valid after the call even when there is no string to
  // refer to.
  static const std::string empty;
  const std::string* s = std::get_if<std::string>(&v_);
  return s ? *s : empty;
}

const ValueList& Value::AsList() const {
  static const ValueList empty;
  const ValueList* l = std::get_if<ValueList>(&v_);
  return l ? *l : empty;
}

const ValueMap& Value::AsMap() const {
  static const ValueMap empty;
  const ValueMap* m = std::get_if<ValueMap>(&v_);
  return m ? *m : empty;
}

size_t Value::Size() const {
  if (IsList()) return AsList().size();
  if (IsMap()) return AsMap().size();
  return 0;
}

const Value& Value::operator[](size_t i) const {
  const ValueList& l = AsList();
  return i < l.size() ? l[i] : None();
}

const Value& Value::operator[](std::string_view key) const {
  // Maps are plain vectors, so a lookup is a linear scan and its cost grows with the number of
  // entries.
  for (const auto& [k, v] : AsMap())
    if (k == key) return v;
  return None();
}

bool Value::Has(std::string_view key) const {
  for (const auto& entry : AsMap())
    if (entry.first == key) return true;
  return false;
}

Value& Value::Set(std::string key, Value value) {
  // Whatever a non-map value held before is discarded here.
  if (!IsMap()) v_ = ValueMap{};
  ValueMap& m = std::get<ValueMap>(v_);
  for (auto& entry : m)
    if (entry.first == key) {
      // The entry keeps its place: setting a to 3 in {a: 1, b: 2} gives {a: 3, b: 2}.
      entry.second = std::move(value);
      return *this;
    }
  m.emplace_back(std::move(key), std::move(value));
  return *this;
}

Value& Value::Add(Value value) {
  if (!IsList()) v_ = ValueList{};
  std::get<ValueList>(v_).push_back(std::move(value));
  return *this;
}

bool Value::operator==(const Value& o) const {
  // Kinds must match first, so the integer 1 and the number 1.0 are not equal.
  if (v_.index() != o.v_.index()) return false;
  switch (GetKind()) {
    case Kind::None: return true;
    case Kind::Bool: return AsBool() == o.AsBool();
    case Kind::Int: return AsInt64() == o.AsInt64();
    case Kind::Float: return AsDouble() == o.AsDouble();
    case Kind::String: return AsString() == o.AsString();
    case Kind::List: return AsList() == o.AsList();
    // Compares entry by entry in order; two maps with the same pairs in a different order are
    // unequal.
    case Kind::Map: return AsMap() == o.AsMap();
    case Kind::Object: {
      const std::any& a = std::get<std::any>(v_);
      const std::any& b = std::get<std::any>(o.v_);
      // std::any offers no comparison of its contents, so two carried objects are unequal even
      // when one is a copy of the other.
      return !a.has_value() && !b.has_value();
    }
  }
  return false;
}

const Value& Value::None() {
  static const Value none;
  return none;
}

}  // namespace Vesk

#pragma once
// The save file's JSON text: a compact writer whose output stays byte-for-byte stable, and a
// reader back into Values.
#include <optional>
#include <string>
#include <string_view>

#include "game/framework/PopupData.h"

namespace Vesk::SaveJson {

/// The key whose string value already holds JSON text and is written without quotes.
inline constexpr std::string_view kRawJsonKey = "ListIndexSpriteFurniture";

/// Compact JSON of `value`: objects as {"key":value,...} in insertion order, lists as [a,b],
/// strings quoted and escaped, booleans as true/false, integers as digits, numbers in their
/// shortest form. A string under kRawJsonKey is written as it stands when it is valid JSON.
std::string Write(const Value& value);

/// The value of JSON `text` (integers as Int, other numbers as Float, objects as Map); nullopt
/// with the reason in `error` when the text is not JSON.
std::optional<Value> Parse(std::string_view text, std::string* error = nullptr);

}  // namespace Vesk::SaveJson

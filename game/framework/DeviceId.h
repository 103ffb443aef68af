#pragma once
// A stable identifier of this installation: made once from random bits and kept in the
// preference store, so it stays the same across runs.
#include <string>

namespace Vesk::DeviceId {

/// The preference key holding the identifier.
inline constexpr const char* kPrefKey = "Key_Device_Unique_Id";

/// The identifier (32 lowercase hex digits), created and stored on first use.
std::string Get();

}  // namespace Vesk::DeviceId

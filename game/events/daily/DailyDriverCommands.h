#pragma once
// The daily game's driver interface: the "daily" field of "state" and {"cmd":"start_daily"}.
#include <string>

namespace Quillo {

/// The "daily" state field as JSON object text.
std::string DailyStateJson();
/// Registers the state field and "start_daily".
void RegisterDailyDriverCommands();

}  // namespace Quillo

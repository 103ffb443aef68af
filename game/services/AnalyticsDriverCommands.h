#pragma once
// The driver's "analytics" command: what the analytics back-end recorded in this run.
namespace Quillo {

/// Registers {"cmd":"analytics","last":N}: "ready", "events" (the last N entries, oldest first:
/// name, parameters, time, kind) and "collector" (null without one, else lines_sent, retries,
/// pending, last_error).
void RegisterAnalyticsDriverCommands();

}  // namespace Quillo

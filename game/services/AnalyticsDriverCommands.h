#pragma once
// The driver's "analytics" command: what the analytics back-end recorded in this run.
namespace Quillo {

/// Registers {"cmd":"analytics","last":N}: "ready", "events" (the last N entries, oldest first:
/// name, parameters, time, kind) and "collector" (null without one, else lines_sent, retries,
/// pending, last_error). With "flush":true it first sends every unsent line to the collector and
/// waits for the outcome (an error without a collector or when it takes longer than 15 s).
void RegisterAnalyticsDriverCommands();

}  // namespace Quillo

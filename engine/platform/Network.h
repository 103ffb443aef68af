#pragma once
// Connectivity as the platform reports it. There is no real probe on the desktop: the status is
// a switch that tests and the driver's "online" command turn.
namespace engine::Network {

/// Whether the device has a connection (true unless switched off).
bool IsOnline();
/// Switches the reported connectivity; safe from any thread.
void SetOnline(bool online);

}  // namespace engine::Network

#pragma once
// Opens web links in the desktop's browser. Only https: addresses are opened; anything else is
// refused with a log line. The system backend runs `xdg-open` with the address as its single
// argument (no shell, its output discarded); without an opener it logs once and opens nothing.
// Headless runs and tests use a recording backend, so no browser starts under a script.
#include <functional>
#include <string>
#include <vector>

namespace engine::UrlOpener {

/// Receives a checked https: address; returns whether it was handed on.
using Backend = std::function<bool(const std::string& url)>;

/// Whether `url` may be opened: an https: address without spaces or control characters.
bool IsOpenable(const std::string& url);
/// Opens `url` through the current backend; false when refused or when no opener exists.
bool Open(const std::string& url);

/// Replaces the backend; null restores the default (recording when headless, else the system).
void SetBackend(Backend backend);
/// Switches to the recording backend and forgets what it recorded.
void UseRecording();
/// The addresses the recording backend received, oldest first.
const std::vector<std::string>& Recorded();

}  // namespace engine::UrlOpener

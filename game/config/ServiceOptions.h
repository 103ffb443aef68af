#pragma once
// The game's own command-line settings for its online services.
#include <string>
#include <vector>

namespace Quillo {

/// Takes "--remote-config URL" (http(s)://, file:// or a local JSON file path) and
/// "--time-server URL" (the world-time server), "--services ok|fail" (a start of the service suite
/// that fails), "--analytics-url URL" (an http(s):// analytics collector), "--ads
/// fill|nofill|error|slow" (how the ad network answers) and "--ads-value MICROS" (the paid value of
/// each ad impression) out of `args` and applies them; other arguments stay. False (with `error`
/// set) when an option lacks its value or the value is not one the option takes.
bool ApplyServiceOptions(std::vector<std::string>& args, std::string* error = nullptr);

}  // namespace Quillo

#pragma once
// The scripted driver: one JSON command per input line, exactly one JSON answer line each,
// {"ok":true,...} or {"ok":false,"error":"..."}. Commands are registered by name, so a feature
// adds its own in a few lines:
//   Driver::Register("state", [](const Json& cmd) { return Json{{"coins", 500}}; });
#include <functional>
#include <iosfwd>
#include <stdexcept>
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

namespace engine {

/// Thrown by a command handler to answer {"ok":false,"error":what}.
struct DriverError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

namespace Driver {
using Json = nlohmann::ordered_json;
/// Returns the answer's fields (an object, merged after "ok":true) or throws DriverError.
using Handler = std::function<Json(const Json& command)>;

void Register(const std::string& name, Handler handler);
bool IsRegistered(const std::string& name);
std::vector<std::string> Commands();
/// Handles one command line and returns the answer line (without newline).
std::string HandleLine(const std::string& line);
/// Reads commands from `in` until "quit" or the end of input, answering on `out`.
void RunStream(std::istream& in, std::ostream& out);
/// Asks RunStream to stop after the current command.
void RequestStop();
bool StopRequested();
}  // namespace Driver

}  // namespace engine

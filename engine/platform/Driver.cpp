/*
 * Turns lines of JSON into calls on handlers kept in a map by name, and turns the outcome into one
 * answer line. RunStream feeds each non-blank line to HandleLine, which finds the handler under
 * "cmd" and merges the fields it returns into the answer. The map and the stop flag have no lock,
 * so use them from one thread.
 */
#include "engine/platform/Driver.h"

#include <iostream>
#include <map>
#include <nlohmann/json.hpp>

namespace engine::Driver {
namespace {
struct State {
  std::map<std::string, Handler> handlers;
  bool stop = false;
};
State& S() {
  static State s;
  return s;
}
std::string Fail(const std::string& error) {
  // With the replace handler, invalid UTF-8 in an error text becomes a replacement character; the
  // default strict handler would throw from dump instead.
  return Json{{"ok", false}, {"error", error}}.dump(-1, ' ', false, Json::error_handler_t::replace);
}
}  // namespace

void Register(const std::string& name, Handler handler) { S().handlers[name] = std::move(handler); }

bool IsRegistered(const std::string& name) { return S().handlers.count(name) > 0; }

std::vector<std::string> Commands() {
  std::vector<std::string> out;
  for (auto& [k, v] : S().handlers) out.push_back(k);
  return out;
}

std::string HandleLine(const std::string& line) {
  Json cmd;
  try {
    cmd = Json::parse(line);
  } catch (const Json::exception& e) {
    // Say why (broken UTF-8, a missing brace), so a QA script can tell its own fault.
    return Fail(std::string("command is not a JSON object: ") + e.what());
  }
  if (!cmd.is_object()) return Fail("command is not a JSON object");
  auto it = cmd.find("cmd");
  if (it == cmd.end() || !it->is_string()) return Fail("missing \"cmd\"");
  std::string name = *it;
  auto h = S().handlers.find(name);
  if (h == S().handlers.end()) return Fail("unknown command: " + name);
  try {
    Json fields = h->second(cmd);
    Json answer = {{"ok", true}};
    // Fields are assigned by key, so a handler that returns its own "ok" overrides the true. A
    // result that is not an object adds nothing.
    if (fields.is_object())
      for (auto& [k, v] : fields.items()) answer[k] = v;
    return answer.dump(-1, ' ', false, Json::error_handler_t::replace);
  } catch (const DriverError& e) {
    return Fail(e.what());
  } catch (const Json::exception& e) {
    return Fail(std::string("bad command fields: ") + e.what());
  } catch (const std::exception& e) {
    return Fail(std::string("command failed: ") + e.what());
  }
}

void RunStream(std::istream& in, std::ostream& out) {
  std::string line;
  // The flag is tested before getline, so the command that requests the stop is still answered and
  // no further line is consumed.
  while (!S().stop && std::getline(in, line)) {
    if (line.find_first_not_of(" \t\r") == std::string::npos) continue;
    out << HandleLine(line) << '\n';
    out.flush();
  }
}

void RequestStop() { S().stop = true; }
bool StopRequested() { return S().stop; }

}  // namespace engine::Driver

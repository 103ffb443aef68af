#include "game/config/ServiceOptions.h"

#include "game/config/MyRemoteConfigManager.h"
#include "game/time/TimeControllerServer.h"

namespace Quillo {

bool ApplyServiceOptions(std::vector<std::string>& args, std::string* error) {
  std::vector<std::string> rest;
  for (size_t i = 0; i < args.size(); ++i) {
    const std::string& a = args[i];
    if (a != "--remote-config" && a != "--time-server") {
      rest.push_back(a);
      continue;
    }
    if (i + 1 >= args.size()) {
      if (error) *error = a + " needs a value";
      return false;
    }
    const std::string& value = args[++i];
    if (a == "--remote-config") MyRemoteConfigManager::SetEndpoint(value);
    else TimeControllerServer::SetServerAddress(value);
  }
  args = std::move(rest);
  return true;
}

}  // namespace Quillo

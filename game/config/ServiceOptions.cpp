#include "game/config/ServiceOptions.h"

#include <cstdlib>

#include "game/config/MyRemoteConfigManager.h"
#include "game/services/ads/AdNetwork.h"
#include "game/time/TimeControllerServer.h"

namespace Quillo {

bool ApplyServiceOptions(std::vector<std::string>& args, std::string* error) {
  std::vector<std::string> rest;
  for (size_t i = 0; i < args.size(); ++i) {
    const std::string& a = args[i];
    if (a != "--remote-config" && a != "--time-server" && a != "--ads" && a != "--ads-value") {
      rest.push_back(a);
      continue;
    }
    if (i + 1 >= args.size()) {
      if (error) *error = a + " needs a value";
      return false;
    }
    const std::string& value = args[++i];
    if (a == "--ads") {
      Ads::AdFill fill;
      if (!Ads::ParseFill(value, &fill)) {
        if (error) *error = "--ads takes fill, nofill, error or slow, not " + value;
        return false;
      }
      Ads::AdNetwork::SetFill(fill);
      continue;
    }
    if (a == "--ads-value") {
      char* end = nullptr;
      const long long micros = std::strtoll(value.c_str(), &end, 10);
      if (value.empty() || *end != '\0' || micros < 0) {
        if (error) *error = "--ads-value needs a whole number of micro-units, not " + value;
        return false;
      }
      Ads::AdNetwork::SetImpressionMicros(micros);
      continue;
    }
    if (a == "--remote-config") MyRemoteConfigManager::SetEndpoint(value);
    else TimeControllerServer::SetServerAddress(value);
  }
  args = std::move(rest);
  return true;
}

}  // namespace Quillo

/*
 * Splits a command line into service options, which are applied the moment they are read, and
 * everything else, which is handed back in its old order. ApplyServiceOptions walks the arguments
 * and passes each option with its value to the remote config, the time server, the ad network or
 * the service suite. The first bad option ends the walk: args then stays as it came, while options
 * read before it have already taken effect.
 */
#include "game/config/ServiceOptions.h"

#include <cstdlib>

#include "engine/platform/Http.h"
#include "game/config/MyRemoteConfigManager.h"
#include "game/services/ads/AdNetwork.h"
#include "game/services/backend/ServiceSuite.h"
#include "game/time/TimeControllerServer.h"

namespace Quillo {
namespace {
// "--services ok|fail" and "--analytics-url URL" set up the service suite.
bool ApplySuiteOption(const std::string& option, const std::string& value, std::string* error) {
  // Starting from the current settings lets --services and --analytics-url be given together
  // without one resetting the other.
  ServiceSettings settings = ServiceSuite::Settings();
  std::string base, path;
  if (option == "--services" && (value == "ok" || value == "fail")) {
    settings.fail = value == "fail";
  } else if (option == "--analytics-url" && engine::Http::SplitWebUrl(value, base, path)) {
    settings.collectorUrl = value;
  } else {
    if (error)
      *error = option == "--services" ? "--services wants ok or fail, not " + value
                                      : "--analytics-url wants an http:// or https:// address, not " + value;
    return false;
  }
  ServiceSuite::Configure(settings);
  return true;
}

// "--ads fill|nofill|error|slow" and "--ads-value MICROS" set up the ad network.
bool ApplyAdsOption(const std::string& option, const std::string& value, std::string* error) {
  if (option == "--ads") {
    Ads::AdFill fill;
    if (!Ads::ParseFill(value, &fill)) {
      if (error) *error = "--ads wants fill, nofill, error or slow, not " + value;
      return false;
    }
    Ads::AdNetwork::SetFill(fill);
    return true;
  }
  char* end = nullptr;
  const long long micros = std::strtoll(value.c_str(), &end, 10);
  // strtoll stops at the first character it can't use, so 12x leaves end on the x and is refused;
  // empty text would leave end on the terminator and pass as 0, hence its own check.
  if (value.empty() || *end != '\0' || micros < 0) {
    if (error) *error = "--ads-value wants a whole number of micro-units, not " + value;
    return false;
  }
  Ads::AdNetwork::SetImpressionMicros(micros);
  return true;
}
}  // namespace

bool ApplyServiceOptions(std::vector<std::string>& args, std::string* error) {
  std::vector<std::string> rest;
  for (size_t i = 0; i < args.size(); ++i) {
    const std::string& a = args[i];
    if (a != "--remote-config" && a != "--time-server" && a != "--services" && a != "--analytics-url" &&
        a != "--ads" && a != "--ads-value") {
      rest.push_back(a);
      continue;
    }
    if (i + 1 >= args.size()) {
      if (error) *error = a + " needs a value";
      return false;
    }
    // The next argument is taken as the value whatever it looks like: --ads --services fails on
    // the value --services.
    const std::string& value = args[++i];
    if (a == "--remote-config") MyRemoteConfigManager::SetEndpoint(value);
    else if (a == "--time-server") TimeControllerServer::SetServerAddress(value);
    else if (a == "--ads" || a == "--ads-value") {
      if (!ApplyAdsOption(a, value, error)) return false;
    } else if (!ApplySuiteOption(a, value, error)) return false;
  }
  args = std::move(rest);
  return true;
}

}  // namespace Quillo

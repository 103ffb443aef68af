/*
 * Stands between the game and the remote configuration service and keeps no values itself. A fetch
 * ends in a callback that activates new values if there are any and then posts the completion
 * signal, so listeners read the updated state. Typed reads all start from the text form and
 * convert it on each call.
 */
#include "game/config/MyRemoteConfigManager.h"

#include <algorithm>
#include <cctype>
#include <charconv>

#include "engine/core/Log.h"
#include "engine/platform/Dispatcher.h"
#include "game/config/RemoteConfigService.h"

namespace Quillo {
namespace {

// Skips leading white space and converts the longest numeric start, ignoring what follows: as an
// int, " 12abc" gives 12 and "3.7" gives 3. Text with no number, a leading plus sign or a value
// out of range gives 0.
template <class T>
T ParseNumber(const std::string& text) {
  T value{};
  const char* begin = text.data();
  const char* end = begin + text.size();
  while (begin < end && std::isspace(static_cast<unsigned char>(*begin))) ++begin;
  auto [ptr, ec] = std::from_chars(begin, end, value);
  return ec == std::errc() ? value : T{};
}

}  // namespace

void MyRemoteConfigManager::SetEndpoint(const std::string& urlOrPath) {
  RemoteConfigService::Current().SetEndpoint(urlOrPath);
}

MyRemoteConfigManager::Defaults MyRemoteConfigManager::GetDefaultConfig() {
  return {{"Plexaro_Config", R"({"isUseHintRandomWord":true,"isUseGroupLevelA":true})"}};
}

void MyRemoteConfigManager::RegisterDefaults(const Defaults& defaults) {
  RemoteConfigService::Current().SetDefaults(
      defaults, [] { engine::Log::Info("RemoteConfig configured and ready!"); });
  engine::Log::Info("Remote config ready!");
}

void MyRemoteConfigManager::Featch() { FetchDataAsync(); }

void MyRemoteConfigManager::FetchDataAsync() {
  engine::Log::Info("Fetching data...");
  auto& service = RemoteConfigService::Current();
  service.Fetch([](FetchTaskState state) {
    auto& service = RemoteConfigService::Current();
    switch (state) {
      case FetchTaskState::Canceled: engine::Log::Info("Fetch canceled."); break;
      case FetchTaskState::Faulted: engine::Log::Info("Fetch encountered an error."); break;
      case FetchTaskState::Completed: engine::Log::Info("Fetch completed successfully!"); break;
    }
    // The status decides what happens next; the task state above is only logged.
    const RemoteConfigInfo info = service.Info();
    switch (info.lastFetchStatus) {
      case LastFetchStatus::Success:
        // Must come before the signal is posted, or listeners would rebuild from the former
        // values.
        service.Activate();
        engine::Log::Info("Remote data loaded and ready (last fetch time " + info.fetchTime.ToIso() +
                          ").");
        break;
      case LastFetchStatus::Failure:
        if (info.lastFetchFailureReason == FetchFailureReason::Throttled)
          engine::Log::Info("Fetch throttled until " + info.throttledEndTime.ToIso());
        else
          engine::Log::Info("Fetch failed for unknown reason");
        break;
      case LastFetchStatus::Pending: engine::Log::Info("Latest Fetch call still pending."); break;
    }
    // The notification always follows, a frame's dispatch later, on the main thread.
    engine::Dispatcher::Post([] { OnFetchComplete.Emit(); });
  });
}

// A missing key and an empty value look the same to callers, and both become 0 or false in the
// typed reads.
std::string MyRemoteConfigManager::GetStringValue(const std::string& key) {
  return RemoteConfigService::Current().GetValue(key).value_or("");
}

int MyRemoteConfigManager::GetIntValue(const std::string& key) {
  return ParseNumber<int>(GetStringValue(key));
}

int64_t MyRemoteConfigManager::GetLongValue(const std::string& key) {
  return ParseNumber<int64_t>(GetStringValue(key));
}

float MyRemoteConfigManager::GetFloatValue(const std::string& key) {
  return ParseNumber<float>(GetStringValue(key));
}

double MyRemoteConfigManager::GetDoubleValue(const std::string& key) {
  return ParseNumber<double>(GetStringValue(key));
}

// Compares the whole text after lowering its case. Spaces are not trimmed, so "TRUE" is true but "
// true" is false.
bool MyRemoteConfigManager::GetBoolValue(const std::string& key) {
  std::string v = GetStringValue(key);
  std::transform(v.begin(), v.end(), v.begin(), [](unsigned char c) { return std::tolower(c); });
  return v == "true" || v == "1" || v == "yes" || v == "on";
}

}  // namespace Quillo

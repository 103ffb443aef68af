/*
 * Passes game events and user properties on to the suite's analytics service. The static senders
 * share one readiness check and drop the call when it fails, so a caller gets no sign that an
 * event was lost. The set-up override runs from the pre-init signal and prepares the same
 * back-end.
 */
#include "game/services/GameAnalytics.h"

#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "game/framework/DeviceId.h"
#include "game/services/ServicesCore.h"
#include "game/services/backend/AnalyticsService.h"
#include "game/services/backend/ServiceSuite.h"

namespace Quillo {
namespace {
AnalyticsService& Backend() { return ServiceSuite::Instance().Analytics(); }

const char* PlatformName() {
#if defined(__linux__)
  return "Linux desktop";
#elif defined(_WIN32)
  return "Windows desktop";
#elif defined(__APPLE__)
  return "macOS desktop";
#else
  return "desktop";
#endif
}
}  // namespace

void GameAnalytics::LogEvent(const std::string& name) {
  if (!ServicesCore::IsServicesInitialized()) return;
  engine::Log::Info("Log event " + name);
  Backend().LogEvent(name);
}

void GameAnalytics::LogEventWithParamLevel(const std::string& name, int level) {
  if (!ServicesCore::IsServicesInitialized()) return;
  // The level goes out as a number, whereas LogEventMultiParam sends its values as text.
  Backend().LogEvent(name, {{"Level", int64_t(level)}});
}

void GameAnalytics::LogEventMultiParam(const std::string& name, const Parameters& parameters) {
  if (!ServicesCore::IsServicesInitialized()) return;
  // Copied pair by pair in the caller's order; a repeated key is passed on twice, not merged.
  std::vector<AnalyticsParameter> values;
  values.reserve(parameters.size());
  for (const auto& [key, value] : parameters) values.push_back({key, value});
  Backend().LogEvent(name, std::move(values));
}

void GameAnalytics::SetProperties(const std::string& name, const std::string& value) {
  if (!ServicesCore::IsServicesInitialized()) return;
  engine::Log::Info("Log event " + name + "   " + value);
  Backend().SetUserProperty(name, value);
}

void GameAnalytics::OnServicesPreInit() {
  // No readiness check is needed here: ServicesCore sets its initialized flag before it emits the
  // signal that leads to this call.
  AnalyticsService& analytics = Backend();
  analytics.SetCollectionEnabled(true);
  analytics.SetUserProperty(kSignUpMethodProperty, kSignUpMethod);
  // A random id made once per data folder: nothing read from the hardware.
  const std::string id = Vesk::DeviceId::Get();
  analytics.SetUserId(id);
  engine::Log::Info(std::string("GameAnalytics: platform ") + PlatformName() + ", device id " + id);
}

}  // namespace Quillo

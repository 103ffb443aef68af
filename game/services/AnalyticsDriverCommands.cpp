/*
 * Turns the records and counters of the analytics service into the JSON reply of one driver
 * command. The handler checks its input, flushes when asked, then reads the records and the
 * counters, so a reply after a flush already reflects its outcome. Until the services are
 * initialized the reply keeps its shape, with an empty event list and a null collector.
 */
#include "game/services/AnalyticsDriverCommands.h"

#include <nlohmann/json.hpp>

#include "engine/platform/Driver.h"
#include "game/services/ServicesCore.h"
#include "game/services/backend/AnalyticsService.h"
#include "game/services/backend/ServiceSuite.h"

namespace Quillo {
namespace {
using Json = engine::Driver::Json;

constexpr int kDefaultLast = 20;
constexpr double kFlushWaitSeconds = 15;

Json ToJson(const AnalyticsRecord& r) {
  // Made an object up front, so an event without parameters gives {} and not null; when a name
  // occurs twice, the later value wins.
  Json parameters = Json::object();
  for (const AnalyticsParameter& p : r.parameters)
    std::visit([&](const auto& v) { parameters[p.name] = v; }, p.value);
  return {{"name", r.name}, {"parameters", std::move(parameters)}, {"time", r.time},
          {"kind", AnalyticsRecord::KindName(r.kind)}};
}

Json Analytics(const Json& cmd) {
  const Json& last = cmd.contains("last") ? cmd["last"] : Json(kDefaultLast);
  // Checked before the cast to size_t below, where -1 would turn into a huge count; 2.5 and "5"
  // are refused as well, 0 passes.
  if (!last.is_number_integer() || last.get<int64_t>() < 0)
    throw engine::DriverError("analytics needs \"last\": a whole number >= 0");
  const bool ready = ServicesCore::IsServicesInitialized();
  Json events = Json::array();
  Json collector = nullptr;
  if (ready) {
    AnalyticsService& analytics = ServiceSuite::Instance().Analytics();
    // The flush flag is read only once the services are ready; before that a flush request is
    // ignored without an error.
    if (cmd.value("flush", false) && !analytics.FlushNow(kFlushWaitSeconds))
      throw engine::DriverError("analytics flush: no collector set, or it did not finish in time");
    for (const AnalyticsRecord& r : analytics.Recent(size_t(last.get<int64_t>()))) events.push_back(ToJson(r));
    const AnalyticsService::CollectorStats stats = analytics.Collector();
    if (stats.configured)
      collector = {{"lines_sent", stats.linesSent}, {"retries", stats.retries}, {"pending", stats.pending},
                   {"last_error", stats.lastError}};
  }
  return {{"ready", ready}, {"events", std::move(events)}, {"collector", std::move(collector)}};
}
}  // namespace

void RegisterAnalyticsDriverCommands() { engine::Driver::Register("analytics", Analytics); }

}  // namespace Quillo

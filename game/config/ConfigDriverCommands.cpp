/*
 * Answers the "config" driver command with the current A/B values and the state of the last remote
 * fetch. An optional "set" is applied first, in two steps: every name and mode is checked and
 * collected, then the modes are written into the shared config values. The answer is built
 * afterwards, so it already shows the new modes.
 */
#include "game/config/ConfigDriverCommands.h"

#include <nlohmann/json.hpp>
#include <utility>
#include <vector>

#include "engine/platform/Driver.h"
#include "game/config/MyRemoteConfigGame.h"
#include "game/config/RemoteConfigService.h"

namespace Quillo {

void RegisterConfigDriverCommands() {
  engine::Driver::Register("config", [](const engine::Driver::Json& cmd) {
    // "set": {name: indexMode, ...} switches values for this run, as a tester's build would.
    if (cmd.contains("set")) {
      const engine::Driver::Json& set = cmd["set"];
      if (!set.is_object()) throw engine::DriverError("\"set\" must be an object of name: indexMode");
      std::vector<std::pair<const DataCommonConfig*, int>> changes;  // all checked before any applies
      for (const auto& [name, mode] : set.items()) {
        // The type is tested before get<int>, so text or a fraction is refused here. A mode of 2
        // or more passes and is neither A nor B.
        if (!mode.is_number_integer() || mode.get<int>() < 0) throw engine::DriverError("bad indexMode for " + name);
        const ConfigEntry* entry = nullptr;
        for (const ConfigEntry& e : MyRemoteConfigGame::AllValues())
          if (name == e.name) entry = &e;
        if (!entry) throw engine::DriverError("unknown config value " + name);
        changes.emplace_back(entry->value, mode.get<int>());
      }
      // The table lists the class's own (non-const) statics read-only; testers may switch them.
      for (auto [value, mode] : changes) const_cast<DataCommonConfig*>(value)->indexMode = mode;
    }
    engine::Driver::Json values = engine::Driver::Json::object();
    for (const ConfigEntry& e : MyRemoteConfigGame::AllValues()) {
      engine::Driver::Json v = {{"indexMode", e.value->indexMode}, {"remote", e.remote}};
      // The table holds base-class pointers without a coin amount, so the entry is recognised by
      // its address and the amount read from the object itself. With amounts {10, 5}, mode 1 gives
      // 5 and mode 2 gives 0.
      if (e.value == &MyRemoteConfigGame::CoinRewardPerWord)
        v["myCoin"] = MyRemoteConfigGame::CoinRewardPerWord.MyCoin();
      values[std::string(e.name)] = std::move(v);
    }
    const char* fetch = "pending";
    switch (RemoteConfigService::Current().Info().lastFetchStatus) {
      case LastFetchStatus::Success: fetch = "success"; break;
      case LastFetchStatus::Failure: fetch = "failure"; break;
      case LastFetchStatus::Pending: break;
    }
    return engine::Driver::Json{{"values", std::move(values)}, {"fetch", fetch}};
  });
}

}  // namespace Quillo

void RegisterConfigDriverCommands() { Quillo::RegisterConfigDriverCommands(); }

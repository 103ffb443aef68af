#include "game/config/ConfigDriverCommands.h"

#include <nlohmann/json.hpp>

#include "engine/platform/Driver.h"
#include "game/config/MyRemoteConfigGame.h"
#include "game/config/RemoteConfigService.h"

namespace Quillo {

void RegisterConfigDriverCommands() {
  engine::Driver::Register("config", [](const engine::Driver::Json&) {
    engine::Driver::Json values = engine::Driver::Json::object();
    for (const ConfigEntry& e : MyRemoteConfigGame::AllValues()) {
      engine::Driver::Json v = {{"indexMode", e.value->indexMode}, {"remote", e.remote}};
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

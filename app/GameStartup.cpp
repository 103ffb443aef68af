#include "app/GameStartup.h"

#include <cstdlib>

#include "app/PlaceholderScene.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "game/config/ConfigDriverCommands.h"
#include "game/config/MyRemoteConfigGame.h"
#include "game/config/MyRemoteConfigManager.h"
#include "game/config/ServiceOptions.h"
#include "game/events/daily/DailyDriverCommands.h"
#include "game/puzzle/catalogue/CataloguePreload.h"
#include "game/puzzle/scene/MainGridScene.h"
#include "game/puzzle/controller/PuzzleDriverCommands.h"
#include "game/puzzle/wheel/WheelDriverCommands.h"
#include "game/services/AnalyticsDriverCommands.h"
#include "game/services/GameAnalytics.h"
#include "game/services/store/IAPDriverCommands.h"
#include "game/services/PersistentServiceObject.h"
#include "game/services/PushMessaging.h"
#include "game/services/ServicesCore.h"
#include "game/services/ads/AdsDriverCommands.h"
#include "game/ui/settings/SettingsDriverCommands.h"

namespace lettrova {

bool ParseGameOptions(std::vector<std::string>& args, GameOptions& options, std::string* error) {
  if (!Quillo::ApplyServiceOptions(args, error)) return false;
  std::vector<std::string> rest;
  for (size_t i = 0; i < args.size(); ++i) {
    const std::string& arg = args[i];
    if (arg != "--scene" && arg != "--autoplay" && arg != "--autoplay-daily" && arg != "--daily-variant" &&
        arg != "--autoplay-input") {
      rest.push_back(arg);
      continue;
    }
    if (i + 1 >= args.size()) {
      if (error) *error = arg + " needs a value";
      return false;
    }
    const std::string& value = args[++i];
    if (arg == "--scene") {
      options.scene = value;
      continue;
    }
    if (arg == "--daily-variant") {
      // The daily game's variant is fixed in the build; testers choose it for a run.
      if (value != "A" && value != "B") {
        if (error) *error = "--daily-variant takes A or B, not " + value;
        return false;
      }
      options.dailyVariant = value == "A" ? 0 : 1;
      continue;
    }
    if (arg == "--autoplay-input") {
      if (value != "swipe" && value != "keys") {
        if (error) *error = "--autoplay-input is swipe or keys, not " + value;
        return false;
      }
      options.autoplayTypes = value == "keys";
      continue;
    }
    char* end = nullptr;
    const long n = std::strtol(value.c_str(), &end, 10);
    if (value.empty() || *end != '\0' || n <= 0 || n > 1000000) {
      if (error) *error = arg + " needs a positive number of " + (arg == "--autoplay" ? "levels" : "days") + ", not " + value;
      return false;
    }
    (arg == "--autoplay" ? options.autoplayLevels : options.autoplayDailyDays) = int(n);
  }
  args = std::move(rest);
  if (!args.empty()) {
    if (error) *error = "Unknown option: " + args.front();
    return false;
  }
  return true;
}

void RegisterGameScenes() {
  RegisterPlaceholderScene();
  Quillo::MainGrid::Register();
}

void RegisterGameDriverCommands() {
  Quillo::RegisterPuzzleDriverCommands();
  Quillo::RegisterDailyDriverCommands();
  Quillo::RegisterWheelDriverCommands();
  Quillo::RegisterConfigDriverCommands();
  Quillo::RegisterAdsDriverCommands();
  Quillo::RegisterIAPDriverCommands();
  Quillo::RegisterAnalyticsDriverCommands();
  Quillo::RegisterSettingsDriverCommands();
}

void StartRemoteConfig() {
  using Quillo::MyRemoteConfigManager;
  // The cached values of the last good fetch decide this run's variants.
  MyRemoteConfigManager::RegisterDefaults(MyRemoteConfigManager::GetDefaultConfig());
  Quillo::MyRemoteConfigGame::RebuildAll();
  // The configuration object lives beside every scene; the service suite's readiness starts its
  // fetch.
  bool created = false;
  engine::Object* holder = Quillo::PersistentServiceObject("RemoteConfig", &created);
  if (created) {
    auto* config = holder->AddComponent<Quillo::MyRemoteConfigGame>();
    // Without the suite no fetch ever starts: the values built above stay, and whoever waits for
    // a fetch (the loading page) goes on at once.
    Quillo::ServicesCore::OnServicesInitFailed.Connect(config->LifeWatch(), [] {
      engine::Log::Warning("Remote config stays on its defaults: the services did not start");
      MyRemoteConfigManager::OnFetchComplete.Emit();
    });
  }
}

void StartServices() {
  Quillo::ServicesCore::CreateAtStartup();
  Quillo::GameAnalytics::CreateAtStartup();
  Quillo::PushMessaging::CreateAtStartup();
}

bool StartGame(const GameOptions& options) {
  RegisterGameScenes();
  RegisterGameDriverCommands();
  StartRemoteConfig();
  if (options.dailyVariant >= 0) {
    // Every rebuild of the configuration (at start and after a fetch) keeps the chosen variant.
    const int mode = options.dailyVariant;
    auto apply = [mode] { Quillo::MyRemoteConfigGame::TestDailyGameNewMode.indexMode = mode; };
    apply();
    Quillo::MyRemoteConfigManager::OnFetchComplete.Connect(apply);
  }
  StartServices();
  if (!engine::SceneManager::IsRegistered(options.scene)) {
    engine::Log::Error("[App] No scene named " + options.scene);
    return false;
  }
  // The catalogue is read on a worker while the loading screen runs; the game scene takes it.
  if (options.scene != "Placeholder")
    Quillo::CataloguePreload::Start(Quillo::MyRemoteConfigGame::UseGroupLevelA.IsModeB());
  engine::SceneManager::Load(options.scene);
  return true;
}

}  // namespace lettrova

#pragma once
// The fixture of the tests that play the game as QA does: the headless app started on its own
// data folder, the game scene run by driver commands, dialogs tapped through as a player would.
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <nlohmann/json.hpp>
#include <set>
#include <string>

#include "app/GameStartup.h"
#include "engine/core/Clock.h"
#include "engine/platform/App.h"
#include "engine/platform/Driver.h"
#include "engine/storage/Prefs.h"
#include "game/services/ads/AdNetwork.h"

namespace app_test {

class HeadlessGameTest : public ::testing::Test {
 protected:
  using json = nlohmann::json;

  void SetUp() override {
    const std::string suite = ::testing::UnitTest::GetInstance()->current_test_info()->test_suite_name();
    dir = std::filesystem::temp_directory_path() / ("lettrova-" + suite + "-" + std::to_string(::getpid()));
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
  }
  void TearDown() override {
    app.reset();
    Quillo::Ads::AdNetwork::SetFill(Quillo::Ads::AdFill::Fill);
    std::filesystem::remove_all(dir);
  }
  /// Starts the app on the data folder as main.cpp does, in `scene`, and runs one frame.
  void Launch(const std::string& scene = "Main_Grid") {
    app.reset();
    engine::AppOptions o;
    o.headless = o.driver = true;
    o.dataDir = dir.string();
    o.seedGiven = true;
    app = std::make_unique<engine::App>(o);
    ASSERT_TRUE(app->Init());
    if (!startLocalTime.empty())
      if (engine::VirtualClock* clock = app->GetVirtualClock())
        clock->SetLocal(*engine::DateTime::ParseIso(startLocalTime, engine::DateTimeKind::Local));
    // A player who answered the ad question, with no ad to fill: the ads' own tests cover them.
    engine::Prefs::Current().SetInt(Quillo::Ads::AdNetwork::kKeyConsent, 1);
    Quillo::Ads::AdNetwork::SetFill(Quillo::Ads::AdFill::NoFill);
    lettrova::GameOptions g = gameOptions;
    g.scene = scene;
    ASSERT_TRUE(lettrova::StartGame(g));
    Send({{"cmd", "step"}, {"frames", 1}});
  }
  json Send(const json& cmd) { return json::parse(engine::Driver::HandleLine(cmd.dump())); }
  json State() { return Send({{"cmd", "state"}}); }
  std::string Screen() { return State()["screen"]; }
  /// Runs the game until no dialog is open and `done` holds, tapping through every dialog (its OK
  /// button, else the middle of the screen) and noting its id in `seenPopups`.
  bool RunUntil(const std::function<bool(const json&)>& done, int halfSeconds = 60) {
    for (int i = 0; i < halfSeconds; ++i) {
      json s = State();
      for (const auto& p : s["popups"]) seenPopups.insert(p.get<std::string>());
      if (s["popups"].empty() && done(s)) return true;
      Send({{"cmd", "advance"}, {"seconds", 0.5}});
      if (!State()["popups"].empty() && !TapTopDialogOk()) Send({{"cmd", "tap"}, {"x", 540}, {"y", 960}});
    }
    return false;
  }
  /// Taps the "ButtonOK" of the dialog on top (dialogs can stack: the one below cannot be tapped).
  bool TapTopDialogOk() {
    const json popups = State()["popups"];
    if (popups.empty()) return false;
    const json dialog = FindNode(Tree(), popups.back().get<std::string>());
    const json ok = dialog.is_null() ? json() : FindNode(dialog, "ButtonOK");
    if (ok.is_null() || !ok.value("visible", false)) return Send({{"cmd", "tap_node"}, {"name", "ButtonOK"}})["ok"];
    const json& r = ok["rect"];
    return Send({{"cmd", "tap"}, {"x", r[0].get<float>() + r[2].get<float>() / 2}, {"y", r[1].get<float>() + r[3].get<float>() / 2}})["ok"];
  }
  bool WaitForHome() {
    return RunUntil([](const json& s) { return s["screen"] == "home"; }, 40);
  }
  /// The "ui" answer's tree.
  json Tree() { return Send({{"cmd", "ui"}})["tree"]; }
  /// The first node named `name` below `node` (itself included); null when there is none.
  static json FindNode(const json& node, const std::string& name) {
    if (node.value("name", "") == name) return node;
    for (const auto& c : node.value("children", json::array())) {
      json f = FindNode(c, name);
      if (!f.is_null()) return f;
    }
    return nullptr;
  }

  std::filesystem::path dir;
  /// The game options Launch starts with (its scene aside).
  lettrova::GameOptions gameOptions;
  /// The device's local time when Launch starts the game ("YYYY-MM-DDTHH:MM:SS"; empty: the default).
  std::string startLocalTime;
  std::unique_ptr<engine::App> app;
  std::set<std::string> seenPopups;
};

}  // namespace app_test

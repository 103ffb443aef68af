// Advertising through the headless game and its driver: the consent question, the end-of-level
// interstitial rule with its cool-down, the banner's screen rule, ads bought away, the rewarded
// video for coins, the error popup without fill, the granted-coins popup and the revenue totals.
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>
#include <nlohmann/json.hpp>

#include "app/GameStartup.h"
#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "engine/platform/App.h"
#include "engine/platform/Driver.h"
#include "engine/storage/Prefs.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiTree.h"
#include "game/config/MyRemoteConfigGame.h"
#include "game/framework/PopupManager.h"
#include "game/puzzle/controller/CoinController.h"
#include "game/puzzle/controller/GameController.h"
#include "game/services/ads/MyAdsManager.h"
#include "game/services/ads/AdNetwork.h"
#include "game/ui/popups/AskViewAdsToGetCoinPopup.h"

namespace fs = std::filesystem;
using nlohmann::json;
using Quillo::GameController;
using Quillo::MyRemoteConfigGame;
using Quillo::Ads::AdNetwork;

namespace {

class AdsDriverTest : public ::testing::Test {
 protected:
  void SetUp() override {
    dir = fs::temp_directory_path() / ("lettrova-ads-" + std::to_string(::getpid()));
    fs::remove_all(dir);
    fs::create_directories(dir);
  }
  void TearDown() override {
    app.reset();
    AdNetwork::SetFill(Quillo::Ads::AdFill::Fill);
    AdNetwork::SetImpressionMicros(0);
    MyRemoteConfigGame::CoinRewardWhenWatchAds.indexMode = 0;
    fs::remove_all(dir);
  }
  void Launch(int width = 540, int height = 960) {
    app.reset();
    engine::AppOptions o;
    o.headless = o.driver = true;
    o.dataDir = dir.string();
    o.seedGiven = true;
    o.shotWidth = width;
    o.shotHeight = height;
    app = std::make_unique<engine::App>(o);
    ASSERT_TRUE(app->Init());
    lettrova::GameOptions g;
    g.scene = "Main_Grid";
    ASSERT_TRUE(lettrova::StartGame(g));
    Send({{"cmd", "step"}, {"frames", 2}});
  }
  json Send(const json& cmd) { return json::parse(engine::Driver::HandleLine(cmd.dump())); }
  json Ads() { return Send({{"cmd", "ads"}}); }
  void Advance(double seconds) { Send({{"cmd", "advance"}, {"seconds", seconds}}); }
  // Answers the consent question (when asked) and lets the first ads load.
  void Consent() {
    if (Ads()["consent_dialog"]) ASSERT_TRUE(Send({{"cmd", "ads"}, {"consent", true}})["ok"]);
    Advance(1.5);
  }

  // Completes the current level and takes what follows (an ad card is closed once it can be)
  // until the home page is back; answers whether the level end counted a full-screen ad and
  // whether an ad card was on screen.
  std::pair<bool, bool> CompleteLevel() {
    EXPECT_TRUE(Send({{"cmd", "complete_level"}})["ok"]);
    bool counted = false, card = false;
    for (int i = 0; i < 80; ++i) {
      Advance(0.5);
      json ads = Ads();
      counted = counted || ads["shown_at_end_level"].get<bool>();
      if (!ads["showing"].is_null()) {
        card = true;
        if (ads["can_close"]) Send({{"cmd", "tap_node"}, {"name", "AdCloseButton"}});
        continue;
      }
      json state = Send({{"cmd", "state"}});
      if (!state["popups"].empty()) {
        if (!Send({{"cmd", "tap_node"}, {"name", "ButtonOK"}})["ok"]) Send({{"cmd", "tap"}, {"x", 540}, {"y", 960}});
        continue;
      }
      if (state["screen"] == "home") break;
    }
    return {counted, card};
  }
  void Play(int level) {
    ASSERT_TRUE(Send({{"cmd", "start_level"}, {"number", level}})["started"]);
    Advance(0.5);
    for (int i = 0; i < 5 && !Send({{"cmd", "state"}})["popups"].empty(); ++i) {  // introductions
      Send({{"cmd", "tap_node"}, {"name", "ButtonOK"}});
      Advance(0.5);
    }
  }

  fs::path dir;
  std::unique_ptr<engine::App> app;
};

TEST_F(AdsDriverTest, NewPlayerIsAskedOnceAndInterstitialsFollowTheLevelRule) {
  Launch();
  json ads = Ads();
  EXPECT_TRUE(ads["consent_dialog"]);
  EXPECT_TRUE(ads["consent"].is_null());
  EXPECT_FALSE(ads["banner_shown"]);  // nothing before the answer
  ASSERT_TRUE(Send({{"cmd", "tap_node"}, {"name", "AdConsentNo"}})["ok"]);
  Advance(1.5);
  ads = Ads();
  EXPECT_EQ(ads["consent"], "not_personalised");
  EXPECT_TRUE(ads["banner_shown"]);

  // Levels 1 to 12 in one run, each end a few seconds after the last: the first ad level is 6,
  // then at least every second level end and every multiple of 3, inside the cool-down.
  const bool expected[] = {false, false, false, false, false, true, false, true, true, true, false, true};
  for (int level = 1; level <= 12; ++level) {
    if (level > 1) Play(level);
    const auto [counted, card] = CompleteLevel();
    EXPECT_EQ(counted, expected[level - 1]) << "level " << level;
    EXPECT_EQ(card, expected[level - 1]) << "level " << level;
    EXPECT_FALSE(Ads()["consent_dialog"]) << "asked again at level " << level;
  }
  EXPECT_EQ(Ads()["count_interstitials"], 5);
  EXPECT_EQ(Ads()["promotion_ads"], 5);

  // A restart keeps the answer: no question for a returning player.
  Launch();
  EXPECT_FALSE(Ads()["consent_dialog"]);
  EXPECT_EQ(Ads()["consent"], "not_personalised");
}

TEST_F(AdsDriverTest, CoolDownAndRemovedAds) {
  Launch();
  Consent();
  GameController* gc = GameController::Instance();
  gc->LastCompletedLevelNumber = 5;
  Play(6);
  EXPECT_TRUE(CompleteLevel().second);  // the first level end of the run from level 6
  EXPECT_FALSE(Ads()["canShowAds"]);
  EXPECT_GT(Ads()["cool_down_left"].get<double>(), 100);

  Advance(121);  // the cool-down runs out: level 7 shows an ad although only one level passed
  EXPECT_TRUE(Ads()["canShowAds"]);
  Play(7);
  EXPECT_TRUE(CompleteLevel().second);

  // Ads bought away: the banner goes at once; level ends count ads but none is shown, and a
  // restart keeps it so.
  gc->GiveCoinsIAPNoAds(0);
  EXPECT_FALSE(Ads()["banner_shown"]);
  Play(9);
  const auto [counted, card] = CompleteLevel();
  EXPECT_TRUE(counted);
  EXPECT_FALSE(card);
  EXPECT_EQ(Ads()["last_interstitial"], "ads_removed");
  Launch();
  Advance(2);
  EXPECT_TRUE(Ads()["isReady"]);
  EXPECT_FALSE(Ads()["banner_shown"]);
}

TEST_F(AdsDriverTest, BannerNeedsATallScreen) {
  for (const auto& [height, shown] : {std::pair{1800, false}, std::pair{1920, true}}) {
    Launch(1080, height);
    Consent();
    EXPECT_EQ(Ads()["banner_shown"], shown) << "1080 x " << height;
  }
}

TEST_F(AdsDriverTest, TheManagerOutlivesTheGameSceneBuiltAgain) {
  Launch();
  Consent();
  Quillo::MyAdsManager* manager = Quillo::MyAdsManager::Instance();
  engine::SceneManager::Load("Main_Grid");
  Advance(1);
  EXPECT_EQ(Quillo::MyAdsManager::Instance(), manager);
  EXPECT_TRUE(Ads()["banner_shown"]);
  EXPECT_EQ(Send({{"cmd", "ads"}, {"show", "rewarded"}})["showing"], "rewarded");
  EXPECT_NE(engine::UiTree::FindVisibleByName("AdCloseButton"), nullptr);
}

TEST_F(AdsDriverTest, RewardedVideoPaysOnceOnlyWhenWatchedToTheEnd) {
  Launch();
  Consent();
  GameController* gc = GameController::Instance();
  gc->LastCompletedLevelNumber = 6;
  Play(7);
  MyRemoteConfigGame::CoinRewardWhenWatchAds.indexMode = 1;  // 150 coins a video
  Quillo::AskViewAdsToGetCoinPopup::SetCountGetReward(9);
  const int coins = gc->Coins();
  // The analytics back-end starts on a worker of its own: wait for it so no event is dropped.
  for (int i = 0; i < 2000 && !Send({{"cmd", "analytics"}, {"last", 0}})["ready"]; ++i) Send({{"cmd", "step"}, {"frames", 1}});

  ASSERT_TRUE(Send({{"cmd", "tap_node"}, {"name", "ButtonRewardAd"}})["ok"]);
  Advance(0.5);
  ASSERT_EQ(Send({{"cmd", "state"}})["popups"], json::array({"AskViewAdsToGetCoinPopup"}));
  ASSERT_TRUE(Send({{"cmd", "tap_node"}, {"name", "ButtonWatch"}})["ok"]);
  EXPECT_EQ(Ads()["showing"], "rewarded");
  Advance(5);
  ASSERT_TRUE(Send({{"cmd", "tap_node"}, {"name", "AdCloseButton"}})["ok"]);  // early: no reward
  EXPECT_EQ(Ads()["last_rewarded"], "closed_early");
  EXPECT_EQ(gc->Coins(), coins);
  EXPECT_EQ(Send({{"cmd", "state"}})["popups"], json::array({"AskViewAdsToGetCoinPopup"}));

  Advance(1.5);  // the next video loads
  ASSERT_TRUE(Send({{"cmd", "tap_node"}, {"name", "ButtonWatch"}})["ok"]);
  Advance(15.5);
  json ads = Send({{"cmd", "ads"}, {"close", true}});
  ASSERT_TRUE(ads["ok"]) << ads;
  EXPECT_EQ(ads["last_rewarded"], "success");
  EXPECT_EQ(ads["count_get_reward"], 10);
  EXPECT_EQ(gc->Coins(), coins + 150);
  EXPECT_EQ(Send({{"cmd", "state"}})["popups"], json::array());
  int milestones = 0, counted = 0;
  const json analytics = Send({{"cmd", "analytics"}, {"last", 40}});
  for (const json& e : analytics["events"]) {
    if (e["name"] == "RewardedAd_10") ++milestones;
    if (e["name"] == "RewardedAdsEvent" && e["parameters"].value("CountAllReward", json()) == json("10")) ++counted;
  }
  EXPECT_EQ(milestones, 1) << analytics.dump().substr(0, 600);
  EXPECT_EQ(counted, 1);
  EXPECT_FALSE(Send({{"cmd", "ads"}, {"close", true}})["ok"]);  // nothing left to close
  EXPECT_EQ(gc->Coins(), coins + 150);

  // The back key belongs to the video on screen: it closes it early and the level stays.
  Advance(1.5);
  ASSERT_EQ(Send({{"cmd", "ads"}, {"show", "rewarded"}})["showing"], "rewarded");
  Send({{"cmd", "key"}, {"key", "back"}});
  Advance(0.2);
  EXPECT_EQ(Ads()["last_rewarded"], "closed_early");
  EXPECT_EQ(Send({{"cmd", "state"}})["screen"], "game");
  EXPECT_EQ(gc->Coins(), coins + 150);

  // Without fill the offer shows the error popup and pays nothing.
  Advance(1);
  Send({{"cmd", "ads"}, {"fill", "nofill"}});
  Advance(2);
  ASSERT_TRUE(Send({{"cmd", "tap_node"}, {"name", "ButtonRewardAd"}})["ok"]);
  Advance(0.5);
  Send({{"cmd", "tap_node"}, {"name", "ButtonWatch"}});
  EXPECT_EQ(Send({{"cmd", "state"}})["popups"], json::array({"AskViewAdsToGetCoinPopup", "LoadAdsError"}));
  EXPECT_EQ(gc->Coins(), coins + 150);
}

TEST_F(AdsDriverTest, TheFirstTwoOffersAreFreeInModeB) {
  Launch();
  Consent();
  MyRemoteConfigGame::FreeRewardAds2Time.indexMode = 1;
  GameController* gc = GameController::Instance();
  gc->LastCompletedLevelNumber = 6;
  Play(7);
  const int coins = gc->Coins();
  for (int offer = 1; offer <= 3; ++offer) {
    ASSERT_TRUE(Send({{"cmd", "tap_node"}, {"name", "ButtonRewardAd"}})["ok"]);
    Advance(0.5);
    ASSERT_TRUE(Send({{"cmd", "tap_node"}, {"name", "ButtonWatch"}})["ok"]);
    EXPECT_EQ(Ads()["showing"].is_null(), offer <= 2) << "offer " << offer;  // no video for a free one
    Advance(0.5);
  }
  EXPECT_EQ(Ads()["count_free_reward"], 2);
  EXPECT_EQ(gc->Coins(), coins + 200);
  EXPECT_EQ(Ads()["count_get_reward"], 0);
  MyRemoteConfigGame::FreeRewardAds2Time.indexMode = 0;
}

TEST_F(AdsDriverTest, FillDecidesWhenAdsAreReady) {
  Launch();
  Consent();
  struct Case {
    const char* fill;
    double wait;
    bool ready;
  };
  const Case cases[] = {{"nofill", 40, false}, {"error", 40, false}, {"slow", 2, false}, {"slow", 7, true}, {"fill", 1.5, true}};
  for (const Case& c : cases) {
    if (std::string(c.fill) != Ads()["fill"]) Send({{"cmd", "ads"}, {"fill", c.fill}});
    Advance(c.wait);
    const json ads = Ads();
    EXPECT_EQ(ads["rewarded_ready"], c.ready) << c.fill << " after " << c.wait << " s";
    EXPECT_EQ(ads["interstitial_ready"], c.ready) << c.fill;
    EXPECT_EQ(ads["banner_shown"], c.ready) << c.fill;
  }
  // Nothing ready: the immediate ad shows nothing and the game goes on.
  Send({{"cmd", "ads"}, {"fill", "nofill"}});
  Quillo::MyAdsManager::ShowAdsInterstitialImmediate();
  EXPECT_TRUE(Ads()["showing"].is_null());
  EXPECT_EQ(Ads()["last_interstitial"], "not_loaded");
  EXPECT_FALSE(Send({{"cmd", "ads"}, {"fill", "sometimes"}})["ok"]);
}

TEST(AdsOptions, FillAndValueAreCheckedAtStart) {
  struct Case {
    std::vector<std::string> args;
    bool ok;
  };
  const Case cases[] = {{{"--ads", "slow", "--ads-value", "2500"}, true},
                        {{"--ads", "often"}, false},
                        {{"--ads-value", "-3"}, false},
                        {{"--ads-value", "12x"}, false},
                        {{"--ads"}, false}};
  for (const Case& c : cases) {
    std::vector<std::string> args = c.args;
    lettrova::GameOptions options;
    std::string error;
    EXPECT_EQ(lettrova::ParseGameOptions(args, options, &error), c.ok) << c.args.front() << ": " << error;
  }
  EXPECT_EQ(AdNetwork::Fill(), Quillo::Ads::AdFill::Slow);
  EXPECT_EQ(AdNetwork::ImpressionMicros(), 2500);
  AdNetwork::SetFill(Quillo::Ads::AdFill::Fill);
  AdNetwork::SetImpressionMicros(0);
}

TEST_F(AdsDriverTest, RewardButtonLevelAndRevenueByLevel) {
  Launch();
  Consent();
  GameController* gc = GameController::Instance();
  auto buttonShown = [] { return engine::UiTree::FindVisibleByName("ButtonRewardAd") != nullptr; };
  // Mode B of LevelToShowButtonRewardAds (in force): hidden through level 6, shown from level 7.
  for (const auto& [level, shown] : {std::pair{6, false}, std::pair{7, true}}) {
    gc->LastCompletedLevelNumber = level - 1;
    Play(level);
    EXPECT_EQ(buttonShown(), shown) << "level " << level;
  }
  MyRemoteConfigGame::LevelToShowButtonRewardAds.indexMode = 0;
  gc->LastCompletedLevelNumber = 5;
  Play(6);
  EXPECT_TRUE(buttonShown());
  MyRemoteConfigGame::LevelToShowButtonRewardAds.indexMode = 1;

  // 2,500 micro-units at level 60 count for the lifetime and below-100 totals only.
  gc->LastCompletedLevelNumber = 60;
  Send({{"cmd", "ads"}, {"value", 2500}});
  const json before = Ads()["revenue"];
  Quillo::MyAdsManager::ShowAdsInterstitialImmediate();
  const json after = Ads()["revenue"];
  EXPECT_NEAR(after["user_lifetime_value"].get<double>() - before["user_lifetime_value"].get<double>(), 0.0025, 1e-6);
  EXPECT_NEAR(after["user_level_100_value"].get<double>() - before["user_level_100_value"].get<double>(), 0.0025, 1e-6);
  EXPECT_EQ(after["user_level_50_value"], before["user_level_50_value"]);
  EXPECT_FLOAT_EQ(engine::Prefs::Current().GetFloat("user_lifetime_value"), after["user_lifetime_value"].get<float>());
}

TEST_F(AdsDriverTest, GrantedPopupShowsTheCoinsAndCountsTheDisplayUp) {
  Launch();
  Consent();
  GameController* gc = GameController::Instance();
  gc->GiveCoins(1300 - gc->Coins(), false);  // the opener pays before the popup opens
  Vesk::PopupManager::Instance()->Show("reward_ad_granted", {Vesk::Value(300), Vesk::Value(1000), Vesk::Value(1300)});
  Advance(0.5);
  engine::Object* label = engine::UiTree::FindVisibleByName("CoinsRewardedText");
  ASSERT_NE(label, nullptr);
  EXPECT_EQ(label->GetComponent<engine::Text>()->GetText(), "x 300");
  ASSERT_TRUE(Send({{"cmd", "tap_node"}, {"name", "ButtonClaim"}})["ok"]);
  Advance(4);
  EXPECT_EQ(Quillo::CoinController::Instance()->coinsText->GetText(), "1.300");
}

}  // namespace

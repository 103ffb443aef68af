// Purchases through the real game: the coin counter opens the store, the driver's "buy" taps the
// product card and the sandbox's confirmation dialog, and restarts show what survives.
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

#include "app/GameStartup.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/platform/App.h"
#include "engine/platform/Driver.h"
#include "game/framework/PopupManager.h"
#include "game/puzzle/controller/GameController.h"

namespace fs = std::filesystem;
using nlohmann::json;

namespace {

// Product ids as the store knows them. The driver's buy command takes them as its id, and the same
// text names the product card, so a test can also tap a card by its id.
constexpr const char* kSpar = "quarnix.lettrova.sparpaket";
constexpr const char* kNoAds = "quarnix.lettrova.iap4noads";
constexpr const char* kCoins250 = "quarnix.lettrova.coins250";

// Runs the whole app headless on a data folder of its own. The folder lives as long as the test,
// not the app, so calling Launch again is a restart on the same saved files.
class StoreAppTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The process id keeps test processes that run side by side out of each other's folders. A
    // folder left over under the same id is emptied first, so a test begins as a new player.
    dir = fs::temp_directory_path() / ("lettrova-store-app-" + std::to_string(::getpid()));
    fs::remove_all(dir);
    fs::create_directories(dir);
  }
  void TearDown() override {
    // The app goes before its folder, so nothing it does while closing meets a folder that is
    // already deleted.
    app.reset();
    fs::remove_all(dir);
  }
  void Launch() {
    // The old app must be gone before the next is built: assigning the new pointer alone would
    // construct the second app while the first was still alive.
    app.reset();
    engine::AppOptions o;
    o.headless = o.driver = true;
    o.dataDir = dir.string();
    o.seedGiven = true;
    app = std::make_unique<engine::App>(o);
    ASSERT_TRUE(app->Init());
    ASSERT_TRUE(lettrova::StartGame({}));
    Send({{"cmd", "advance"}, {"seconds", 2.5}});
    // Answered only if it is up, because Launch serves first starts and restarts alike.
    if (Send({{"cmd", "ads"}})["consent_dialog"]) Send({{"cmd", "ads"}, {"consent", true}});  // the ad question
  }
  /// A new player's first level, solved: the home screen with its coin counter follows.
  void PlayFirstLevel() {
    for (const char* word : {"EIS", "SEI", "SIE"}) Send({{"cmd", "swipe"}, {"word", word}});
    Send({{"cmd", "advance"}, {"seconds", 12}});
    ASSERT_EQ(State()["screen"], "home");
  }
  void OpenStoreFromCoinCounter() {
    ASSERT_TRUE(Send({{"cmd", "tap_node"}, {"name", "CoinContainer"}})["ok"]);
    Send({{"cmd", "advance"}, {"seconds", 1}});
    ASSERT_TRUE(State()["store"]["shown"]);
  }
  json Send(const json& cmd) { return json::parse(engine::Driver::HandleLine(cmd.dump())); }
  json State() { return Send({{"cmd", "state"}}); }
  // Expects the driver to accept the command, which it also does for a purchase that is cancelled,
  // failed or refused as a duplicate; those differ in "result" or "reason". With wait false the
  // answer comes back while the purchase is still pending.
  json Buy(const char* id, const char* answer, bool wait = true) {
    json a = Send({{"cmd", "buy"}, {"id", id}, {"answer", answer}, {"wait", wait}});
    EXPECT_TRUE(a["ok"]) << a;
    return a;
  }
  // Sibling order of the store's visible sections.
  std::vector<std::string> Sections() {
    std::vector<std::string> names;
    engine::Object* list = Vesk::PopupManager::Instance()->GetPopupById("store")->Owner()->FindPath("Card/Sections");
    // A missing list gives an empty result, so the comparison fails instead of crashing. Inactive
    // sections are skipped, which is how a hidden offer drops out of the expected order.
    for (size_t i = 0; list && i < list->ChildCount(); ++i)
      if (list->Child(i)->ActiveSelf()) names.push_back(list->Child(i)->Name());
    return names;
  }

  fs::path dir;
  std::unique_ptr<engine::App> app;
};

TEST_F(StoreAppTest, CoinPackPaysOnceAndCancelOrFailGrantNothing) {
  Launch();
  PlayFirstLevel();
  engine::Log::Capture log;
  OpenStoreFromCoinCounter();
  EXPECT_TRUE(log.Contains("popup_Shop"));  // the analytics event of the store
  // A new player: the large packs first, the ad-free offer second.
  EXPECT_EQ(Sections(), (std::vector<std::string>{"LargePacks", "NoAdsOffer", "CoinPacks"}));

  // Amounts are compared with what the player holds now, so the checks don't depend on what the
  // first level paid.
  const int coins = State()["coins"];
  const int hints = Quillo::GameController::CountingKeyHint1(), targets = Quillo::GameController::CountingKeyHintTarget();
  for (const char* answer : {"cancel", "fail"}) {
    json a = Buy(kSpar, answer);
    // Wrapping one side in std::string compares the text; two plain char pointers would compare
    // addresses.
    EXPECT_EQ(a["result"], answer == std::string("cancel") ? "cancelled" : "failed") << a;
    EXPECT_EQ(a["via"], "card");
    json s = State();
    EXPECT_EQ(s["coins"], coins) << answer;
    EXPECT_TRUE(s["store"]["shown"]) << answer;
    EXPECT_EQ(s["store"]["pending"], nullptr);
  }
  EXPECT_EQ(Quillo::GameController::CountingKeyHint1(), hints);
  // The back key cancels the open confirmation and leaves the store under it.
  ASSERT_TRUE(Send({{"cmd", "tap_node"}, {"name", kSpar}})["ok"]);
  EXPECT_EQ(State()["store"]["pending"], kSpar);
  Send({{"cmd", "key"}, {"key", "back"}});
  json back = State();
  EXPECT_EQ(back["store"]["pending"], nullptr);
  EXPECT_TRUE(back["store"]["shown"]);
  EXPECT_EQ(back["coins"], coins);

  json a = Buy(kSpar, "confirm");
  EXPECT_EQ(a["result"], "purchased");
  // Two unsuccessful answers and one back key came before this, so exactly 600 more shows that
  // none of them left a payment behind.
  EXPECT_EQ(a["coins"], coins + 600);
  EXPECT_EQ(Quillo::GameController::CountingKeyHint1(), hints + 5);
  EXPECT_EQ(Quillo::GameController::CountingKeyHintTarget(), targets + 5);
  json s = State();
  // The whole list is compared: the thank-you popup must be the only one open, with the store gone
  // from under it.
  EXPECT_EQ(s["popups"], json::array({"product_purchased"}));
  EXPECT_FALSE(s["store"]["shown"]);
  EXPECT_TRUE(Quillo::GameController::IsPurchasedAnyCoin());
  EXPECT_TRUE(log.Contains("ProcessPurchase: PASS. Product: 'quarnix.lettrova.sparpaket'"));

  // A later run pays nothing again, and the buyer now sees the ad-free offer first.
  Launch();
  // Still 600 above the starting amount; a purchase granted again at start would make it 1200.
  EXPECT_EQ(State()["coins"], coins + 600);
  Vesk::PopupManager::Instance()->Show("store");
  Send({{"cmd", "advance"}, {"seconds", 1}});
  EXPECT_EQ(Sections(), (std::vector<std::string>{"NoAdsOffer", "LargePacks", "CoinPacks"}));
}

TEST_F(StoreAppTest, RemoveAdsSurvivesRestartAndLostPreferences) {
  Launch();
  PlayFirstLevel();
  OpenStoreFromCoinCounter();
  json a = Buy(kNoAds, "confirm");
  EXPECT_EQ(a["result"], "purchased");
  EXPECT_TRUE(a["owned"]);
  EXPECT_TRUE(State()["store"]["remove_ads"]);
  EXPECT_EQ(Buy(kNoAds, "confirm")["reason"], "DuplicateTransaction");  // owned: never sold twice

  // The preference store goes (a reinstall); the store's record brings the ad-free state back.
  app.reset();
  // Only files whose names begin with "prefs" go; the store's own record stays. The app is closed
  // first so that it can't write the preferences back.
  for (const auto& entry : fs::directory_iterator(dir))
    if (entry.path().filename().string().rfind("prefs", 0) == 0) fs::remove(entry.path());
  Launch();
  json s = State();
  EXPECT_TRUE(s["store"]["remove_ads"]);
  EXPECT_EQ(s["store"]["owned"], json::array({kNoAds}));
  json products = Send({{"cmd", "store"}})["products"];
  ASSERT_FALSE(products.empty());
  EXPECT_EQ(products[0]["id"], kNoAds);
  EXPECT_EQ(products[0]["price"], "3,99 €");
  EXPECT_TRUE(products[0]["owned"]);
  Vesk::PopupManager::Instance()->Show("store");
  Send({{"cmd", "advance"}, {"seconds", 1}});
  // The ad-free section is gone altogether once the pack is owned, rather than moved down the
  // list.
  EXPECT_EQ(Sections(), (std::vector<std::string>{"LargePacks", "CoinPacks"}));

  // "Käufe wiederherstellen" brings the state back from the store's record.
  Quillo::GameController::SetIsPurchaseRemoveAds(false);
  // Only the game's flag was cleared above. The store's record still lists the pack, so the button
  // has something to restore from, and the store stays open afterwards.
  ASSERT_TRUE(Send({{"cmd", "tap_node"}, {"name", "RestorePurchasesButton"}})["ok"]);
  EXPECT_TRUE(State()["store"]["remove_ads"]);
  EXPECT_TRUE(State()["store"]["shown"]);
}

TEST_F(StoreAppTest, PurchaseInterruptedByQuittingIsSettledOnceAtNextStart) {
  Launch();
  PlayFirstLevel();
  const int coins = State()["coins"];
  // Without waiting, the confirmed purchase is still unsettled when the app quits, so its payment
  // has to be carried over to the next run on disk.
  json a = Buy(kCoins250, "confirm", /*wait=*/false);
  EXPECT_EQ(a["result"], "pending");
  EXPECT_EQ(State()["store"]["pending"], kCoins250);
  Send({{"cmd", "quit"}});
  app.reset();

  // Capturing begins before Launch because the settlement is logged during the start itself.
  engine::Log::Capture log;
  Launch();
  EXPECT_TRUE(log.Contains("(paid in an earlier run)"));
  json s = State();
  EXPECT_EQ(s["coins"], coins + 250);
  EXPECT_EQ(s["store"]["pending"], nullptr);
  // The second restart shows that settling also clears the pending purchase: the total stays at
  // 250 more, not 500.
  Launch();
  EXPECT_EQ(State()["coins"], coins + 250);
}

TEST_F(StoreAppTest, DamagedOwnedRecordIsKeptAsideWithoutLosingRemoveAds) {
  Launch();
  PlayFirstLevel();
  Buy(kNoAds, "confirm");
  // Closed before the record is overwritten with JSON cut off in the middle of a product id, as a
  // write that was broken off would leave it.
  app.reset();
  { std::ofstream(dir / "store_owned.json") << "{\"owned\":[\"quarnix.lett"; }

  engine::Log::Capture log;
  Launch();
  EXPECT_TRUE(log.Contains("store_owned.json is damaged"));
  EXPECT_TRUE(fs::exists(dir / "store_owned.json.damaged-1"));
  EXPECT_TRUE(State()["store"]["remove_ads"]);  // the preference is never taken back
  // An unknown product and an unknown answer are both refused with "ok" false. They go through
  // Send because Buy would report that as a failure.
  EXPECT_FALSE(Send({{"cmd", "buy"}, {"id", "quarnix.lettrova.nothing"}})["ok"]);
  EXPECT_FALSE(Send({{"cmd", "buy"}, {"id", kSpar}, {"answer", "maybe"}})["ok"]);
}

}  // namespace

// The promotion as a returning player meets it: due after eight full-screen ads once the day's
// countdown runs, it offers the bundle to a player who bought nothing and the ad-free pack to one
// who bought coins, and a purchase from it pays and closes it.
#include <algorithm>
#include <fstream>

#include "HeadlessGameTest.h"
#include "engine/storage/Prefs.h"
#include "game/time/GameData.h"

namespace {

class PromotionAppTest : public app_test::HeadlessGameTest {
 protected:
  void LaunchPastLevel13() {
    Launch();
    engine::Prefs::Current().SetInt("START_FIRST_LEVEL_IN_GAME", 1);
    engine::Prefs::Current().Flush();
    app.reset();
    std::ofstream(dir / "save.json") << R"({"save":{"version":2,"coins":500,"levels":[],"last_completed_level_number":20}})";
    Launch();
    ASSERT_TRUE(WaitForHome());
  }
  bool Visible(const std::string& name) {
    const json node = FindNode(Tree(), name);
    return !node.is_null() && node.value("visible", false);
  }
  bool PromotionOpen() {
    const json popups = State()["popups"];
    return std::find(popups.begin(), popups.end(), "PromotionPopupVerB") != popups.end();
  }
};

TEST_F(PromotionAppTest, TheDueTimerOpensTheOfferThatSuitsThePlayerAndABuyPaysAndClosesIt) {
  LaunchPastLevel13();
  // A new day starts the countdown; eight full-screen ads since the last reset make it due now.
  Send({{"cmd", "clock"}, {"local", "2026-03-03T23:59:58"}});
  Send({{"cmd", "advance"}, {"seconds", 4}});
  ASSERT_TRUE(Send({{"cmd", "prefs"}, {"set", {{"Key_Count_Number_To_Show_Promotion_Popup", 8}}}})["ok"]);
  Send({{"cmd", "advance"}, {"seconds", 2}});
  ASSERT_TRUE(PromotionOpen()) << State()["popups"];
  EXPECT_TRUE(Visible("BundleOffer"));  // nothing bought yet: the bundle
  EXPECT_FALSE(Visible("NoAdsOffer"));
  EXPECT_NE(FindNode(Tree(), "Timer").value("text", "").find("Angebot endet in"), std::string::npos);
  EXPECT_EQ(Send({{"cmd", "prefs"}})["prefs"]["Key_Count_Number_To_Show_Promotion_Popup"], 0);

  const int coins = State()["coins"];
  const json bought = Send({{"cmd", "buy"}, {"id", "quarnix.lettrova.superpaket"}, {"answer", "confirm"}});
  ASSERT_EQ(bought["result"], "purchased") << bought;
  EXPECT_EQ(bought["via"], "card");  // bought from the promotion's own card
  EXPECT_EQ(State()["coins"], coins + 1600);
  EXPECT_FALSE(PromotionOpen());

  // Coins were bought: the next promotion offers the ad-free pack instead.
  ASSERT_TRUE(RunUntil([](const json& s) { return s["screen"] == "home"; }));
  ASSERT_NE(Quillo::GameData::TryInstance(), nullptr);
  Quillo::GameData::TryInstance()->ShowPopupPromotionImediateV2();
  Send({{"cmd", "advance"}, {"seconds", 1}});
  ASSERT_TRUE(PromotionOpen());
  EXPECT_TRUE(Visible("NoAdsOffer"));
  EXPECT_FALSE(Visible("BundleOffer"));
  EXPECT_TRUE(Send({{"cmd", "tap_node"}, {"name", "ButtonOK"}})["ok"]);  // the × closes it
  Send({{"cmd", "advance"}, {"seconds", 1}});
  EXPECT_FALSE(PromotionOpen());
}

}  // namespace

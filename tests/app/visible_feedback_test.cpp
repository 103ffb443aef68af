// What the player sees of a verdict and of a reward, driven through the headless app: a wrong
// word's tiles turn red and shake before they go, the coin label counts up once from the old
// balance, the shuffle button keeps one place clear of the wheel and the hint buttons for every
// letter count, and the buttons and popups of features still waiting for their code stay away.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <functional>
#include <optional>
#include <set>

#include "engine/audio/Audio.h"
#include "engine/core/Object.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiTree.h"
#include "game/events/MiniQuestButton.h"
#include "game/framework/SoundManager.h"
#include "game/puzzle/catalogue/LevelData.h"
#include "game/puzzle/controller/GameController.h"
#include "game/puzzle/controller/LevelSaveData.h"
#include "game/puzzle/wheel/LetterText.h"
#include "HeadlessGameTest.h"

using nlohmann::json;

namespace {

using Rect = std::array<float, 4>;  // x, y, width, height on the canvas

bool Intersect(const Rect& a, const Rect& b) {
  return a[0] < b[0] + b[2] && b[0] < a[0] + a[2] && a[1] < b[1] + b[3] && b[1] < a[1] + a[3];
}

class VisibleFeedbackTest : public app_test::HeadlessGameTest {
 protected:
  void SetUp() override {
    HeadlessGameTest::SetUp();
    Launch("Loading");
    Send({{"cmd", "advance"}, {"seconds", 2.5}});
    gc = Quillo::GameController::Instance();
    ASSERT_NE(gc, nullptr);
  }

  void Step(int frames) { Send({{"cmd", "step"}, {"frames", frames}}); }
  // Starts level `number` as a player who has finished every level before it.
  void Play(int number) {
    gc->LastCompletedLevelNumber = number - 1;
    ASSERT_TRUE(Send({{"cmd", "start_level"}, {"number", number}})["started"]) << number;
    Send({{"cmd", "advance"}, {"seconds", 1}});
    CloseStartPopups();
  }
  void CloseStartPopups() {
    for (int i = 0; i < 5 && !Send({{"cmd", "state"}})["popups"].empty(); ++i) {
      Send({{"cmd", "tap_node"}, {"name", "ButtonOK"}});
      Send({{"cmd", "advance"}, {"seconds", 0.6}});
    }
  }
  // The visible nodes called `name` in the UI tree, with their rectangles.
  std::vector<Rect> Rects(const std::string& name) {
    std::vector<Rect> out;
    std::function<void(const json&)> walk = [&](const json& n) {
      if (!n.value("visible", false)) return;
      if (n["name"] == name) out.push_back({n["rect"][0], n["rect"][1], n["rect"][2], n["rect"][3]});
      for (const json& c : n.value("children", json::array())) walk(c);
    };
    walk(Send({{"cmd", "ui"}})["tree"]);
    return out;
  }
  std::string CoinLabel() {
    engine::Object* label = engine::UiTree::FindVisibleByName("CoinsText");
    auto* text = label ? label->GetComponent<engine::Text>() : nullptr;
    return text ? text->GetText() : std::string();
  }

  Quillo::GameController* gc = nullptr;
};

TEST_F(VisibleFeedbackTest, AWrongWordsTilesTurnRedAndShakeBeforeTheyGo) {
  Play(401);
  // Four consonants of the wheel spell no German word, whether or not the dictionary has loaded.
  std::u32string pick;
  for (char32_t c : Quillo::LetterText::ToU32(gc->CurrentActiveLevel.levelData->Letters()))
    if (std::u32string_view(U"AEIOUÄÖÜ").find(c) == std::u32string_view::npos && pick.size() < 4) pick += c;
  const std::string wrong = Quillo::LetterText::ToUtf8(pick);
  ASSERT_EQ(pick.size(), 4u);

  Vesk::SoundManager* sounds = Vesk::SoundManager::Instance();
  ASSERT_NE(sounds, nullptr);
  sounds->SetSoundTypeOnOff(Vesk::SoundType::SoundEffect, true);
  auto* audio = dynamic_cast<engine::SilentAudio*>(&engine::CurrentAudio());
  ASSERT_NE(audio, nullptr) << "headless, the game plays through the silent device";
  audio->ClearPlayed();
  ASSERT_TRUE(Send({{"cmd", "swipe"}, {"word", wrong}})["raised"]);
  ASSERT_EQ(gc->TypeFoundWord, Quillo::ETypeFoundWord::Wrong);
  Step(2);
  const std::vector<Rect> first = Rects("tile_wrong");
  ASSERT_EQ(first.size(), 4u) << "the tiles of the wrong word are marked and still on screen";
  std::set<float> xs;
  for (int frame = 0; frame < 12; ++frame) {
    Step(1);
    const std::vector<Rect> now = Rects("tile_wrong");
    ASSERT_EQ(now.size(), 4u);
    xs.insert(now[0][0]);
    EXPECT_EQ(now[0][1], first[0][1]) << "the shake is horizontal only";
  }
  EXPECT_GT(xs.size(), 3u) << "the first tile moves from side to side";
  Send({{"cmd", "advance"}, {"seconds", 1.5}});
  EXPECT_TRUE(Rects("tile_wrong").empty()) << "the tiles shrink away";
  const auto& played = audio->Played();
  EXPECT_TRUE(std::any_of(played.begin(), played.end(),
                          [](const auto& p) { return p.path.find("word-invalid") != std::string::npos; }));
}

TEST_F(VisibleFeedbackTest, TheCoinLabelCountsUpOnceFromTheOldBalance) {
  Play(401);  // one word of this level carries coin cells
  const Quillo::WordData* coined = nullptr;
  for (const Quillo::WordData& w : gc->CurrentActiveLevel.levelData->Words())
    if (!w.CoinIndices.empty()) coined = &w;
  ASSERT_NE(coined, nullptr);
  const int before = gc->Coins();
  ASSERT_EQ(CoinLabel(), std::to_string(before));

  ASSERT_TRUE(Send({{"cmd", "swipe"}, {"word", coined->Word}})["raised"]);
  const int after = gc->Coins();
  ASSERT_GT(after, before);
  std::vector<int> shown = {before};
  for (int frame = 0; frame < 240; ++frame) {
    Step(1);
    const int value = std::stoi(CoinLabel());
    if (value != shown.back()) shown.push_back(value);
  }
  // The label leaves the old balance once, for the new one, and never shows less than it had.
  EXPECT_EQ(shown, (std::vector<int>{before, after}));
}

TEST_F(VisibleFeedbackTest, TheShuffleButtonKeepsOnePlaceClearOfTheWheelAndTheHints) {
  std::optional<Rect> place;
  size_t letterCount = 3;
  // Levels of 3, 4, 5, 6 and 7 letters (the hint buttons all show from level 20 on).
  for (int number : {5, 25, 100, 200, 224}) {
    SCOPED_TRACE(number);
    Play(number);
    const size_t count = Quillo::LetterText::ToU32(gc->CurrentActiveLevel.levelData->Letters()).size();
    EXPECT_EQ(count, letterCount++);
    const std::vector<Rect> shuffle = Rects("btn_shuffle");
    ASSERT_EQ(shuffle.size(), 1u);
    if (!place) place = shuffle[0];
    EXPECT_EQ(shuffle[0], *place);
    EXPECT_GE(shuffle[0][0], 16.f);
    EXPECT_LE(shuffle[0][1] + shuffle[0][3], 1920.f - 16.f);
    const std::vector<Rect> disc = Rects("wheel_disc");
    ASSERT_EQ(disc.size(), 1u);
    EXPECT_FALSE(Intersect(shuffle[0], disc[0]));
    for (const char* hint : {"HintRandomButton", "HintMultiButton", "HintTargetButton"})
      for (const Rect& r : Rects(hint)) EXPECT_FALSE(Intersect(shuffle[0], r)) << hint;
    if (number >= 25) {
      EXPECT_EQ(Rects("HintTargetButton").size(), 1u);
    }
  }
}

TEST_F(VisibleFeedbackTest, NoStandInButtonOrPopupThroughLevelThirty) {
  const std::set<std::string> standIns = {"OneOptionOKPopup", "DailyReward"};
  for (int number = 2; number <= 31; ++number) {
    SCOPED_TRACE(number);
    gc->LastCompletedLevelNumber = number - 1;
    ASSERT_TRUE(Send({{"cmd", "start_level"}, {"number", number}})["started"]);
    Send({{"cmd", "advance"}, {"seconds", 1}});
    const json popups = Send({{"cmd", "state"}})["popups"];
    for (const json& id : popups) EXPECT_FALSE(standIns.count(id)) << id;
    CloseStartPopups();
    Send({{"cmd", "key"}, {"key", "back"}});
    Send({{"cmd", "advance"}, {"seconds", 1}});
    ASSERT_EQ(Send({{"cmd", "state"}})["screen"], "home");
    // Between quests the home page shows the waiting note in place of the quest's button.
    const bool questRuns = Quillo::MiniQuestButton::IsQuestActive();
    EXPECT_EQ(!Rects("QuestWaitingButton").empty(), !questRuns && number - 1 > 3);
    EXPECT_EQ(!Rects("MiniQuestButton").empty(), questRuns);
  }
}

}  // namespace

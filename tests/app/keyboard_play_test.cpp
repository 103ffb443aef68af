// Playing by keyboard through the headless app and its driver: typed words get the verdicts a
// swipe gets and leave the same state behind, the keys build and take back the same tiles,
// Escape drops a typed word before it is the back key, Space shuffles, and keys do nothing where
// a press on the wheel would not reach it.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/audio/Audio.h"
#include "game/puzzle/controller/GameController.h"
#include "game/ui/tutorials/IntroBonusWordPopup.h"
#include "HeadlessGameTest.h"

using nlohmann::json;

namespace {

class KeyboardPlayTest : public app_test::HeadlessGameTest {
 protected:
  // A fresh player on level `number`, with the dictionary loaded.
  void StartOn(int number) {
    app.reset();
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    Launch("Loading");
    // The first bonus word's introduction would cover the wheel; it has tests of its own.
    Quillo::IntroBonusWordPopup::SetShowed(true);
    Send({{"cmd", "advance"}, {"seconds", 2.5}});
    auto* gc = Quillo::GameController::Instance();
    ASSERT_NE(gc, nullptr);
    gc->LastCompletedLevelNumber = number - 1;
    ASSERT_TRUE(Send({{"cmd", "start_level"}, {"number", number}})["started"]);
    Send({{"cmd", "advance"}, {"seconds", 1}});
    for (int i = 0; i < 5 && !State()["popups"].empty(); ++i) {
      Send({{"cmd", "tap_node"}, {"name", "ButtonOK"}});
      Send({{"cmd", "advance"}, {"seconds", 0.6}});
    }
    ASSERT_TRUE(Send({{"cmd", "wait_dictionary"}})["loaded"]);
  }
  json Type(const std::string& text, std::vector<std::string> keys = {}, bool enter = false) {
    return Send({{"cmd", "type"}, {"text", text}, {"keys", keys}, {"enter", enter}});
  }
  // The tiles of the selected-letters row.
  int Tiles() { return CountNodes(FindNode(Tree(), "SelectedLetters"), "tile"); }
  static int CountNodes(const json& node, const std::string& name) {
    int n = node.value("name", "") == name && node.value("visible", false) ? 1 : 0;
    for (const auto& c : node.value("children", json::array())) n += CountNodes(c, name);
    return n;
  }
  // What a word leaves behind, without the wheel's random slots.
  static json Verdict(json s) {
    s.erase("wheel");
    s.erase("ok");
    return s;
  }
};

// Level 30: letters EIDN, board words DEN, DIE, NIE, DEIN; NEID is a bonus word, IDEN none.
TEST_F(KeyboardPlayTest, TypedSwipedAndMixedWordsGiveTheSameVerdictsAndEndState) {
  const std::vector<std::string> words = {"DEN", "DEN", "NEID", "NEID", "IDEN", "DIE", "NIE", "DEIN"};
  enum Mode { Swipe, Keys, Mixed };
  std::vector<std::vector<json>> runs;
  for (Mode mode : {Swipe, Keys, Mixed}) {
    StartOn(30);
    std::vector<json> states;
    for (size_t i = 0; i < words.size(); ++i) {
      const bool type = mode == Keys || (mode == Mixed && i % 2 == 1);
      json answer = type ? Type(words[i], {}, true) : Send({{"cmd", "swipe"}, {"word", words[i]}});
      ASSERT_TRUE(answer["ok"]) << answer;
      EXPECT_EQ(answer["selected"], words[i]) << "mode " << mode;
      Send({{"cmd", "advance"}, {"seconds", 0.5}});
      states.push_back(Verdict(State()));
    }
    ASSERT_TRUE(RunUntil([](const json& s) { return s["last_completed_level"] == 30; }));
    states.push_back(Verdict(State()));
    runs.push_back(states);
  }
  const std::vector<int> expected = {1, 2, 4, 2, 3, 1, 1};  // FirstFound, Already, ExtraWord, Wrong
  for (size_t i = 0; i < expected.size(); ++i) EXPECT_EQ(runs[0][i]["type_found_word"], expected[i]) << i;
  for (size_t i = 0; i < runs[0].size(); ++i) {
    EXPECT_EQ(runs[1][i], runs[0][i]) << "typed, after word " << i;
    EXPECT_EQ(runs[2][i], runs[0][i]) << "mixed, after word " << i;
  }
}

TEST_F(KeyboardPlayTest, KeysBuildTheTilesTakeThemBackAndEscapeIsBackOnlyWithoutAWord) {
  StartOn(30);
  auto* audio = dynamic_cast<engine::SilentAudio*>(&engine::CurrentAudio());
  ASSERT_NE(audio, nullptr);
  audio->ClearPlayed();

  // Case does not matter; a letter that is not free is refused and shakes the wheel.
  json a = Type("de");
  EXPECT_EQ(a["typed"], "DE");
  EXPECT_EQ(Tiles(), 2);
  int selectedSounds = 0;
  for (const auto& p : audio->Played()) selectedSounds += p.path.find("letter-selected") != std::string::npos;
  EXPECT_EQ(selectedSounds, 2);
  a = Type("eXn");  // the only E is taken, X is not on the wheel
  EXPECT_EQ(a["typed"], "DEN");
  EXPECT_EQ(a["rejected"], json({"e", "X"}));
  EXPECT_EQ(Tiles(), 3);

  a = Type("", {"backspace"});
  EXPECT_EQ(a["typed"], "DE");
  EXPECT_EQ(Tiles(), 2);
  a = Type("i", {"enter"});  // Enter reports the word as a release does
  EXPECT_EQ(a["selected"], "DEI");
  EXPECT_TRUE(a["raised"]);
  EXPECT_EQ(State()["type_found_word"], 3);

  // Escape first drops the typed word, then it is the back key.
  Send({{"cmd", "advance"}, {"seconds", 1}});
  Type("ni");
  EXPECT_EQ(Tiles(), 2);
  a = Type("", {"escape"});
  EXPECT_FALSE(a["raised"]);
  EXPECT_EQ(a["typed"], "");
  EXPECT_EQ(Tiles(), 0);
  EXPECT_EQ(Screen(), "game");
  Type("", {"enter", "backspace"});  // nothing typed: nothing happens
  EXPECT_EQ(State()["type_found_word"], 3);
  Type("", {"escape"});
  EXPECT_TRUE(RunUntil([](const json& s) { return s["screen"] == "home"; }, 10));

  // On the home screen the wheel is not there to type on.
  Send({{"cmd", "advance"}, {"seconds", 1}});  // the screens have slid into place
  a = Type("den", {}, true);
  EXPECT_FALSE(a["raised"]);
  EXPECT_EQ(a["typed"], "");
  EXPECT_EQ(Screen(), "home");
}

TEST_F(KeyboardPlayTest, EscapeDropsASwipeInProgressAndLettersWaitForItsEnd) {
  StartOn(30);
  const json wheel = State()["wheel"];
  auto at = [&](const std::string& letter) {
    for (const auto& l : wheel)
      if (l["letter"] == letter) return engine::Vec2{l["x"].get<float>(), l["y"].get<float>()};
    return engine::Vec2{};
  };
  app->Pointer(engine::InputType::PointerDown, at("D"));
  app->Step(1);
  json a = Type("n");  // typing does not join a swipe
  EXPECT_EQ(a["rejected"], json::array());
  EXPECT_EQ(Tiles(), 1);
  a = Type("", {"escape"});
  EXPECT_EQ(Tiles(), 0);
  EXPECT_EQ(Screen(), "game") << "Escape was taken by the swipe, not the back key";
  app->Pointer(engine::InputType::PointerUp, at("D"));
  app->Step(1);
  EXPECT_EQ(State()["last_word"], "");
}

TEST_F(KeyboardPlayTest, SpaceShufflesAndLettersTypedMeanwhileAreTakenAfter) {
  StartOn(30);
  auto order = [&] {
    std::string letters;
    const json wheel = State()["wheel"];
    for (const auto& l : wheel) letters += l["letter"].get<std::string>();
    return letters;
  };
  bool moved = false;
  for (int i = 0; i < 4 && !moved; ++i) {
    const std::string before = order();
    json a = Type(" die", {}, true);
    EXPECT_EQ(a["selected"], "DIE");
    moved = order() != before;
    Send({{"cmd", "advance"}, {"seconds", 0.5}});
  }
  EXPECT_TRUE(moved) << "the space key never shuffled";
  const json found = State()["level"]["found_words"];
  EXPECT_NE(std::find(found.begin(), found.end(), "DIE"), found.end());

  EXPECT_FALSE(Type("", {"tab"})["ok"]);  // an unknown key name is refused
}

TEST_F(KeyboardPlayTest, DialogsOverTheWheelTakeNoKeys) {
  StartOn(30);
  ASSERT_TRUE(Send({{"cmd", "tap_node"}, {"name", "CoinContainer"}})["ok"]);  // the store opens
  Send({{"cmd", "advance"}, {"seconds", 1}});
  ASSERT_TRUE(State()["store"]["shown"]);
  json a = Type("den", {}, true);
  EXPECT_FALSE(a["raised"]);
  EXPECT_TRUE(State()["level"]["found_words"].empty());
}

}  // namespace

// Localized texts: the sheet reader, the fallbacks and their messages, every key of the game
// resolving to German text from the shipped sheet, the argument rules and the label component.
#include <gtest/gtest.h>

#include <set>

#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Random.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Runtime.h"
#include "engine/storage/Prefs.h"
#include "engine/ui/Text.h"
#include "game/config/MyRemoteConfigGame.h"
#include "game/events/MiniQuestButton.h"
#include "game/text/LanguagesManager.h"
#include "game/text/LocalizationSheet.h"
#include "game/text/LocalizedLabel.h"

namespace Quillo {
namespace {

using Rows = std::vector<LocalizationSheet::Row>;
using E = ETypePopupEvent;

// Follows a text from the CSV sheet to the screen: LocalizationSheet parses rows and looks keys up
// by language, LanguagesManager chooses the key and fills in arguments, and LocalizedLabel puts
// the result into a Text. The current sheet, the preferences and the config values are shared by
// all tests, so this fixture loads the shipped sheet in German before each test and restores the
// shared state afterwards. The CSV and format tests touch none of it and run without the fixture.
class LanguagesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    engine::Prefs::SetCurrent(&prefs_);
    // A fatal failure in SetUp makes gtest skip the test body, so no test runs on a sheet that was
    // not read.
    ASSERT_TRUE(Sheet().Read(LanguagesManager::kSheetName));
    Sheet().SetLanguage("German");
  }
  void TearDown() override {
    // Some tests switch indexMode to 1; without this the next test would get the weekend texts of
    // the quote mode.
    MyRemoteConfigGame::BuildFixedValues();
    Sheet().Read(LanguagesManager::kSheetName);
    Sheet().SetLanguage("German");
    // The scene goes while the preferences are still set, so its objects can reach them to the
    // end.
    engine::SceneManager::Reset();
    engine::Prefs::SetCurrent(nullptr);
  }
  engine::Prefs prefs_;
  static LocalizationSheet& Sheet() { return LocalizationSheet::Current(); }
  // The current-language text of `key` straight from the sheet.
  static std::string German(const std::string& key) { return Sheet().Localize(key); }
};

TEST(LocalizationSheetTest, CsvCellsMayHoldCommasQuotesAndLineBreaks) {
  struct Case {
    const char* text;
    Rows rows;
  };
  // In order: plain rows, a comma inside quotes, a doubled quote standing for one, a line break
  // inside quotes along with a CRLF row end, and empty cells. A final line break adds no row, and
  // "k,," makes three cells, two of them empty.
  const Case cases[] = {
      {"a,b\nc,d", {{"a", "b"}, {"c", "d"}}},
      {"k,\"x, y\"\n", {{"k", "x, y"}}},
      {"k,\"say \"\"hi\"\"\"", {{"k", "say \"hi\""}}},
      {"k,\"two\nlines\",z\r\nn,m", {{"k", "two\nlines", "z"}, {"n", "m"}}},
      {"k,,\n", {{"k", "", ""}}},
  };
  for (const Case& c : cases) {
    auto rows = LocalizationSheet::ParseCsv(c.text);
    ASSERT_TRUE(rows) << c.text;
    EXPECT_EQ(*rows, c.rows) << c.text;
  }
  // A quote still open at the end gives no result at all, not the rows read so far.
  EXPECT_FALSE(LocalizationSheet::ParseCsv("k,\"never closed\n"));
}

TEST(LocalizationSheetTest, FormatFillsNumberedPlaces) {
  EXPECT_EQ(LocalizationSheet::Format("Level {0}", {"12"}), "Level 12");
  // Places may come in any order and repeat. The part after the colon has no effect on the text,
  // so {0:N0} gives a.
  EXPECT_EQ(LocalizationSheet::Format("{1} / {0} {0:N0}", {"a", "b"}), "b / a a");
  // Doubled braces print as single ones, and the 0 between them is not filled in.
  EXPECT_EQ(LocalizationSheet::Format("{{0}} {0}", {"x"}), "{0} x");
  engine::Log::Capture log;
  // One argument fills index 0 only, so {1} stays in the text and a message is logged.
  EXPECT_EQ(LocalizationSheet::Format("only {1}", {"x"}), "only {1}");
  EXPECT_TRUE(log.Contains("Text format place without an argument"));
  // A place number past any list stays as written instead of throwing.
  EXPECT_EQ(LocalizationSheet::Format("{99999999999999999999999}", {"x"}), "{99999999999999999999999}");
}

// Works on a sheet of its own, so the shared one is not changed. Key.B has an empty German cell,
// which counts as no translation.
TEST_F(LanguagesTest, FallbacksUseEnglishAndLogTheirMessages) {
  LocalizationSheet sheet;
  ASSERT_TRUE(sheet.LoadText("Key,English,German\nKey.A,Hello,Hallo\nKey.B,Only English,\n"));
  sheet.SetLanguage("German");
  engine::Log::Capture log;
  EXPECT_EQ(sheet.Localize("Key.A"), "Hallo");
  EXPECT_EQ(sheet.Localize("Key.B"), "Only English");
  EXPECT_TRUE(log.Contains("Translation not found: Key.B (German)."));
  // Falling back to English is a warning; a key that the sheet lacks is an error, and the key
  // itself is returned.
  EXPECT_EQ(log.Lines().back().level, engine::LogLevel::Warning);
  log.Clear();
  EXPECT_EQ(sheet.Localize("Key.Missing"), "Key.Missing");
  ASSERT_EQ(log.Lines().size(), 1u);
  EXPECT_EQ(log.Lines()[0].level, engine::LogLevel::Error);
  EXPECT_EQ(log.Lines()[0].text, "Translation not found: Key.Missing");
  // The sheet has no such column, so the lookup falls back to English.
  sheet.SetLanguage("Klingon");
  EXPECT_EQ(sheet.Localize("Key.A"), "Hello");
  // A sheet that does not parse leaves the table as it was.
  EXPECT_FALSE(sheet.LoadText("Key,English\nKey.C,\"open"));
  EXPECT_TRUE(sheet.HasKey("Key.A"));
}

// The log does most of the checking. A missing key or a fallback logs a message, so the calls
// whose results are ignored are tested too, and the last loop turns every captured line into a
// failure.
TEST_F(LanguagesTest, EverySimpleTextResolvesToGermanText) {
  engine::Log::Capture log;
  for (const auto& [member, key] : LanguagesManager::SimpleTextKeys()) {
    EXPECT_TRUE(Sheet().HasKey(std::string(key))) << member;
    EXPECT_FALSE(LanguagesManager::Text(std::string(key)).empty()) << member;
  }
  // An exact count: whoever adds or removes a simple text has to change this number as well.
  EXPECT_EQ(LanguagesManager::SimpleTextKeys().size(), 67u);
  EXPECT_EQ(LanguagesManager::LEVEL_TEXT(), German("Key.TextLevel"));
  EXPECT_EQ(LanguagesManager::Text("Key.TextLevel", {"7"}), "Level 7");
  EXPECT_EQ(LanguagesManager::FREE_TEXT(), "Gratis");
  // Everything the chosen texts can reach.
  for (int q = 0; q < 4; ++q) EXPECT_FALSE(LanguagesManager::GetTitleQuest(q).empty());
  for (int i = 1; i <= LanguagesManager::CountAllTextTips; ++i) EXPECT_FALSE(LanguagesManager::GetTextTips(i).empty());
  // Each count from 0 to 10 has to lead to an existing key.
  for (int n = 0; n <= 10; ++n) LanguagesManager::GetContentEventWeekend(E::COMPLETE_REWARD, n);
  for (E type : {E::HOME, E::COMPLETE_REWARD, E::HOME_COMPLETE}) {
    LanguagesManager::GetTittleEventTueday(type);
    LanguagesManager::GetContentEventTueday(type);
    LanguagesManager::GetButtonEventTueday(type);
    LanguagesManager::GetTittleEventWeekend(type);
    LanguagesManager::GetContentEventWeekend(type, 2);
    LanguagesManager::GetButtonEventWeekend(type);
  }
  for (bool flag : {true, false}) {
    LanguagesManager::GetContentAvatarOldNew(flag);
    LanguagesManager::GetContentIntroCharacter(flag);
    LanguagesManager::GetContentIntroWeeklyRanking(flag);
    LanguagesManager::GetButtonIntroWeeklyRanking(flag);
  }
  LanguagesManager::GetNameGroupAvatar("Avatar_Defaults");
  LanguagesManager::GetTextTitleWeekend();
  LanguagesManager::GetTextCountEventWeekend(3);
  // Switched on only after the weekend loops, because in this mode GetContentEventWeekend returns
  // an empty text and its keys would go untested.
  MyRemoteConfigGame::TestChangeGameToModeQuote.indexMode = 1;
  LanguagesManager::GetTextTitleWeekend();
  // These texts are drawn at random, so one call proves little. If the eight praise texts are
  // drawn evenly, 40 rounds miss a given one with a chance of (7/8)^40, about 0.5 percent.
  for (int i = 0; i < 40; ++i) {
    LanguagesManager::CORRECT_TEXT();
    LanguagesManager::GetNotificationQuit();
    LanguagesManager::GetNotificationQuitSuggestion();
    LanguagesManager::GetNotificationQuitFullWord();
    LanguagesManager::GetNotificationIdleEventOpen();
    LanguagesManager::GetNotificationEndedChallenge();
  }
  for (const auto& line : log.Lines()) ADD_FAILURE() << line.text;  // no missing key, no fallback
}

TEST_F(LanguagesTest, ArgumentsPickTheirKeys) {
  // A number outside the tips gives an empty text, not a lookup of a missing key.
  EXPECT_EQ(LanguagesManager::GetTextTips(-1), "");
  EXPECT_EQ(LanguagesManager::GetTextTips(14), German("Key.Tipp.No14"));
  EXPECT_EQ(LanguagesManager::GetContentEventWeekend(E::COMPLETE_REWARD, 3),
            German("Key.PopupEventWeekendComplete.TextContent3"));
  EXPECT_EQ(LanguagesManager::GetContentEventWeekend(E::HOME, 3), German("Key.PopupEventWeekend.Content"));
  EXPECT_EQ(LanguagesManager::GetButtonEventTueday(E::COMPLETE_REWARD),
            LocalizationSheet::Format(German("Key.PopupEventTuesday.TextButtonReward"), {"1000"}));
  // The comparison above would hold even if the German text had no place for the amount, so the
  // digits are looked for as well.
  EXPECT_NE(LanguagesManager::GetButtonEventTueday(E::COMPLETE_REWARD).find("1000"), std::string::npos);
  EXPECT_EQ(LanguagesManager::GetButtonEventTueday(E::HOME), German("Key.PopupEventTuesday.TextButton"));
  EXPECT_EQ(LanguagesManager::GetButtonEventTueday(E::HOME_COMPLETE), German("Key.PopupEventTuesday.TextButton"));
  // The plus sign is added in code and is not part of the sheet's text.
  EXPECT_EQ(LanguagesManager::GetButtonEventWeekend(E::COMPLETE_REWARD),
            "+" + LocalizationSheet::Format(German("Key.PopupEventWeekend.TextButtonReward"), {"1000"}));
  EXPECT_EQ(LanguagesManager::GetNameGroupAvatar("Avatar_Defaults"), German("Key.Avatar_Defaults"));
  EXPECT_EQ(LanguagesManager::GetTextTitleWeekend(), German("Key.PopupEventWeekend.Title"));

  // The stored type counts from zero, so 2 selects the Quest3 keys.
  prefs_.SetInt("Key_quest_type", 2);
  EXPECT_EQ(LanguagesManager::QUEST_CONTENT(), German("Key.Quest3Popup.Content"));
  EXPECT_EQ(LanguagesManager::QUEST_TITLE(), German("Key.Quest3Popup.Title"));

  // The quote game mode: no weekend content at all, another title, a smaller reward.
  MyRemoteConfigGame::TestChangeGameToModeQuote.indexMode = 1;
  for (E type : {E::HOME, E::COMPLETE_REWARD, E::HOME_COMPLETE})
    EXPECT_EQ(LanguagesManager::GetContentEventWeekend(type, 3), "");
  EXPECT_EQ(LanguagesManager::GetTextTitleWeekend(), German("Key_NewModeQuoteHome_Title"));
  EXPECT_NE(LanguagesManager::GetButtonEventWeekend(E::COMPLETE_REWARD).find("250"), std::string::npos);
}

TEST_F(LanguagesTest, RandomTextsDrawEveryEntryAndPairDefaultTitles) {
  // A fixed seed repeats the same draws in every run, so the test does not pass or fail by chance.
  engine::Random::Seed(3);
  std::set<std::string> praise;
  for (int i = 0; i < 200; ++i) praise.insert(LanguagesManager::CORRECT_TEXT());
  // The set keeps distinct texts only: all eight must turn up in 200 draws, and a ninth would fail
  // too.
  EXPECT_EQ(praise.size(), 8u);

  const std::string defaultTitle = German("Key.defaultTitle");
  for (int i = 0; i < 5; ++i) {
    auto n = LanguagesManager::GetNotificationOngoingChallenge();
    ASSERT_EQ(n.size(), 1u);
    // The result is a map with one pair, the title as key and the message as value.
    EXPECT_EQ(n.begin()->first, defaultTitle);
    EXPECT_EQ(n.begin()->second, German("OngoingChallenge.1"));
  }
  bool sawSecond = false;
  for (int i = 0; i < 100; ++i) {
    auto n = LanguagesManager::GetNotificationQuit();
    ASSERT_EQ(n.size(), 1u);
    // Only Quit.2 is checked for the default title; other draws are passed over, as nothing is
    // claimed about their titles.
    if (n.begin()->second != German("Quit.2")) continue;
    sawSecond = true;
    EXPECT_EQ(n.begin()->first, defaultTitle);
  }
  // Without this the loop would also pass if Quit.2 were never drawn.
  EXPECT_TRUE(sawSecond);
}

TEST_F(LanguagesTest, ManagerWakesTheSheetActivatesTheGameAndLabelsFollowTheLanguage) {
  // The fixture has set German, so English is chosen first; finding German after Load then proves
  // that the manager changed it.
  Sheet().SetLanguage("English");
  engine::Object* game = nullptr;
  engine::Object* label = nullptr;
  engine::SceneManager::Register("texts", [&](engine::Scene& s) {
    game = s.CreateObject("game");
    // The label starts under an inactive parent, and the manager has to activate that parent
    // through gameGroup.
    game->SetActive(false);
    label = game->CreateChild("label");
    label->AddComponent<engine::Text>();
    label->AddComponent<LocalizedLabel>()->localizationKey = "Key.TextFree";
    s.CreateObject("texts")->AddComponent<LanguagesManager>()->gameGroup = game;
  });
  engine::SceneManager::Load("texts");
  EXPECT_EQ(Sheet().Language(), "German");
  // Loading already sets the language, but the group is activated only in the first frame, when
  // the sheet is ready for its labels.
  EXPECT_FALSE(game->ActiveSelf());
  engine::Runtime::Tick(1 / 60.f);
  ASSERT_TRUE(game->ActiveInHierarchy());
  auto* text = label->GetComponent<engine::Text>();
  EXPECT_EQ(text->GetText(), "Gratis");
  LanguagesManager::SetLocalization("English");
  // No frame runs after SetLocalization, so a label already on screen must change its text within
  // that call.
  EXPECT_EQ(text->GetText(), "Free");
}

}  // namespace
}  // namespace Quillo

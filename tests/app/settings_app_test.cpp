// The settings popup and the message popups in the headless game: the gear opens the settings,
// its switches start and stop music and effects on the recording audio device and the choice
// survives a restart; its buttons follow the context; the message popups answer by action.
#include <algorithm>
#include <fstream>

#include "HeadlessGameTest.h"
#include "engine/audio/Audio.h"
#include "engine/core/Object.h"
#include "engine/ui/UiTree.h"
#include "game/config/MyRemoteConfigGame.h"
#include "game/framework/PopupManager.h"
#include "game/framework/ScreenManager.h"
#include "game/ui/LoadingScene.h"
#include "game/ui/popups/OneOptionPopup.h"
#include "game/ui/popups/TwoOptionPopup.h"
#include "game/ui/settings/SettingsPopup.h"

namespace {

using Quillo::MyRemoteConfigGame;

class SettingsAppTest : public app_test::HeadlessGameTest {
 protected:
  void TearDown() override {
    MyRemoteConfigGame::UseAnotherExtraWordFile.indexMode = 0;
    HeadlessGameTest::TearDown();
  }
  // Starts through the loading page, as a player does, so the service suite (analytics) runs.
  void LaunchGame() {
    Launch(Quillo::kLoadingSceneName);
    Send({{"cmd", "advance"}, {"seconds", 2.5}});
  }
  void PlayLevel(int number) {
    ASSERT_TRUE(Send({{"cmd", "start_level"}, {"number", number}})["ok"]);
    Send({{"cmd", "advance"}, {"seconds", 1.5}});
  }
  void OpenSettings() {
    ASSERT_TRUE(Send({{"cmd", "tap_node"}, {"name", "SettingsButton"}})["ok"]);
    Send({{"cmd", "advance"}, {"seconds", 0.5}});
    ASSERT_TRUE(Settings()["shown"]);
  }
  json Settings() { return Send({{"cmd", "settings"}}); }
  float HandleX(const std::string& toggle) {
    const json handle = FindNode(FindNode(Tree(), toggle), "Handle");
    return handle.is_null() ? 0 : handle["rect"][0].get<float>();
  }
  bool Visible(const std::string& name) { return engine::UiTree::FindVisibleByName(name) != nullptr; }
  void Tap(const std::string& name) {
    ASSERT_TRUE(Send({{"cmd", "tap_node"}, {"name", name}})["ok"]) << name;
    Send({{"cmd", "advance"}, {"seconds", 0.5}});
  }
  std::vector<std::string> EventNames() {
    std::vector<std::string> names;
    const json answer = Send({{"cmd", "analytics"}, {"last", 50}});
    for (const auto& e : answer["events"]) names.push_back(e["name"]);
    return names;
  }
  static bool Has(const std::vector<std::string>& v, const std::string& s) {
    return std::find(v.begin(), v.end(), s) != v.end();
  }
  static engine::SilentAudio& Audio() { return dynamic_cast<engine::SilentAudio&>(engine::CurrentAudio()); }
  static size_t EffectPlays() {
    const auto& played = Audio().Played();
    return size_t(std::count_if(played.begin(), played.end(), [](const auto& p) { return !p.isMusic; }));
  }
};

TEST_F(SettingsAppTest, SwitchesStartAndStopTheSoundsAndTheChoiceSurvivesARestart) {
  LaunchGame();
  PlayLevel(5);
  json s = Settings();
  EXPECT_TRUE(s["music"]);  // a new player hears both
  EXPECT_TRUE(s["effects"]);
  EXPECT_TRUE(s["music_playing"]);
  EXPECT_EQ(s["version"], "App Version: 6.5");
  OpenSettings();
  EXPECT_EQ(FindNode(Tree(), "VersionText")["text"], "App Version: 6.5");

  const float handleOn = HandleX("MusicToggle");
  Tap("MusicToggle");
  Tap("SoundToggle");
  s = Settings();
  EXPECT_FALSE(s["music"]);
  EXPECT_FALSE(s["effects"]);
  EXPECT_FALSE(s["music_playing"]);
  EXPECT_LT(HandleX("MusicToggle"), handleOn - 50) << "the handle slides to the off side";
  // Written at once, so an app killed now keeps the choice.
  const json saved = json::parse(std::ifstream(dir / "save.json"));
  EXPECT_EQ(saved["sound_manager"], json({{"is_music_on", false}, {"is_sound_effects_on", false}}));
  Tap("ButtonClose");
  const size_t effectsBefore = EffectPlays();
  Send({{"cmd", "swipe"}, {"word", "HIN"}});
  EXPECT_EQ(EffectPlays(), effectsBefore) << "effects are off";
  EXPECT_TRUE(Has(EventNames(), "popup_Settings"));

  LaunchGame();  // a restart on the same data folder
  s = Settings();
  EXPECT_FALSE(s["music"]);
  EXPECT_FALSE(s["effects"]);
  EXPECT_FALSE(s["music_playing"]);
  PlayLevel(5);
  OpenSettings();
  Tap("MusicToggle");
  s = Settings();
  EXPECT_TRUE(s["music"]);
  EXPECT_TRUE(s["music_playing"]);
  EXPECT_FALSE(s["effects"]);
}

TEST_F(SettingsAppTest, ButtonsFollowTheContext) {
  LaunchGame();
  PlayLevel(5);
  OpenSettings();
  EXPECT_TRUE(Visible("ButtonLevels"));
  EXPECT_TRUE(Visible("ButtonHome"));
  // Features that are not in the game yet keep their buttons hidden.
  for (const char* name : {"ButtonTips", "ButtonProfile", "ButtonCollection", "ButtonRate", "ButtonShare"})
    EXPECT_FALSE(Visible(name)) << name;

  Tap("ButtonHome");
  EXPECT_EQ(Screen(), "home");
  EXPECT_FALSE(Settings()["shown"]);
  EXPECT_TRUE(Has(EventNames(), "btn_Home"));

  // From home there is no way home; the level browser opens above the settings.
  OpenSettings();
  EXPECT_FALSE(Visible("ButtonHome"));
  Tap("ButtonLevels");
  const json popups = State()["popups"];
  ASSERT_FALSE(popups.empty());
  EXPECT_EQ(popups.back(), "AllLevelComplete");
}

TEST_F(SettingsAppTest, TheGearShowsOnHomeAndInPlayOnly) {
  LaunchGame();
  PlayLevel(5);
  EXPECT_TRUE(Visible("SettingsButton"));
  for (const char* word : {"HIN", "IHN"}) Send({{"cmd", "swipe"}, {"word", word}});
  Send({{"cmd", "step"}, {"frames", 10}});
  EXPECT_FALSE(Visible("SettingsButton")) << "a completed level winds down";
  ASSERT_TRUE(WaitForHome());  // through the end-of-level popups
  Send({{"cmd", "advance"}, {"seconds", 0.6}});  // the home page fades in
  EXPECT_TRUE(Visible("SettingsButton"));
  // (The new player's home shows the play button's highlight over the list button.)
  Vesk::ScreenManager::Instance()->Show("pack");
  Send({{"cmd", "advance"}, {"seconds", 0.6}});
  ASSERT_EQ(Screen(), "pack");
  EXPECT_FALSE(Visible("SettingsButton")) << "the list pages keep the room for their captions";
}

TEST_F(SettingsAppTest, TipsButtonShowsWithATipsListUnlessTheOtherWordFileIsInUse) {
  LaunchGame();
  // Stand a real dialog in for the tips list.
  Vesk::PopupManager* popups = Vesk::PopupManager::Instance();
  ASSERT_NE(popups, nullptr);
  Quillo::OneOptionPopup* tips = Quillo::OneOptionPopup::Build(popups->Owner(), "TipsList");
  for (Vesk::PopupInfo& info : popups->popupInfos)
    if (info.popupId == Quillo::SettingsPopup::kAllTipsPopupId) info.popup = tips;
  MyRemoteConfigGame::UseAnotherExtraWordFile.indexMode = 0;
  PlayLevel(5);
  OpenSettings();
  EXPECT_TRUE(Visible("ButtonTips"));
  Tap("ButtonTips");
  EXPECT_TRUE(tips->isShowing);
  Send({{"cmd", "key"}, {"key", "back"}});
  Send({{"cmd", "advance"}, {"seconds", 0.5}});
  Tap("ButtonClose");

  MyRemoteConfigGame::UseAnotherExtraWordFile.indexMode = 1;
  OpenSettings();
  EXPECT_FALSE(Visible("ButtonTips"));
}

TEST_F(SettingsAppTest, MessagePopupsAnswerByActionAndKeepTheirOwnLabels) {
  LaunchGame();
  Vesk::PopupManager* popups = Vesk::PopupManager::Instance();
  ASSERT_NE(popups, nullptr);
  // No placeholder cards remain for them.
  EXPECT_TRUE(Quillo::SettingsPopup::IsDialogBuilt(Quillo::OneOptionPopup::kPopupId));
  EXPECT_TRUE(Quillo::SettingsPopup::IsDialogBuilt(Quillo::TwoOptionPopup::kPopupId));

  struct Case {
    const char* id;
    Vesk::ValueList input;
    const char* tap;
    const char* okLabel;
    const char* cancelLabel;
    const char* action;
  };
  const Case cases[] = {
      {"OneOptionOKPopup", {Vesk::Value("Rangliste ab Level 30"), Vesk::Value("Alles klar")}, "ButtonOK", "Alles klar", nullptr, "OK"},
      // A later opening without a label shows the layout's own again.
      {"OneOptionOKPopup", {Vesk::Value("Nur Text")}, "ButtonOK", "OK", nullptr, "OK"},
      {"TwoOptionPopup", {Vesk::Value("Verlassen?"), Vesk::Value("Verlassen"), Vesk::Value("Bleiben")}, "ButtonCancel", "Verlassen", "Bleiben", "Cancel"},
      {"TwoOptionPopup", {Vesk::Value("Verlassen?")}, "ButtonOK", "OK", "Abbrechen", "OK"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.id) + " " + c.tap + " " + c.okLabel);
    bool closed = false, cancelled = true;
    std::string action;
    popups->Show(c.id, c.input, [&](bool wasCancelled, const Vesk::ValueList& out) {
      closed = true;
      cancelled = wasCancelled;
      action = out.size() == 1 ? out[0].AsString("") : "";
    });
    Send({{"cmd", "advance"}, {"seconds", 0.5}});
    const json node = FindNode(Tree(), c.id);
    ASSERT_FALSE(node.is_null());
    EXPECT_EQ(FindNode(node, "Message")["text"], c.input[0].AsString());
    EXPECT_EQ(FindNode(FindNode(node, "ButtonOK"), "Label")["text"], c.okLabel);
    if (c.cancelLabel) EXPECT_EQ(FindNode(FindNode(node, "ButtonCancel"), "Label")["text"], c.cancelLabel);
    Tap(c.tap);
    EXPECT_TRUE(closed);
    EXPECT_FALSE(cancelled);
    EXPECT_EQ(action, c.action);
  }
}

}  // namespace

// Sound effects and music: the switches, channels, collection of finished one-shots, stopping,
// delays and the switches' round trip through the save file.
#include <fstream>
#include <string>

#include "FrameworkFixture.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "game/framework/ButtonSound.h"
#include "game/framework/SaveManager.h"
#include "game/framework/SoundChannel.h"
#include "game/framework/SoundManager.h"

namespace framework_test {
namespace {

using Vesk::SoundManager;
using Vesk::SoundType;

// Drives the sound manager through a real scene and a real save file, and observes it in three
// places: the fake device's record of what was played, the manager's lists of playing and looping
// sources, and the child objects that act as channels. Tests either start as a new player with no
// save or write the switches to the file first. The save must be written before the scene loads.
// List changes are visible at once after a stop, while channel objects disappear only after a
// frame.
class SoundTest : public FrameworkTest {
 protected:
  // Puts the save manager and the sound manager on separate objects, so the children of the sound
  // object are channels and nothing else. The sounds pointer is valid only after this has run.
  void Start() {
    Load([this](engine::Scene& s) {
      s.CreateObject("Save")->AddComponent<Vesk::SaveManager>();
      sounds = s.CreateObject("Sound")->AddComponent<SoundManager>();
    });
    Frame();
  }
  /// Starts as a returning player whose save holds these switches.
  void StartWith(bool music, bool effects) {
    // The temporary stream closes at the end of this statement, so the text is on disk before
    // Start() loads the scene.
    std::ofstream(SavePath()) << R"({"sound_manager":{"is_music_on":)" << (music ? "true" : "false")
                              << R"(,"is_sound_effects_on":)" << (effects ? "true" : "false") << "}}";
    Start();
  }
  size_t Channels() const { return sounds->Owner()->ChildCount(); }
  bool HasChannel(const std::string& name) const { return sounds->Owner()->Find(name) != nullptr; }

  SoundManager* sounds = nullptr;
};

TEST_F(SoundTest, ANewPlayerHearsTheMusicAndEffects) {
  Start();
  EXPECT_TRUE(sounds->IsMusicOn());
  EXPECT_TRUE(sounds->IsSoundEffectsOn());
  // The start loop is already recorded here, so the effect played below brings the count to 2.
  ASSERT_EQ(audio.Played().size(), 1u);
  EXPECT_TRUE(audio.Played()[0].isMusic);
  EXPECT_TRUE(audio.Played()[0].loop);
  sounds->Play("word-correct");
  EXPECT_EQ(audio.Played().size(), 2u);
}

TEST_F(SoundTest, SwitchedOffSoundsMakeNoChannel) {
  StartWith(false, false);
  sounds->Play("word-correct");
  sounds->Play("music-main", true, 0);
  EXPECT_EQ(Channels(), 0u);  // not even a channel
  EXPECT_TRUE(audio.Played().empty());
}

// The entry is valid JSON but a string where an object is expected, so the defaults must survive
// and the problem must be logged.
TEST_F(SoundTest, AnUnreadableSoundEntryIsLoggedAndBothSwitchesStayOn) {
  { std::ofstream(SavePath()) << R"({"sound_manager":"loud"})"; }
  Start();
  EXPECT_TRUE(log.Contains("[SoundManager] The saved sound switches are not an object; both stay on"));
  EXPECT_TRUE(sounds->IsMusicOn());
  EXPECT_TRUE(sounds->IsSoundEffectsOn());
}

TEST_F(SoundTest, OneShotsPlayOnTheirOwnChannelAndAreCollectedWhenDone) {
  // Starting with both switches off keeps the start loop out of the record, so the counts below
  // cover effects alone.
  StartWith(false, false);
  sounds->SetSoundTypeOnOff(SoundType::SoundEffect, true);
  sounds->Play("word-correct");
  sounds->Play("word-correct");
  // The same id played twice gets two channels; the second play neither reuses nor cuts off the
  // first.
  ASSERT_EQ(Channels(), 2u);
  EXPECT_EQ(sounds->Owner()->Child(0)->Name(), "sound_word-correct");
  EXPECT_EQ(sounds->playingAudioSources.size(), 2u);
  ASSERT_EQ(audio.Played().size(), 2u);
  EXPECT_NE(audio.Played()[0].path.find("Sounds/word-correct.wav"), std::string::npos);
  EXPECT_FALSE(audio.Played()[0].isMusic);
  EXPECT_FALSE(audio.Played()[0].loop);

  sounds->Play("word-correct", true, 0);  // a looping effect is never collected
  Run(1.f);  // the silent device ends one-shots after half a second
  EXPECT_TRUE(sounds->playingAudioSources.empty());
  EXPECT_EQ(sounds->loopingAudioSources.size(), 1u);
  // Of three channels the two one-shots are gone, and the looping effect keeps the last one.
  EXPECT_EQ(Channels(), 1u);

  sounds->Play("no-such-sound");
  EXPECT_TRUE(log.Contains("[SoundManager] There is no Sound Info with the given id: no-such-sound"));
}

TEST_F(SoundTest, MusicSwitchStartsAndStopsTheStartLoop) {
  StartWith(false, false);
  sounds->SetSoundTypeOnOff(SoundType::Music, true);
  ASSERT_EQ(sounds->loopingAudioSources.size(), 1u);
  EXPECT_TRUE(HasChannel("sound_music-main"));
  EXPECT_TRUE(audio.Played().back().isMusic);
  EXPECT_TRUE(audio.Played().back().loop);
  // Setting a switch to its present value must be a no-op, otherwise a second copy of the music
  // would start over the first.
  sounds->SetSoundTypeOnOff(SoundType::Music, true);  // unchanged: nothing new starts
  EXPECT_EQ(audio.Played().size(), 1u);

  Run(2.f);
  EXPECT_EQ(sounds->loopingAudioSources.size(), 1u);
  sounds->SetSoundTypeOnOff(SoundType::Music, false);
  EXPECT_TRUE(sounds->loopingAudioSources.empty());
  // The stopped source has left the list already, but its channel object needs a frame to go.
  Frame();
  EXPECT_EQ(Channels(), 0u);
}

TEST_F(SoundTest, StopByIdAndByType) {
  Start();
  // A new player has both switches on, so these two calls change nothing and the music started by
  // Start() stays the only loop.
  sounds->SetSoundTypeOnOff(SoundType::SoundEffect, true);
  sounds->SetSoundTypeOnOff(SoundType::Music, true);
  sounds->Play("hint-used");
  sounds->Play("coins-awarded", true, 0);
  sounds->Stop("coins-awarded");
  EXPECT_EQ(sounds->loopingAudioSources.size(), 1u);  // the music
  EXPECT_EQ(sounds->playingAudioSources.size(), 1u);
  // Stopping by type must spare the music even though it sits in the same looping list that
  // effects can use.
  sounds->Stop(SoundType::SoundEffect);
  EXPECT_TRUE(sounds->playingAudioSources.empty());
  EXPECT_EQ(sounds->loopingAudioSources.size(), 1u);
  Frame();
  EXPECT_EQ(Channels(), 1u);
  EXPECT_TRUE(HasChannel("sound_music-main"));
}

TEST_F(SoundTest, ADelayedSoundWaitsWithoutBeingCollected) {
  StartWith(false, false);
  sounds->SetSoundTypeOnOff(SoundType::SoundEffect, true);
  sounds->Play("coins-awarded", false, 0.3f);
  // At 0.2 s the 0.3 s delay is still running: the source is silent, yet must not be mistaken for
  // a finished one-shot. At 0.4 s it has started.
  Run(0.2f);
  EXPECT_TRUE(audio.Played().empty());
  EXPECT_EQ(sounds->playingAudioSources.size(), 1u);
  Run(0.2f);
  EXPECT_EQ(audio.Played().size(), 1u);
  Run(1.f);
  EXPECT_TRUE(sounds->playingAudioSources.empty());
}

TEST_F(SoundTest, SwitchesComeBackFromTheSaveFile) {
  {
    std::ofstream(SavePath()) << R"({"sound_manager":{"is_music_on":true,"is_sound_effects_on":false}})";
  }
  Start();
  EXPECT_TRUE(sounds->IsMusicOn());
  EXPECT_FALSE(sounds->IsSoundEffectsOn());
  EXPECT_EQ(sounds->loopingAudioSources.size(), 1u);  // the start loop began at start

  // Both switches are flipped from their loaded values, so the text compared below can't be the
  // old file left unchanged.
  sounds->SetSoundTypeOnOff(SoundType::SoundEffect, true);
  sounds->SetSoundTypeOnOff(SoundType::Music, false);
  Vesk::SaveManager::Instance()->Save();
  std::string text;
  // Reads one line only, which is enough because the save is expected as compact JSON on a single
  // line.
  std::getline(std::ifstream(SavePath()), text);
  EXPECT_EQ(text, R"({"sound_manager":{"is_music_on":false,"is_sound_effects_on":true}})");
}

TEST_F(SoundTest, AButtonPlaysItsSoundWhenClicked) {
  StartWith(false, false);
  sounds->SetSoundTypeOnOff(SoundType::SoundEffect, true);
  engine::Object* o = sounds->Owner()->GetScene()->CreateObject("Button");
  o->Transform().Place({0.5f, 0.5f}, {200, 100});
  o->AddComponent<engine::Image>();
  o->AddComponent<engine::Button>();
  o->AddComponent<Vesk::ButtonSound>()->soundId = "hint-used";
  Tap(o);
  // Exactly one entry, as the music is off and the tap must trigger the sound once.
  ASSERT_EQ(audio.Played().size(), 1u);
  EXPECT_NE(audio.Played()[0].path.find("hint-used"), std::string::npos);
}

}  // namespace
}  // namespace framework_test

// The silent device stands in for sound in tests and headless runs; the SDL device opens
// through SDL's dummy driver here, since test machines have no sound card.
#include <gtest/gtest.h>

#include <SDL2/SDL.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "engine/audio/Audio.h"
#include "engine/core/Log.h"

using namespace engine;
namespace fs = std::filesystem;

namespace {
// The silent device keeps a record of every play and tracks which sounds are still running, using
// only the time passed to Update. The constructor's 0.5 is the length in seconds given to a sound
// that does not loop.
TEST(SilentAudio, RecordsPlaysAndFinishesOneShots) {
  SilentAudio audio(0.5f);
  SoundHandle shot = audio.Play("word-correct.wav", false, 0.8f, false);
  SoundHandle loop = audio.Play("tick.wav", true, 1, false);
  SoundHandle music = audio.Play("music1.ogg", true, 0.5f, true);
  ASSERT_EQ(audio.Played().size(), 3u);
  EXPECT_EQ(audio.Played()[0].path, "word-correct.wav");
  EXPECT_FLOAT_EQ(audio.Played()[0].volume, 0.8f);
  EXPECT_TRUE(audio.Played()[2].isMusic);
  EXPECT_TRUE(audio.Played()[1].loop);
  EXPECT_NE(shot, 0);
  EXPECT_NE(shot, loop);

  // Two steps of 0.3 s straddle that length: the one-shot is still running at 0.3 s and has ended
  // at 0.6 s. Looping sounds have no such end, so a further 100 s leaves them playing.
  audio.Update(0.3f);
  EXPECT_TRUE(audio.IsPlaying(shot));
  audio.Update(0.3f);
  EXPECT_FALSE(audio.IsPlaying(shot));
  audio.Update(100);
  EXPECT_TRUE(audio.IsPlaying(loop));
  EXPECT_TRUE(audio.IsPlaying(music));

  // A new music replaces the old one; Stop ends a loop.
  SoundHandle music2 = audio.Play("music2.ogg", true, 0.5f, true);
  EXPECT_FALSE(audio.IsPlaying(music));
  EXPECT_TRUE(audio.IsPlaying(music2));
  audio.Stop(loop);
  EXPECT_FALSE(audio.IsPlaying(loop));
  audio.Stop(12345);  // unknown handles are ignored
  // Clearing the record of plays does not stop what is playing, so music2 goes on.
  audio.ClearPlayed();
  EXPECT_TRUE(audio.Played().empty());
  EXPECT_TRUE(audio.IsPlaying(music2));
}

TEST(CurrentAudio, DefaultsToSilentAndCanBeReplaced) {
  SilentAudio mine;
  // Taken before the swap, so that its address can show that passing null brings back this same
  // device.
  AudioDevice& builtIn = CurrentAudio();
  SetCurrentAudio(&mine);
  CurrentAudio().Play("x.wav", false, 1, false);
  EXPECT_EQ(mine.Played().size(), 1u);
  // The device under test is a local, so it must be uninstalled before the test returns and
  // destroys it.
  SetCurrentAudio(nullptr);
  EXPECT_EQ(&CurrentAudio(), &builtIn);
}

// A short 16-bit mono WAV of silence.
void WriteWav(const fs::path& path, int samples) {
  std::ofstream f(path, std::ios::binary);
  auto u32 = [&](uint32_t v) { f.write(reinterpret_cast<const char*>(&v), 4); };
  auto u16 = [&](uint16_t v) { f.write(reinterpret_cast<const char*>(&v), 2); };
  // The RIFF size counts what follows it: 4 bytes for "WAVE", 24 for the format chunk, 8 for the
  // data chunk's header, then the samples. 22050 samples of two bytes give 44100 + 36 = 44136.
  f.write("RIFF", 4), u32(36 + samples * 2), f.write("WAVEfmt ", 8);
  u32(16), u16(1), u16(1), u32(22050), u32(44100), u16(2), u16(16);
  f.write("data", 4), u32(samples * 2);
  for (int i = 0; i < samples; ++i) u16(0);
}

TEST(SdlAudio, PlaysThroughTheMixerAndLogsWhenThereIsNoDevice) {
  fs::path wav = fs::temp_directory_path() / ("lettrova_audio_" + std::to_string(::getpid()) + ".wav");
  WriteWav(wav, 22050);
  {
    // SDL picks its driver when audio is opened, so the variable must be set before the device is
    // created.
    SDL_setenv("SDL_AUDIODRIVER", "dummy", 1);
    auto audio = CreateSdlAudio();
    ASSERT_NE(audio, nullptr);
    SoundHandle loop = audio->Play(wav.string(), true, 0.5f, false);
    EXPECT_TRUE(audio->IsPlaying(loop));
    audio->SetVolume(loop, 0.2f);
    audio->Stop(loop);
    EXPECT_FALSE(audio->IsPlaying(loop));
    // Capturing starts only after the valid sound has played, so the single line counted below
    // comes from the two failed plays.
    Log::Capture capture;
    EXPECT_EQ(audio->Play("/no/such/sound.wav", false, 1, false), 0);
    EXPECT_EQ(audio->Play("/no/such/sound.wav", false, 1, false), 0);
    EXPECT_EQ(capture.Lines().size(), 1u);  // a missing file is reported once
  }
  {
    // The first device has gone out of scope by now, so this opens audio afresh. A failure has to
    // come back as null plus a log line.
    SDL_setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
    Log::Capture capture;
    EXPECT_EQ(CreateSdlAudio(), nullptr);
    EXPECT_TRUE(capture.Contains("Audio unavailable"));
  }
  SDL_setenv("SDL_AUDIODRIVER", "", 1);
  fs::remove(wav);
}
}  // namespace

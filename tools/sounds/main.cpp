// lettrova_sounds: writes every sound effect and the music loop as WAV files.
// Usage: lettrova_sounds [output-dir]   (default: the repository's assets/Sounds)
#include <cstdio>
#include <filesystem>
#include <string>

#include "Effects.h"
#include "MusicLoop.h"
#include "WavFile.h"

int main(int argc, char** argv) {
  const std::filesystem::path dir = argc > 1 ? std::filesystem::path(argv[1])
                                             : std::filesystem::path(LETTROVA_ASSET_DIR) / "Sounds";
  std::error_code error;
  // The error_code overload reports failure without throwing, and a directory that already exists
  // is not an error.
  std::filesystem::create_directories(dir, error);
  if (error) {
    std::fprintf(stderr, "cannot create %s: %s\n", dir.c_str(), error.message().c_str());
    return 1;
  }
  bool ok = true;
  auto write = [&](const std::string& id, const sounds::SoundBuffer& buffer) {
    const std::string path = (dir / (id + ".wav")).string();
    // WriteWav stands left of && so that it still runs after an earlier failure; the other order
    // would skip every remaining file.
    ok = sounds::WriteWav(buffer, path) && ok;
    std::printf("%-20s %6.3f s  peak %.3f\n", id.c_str(),
                static_cast<double>(buffer.Samples().size()) / buffer.SampleRate(), buffer.Peak());
  };
  for (const sounds::Effect& effect : sounds::MakeEffects()) write(effect.id, effect.buffer);
  write("music-main", sounds::MakeMusicLoop());
  // One failed file is enough for exit code 1, though the others have still been attempted.
  return ok ? 0 : 1;
}

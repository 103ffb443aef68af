/*
 * Builds a complete WAV image in memory, a 44-byte header followed by the samples, and writes it
 * to disk in one call. The Put helpers append to the same vector, so their call order is the file
 * layout.
 */
#include "WavFile.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <vector>

#include "SoundBuffer.h"

namespace sounds {

namespace {
// Lowest byte first, as RIFF requires, whatever the byte order of the host.
void PutU32(std::vector<char>& out, uint32_t v) {
  for (int i = 0; i < 4; ++i) out.push_back(static_cast<char>((v >> (8 * i)) & 0xFF));
}
void PutU16(std::vector<char>& out, uint16_t v) {
  out.push_back(static_cast<char>(v & 0xFF));
  out.push_back(static_cast<char>(v >> 8));
}
void PutTag(std::vector<char>& out, const char* tag) { out.insert(out.end(), tag, tag + 4); }
}  // namespace

bool WriteWav(const SoundBuffer& buffer, const std::string& path) {
  const auto& samples = buffer.Samples();
  const uint32_t rate = static_cast<uint32_t>(buffer.SampleRate());
  const uint32_t dataBytes = static_cast<uint32_t>(samples.size() * 2);
  std::vector<char> out;
  out.reserve(44 + dataBytes);
  PutTag(out, "RIFF");
  // The RIFF size leaves out its own tag and size field: 44 - 8 = 36.
  PutU32(out, 36 + dataBytes);
  PutTag(out, "WAVE");
  PutTag(out, "fmt ");
  PutU32(out, 16);
  PutU16(out, 1);  // PCM
  PutU16(out, 1);  // mono
  PutU32(out, rate);
  // Bytes per second: 22050 samples of 2 bytes give 44100.
  PutU32(out, rate * 2);
  PutU16(out, 2);
  PutU16(out, 16);
  PutTag(out, "data");
  PutU32(out, dataBytes);
  for (float s : samples) {
    // Clamping first keeps louder samples from wrapping around in the 16-bit cast; 1.5 becomes
    // 32767 and -1.0 becomes -32767.
    const long v = std::lround(std::clamp(static_cast<double>(s), -1.0, 1.0) * 32767.0);
    PutU16(out, static_cast<uint16_t>(static_cast<int16_t>(v)));
  }
  std::ofstream file(path, std::ios::binary);
  if (!file) {
    std::fprintf(stderr, "cannot write %s\n", path.c_str());
    return false;
  }
  file.write(out.data(), static_cast<std::streamsize>(out.size()));
  return static_cast<bool>(file);
}

}  // namespace sounds

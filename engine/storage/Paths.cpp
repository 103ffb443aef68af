/*
 * Works out the data, cache, asset and font folders afresh on each call, so a changed override or
 * environment variable counts from the next lookup. The data, cache and asset overrides sit in one
 * mutex-guarded State and win over the environment, which wins over the built-in defaults. Data
 * and cache paths pass through Ensure, which creates the folder; asset and font paths are returned
 * without touching the disk.
 */
#include "engine/storage/Paths.h"

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <mutex>
#include <system_error>

#include "engine/core/Log.h"

#ifndef LETTROVA_ASSET_DIR
#define LETTROVA_ASSET_DIR "assets"
#endif
#ifndef LETTROVA_FONT_DIR
#define LETTROVA_FONT_DIR "/usr/share/fonts/truetype/noto"
#endif

namespace engine::Paths {
namespace {
namespace fs = std::filesystem;

struct State {
  std::mutex mutex;
  std::string dataDir, cacheDir, assetDir;  // overrides; empty = default
};
// Built on first use, so a call made during static initialization still finds a constructed mutex.
State& S() {
  static State s;
  return s;
}

// An environment variable that holds an absolute path, else empty.
std::string EnvPath(const char* name) {
  // A relative value counts as unset: "data" gives empty, "/data" is kept.
  const char* v = std::getenv(name);
  return v && v[0] == '/' ? std::string(v) : std::string();
}

std::string Ensure(const std::string& dir, const char* what) {
  std::error_code ec;
  fs::create_directories(dir, ec);
  // A failure is only logged; the caller still gets the path and meets the error when it opens a
  // file there.
  if (ec) Log::Error(std::string("[Paths] Could not create the ") + what + " folder " + dir + ": " +
                     ec.message());
  return dir;
}

std::string Override(std::string State::*field) {
  std::lock_guard lock(S().mutex);
  return S().*field;
}

void SetOverride(std::string State::*field, const std::string& dir) {
  std::lock_guard lock(S().mutex);
  S().*field = dir;
}
}  // namespace

std::string DataDir() {
  std::string dir = Override(&State::dataDir);
  if (dir.empty()) {
    if (std::string xdg = EnvPath("XDG_DATA_HOME"); !xdg.empty()) {
      dir = xdg + "/lettrova";
    } else if (std::string home = EnvPath("HOME"); !home.empty()) {
      dir = home + "/.local/share/lettrova";
    } else {
      // The user id keeps users apart in the shared temporary folder: id 1000 gives
      // "lettrova-data-1000".
      dir = (fs::temp_directory_path() / ("lettrova-data-" + std::to_string(getuid()))).string();
    }
  }
  return Ensure(dir, "data");
}

void SetDataDir(const std::string& dir) { SetOverride(&State::dataDir, dir); }

std::string DataFile(const std::string& name) { return (fs::path(DataDir()) / name).string(); }

std::string CacheDir() {
  std::string dir = Override(&State::cacheDir);
  if (dir.empty()) {
    if (std::string xdg = EnvPath("XDG_CACHE_HOME"); !xdg.empty())
      dir = xdg + "/lettrova";
    else
      dir = (fs::temp_directory_path() / ("lettrova-cache-" + std::to_string(getuid()))).string();
  }
  return Ensure(dir, "cache");
}

void SetCacheDir(const std::string& dir) { SetOverride(&State::cacheDir, dir); }

std::string AssetDir() {
  if (std::string dir = Override(&State::assetDir); !dir.empty()) return dir;
  // Unlike the variables read through EnvPath, this one may hold a relative path.
  if (const char* env = std::getenv("LETTROVA_ASSETS"); env && env[0]) return env;
  return LETTROVA_ASSET_DIR;
}

void SetAssetDir(const std::string& dir) { SetOverride(&State::assetDir, dir); }

std::string FontDir() { return LETTROVA_FONT_DIR; }

}  // namespace engine::Paths

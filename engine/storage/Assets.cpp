#include "engine/storage/Assets.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <mutex>
#include <sstream>
#include <system_error>

#include "engine/core/Log.h"
#include "engine/storage/Paths.h"

namespace engine::Assets {
namespace {
namespace fs = std::filesystem;

struct Counter {
  std::mutex mutex;
  std::vector<std::string> loaded;
};
Counter& C() {
  static Counter c;
  return c;
}

// A relative path that stays inside the asset folder: no leading "/", no ".." part, no NUL.
bool IsInside(const std::string& path) {
  if (!path.empty() && path.front() == '/') return false;
  if (path.find('\0') != std::string::npos) return false;
  for (const auto& part : fs::path(path))
    if (part == "..") return false;
  return true;
}

bool Check(const std::string& path) {
  if (IsInside(path)) return true;
  Log::Error("[Assets] Refused the asset path \"" + path + "\": it leaves the asset folder");
  return false;
}

bool IsFile(const fs::path& p) {
  std::error_code ec;
  return fs::is_regular_file(p, ec);
}

// The relative path of the file that `path` names, trying the text extensions when it has none.
std::optional<std::string> Resolve(const std::string& path) {
  if (path.empty()) return std::nullopt;
  const fs::path root(Paths::AssetDir());
  if (IsFile(root / path)) return path;
  if (fs::path(path).has_extension()) return std::nullopt;
  for (const char* ext : {".json", ".txt", ".csv"}) {
    std::string candidate = path + ext;
    if (IsFile(root / candidate)) return candidate;
  }
  return std::nullopt;
}
}  // namespace

std::optional<std::string> ReadText(const std::string& path) {
  if (!Check(path)) return std::nullopt;
  const std::optional<std::string> found = Resolve(path);
  if (!found) {
    Log::Error("[Assets] Missing asset: " + path);
    return std::nullopt;
  }
  std::ifstream in(fs::path(Paths::AssetDir()) / *found, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  if (!in || in.bad()) {
    Log::Error("[Assets] Could not read asset: " + *found);
    return std::nullopt;
  }
  {
    std::lock_guard lock(C().mutex);
    C().loaded.push_back(*found);
  }
  return std::move(text).str();
}

bool Exists(const std::string& path) { return IsInside(path) && Resolve(path).has_value(); }

std::string FullPath(const std::string& path) {
  if (!Check(path)) return {};
  const fs::path root(Paths::AssetDir());
  const std::optional<std::string> found = Resolve(path);
  return (root / (found ? *found : path)).lexically_normal().string();
}

std::vector<std::string> List(const std::string& dir) {
  std::vector<std::string> names;
  if (!Check(dir)) return names;
  const fs::path folder = fs::path(Paths::AssetDir()) / dir;
  std::error_code ec;
  for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec))
    names.push_back(it->path().filename().string());
  if (ec) Log::Error("[Assets] Could not list asset folder \"" + dir + "\": " + ec.message());
  std::sort(names.begin(), names.end());
  return names;
}

int LoadCount() {
  std::lock_guard lock(C().mutex);
  return int(C().loaded.size());
}

std::vector<std::string> LoadedPaths() {
  std::lock_guard lock(C().mutex);
  return C().loaded;
}

void ResetLoadCount() {
  std::lock_guard lock(C().mutex);
  C().loaded.clear();
}

}  // namespace engine::Assets

/*
 * Turns relative asset paths into file text, full paths or folder listings. Public lookups first
 * test the path as plain text, before touching the disk; file lookups then resolve it under the
 * asset folder, adding an extension if needed. Successful text reads are recorded in one
 * mutex-guarded list, which the counting and reset functions share.
 */
#include "engine/storage/Assets.h"

#include <algorithm>
#include <filesystem>
#include <cstdio>
#include <mutex>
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
  // Parts are compared whole: "a..b/c" passes, while "a/../b" is refused although it would end up
  // inside.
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
  // With the error_code overload, a failed lookup counts as "not a file" instead of throwing.
  return fs::is_regular_file(p, ec);
}

// The relative path of the file that `path` names, trying the text extensions when it has none.
std::optional<std::string> Resolve(const std::string& path) {
  if (path.empty()) return std::nullopt;
  const fs::path root(Paths::AssetDir());
  if (IsFile(root / path)) return path;
  // An extension makes the path final: a missing "a.txt" never becomes "a.txt.json", while "a"
  // tries "a.json" first.
  if (fs::path(path).has_extension()) return std::nullopt;
  for (const char* ext : {".json", ".txt", ".csv"}) {
    std::string candidate = path + ext;
    if (IsFile(root / candidate)) return candidate;
  }
  return std::nullopt;
}
}  // namespace

namespace {
// The whole file in one read; `spare` bytes of capacity stay free behind the text.
std::optional<std::string> ReadWhole(const fs::path& file, size_t spare) {
  std::FILE* f = std::fopen(file.c_str(), "rb");
  if (!f) return std::nullopt;
  std::optional<std::string> text;
  if (std::fseek(f, 0, SEEK_END) == 0) {
    const long size = std::ftell(f);
    if (size >= 0 && std::fseek(f, 0, SEEK_SET) == 0) {
      std::string s;
      // Reserving before the resize puts text and spare bytes in one allocation.
      s.reserve(size_t(size) + spare);
      s.resize(size_t(size));
      // A short read leaves `text` unset, so callers see a failure, not partial text. An empty
      // file gives an empty string, which is a success.
      if (size == 0 || std::fread(s.data(), 1, s.size(), f) == s.size()) text = std::move(s);
    }
  }
  std::fclose(f);
  return text;
}
}  // namespace

std::optional<std::string> ReadText(const std::string& path, size_t spareCapacity) {
  if (!Check(path)) return std::nullopt;
  const std::optional<std::string> found = Resolve(path);
  if (!found) {
    Log::Error("[Assets] Missing asset: " + path);
    return std::nullopt;
  }
  std::optional<std::string> text = ReadWhole(fs::path(Paths::AssetDir()) / *found, spareCapacity);
  if (!text) {
    Log::Error("[Assets] Could not read asset: " + *found);
    return std::nullopt;
  }
  {
    // Locked only for the append, so file reads can overlap. Reading an asset twice records it
    // twice.
    std::lock_guard lock(C().mutex);
    C().loaded.push_back(*found);
  }
  return text;
}

bool Exists(const std::string& path) { return IsInside(path) && Resolve(path).has_value(); }

std::string FullPath(const std::string& path) {
  if (!Check(path)) return {};
  const fs::path root(Paths::AssetDir());
  const std::optional<std::string> found = Resolve(path);
  // An unresolved path is still returned in full, so a non-empty result does not prove that the
  // file exists.
  return (root / (found ? *found : path)).lexically_normal().string();
}

std::vector<std::string> List(const std::string& dir) {
  std::vector<std::string> names;
  if (!Check(dir)) return names;
  const fs::path folder = fs::path(Paths::AssetDir()) / dir;
  std::error_code ec;
  // An error ends the loop through `ec`; names gathered before it are still sorted and returned.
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
  // The copy is made under the lock, so later reads or resets cannot change it.
  return C().loaded;
}

void ResetLoadCount() {
  std::lock_guard lock(C().mutex);
  C().loaded.clear();
}

}  // namespace engine::Assets

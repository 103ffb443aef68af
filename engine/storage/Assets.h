#pragma once
// Read-only asset loading by a path relative to the asset folder (Paths::AssetDir()). Paths come
// from game data, so one that would leave the folder (absolute, or with "..") is refused.
#include <cstddef>
#include <optional>
#include <string>
#include <vector>

namespace engine::Assets {

/// The text of an asset. A path without an extension also tries ".json", ".txt" and ".csv".
/// Nullopt with an error line when it is missing, unreadable or refused. Read with one call;
/// `spareCapacity` bytes stay reserved behind the text (padding a fast parser reads past the end).
std::optional<std::string> ReadText(const std::string& path, size_t spareCapacity = 0);
/// Whether ReadText would find the asset (same extension rule); refused paths are false.
bool Exists(const std::string& path);
/// The absolute file path of an asset (same extension rule when the path as given is missing),
/// for pictures, fonts and sounds that other layers open. Empty for a refused path.
std::string FullPath(const std::string& path);
/// Names of the entries (files and folders) of an asset folder, sorted; "" is the top folder.
std::vector<std::string> List(const std::string& dir);

/// Text assets read since the last reset (successful ReadText calls, from any thread).
int LoadCount();
/// The relative paths (with the extension found) read since the last reset, in order.
std::vector<std::string> LoadedPaths();
void ResetLoadCount();

}  // namespace engine::Assets

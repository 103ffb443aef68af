#pragma once
// Where things live on disk: the player's data folder, a cache folder, the read-only assets and
// the fonts. Folders for writing are created on demand.
#include <string>

namespace engine::Paths {

/// The persistent data folder (save file, preferences, log): the folder set by SetDataDir, else
/// $XDG_DATA_HOME/lettrova, else ~/.local/share/lettrova. Created when missing.
std::string DataDir();
/// Uses `dir` as the data folder (the "--data-dir" option); empty goes back to the default.
void SetDataDir(const std::string& dir);
/// `name` inside the data folder.
std::string DataFile(const std::string& name);

/// A cache folder whose content may vanish: $XDG_CACHE_HOME/lettrova, else one under the system's
/// temporary folder. Created when missing.
std::string CacheDir();
/// Uses `dir` as the cache folder; empty goes back to the default.
void SetCacheDir(const std::string& dir);

/// The read-only asset folder: the folder set by SetAssetDir, else $LETTROVA_ASSETS, else the
/// folder the build was configured with.
std::string AssetDir();
/// Uses `dir` as the asset folder; empty goes back to the default.
void SetAssetDir(const std::string& dir);

/// The folder of the system fonts the renderer loads.
std::string FontDir();

}  // namespace engine::Paths

/*
 * Checks how asset names resolve to files and how the data, cache, font and asset folders are
 * chosen. The fixture builds a throwaway folder tree, points the process-wide asset folder at it
 * and zeroes the load counter before each asset test. The asset tests then read, look up and list
 * through Assets and compare results, counts and log lines. The folder test instead changes
 * environment variables, so it saves the old values first and puts them back at the end.
 */
#include "engine/storage/Assets.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "engine/core/Log.h"
#include "engine/storage/Paths.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

// A small asset folder: Levels/level_1.json, Levels/readme.txt, Data/words.csv, and a file just
// outside it that no asset path may reach.
class AssetsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The process id keeps test processes running side by side out of each other's folders.
    root_ = fs::temp_directory_path() / ("lettrova-assets-" + std::to_string(::getpid()));
    // Clears what an interrupted run with the same process id may have left behind.
    fs::remove_all(root_);
    assets_ = root_ / "assets";
    fs::create_directories(assets_ / "Levels");
    fs::create_directories(assets_ / "Data");
    // The unnamed stream is destroyed at the end of the statement, which flushes and closes the
    // file before a test reads it.
    std::ofstream(assets_ / "Levels" / "level_1.json") << R"({"words":["HAUS"]})";
    std::ofstream(assets_ / "Levels" / "readme.txt") << "notes";
    std::ofstream(assets_ / "Data" / "words.csv") << "a;b";
    std::ofstream(root_ / "secret.txt") << "outside";
    Paths::SetAssetDir(assets_.string());
    // The counter is shared by the whole process, so loads made by earlier tests would otherwise
    // be included.
    Assets::ResetLoadCount();
  }
  void TearDown() override {
    Paths::SetAssetDir("");
    fs::remove_all(root_);
  }

  fs::path root_, assets_;
};

// A name without an extension finds the file that has one, whatever its type: json, txt or csv. An
// extension that is given must match, so Data/words.json is not satisfied by words.csv.
TEST_F(AssetsTest, TextAssetsAreFoundWithOrWithoutTheirExtension) {
  EXPECT_EQ(Assets::ReadText("Levels/level_1.json"), R"({"words":["HAUS"]})");
  EXPECT_EQ(Assets::ReadText("Levels/level_1"), R"({"words":["HAUS"]})");
  EXPECT_EQ(Assets::ReadText("Levels/readme"), "notes");
  EXPECT_EQ(Assets::ReadText("./Data/words"), "a;b");
  EXPECT_TRUE(Assets::Exists("Data/words"));
  EXPECT_FALSE(Assets::Exists("Data/words.json"));
  EXPECT_EQ(Assets::FullPath("Levels/level_1"), (assets_ / "Levels" / "level_1.json").string());
  // Listings hold bare names in sorted order, without the folder in front.
  EXPECT_EQ(Assets::List("Levels"), (std::vector<std::string>{"level_1.json", "readme.txt"}));
  EXPECT_EQ(Assets::List(""), (std::vector<std::string>{"Data", "Levels"}));
}

TEST_F(AssetsTest, LoadsAreCountedWithTheirPaths) {
  Assets::ReadText("Data/words");
  Assets::ReadText("Levels/level_1");
  Assets::ReadText("Levels/missing");  // a failed load does not count
  Assets::Exists("Levels/readme");     // nor does a look
  EXPECT_EQ(Assets::LoadCount(), 2);
  // Paths are recorded in load order and in resolved form: the request Data/words is stored as
  // Data/words.csv.
  EXPECT_EQ(Assets::LoadedPaths(), (std::vector<std::string>{"Data/words.csv", "Levels/level_1.json"}));
  Assets::ResetLoadCount();
  EXPECT_EQ(Assets::LoadCount(), 0);
}

TEST_F(AssetsTest, MissingAssetsGiveNulloptAndALogLine) {
  Log::Capture capture;
  EXPECT_FALSE(Assets::ReadText("Levels/level_99").has_value());
  // The log shows the name as it was requested, since no file was found to supply an extension.
  EXPECT_TRUE(capture.Contains("[Assets] Missing asset: Levels/level_99"));
  EXPECT_FALSE(Assets::ReadText("").has_value());
  EXPECT_FALSE(Assets::ReadText("Levels").has_value());  // a folder is no text asset
  EXPECT_TRUE(Assets::List("Nowhere").empty());
}

TEST_F(AssetsTest, PathsThatLeaveTheAssetFolderAreRefused) {
  // The cases cover a direct climb, a climb whose extension would have to be completed, a path
  // that starts inside Levels and then goes up two levels, and absolute paths. The secret.txt file
  // really exists, so a refusal there cannot be mistaken for a missing file.
  for (const std::string& path : std::vector<std::string>{"../secret.txt", "../secret", "Levels/../../secret.txt",
                                 (root_ / "secret.txt").string(), std::string("/etc/passwd")}) {
    SCOPED_TRACE(path);
    // A new capture for each path, so the refusal logged for one cannot satisfy the check for the
    // next.
    Log::Capture capture;
    EXPECT_FALSE(Assets::ReadText(path).has_value());
    EXPECT_TRUE(capture.Contains("[Assets] Refused the asset path"));
    EXPECT_FALSE(Assets::Exists(path));
    EXPECT_EQ(Assets::FullPath(path), "");
  }
  EXPECT_TRUE(Assets::List("..").empty());
  EXPECT_EQ(Assets::LoadCount(), 0);
}

TEST(PathsTest, FoldersComeFromOverridesThenTheEnvironment) {
  const fs::path base = fs::temp_directory_path() / ("lettrova-paths-" + std::to_string(::getpid()));
  fs::remove_all(base);
  const char* oldXdg = std::getenv("XDG_DATA_HOME");
  // Copied at once, because setenv may invalidate the pointer that getenv returned.
  const std::string savedXdg = oldXdg ? oldXdg : "";

  setenv("XDG_DATA_HOME", (base / "xdg").c_str(), 1);
  // Under XDG_DATA_HOME the program gets its own subfolder, while a folder passed to SetDataDir is
  // used exactly as given.
  EXPECT_EQ(Paths::DataDir(), (base / "xdg" / "lettrova").string());
  EXPECT_TRUE(fs::is_directory(base / "xdg" / "lettrova"));  // created on demand

  Paths::SetDataDir((base / "given").string());
  EXPECT_EQ(Paths::DataDir(), (base / "given").string());
  EXPECT_EQ(Paths::DataFile("save.json"), (base / "given" / "save.json").string());
  EXPECT_TRUE(fs::is_directory(base / "given"));
  Paths::SetDataDir("");
  // A variable that was not set before is removed again rather than left behind with a value.
  if (oldXdg) setenv("XDG_DATA_HOME", savedXdg.c_str(), 1); else unsetenv("XDG_DATA_HOME");

  EXPECT_TRUE(fs::is_directory(Paths::CacheDir()));
  EXPECT_EQ(Paths::FontDir(), "/usr/share/fonts/truetype/noto");

  // Asset folder: override, then $LETTROVA_ASSETS, then the configured folder.
  const char* oldAssets = std::getenv("LETTROVA_ASSETS");
  const std::string savedAssets = oldAssets ? oldAssets : "";
  unsetenv("LETTROVA_ASSETS");
  const std::string configured = Paths::AssetDir();
  // The configured asset folder has to sit directly beneath the folder that holds CMakeLists.txt.
  EXPECT_TRUE(fs::exists(configured + "/../CMakeLists.txt")) << configured;
  setenv("LETTROVA_ASSETS", "/opt/assets", 1);
  EXPECT_EQ(Paths::AssetDir(), "/opt/assets");
  // LETTROVA_ASSETS is still set at this point, which shows that the override wins over it.
  Paths::SetAssetDir("/elsewhere");
  EXPECT_EQ(Paths::AssetDir(), "/elsewhere");
  Paths::SetAssetDir("");
  unsetenv("LETTROVA_ASSETS");
  EXPECT_EQ(Paths::AssetDir(), configured);
  if (oldAssets) setenv("LETTROVA_ASSETS", savedAssets.c_str(), 1);
  fs::remove_all(base);
}

}  // namespace
}  // namespace engine

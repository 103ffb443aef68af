/*
 * Tests a typed key-value store kept in an SQLite file. Changes are visible to reads at once, but
 * reach the file on Flush, Close or destruction, so many tests open a second store on the same
 * path to see what was really written. Others hand Open a damaged file or an impossible path and
 * check that the store stays usable. The last one covers the process-wide current store, which
 * falls back to an in-memory one.
 */
#include "engine/storage/Prefs.h"

#include <gtest/gtest.h>
#include <sqlite3.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "engine/core/Log.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

// Read in binary so the bytes compare exactly. A file that is missing or empty gives an empty
// string.
std::string ReadFile(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

// Each test gets a fresh folder for its store file.
class PrefsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The process id and the test name together keep parallel processes and neighbouring tests
    // from sharing a store file.
    dir_ = fs::temp_directory_path() /
           ("lettrova-prefs-" + std::to_string(::getpid()) + "-" +
            ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(dir_);
    path_ = (dir_ / "data" / "prefs.db").string();  // the folder does not exist yet
  }
  // Stores declared in a test body are destroyed before this runs, so their last flush is over
  // when the folder goes.
  void TearDown() override { fs::remove_all(dir_); }

  fs::path dir_;
  std::string path_;
};

TEST_F(PrefsTest, ValuesSurviveCloseAndReopen) {
  {
    Prefs prefs;
    ASSERT_TRUE(prefs.Open(path_));
    prefs.SetInt("Key_Count", 42);
    prefs.SetInt("COUNT_HINT_FREE", -7);
    prefs.SetFloat("Key_Volume", 0.1f);
    prefs.SetString("Key_Last_Time_Local_V3", "-8584975432854775808");
    prefs.SetString("Key_Text", "Grüße, \"Welt\"\n");
    prefs.SetString("Key_Empty", "");
    prefs.SetInt("Key_Gone", 1);
    // Flushing halfway puts Key_Gone and the count of 42 into the file, so the delete and the
    // overwrite that follow have to change stored rows and not just pending ones.
    prefs.Flush();
    prefs.DeleteKey("Key_Gone");
    prefs.SetInt("Key_Count", 43);  // an overwrite after a flush
  }  // destruction flushes
  Prefs prefs;
  ASSERT_TRUE(prefs.Open(path_));
  EXPECT_EQ(prefs.GetInt("Key_Count"), 43);
  EXPECT_EQ(prefs.GetInt("COUNT_HINT_FREE"), -7);
  EXPECT_EQ(prefs.GetFloat("Key_Volume"), 0.1f);
  EXPECT_EQ(prefs.GetString("Key_Last_Time_Local_V3"), "-8584975432854775808");
  EXPECT_EQ(prefs.GetString("Key_Text"), "Grüße, \"Welt\"\n");
  EXPECT_TRUE(prefs.HasKey("Key_Empty"));
  EXPECT_FALSE(prefs.HasKey("Key_Gone"));
  EXPECT_EQ(prefs.GetInt("Key_Absent", 5), 5);
  EXPECT_EQ(prefs.GetString("Key_Absent", "x"), "x");
  // The dump is sorted by key in byte order, not by insertion: uppercase COUNT_HINT_FREE comes
  // before Key_Count, although it was set after it.
  EXPECT_EQ(prefs.DumpJson(),
            R"({"COUNT_HINT_FREE":-7,"Key_Count":43,"Key_Empty":"","Key_Last_Time_Local_V3":)"
            R"("-8584975432854775808","Key_Text":"Grüße, \"Welt\"\n","Key_Volume":0.1})");

  // The order of pending changes matters: the clear has to be applied before the new key, or
  // Key_After_Clear would be wiped along with the rest. Close writes both without a call to Flush.
  prefs.DeleteAll();
  prefs.SetInt("Key_After_Clear", 1);
  prefs.Close();
  ASSERT_TRUE(prefs.Open(path_));
  // An assertion, because the next lines index the first entry. Dump gives each value as text
  // together with its type.
  ASSERT_EQ(prefs.Dump().size(), 1u);
  EXPECT_EQ(prefs.Dump()[0].key, "Key_After_Clear");
  EXPECT_EQ(prefs.Dump()[0].type, PrefType::Int);
  EXPECT_EQ(prefs.Dump()[0].value, "1");
}

TEST_F(PrefsTest, OnlyFlushedChangesAreDurable) {
  Prefs writer;
  ASSERT_TRUE(writer.Open(path_));
  writer.SetInt("Key_Coins", 100);
  writer.Flush();
  writer.SetInt("Key_Coins", 250);
  writer.SetString("Key_New", "pending");
  EXPECT_TRUE(writer.HasPendingChanges());
  EXPECT_EQ(writer.GetInt("Key_Coins"), 250);  // reads see the change at once

  // What another process would find if this one died now.
  {
    // Opened while the writer still has the file open and holds unflushed changes. It finds the
    // flushed 100, neither blocked by the writer nor shown the 250.
    Prefs reader;
    ASSERT_TRUE(reader.Open(path_));
    EXPECT_EQ(reader.GetInt("Key_Coins"), 100);
    EXPECT_FALSE(reader.HasKey("Key_New"));
  }
  writer.Flush();
  EXPECT_FALSE(writer.HasPendingChanges());
  Prefs reader;
  ASSERT_TRUE(reader.Open(path_));
  EXPECT_EQ(reader.GetInt("Key_Coins"), 250);
  EXPECT_EQ(reader.GetString("Key_New"), "pending");
}

// Types are never converted, even where it looks possible: 1.5 is not cut to 1 for GetInt. Each
// default asked for differs from the stored value, so the results cannot be confused.
TEST_F(PrefsTest, ReadingAnotherTypeGivesTheDefaultAndALogLine) {
  Prefs prefs;  // in memory
  prefs.SetString("Key_Name", "Anna");
  prefs.SetInt("Key_Level", 3);
  prefs.SetFloat("Key_Speed", 1.5f);
  Log::Capture capture;
  EXPECT_EQ(prefs.GetInt("Key_Name", 9), 9);
  EXPECT_TRUE(capture.Contains("[Prefs] Key Key_Name holds a string, not an int"));
  EXPECT_EQ(prefs.GetString("Key_Level", "d"), "d");
  EXPECT_TRUE(capture.Contains("[Prefs] Key Key_Level holds an int, not a string"));
  EXPECT_EQ(prefs.GetInt("Key_Speed", 2), 2);
  EXPECT_TRUE(capture.Contains("[Prefs] Key Key_Speed holds a float, not an int"));
  // Setting another type replaces the value and its type.
  prefs.SetInt("Key_Name", 1);
  EXPECT_EQ(prefs.GetInt("Key_Name"), 1);
}

TEST_F(PrefsTest, ADamagedFileIsMovedAsideAndAFreshStoreStarted) {
  fs::create_directories(fs::path(path_).parent_path());
  const std::string garbage = "this is not a database, just text that got written here\n";
  std::ofstream(path_) << garbage;

  Log::Capture capture;
  {
    // The inner scope matters: leaving it flushes Key_Fresh and closes the file before that file
    // is renamed.
    Prefs prefs;
    ASSERT_TRUE(prefs.Open(path_));
    EXPECT_TRUE(capture.Contains("is damaged"));
    EXPECT_TRUE(capture.Contains(path_ + ".damaged-1"));
    EXPECT_EQ(ReadFile(path_ + ".damaged-1"), garbage);  // kept as it was
    EXPECT_TRUE(prefs.Dump().empty());
    prefs.SetInt("Key_Fresh", 1);
  }

  // A database of some other layout counts as damaged too; the next free name is used.
  fs::rename(path_, dir_ / "fresh.db");
  {
    // This is a genuine SQLite file with a prefs table, so the mismatch shows in the table's
    // columns and not in the file format.
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(path_.c_str(), &db), SQLITE_OK);
    sqlite3_exec(db, "CREATE TABLE prefs (name TEXT, data BLOB)", nullptr, nullptr, nullptr);
    sqlite3_close(db);
  }
  // Drops the lines about the first damaged file, so the next checks match new ones.
  capture.Clear();
  {
    Prefs prefs;
    ASSERT_TRUE(prefs.Open(path_));
    // The name ending in -1 is still taken by the first file, which must not be overwritten, so
    // the number moves on to 2.
    EXPECT_TRUE(capture.Contains(path_ + ".damaged-2"));
    EXPECT_TRUE(fs::exists(path_ + ".damaged-1"));
    EXPECT_TRUE(fs::exists(path_ + ".damaged-2"));
    prefs.SetString("Key_Works", "yes");
  }
  Prefs prefs;
  ASSERT_TRUE(prefs.Open(path_));
  EXPECT_EQ(prefs.GetString("Key_Works"), "yes");

  // The store moved aside earlier still holds what was flushed into it.
  Prefs old;
  // Opening the renamed file shows that a store is not tied to the path it was created under.
  ASSERT_TRUE(old.Open((dir_ / "fresh.db").string()));
  EXPECT_EQ(old.GetInt("Key_Fresh"), 1);
}

TEST_F(PrefsTest, AnUnusableFolderFallsBackToMemory) {
  fs::create_directories(dir_);
  // A plain file in the place of a folder makes opening fail whatever rights the test user has,
  // which removing write permission would not.
  std::ofstream(dir_ / "file") << "x";
  Log::Capture capture;
  Prefs prefs;
  EXPECT_FALSE(prefs.Open((dir_ / "file" / "prefs.db").string()));  // a file where a folder should be
  EXPECT_TRUE(capture.Contains("using memory only"));
  EXPECT_FALSE(prefs.IsOpen());
  prefs.SetInt("Key_A", 1);
  // With no file behind the store, a flush must not lose the value.
  prefs.Flush();
  EXPECT_EQ(prefs.GetInt("Key_A"), 1);
}

TEST_F(PrefsTest, CurrentIsTheInstalledStoreElseAnInMemoryOne) {
  Prefs::Current().SetInt("Key_Early", 7);  // before any file is opened
  EXPECT_EQ(Prefs::Current().GetInt("Key_Early"), 7);
  {
    Prefs mine;
    // The store is installed by address and not copied, as the next line shows, so it has to stay
    // alive while it is current.
    Prefs::SetCurrent(&mine);
    EXPECT_EQ(&Prefs::Current(), &mine);
    EXPECT_FALSE(Prefs::Current().HasKey("Key_Early"));
  }  // a destroyed store uninstalls itself
  // The in-memory store kept its value while another one was installed over it.
  EXPECT_EQ(Prefs::Current().GetInt("Key_Early"), 7);
  // That fallback outlives this test, so it is emptied for whatever runs next in the process.
  Prefs::Current().DeleteAll();
}

}  // namespace
}  // namespace engine

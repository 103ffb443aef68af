// The analytics file as the back-end writes it: one JSON line per entry with its time, session,
// user, kind, name and parameters; rotation at the size limit without losing or renumbering a
// line; and damaged files (a cut last line, a broken line, a broken sent mark) set aside while
// every readable line stays.
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "game/services/backend/AnalyticsService.h"
#include "game/services/backend/AnalyticsStore.h"

namespace Quillo {
namespace {
namespace fs = std::filesystem;
using nlohmann::json;

std::string ReadText(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

std::vector<json> ReadLines(const fs::path& p) {
  std::vector<json> out;
  std::istringstream in(ReadText(p));
  for (std::string line; std::getline(in, line);) out.push_back(json::parse(line));
  return out;
}

AnalyticsRecord Event(const std::string& name) {
  AnalyticsRecord r;
  r.name = name;
  r.time = "2026-01-05T08:00:00.000Z";
  return r;
}

class AnalyticsStoreTest : public ::testing::Test {
 protected:
  void SetUp() override {
    dir = fs::temp_directory_path() / ("lettrova-analytics-store-" + std::to_string(::getpid()));
    fs::remove_all(dir);
    engine::Clock::SetCurrent(&clock);
  }
  void TearDown() override {
    engine::Clock::SetCurrent(nullptr);
    fs::remove_all(dir);
  }
  fs::path File() const { return dir / AnalyticsStore::kFileName; }

  fs::path dir;
  engine::VirtualClock clock{engine::DateTime(2026, 1, 5, 9, 0, 0, 250), 60};
};

TEST_F(AnalyticsStoreTest, EveryEntryIsOneJsonLineWithTimeSessionUserAndItsParameters) {
  AnalyticsService analytics;
  AnalyticsService::Settings settings;
  settings.folder = dir.string();
  ASSERT_TRUE(analytics.Open(settings));
  analytics.LogEvent("BEFORE_COLLECTION");  // collection is off until switched on
  analytics.SetCollectionEnabled(true);
  analytics.SetUserId("player-1");
  analytics.LogEvent("LEVEL", {{"Level", int64_t(7)}});
  clock.Advance(1.5);
  analytics.LogEvent("LEVEL_END", {{"BonusWords", std::string("2")}, {"Level", std::string("7")}});
  analytics.SetUserProperty("Daily_Complete_Count ", "3");
  analytics.LogEvent("HOME");
  analytics.Close();

  const std::vector<json> lines = ReadLines(File());
  ASSERT_EQ(lines.size(), 4u);
  const json& level = lines[0];
  EXPECT_EQ(level["seq"], 1);
  EXPECT_EQ(level["time"], "2026-01-05T08:00:00.250Z");  // UTC, from the game's clock
  EXPECT_EQ(level["session"], analytics.SessionId());
  EXPECT_EQ(level["session"].get<std::string>().size(), 16u);
  EXPECT_EQ(level["user"], "player-1");
  EXPECT_EQ(level["kind"], "event");
  EXPECT_EQ(level["name"], "LEVEL");
  EXPECT_EQ(level["parameters"], json({{"Level", 7}}));  // an integer parameter stays a number

  EXPECT_EQ(lines[1]["time"], "2026-01-05T08:00:01.750Z");
  EXPECT_EQ(lines[1]["parameters"].dump(), R"({"BonusWords":"2","Level":"7"})");  // in the order given
  EXPECT_EQ(lines[2]["kind"], "property");
  EXPECT_EQ(lines[2]["name"], "Daily_Complete_Count ");  // the trailing space is the property's
  EXPECT_EQ(lines[2]["parameters"], json({{"value", "3"}}));
  EXPECT_EQ(lines[3]["parameters"], json::object());
  for (size_t i = 0; i < lines.size(); ++i) EXPECT_EQ(lines[i]["seq"], i + 1);

  // The driver's view holds the same entries, oldest first.
  const auto recent = analytics.Recent(2);
  ASSERT_EQ(recent.size(), 2u);
  EXPECT_EQ(recent[0].name, "Daily_Complete_Count ");
  EXPECT_EQ(recent[1].name, "HOME");
}

TEST_F(AnalyticsStoreTest, RotationKeepsEveryLineInOrderAndTheNumbersGoOnAfterARestart) {
  const uint64_t limit = 600;
  {
    AnalyticsStore store(dir.string(), limit);
    ASSERT_TRUE(store.Open());
    for (int i = 1; i <= 20; ++i) EXPECT_EQ(store.Append(Event("E" + std::to_string(i))), i);
  }
  AnalyticsStore store(dir.string(), limit);
  ASSERT_TRUE(store.Open());
  EXPECT_EQ(store.Append(Event("E21")), 21);

  // Rotated files first (by number), then the current one: every line once, in order.
  std::vector<fs::path> files;
  for (int n = 1; fs::exists(dir / ("analytics." + std::to_string(n) + ".jsonl")); ++n)
    files.push_back(dir / ("analytics." + std::to_string(n) + ".jsonl"));
  ASSERT_GE(files.size(), 3u);
  files.push_back(File());
  int expected = 1;
  for (const fs::path& f : files) {
    EXPECT_LE(fs::file_size(f), limit) << f;
    for (const json& line : ReadLines(f)) {
      EXPECT_EQ(line["seq"], expected);
      EXPECT_EQ(line["name"], "E" + std::to_string(expected));
      ++expected;
    }
  }
  EXPECT_EQ(expected, 22);
}

TEST_F(AnalyticsStoreTest, DamagedFilesAreSetAsideAndNoReadableLineIsLost) {
  fs::create_directories(dir);
  const std::string good1 = AnalyticsStore::FormatLine(Event("ONE"), 1);
  const std::string good2 = AnalyticsStore::FormatLine(Event("TWO"), 2);
  const std::string good3 = AnalyticsStore::FormatLine(Event("THREE"), 3);
  const std::string cut = good3.substr(0, 20);  // a run that stopped in the middle of a line
  std::ofstream(File(), std::ios::binary) << good1 << "\n" << "not json at all\n" << good2 << "\n" << cut;
  std::ofstream(dir / AnalyticsStore::kSentFileName) << "{\"seq\": \"garbage";

  engine::Log::Capture log;
  AnalyticsStore store(dir.string());
  ASSERT_TRUE(store.Open());
  EXPECT_TRUE(log.Contains("[Analytics] The sent mark analytics.sent is damaged"));
  EXPECT_TRUE(fs::exists(dir / "analytics.sent.damaged-1"));
  EXPECT_EQ(ReadText(dir / AnalyticsStore::kDamagedFileName), cut + "\n");  // the cut line is set aside
  EXPECT_EQ(ReadText(File()), good1 + "\nnot json at all\n" + good2 + "\n");
  EXPECT_EQ(store.SentSeq(), 0);  // with the mark gone, what is on disk goes out again
  EXPECT_EQ(store.Append(Event("FOUR")), 3);  // numbering goes on after the last good line

  AnalyticsStore::Batch batch = store.ReadBatch(50);
  EXPECT_EQ(batch.lines, 3);
  EXPECT_EQ(batch.lastSeq, 3);
  EXPECT_EQ(batch.body.find("not json"), std::string::npos);
  store.Commit(batch);
  EXPECT_TRUE(log.Contains("broken line(s) of analytics.jsonl kept aside"));
  EXPECT_EQ(ReadText(dir / AnalyticsStore::kDamagedFileName), cut + "\nnot json at all\n");
  EXPECT_EQ(json::parse(ReadText(dir / AnalyticsStore::kSentFileName))["seq"], 3);
  EXPECT_EQ(store.ReadBatch(50).lines, 0);
}

}  // namespace
}  // namespace Quillo

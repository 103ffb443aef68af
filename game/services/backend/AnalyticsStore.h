#pragma once
// The analytics entries on disk: one JSON line each in "analytics.jsonl" in the player's data
// folder, numbered by a sequence that never repeats in that folder. The file is rotated at 5 MB
// into "analytics.<n>.jsonl". For a collector it hands out the unsent lines in batches and keeps
// the number of the last line the collector took in "analytics.sent" (replaced atomically), so
// every line goes out once, in order, whatever happens in between. Broken lines are moved to
// "analytics.damaged.jsonl" with a log line; nothing readable is dropped.
// Thread-safe: the game appends on the main thread while the uploader reads on its own.
#include <cstdint>
#include <cstdio>
#include <climits>
#include <mutex>
#include <string>
#include <vector>

#include "game/services/backend/AnalyticsRecord.h"

namespace Quillo {

class AnalyticsStore {
 public:
  static constexpr uint64_t kRotateBytes = 5ull * 1024 * 1024;
  /// Rotated files kept at most; beyond it the oldest goes, sent or not (with a log line).
  static constexpr int kMaxRotatedFiles = 10;
  static constexpr const char* kFileName = "analytics.jsonl";
  static constexpr const char* kSentFileName = "analytics.sent";
  static constexpr const char* kDamagedFileName = "analytics.damaged.jsonl";

  /// Unsent lines read for one request. `body` holds them one a line, each ending in "\n".
  struct Batch {
    std::string body;
    int lines = 0;
    int64_t lastSeq = 0;
    /// True when the batch stopped at `maxLines` with lines left behind it.
    bool more = false;

   private:
    friend class AnalyticsStore;
    int endFile = 0;
    uint64_t endOffset = 0;
    size_t rotations = 0;
    std::vector<std::string> damaged;
  };

  explicit AnalyticsStore(std::string folder, uint64_t rotateBytes = kRotateBytes);
  ~AnalyticsStore();
  AnalyticsStore(const AnalyticsStore&) = delete;
  AnalyticsStore& operator=(const AnalyticsStore&) = delete;

  /// Creates the folder, sets a broken last line aside, reads the sent mark (a damaged one is
  /// kept aside and every line on disk counts as unsent) and opens the file for appending.
  /// False, with `error` set, when the file cannot be written.
  bool Open(std::string* error = nullptr);
  /// Closes the file; Append then writes nothing until Open.
  void Close();
  /// Writes `record` as one line with the next sequence number, rotating first when the line
  /// would take the file past the rotation size. Returns the number, 0 when nothing was written.
  int64_t Append(const AnalyticsRecord& record);

  /// The number of the last line written (0 when none).
  int64_t LastSeq() const;
  /// The number of the last line the collector took (0 when none).
  int64_t SentSeq() const;

  /// Up to `maxLines` unsent lines, oldest first; broken lines on the way are noted for Commit.
  Batch ReadBatch(int maxLines);
  /// Marks `batch` as taken: the sent mark moves on (on disk, atomically), its broken lines are
  /// set aside and rotated files that are wholly sent are removed.
  void Commit(const Batch& batch);

  /// The line for `record` with sequence number `seq`, without its line break.
  static std::string FormatLine(const AnalyticsRecord& record, int64_t seq);
  const std::string& Folder() const { return folder_; }

 private:
  static constexpr int kCurrent = INT_MAX;  // file number of the current file in a cursor

  std::string PathOf(int file) const;
  std::vector<int> RotatedFiles() const;
  void Rotate();
  void SetTailAside();
  void ReadSentMark();
  void WriteSentMark();
  void LocateCursor();
  void KeepDamaged(const std::vector<std::string>& lines, const std::string& from);

  std::string folder_;
  uint64_t rotateBytes_;
  mutable std::mutex mutex_;
  std::FILE* out_ = nullptr;
  uint64_t size_ = 0;
  int64_t lastSeq_ = 0;
  int64_t sentSeq_ = 0;
  bool located_ = false;
  int cursorFile_ = kCurrent;
  uint64_t cursorOffset_ = 0;
  /// The number the current file got at each rotation of this run, in order.
  std::vector<int> rotatedTo_;
};

}  // namespace Quillo

/*
 * Keeps analytics as numbered JSON lines in a current file that rotates by size, and hands them
 * out in batches for sending. Append gives each line the next sequence number; ReadBatch collects
 * unsent lines without moving the cursor, and Commit moves the cursor and the stored sent mark
 * once a batch is taken. The public methods lock one mutex, as writing and sending may run on
 * different threads, and the private helpers expect it to be held. Sequence numbers, not file
 * positions, decide after a restart what was already sent.
 */
#include "game/services/backend/AnalyticsStore.h"

#include <algorithm>
#include <charconv>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "game/framework/AtomicFile.h"

namespace Quillo {
namespace fs = std::filesystem;
namespace {

// Must match the exact start of what FormatLine writes, without spaces; otherwise no line would be
// recognised as numbered.
constexpr std::string_view kSeqPrefix = "{\"seq\":";
// Bounds how much is read to find a file's last number, so opening stays quick with large files.
constexpr size_t kTailBytes = 64 * 1024;

// The sequence number at the head of a line; -1 when the line does not start with one.
int64_t SeqOf(std::string_view line) {
  if (!line.starts_with(kSeqPrefix)) return -1;
  line.remove_prefix(kSeqPrefix.size());
  int64_t seq = -1;
  const auto [end, ec] = std::from_chars(line.data(), line.data() + line.size(), seq);
  // The comma proves that the number is complete. A line cut off after {"seq":12 might have been
  // 123, so it counts as unnumbered.
  if (ec != std::errc() || end == line.data() + line.size() || *end != ',' || seq <= 0) return -1;
  return seq;
}

// A line fit to send: a JSON object with its sequence number first.
bool IsWholeLine(const std::string& line) {
  if (SeqOf(line) < 0) return false;
  // Parsing without exceptions yields a discarded value for broken text, which then fails the
  // object test.
  const auto parsed = nlohmann::json::parse(line, nullptr, false);
  return parsed.is_object() && parsed.contains("name") && parsed.contains("kind");
}

// The last bytes of a file (all of it when it is small).
std::string ReadTail(const std::string& path, uint64_t size) {
  std::ifstream in(path, std::ios::binary);
  const uint64_t start = size > kTailBytes ? size - kTailBytes : 0;
  in.seekg(std::streamoff(start));
  std::string text(size - start, '\0');
  in.read(text.data(), std::streamsize(text.size()));
  // If the file could not be read in full, the text shrinks to what was read, so no zero bytes
  // remain at its end.
  text.resize(size_t(in.gcount()));
  return text;
}

// The sequence number of the last numbered line of a file; -1 when none is found in its tail.
int64_t TailSeq(const std::string& path) {
  std::error_code ec;
  const uint64_t size = fs::file_size(path, ec);
  if (ec || size == 0) return -1;
  const std::string tail = ReadTail(path, size);
  // Walks backwards line by line. The piece after a final line break is empty and has no number,
  // so the search goes on to the line before it.
  size_t end = tail.size();
  while (end > 0) {
    const size_t start = tail.rfind('\n', end - 1);
    const size_t from = start == std::string::npos ? 0 : start + 1;
    if (const int64_t seq = SeqOf(std::string_view(tail).substr(from, end - from)); seq > 0) return seq;
    if (start == std::string::npos) break;
    end = start;
  }
  return -1;
}

nlohmann::ordered_json ToJson(const AnalyticsValue& v) {
  if (const auto* i = std::get_if<int64_t>(&v)) return *i;
  return std::get<std::string>(v);
}

}  // namespace

AnalyticsStore::AnalyticsStore(std::string folder, uint64_t rotateBytes)
    : folder_(std::move(folder)), rotateBytes_(std::max<uint64_t>(rotateBytes, 1)) {}

AnalyticsStore::~AnalyticsStore() { Close(); }

std::string AnalyticsStore::PathOf(int file) const {
  if (file == kCurrent) return (fs::path(folder_) / kFileName).string();
  return (fs::path(folder_) / ("analytics." + std::to_string(file) + ".jsonl")).string();
}

std::vector<int> AnalyticsStore::RotatedFiles() const {
  std::vector<int> numbers;
  std::error_code ec;
  for (const auto& entry : fs::directory_iterator(folder_, ec)) {
    const std::string name = entry.path().filename().string();
    if (!name.starts_with("analytics.") || !name.ends_with(".jsonl")) continue;
    // The prefix takes 10 characters and the ending 6: "analytics.12.jsonl" has 18, which leaves
    // the 2 characters "12". For "analytics.jsonl" the subtraction wraps round and the rest is
    // "jsonl", which is no number and is passed over.
    const std::string_view middle = std::string_view(name).substr(10, name.size() - 16);
    int n = 0;
    const auto [end, err] = std::from_chars(middle.data(), middle.data() + middle.size(), n);
    // The whole middle must be a number, so "analytics.1a.jsonl" is ignored. Staying below
    // kCurrent keeps the current file last in any ordering by number.
    if (err == std::errc() && end == middle.data() + middle.size() && n > 0 && n < kCurrent) numbers.push_back(n);
  }
  // Directory order is unspecified; sorted by number, the oldest file comes first and 2 comes
  // before 10.
  std::sort(numbers.begin(), numbers.end());
  return numbers;
}

std::string AnalyticsStore::FormatLine(const AnalyticsRecord& record, int64_t seq) {
  nlohmann::ordered_json line;
  line["seq"] = seq;  // first, so the number can be read without parsing the line
  line["time"] = record.time;
  line["session"] = record.session;
  line["user"] = record.user;
  line["kind"] = AnalyticsRecord::KindName(record.kind);
  line["name"] = record.name;
  nlohmann::ordered_json parameters = nlohmann::ordered_json::object();
  // A parameter name that occurs twice keeps its first place but takes the last value.
  for (const AnalyticsParameter& p : record.parameters) parameters[p.name] = ToJson(p.value);
  line["parameters"] = std::move(parameters);
  // Compact output escapes line breaks inside texts, so a record stays on one line. Invalid UTF-8
  // is replaced, where the default handling would throw.
  return line.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
}

bool AnalyticsStore::Open(std::string* error) {
  std::lock_guard lock(mutex_);
  if (out_) return true;
  std::error_code ec;
  fs::create_directories(folder_, ec);
  ReadSentMark();
  // The broken tail must go before the last number is read and the file is opened for appending,
  // or the next line would be joined to it.
  SetTailAside();
  int64_t last = TailSeq(PathOf(kCurrent));
  const std::vector<int> rotated = RotatedFiles();
  // Right after a rotation the current file can be empty, so the search goes on through the
  // numbered files from the newest back.
  for (auto it = rotated.rbegin(); last < 0 && it != rotated.rend(); ++it) last = TailSeq(PathOf(*it));
  // The sent mark takes part because the files may be gone. With a mark of 80 and no lines on disk
  // the next number is 81; starting at 1 again would make ReadBatch skip the new lines as already
  // sent.
  lastSeq_ = std::max<int64_t>({last, sentSeq_, 0});
  const std::string path = PathOf(kCurrent);
  out_ = std::fopen(path.c_str(), "ab");
  if (!out_) {
    if (error) *error = "cannot write " + path;
    return false;
  }
  size_ = fs::file_size(path, ec);
  if (ec) size_ = 0;
  // The files may have changed since an earlier Open, so the next ReadBatch looks for its starting
  // place again.
  located_ = false;
  return true;
}

void AnalyticsStore::Close() {
  std::lock_guard lock(mutex_);
  // Only the writing handle is closed. ReadBatch and Commit open files by path, so a sender that
  // still holds the store can finish its work.
  if (out_) std::fclose(out_);
  out_ = nullptr;
}

void AnalyticsStore::ReadSentMark() {
  sentSeq_ = 0;
  const std::string path = (fs::path(folder_) / kSentFileName).string();
  std::string text;
  // No mark file is the normal first run and leaves the mark at 0.
  if (!fs::exists(path) || !Vesk::AtomicFile::Read(path, text)) return;
  const auto mark = nlohmann::json::parse(text, nullptr, false);
  if (mark.is_object() && mark.contains("seq") && mark["seq"].is_number_integer() && mark["seq"].get<int64_t>() >= 0) {
    sentSeq_ = mark["seq"].get<int64_t>();
    return;
  }
  // An unreadable mark is moved away and counts as 0: sending lines twice is accepted here in
  // preference to skipping some.
  const std::string aside = Vesk::AtomicFile::KeepAside(path);
  engine::Log::Error("[Analytics] The sent mark " + std::string(kSentFileName) + " is damaged (kept aside as " +
                     aside + "); the lines on disk will be sent again");
}

void AnalyticsStore::WriteSentMark() {
  const std::string path = (fs::path(folder_) / kSentFileName).string();
  std::string error;
  // On failure the mark still holds in memory for this run, but after a restart the lines since
  // the last stored mark are sent again.
  if (!Vesk::AtomicFile::Write(path, nlohmann::json{{"seq", sentSeq_}}.dump() + "\n", &error))
    engine::Log::Error("[Analytics] Could not store the sent mark: " + error);
}

// A run that stopped while writing leaves a last line without its line break: it is moved to the
// damaged file, so the next line starts clean.
void AnalyticsStore::SetTailAside() {
  const std::string path = PathOf(kCurrent);
  std::error_code ec;
  const uint64_t size = fs::file_size(path, ec);
  if (ec || size == 0) return;
  const std::string tail = ReadTail(path, size);
  if (tail.empty() || tail.back() == '\n') return;
  const size_t lastBreak = tail.rfind('\n');
  // For a file of 100000 bytes the tail holds the last 65536 and begins at 34464; a last break at
  // 65000 within it keeps 34464 + 65001 = 99465 bytes.
  const uint64_t keep = lastBreak == std::string::npos ? size - tail.size() : size - tail.size() + lastBreak + 1;
  // Copied aside before the cut, so a stop between the two steps leaves the text in both places
  // and not in neither.
  KeepDamaged({tail.substr(lastBreak == std::string::npos ? 0 : lastBreak + 1)}, kFileName);
  fs::resize_file(path, keep, ec);
  if (ec) engine::Log::Error("[Analytics] Could not cut the broken last line of " + path + ": " + ec.message());
}

void AnalyticsStore::KeepDamaged(const std::vector<std::string>& lines, const std::string& from) {
  if (lines.empty()) return;
  const std::string path = (fs::path(folder_) / kDamagedFileName).string();
  std::ofstream out(path, std::ios::binary | std::ios::app);
  for (const std::string& line : lines) out << line << '\n';
  engine::Log::Warning("[Analytics] " + std::to_string(lines.size()) + " broken line(s) of " + from +
                       " kept aside in " + kDamagedFileName);
}

int64_t AnalyticsStore::Append(const AnalyticsRecord& record) {
  std::lock_guard lock(mutex_);
  if (!out_) return 0;
  const int64_t seq = lastSeq_ + 1;
  const std::string line = FormatLine(record, seq) + "\n";
  // Rotates before the line that would pass the limit: at 950 bytes, a line of 60 starts a new
  // file when the limit is 1000. An empty file is not rotated, so a line longer than the limit is
  // still written.
  if (size_ > 0 && size_ + line.size() > rotateBytes_) Rotate();
  // Rotate may have failed to reopen the file, so the handle is tested again. Flushing each line
  // hands it to the system at once, so it outlives a crash of the game.
  if (!out_ || std::fwrite(line.data(), 1, line.size(), out_) != line.size() || std::fflush(out_) != 0) {
    engine::Log::Error("[Analytics] Could not write to " + PathOf(kCurrent));
    return 0;
  }
  size_ += line.size();
  // Raised only after the write succeeded, so a failed line does not use up a number.
  lastSeq_ = seq;
  return seq;
}

void AnalyticsStore::Rotate() {
  // Closed before the rename, since Windows normally refuses to rename a file held open this way.
  std::fclose(out_);
  out_ = nullptr;
  std::vector<int> rotated = RotatedFiles();
  const int number = rotated.empty() ? 1 : rotated.back() + 1;
  std::error_code ec;
  fs::rename(PathOf(kCurrent), PathOf(number), ec);
  if (ec) {
    // After a failed rename the current file is opened again below and keeps growing; size_ is
    // unchanged, so the next line tries to rotate again.
    engine::Log::Error("[Analytics] Could not rotate " + PathOf(kCurrent) + ": " + ec.message());
  } else {
    // The content only changed its name, so a cursor in it follows to the new number and its
    // offset still holds.
    if (cursorFile_ == kCurrent) cursorFile_ = number;
    // Commit looks up in this list where the current file of an earlier read has gone.
    rotatedTo_.push_back(number);
    rotated.push_back(number);
    size_ = 0;
  }
  while (int(rotated.size()) > kMaxRotatedFiles) {
    const int oldest = rotated.front();
    // The limit on files holds even for unsent lines, which are then lost; comparing the file's
    // last number with the mark lets the log say so.
    const bool unsent = TailSeq(PathOf(oldest)) > sentSeq_;
    fs::remove(PathOf(oldest), ec);
    engine::Log::Warning("[Analytics] Removed the oldest analytics file " + PathOf(oldest) +
                         (unsent ? " with lines the collector never took" : ""));
    if (cursorFile_ == oldest) {
      // The place to read from vanished with the file, so reading goes on at the start of the next
      // oldest.
      cursorFile_ = rotated[1];
      cursorOffset_ = 0;
    }
    rotated.erase(rotated.begin());
  }
  out_ = std::fopen(PathOf(kCurrent).c_str(), "ab");
}

int64_t AnalyticsStore::LastSeq() const {
  std::lock_guard lock(mutex_);
  return lastSeq_;
}

int64_t AnalyticsStore::SentSeq() const {
  std::lock_guard lock(mutex_);
  return sentSeq_;
}

// Skips the rotated files that were wholly sent (removing them) and starts at the first other.
void AnalyticsStore::LocateCursor() {
  located_ = true;
  cursorFile_ = kCurrent;
  // Starting at the top of a partly sent file is enough, as ReadBatch passes over lines up to the
  // sent mark.
  cursorOffset_ = 0;
  for (int n : RotatedFiles()) {
    const int64_t last = TailSeq(PathOf(n));
    // A file without a readable number is not removed, as nothing shows that its lines were sent.
    if (last > 0 && last <= sentSeq_) {
      std::error_code ec;
      fs::remove(PathOf(n), ec);
      continue;
    }
    cursorFile_ = n;
    return;
  }
}

AnalyticsStore::Batch AnalyticsStore::ReadBatch(int maxLines) {
  std::lock_guard lock(mutex_);
  if (!located_) LocateCursor();
  Batch batch;
  // Works on copies of the cursor, so a batch that fails to send is read again from the same
  // place.
  int file = cursorFile_;
  uint64_t offset = cursorOffset_;
  std::vector<int> order = RotatedFiles();
  order.push_back(kCurrent);
  // Finds the first file at or after the cursor. If the cursor's own file has been removed, a
  // later one is taken and the offset starts at 0.
  auto next = std::find_if(order.begin(), order.end(), [&](int n) { return n >= file; });
  for (; next != order.end(); ++next) {
    if (*next != file) {
      file = *next;
      offset = 0;
    }
    std::ifstream in(PathOf(file), std::ios::binary);
    if (!in) continue;
    in.seekg(std::streamoff(offset));
    std::string line;
    while (std::getline(in, line)) {
      // The current file's last line without a break is still being written: it waits.
      if (in.eof() && file == kCurrent) break;
      // The offset counts the line break that getline drops, except at the end of a rotated file
      // that lacks one. Skipped and damaged lines count too, as the offset must match the bytes
      // read.
      offset += line.size() + (in.eof() ? 0 : 1);
      const int64_t seq = SeqOf(line);
      if (seq > 0 && seq <= sentSeq_) continue;
      if (line.empty()) continue;
      if (!IsWholeLine(line)) {
        // Only collected here and written aside by Commit, so reading the same batch twice does
        // not store the line twice.
        batch.damaged.push_back(line);
        continue;
      }
      batch.body += line;
      batch.body += '\n';
      batch.lastSeq = seq;
      if (++batch.lines >= maxLines) {
        // The offset already stands after the last line taken, so the next batch continues there.
        batch.more = true;
        break;
      }
    }
    if (batch.more) break;
  }
  batch.endFile = file;
  batch.endOffset = offset;
  // Remembers how many rotations had happened, so Commit can tell whether another followed while
  // the batch was being sent.
  batch.rotations = rotatedTo_.size();
  return batch;
}

void AnalyticsStore::Commit(const Batch& batch) {
  std::lock_guard lock(mutex_);
  // The mark only moves forward. A batch of nothing but damaged lines leaves it alone, yet the
  // cursor still moves past them.
  if (batch.lastSeq > sentSeq_) {
    sentSeq_ = batch.lastSeq;
    WriteSentMark();
  }
  KeepDamaged(batch.damaged, kFileName);
  // A rotation after the read moved the lines the batch ended in to a numbered file.
  cursorFile_ = batch.endFile == kCurrent && batch.rotations < rotatedTo_.size() ? rotatedTo_[batch.rotations]
                                                                                 : batch.endFile;
  // With two rotations before the read and two since, entry 2 of rotatedTo_ is the first later
  // one, the one that renamed the file read from. Renaming leaves its bytes in place, so the
  // offset is still right.
  cursorOffset_ = batch.endOffset;
  for (int n : RotatedFiles()) {
    // Files before the cursor have been read to their end and can go; the list is sorted, so the
    // first one at or past the cursor ends the loop.
    if (n >= cursorFile_) break;
    std::error_code ec;
    fs::remove(PathOf(n), ec);
  }
}

}  // namespace Quillo

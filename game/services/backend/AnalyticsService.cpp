/*
 * Stamps events and user properties with time, session and user, appends them to a store on disk
 * and keeps the latest in memory. When a collector is set, an uploader sharing the same store
 * sends the lines, and Tick decides when it starts. Open must come first, and since it closes what
 * was open before, the user id and the collection switch have to be set after it.
 */
#include "game/services/backend/AnalyticsService.h"

#include <algorithm>
#include <cstdio>
#include <random>

#include "engine/core/Clock.h"
#include "game/services/backend/AnalyticsStore.h"
#include "game/services/backend/AnalyticsUploader.h"

namespace Quillo {
namespace {

// Not the game's seeded random source: two runs with the same seed are still two sessions.
std::string NewSessionId() {
  std::random_device rd;
  // Two 32-bit draws are joined into one 64-bit seed, since a single draw would allow far fewer
  // different sessions.
  std::mt19937_64 gen((uint64_t(rd()) << 32) ^ rd());
  char buf[20];
  std::snprintf(buf, sizeof buf, "%016llx", (unsigned long long)gen());
  return buf;
}

std::string UtcStamp(const engine::DateTime& utc) {
  // The three-digit padding keeps stamps equal in length, so 7 milliseconds become ".007" and the
  // texts sort by time.
  char buf[8];
  std::snprintf(buf, sizeof buf, ".%03d", utc.Millisecond());
  return utc.ToIso() + buf + "Z";
}

}  // namespace

AnalyticsService::AnalyticsService() : sessionId_(NewSessionId()) {}

AnalyticsService::~AnalyticsService() { Close(); }

bool AnalyticsService::Open(const Settings& settings, std::string* error) {
  // The earlier session ends even if the new folder then fails to open; in that case store_ stays
  // null and Record drops entries.
  Close();
  settings_ = settings;
  auto store = std::make_shared<AnalyticsStore>(settings.folder, settings.rotateBytes);
  if (!store->Open(error)) return false;
  store_ = std::move(store);
  sessionId_ = NewSessionId();
  // The recent list survives Close and is emptied only here, once the new store has opened.
  recent_.clear();
  if (!settings.collectorUrl.empty())
    uploader_ = std::make_unique<AnalyticsUploader>(store_, settings.collectorUrl, settings.batchLines);
  lastFlush_ = engine::Clock::Current().UtcNow();
  return true;
}

void AnalyticsService::Close() {
  // The uploader is stopped before the store closes, because it works on that store in the
  // background.
  if (uploader_) uploader_->Stop();
  uploader_.reset();
  if (store_) store_->Close();
  store_.reset();
  collecting_ = false;
  userId_.clear();
}

void AnalyticsService::Record(AnalyticsRecord record) {
  if (!store_ || !collecting_) return;
  record.time = UtcStamp(engine::Clock::Current().UtcNow());
  record.session = sessionId_;
  record.user = userId_;
  // Appended before the record is moved into the recent list. The result is not examined, so an
  // entry that could not be written to disk still shows up in Recent.
  store_->Append(record);
  recent_.push_back(std::move(record));
  if (recent_.size() > kRecentLimit) recent_.pop_front();
}

void AnalyticsService::LogEvent(const std::string& name, std::vector<AnalyticsParameter> parameters) {
  AnalyticsRecord record;
  record.name = name;
  record.parameters = std::move(parameters);
  Record(std::move(record));
}

void AnalyticsService::SetUserProperty(const std::string& name, const std::string& value) {
  AnalyticsRecord record;
  record.kind = AnalyticsRecord::Kind::Property;
  record.name = name;
  record.parameters.push_back({"value", value});
  Record(std::move(record));
}

std::vector<AnalyticsRecord> AnalyticsService::Recent(size_t count) const {
  // Limits the request to what is held: asking for 5 of 3 entries returns 3, and an empty list
  // returns none.
  const size_t n = std::min(count, recent_.size());
  return {recent_.end() - std::ptrdiff_t(n), recent_.end()};
}

AnalyticsService::CollectorStats AnalyticsService::Collector() const {
  CollectorStats out;
  if (!store_ || !uploader_) return out;
  const AnalyticsUploader::Stats s = uploader_->GetStats();
  out.configured = true;
  out.linesSent = s.linesSent;
  out.retries = s.retries;
  // Sequence numbers rise by one a line, so with 120 written and 70 taken, 50 are pending.
  out.pending = store_->LastSeq() - store_->SentSeq();
  out.lastError = s.lastError;
  return out;
}

void AnalyticsService::Tick() {
  if (!uploader_ || uploader_->Busy()) return;
  const engine::DateTime now = engine::Clock::Current().UtcNow();
  const double since = now.SecondsSince(lastFlush_);
  // The negative value is kept for this call, so the timer does not fire now, though a full batch
  // still can.
  if (since < 0) lastFlush_ = now;  // the clock was set back: the wait starts again
  const int64_t pending = store_->LastSeq() - store_->SentSeq();
  if (pending <= 0) return;
  // A full batch goes at once, unless the last flush failed: then only the timer tries again.
  const bool full = pending >= settings_.batchLines && uploader_->GetStats().lastFlushOk;
  // With the default settings 50 waiting lines go at once, while 10 wait until 30 seconds have
  // passed since the last flush.
  if (!full && since < settings_.flushSeconds) return;
  // Set when the flush starts, not when it succeeds, so a failing collector is tried once an
  // interval and not every frame.
  lastFlush_ = now;
  uploader_->RequestFlush();
}

}  // namespace Quillo

namespace Quillo {

bool AnalyticsService::FlushNow(double timeoutSeconds) {
  // A flush already running may have begun before the newest lines were written, so it is waited
  // for first and a new one is requested after it.
  if (!uploader_ || !uploader_->WaitIdle(timeoutSeconds)) return false;
  lastFlush_ = engine::Clock::Current().UtcNow();
  uploader_->RequestFlush();
  return uploader_->WaitIdle(timeoutSeconds);
}

}  // namespace Quillo

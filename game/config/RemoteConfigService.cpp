/*
 * Holds configuration values in three layers: registered defaults, active values, and a fetched
 * set that waits until Activate is called. Lookups try the active values first and then the
 * defaults. Activation also writes the active set to a cache file, which is loaded once on first
 * use, so a later run starts with the last activated values. Only one fetch is pending at a time,
 * and its callback is told of success, failure or cancellation.
 */
#include "game/config/RemoteConfigService.h"

#include <filesystem>
#include <fstream>
#include <sstream>

#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "engine/platform/Dispatcher.h"
#include "engine/platform/Http.h"
#include "engine/storage/Json.h"
#include "engine/storage/Paths.h"
#include "game/time/DateTimeText.h"

namespace Quillo {
namespace {

bool HasScheme(const std::string& s) {
  return s.rfind("http://", 0) == 0 || s.rfind("https://", 0) == 0 || s.rfind("file://", 0) == 0;
}

std::string CachePath() { return engine::Paths::DataFile(RemoteConfigService::kCacheFileName); }

}  // namespace

// A value longer than any the game reads is dropped (its default stays), and so is an answer of
// absurd size.
std::optional<RemoteConfigService::Values> RemoteConfigService::ParseAnswer(const std::string& body, std::string& why) {
  // Checked before parsing, so an oversized body costs no parsing work.
  if (body.size() > RemoteConfigService::kMaxAnswerBytes) {
    why = "the answer has " + std::to_string(body.size()) + " bytes, more than " +
          std::to_string(RemoteConfigService::kMaxAnswerBytes);
    return std::nullopt;
  }
  auto json = engine::ParseJson(body, &why);
  if (!json) return std::nullopt;
  if (!json->is_object()) {
    why = "not a JSON object";
    return std::nullopt;
  }
  RemoteConfigService::Values values;
  for (auto it = json->begin(); it != json->end(); ++it) {
    // Strings are stored without their quotes and other types as their JSON text, so the JSON
    // value true becomes the text "true".
    std::string text = it->is_string() ? it->get<std::string>() : engine::JsonText(*it);
    if (text.size() > RemoteConfigService::kMaxValueBytes) {
      engine::Log::Error("Remote config: the value of " + it.key() + " has " + std::to_string(text.size()) +
                         " bytes, more than " + std::to_string(RemoteConfigService::kMaxValueBytes) +
                         "; keeping its default");
      // Drops this one key and keeps the rest. Activation replaces the whole active set, so the
      // key then falls back to its default even if an earlier fetch had supplied it.
      continue;
    }
    values[it.key()] = std::move(text);
  }
  return values;
}

RemoteConfigService& RemoteConfigService::Current() {
  static RemoteConfigService service;
  return service;
}

void RemoteConfigService::SetEndpoint(const std::string& urlOrPath) {
  if (urlOrPath.empty() || HasScheme(urlOrPath)) {
    endpoint_ = urlOrPath;
    return;
  }
  std::error_code ec;
  // The error-code form does not throw; if the path cannot be resolved, it is used as given.
  auto absolute = std::filesystem::absolute(urlOrPath, ec);
  endpoint_ = "file://" + (ec ? urlOrPath : absolute.string());
}

void RemoteConfigService::SetDefaults(const Values& defaults, std::function<void()> onDone) {
  LoadCache();
  defaults_ = defaults;
  if (onDone) engine::Dispatcher::Post(std::move(onDone));
}

// Status is set before any callback runs, because the callback reads it through Info. The early
// failures are posted, so the caller's callback does not run inside this call.
void RemoteConfigService::Fetch(std::function<void(FetchTaskState)> onDone) {
  LoadCache();
  // The earlier caller is told of the cancellation here, before its callback is replaced by the
  // new one.
  if (pending_) CancelFetch();
  pending_ = std::move(onDone);
  info_.lastFetchStatus = LastFetchStatus::Pending;
  const auto now = engine::Clock::Current().LocalNow();
  if (now < info_.throttledEndTime) {
    info_.lastFetchStatus = LastFetchStatus::Failure;
    info_.lastFetchFailureReason = FetchFailureReason::Throttled;
    engine::Dispatcher::Post([this] { Finish(FetchTaskState::Faulted); });
    return;
  }
  if (endpoint_.empty()) {
    engine::Log::Warning("Remote config: no endpoint set, keeping the defaults");
    info_.lastFetchStatus = LastFetchStatus::Failure;
    info_.lastFetchFailureReason = FetchFailureReason::Error;
    engine::Dispatcher::Post([this] { Finish(FetchTaskState::Faulted); });
    return;
  }
  requestId_ = engine::Http::Get(endpoint_, timeoutSeconds_, [this](const engine::HttpResult& r) {
    // Cleared first: the request is over, and a callback that starts another fetch must not cancel
    // it.
    requestId_ = 0;
    if (r.status == 429) {
      engine::Log::Warning("Remote config: the server asks to slow down (HTTP 429)");
      info_.lastFetchStatus = LastFetchStatus::Failure;
      info_.lastFetchFailureReason = FetchFailureReason::Throttled;
      info_.throttledEndTime = engine::Clock::Current().LocalNow().AddSeconds(kThrottleSeconds);
      Finish(FetchTaskState::Faulted);
      return;
    }
    std::string why = r.error;
    std::optional<Values> values;
    if (r.ok) values = ParseAnswer(r.body, why);
    if (!values) {
      engine::Log::Warning("Remote config: fetch from " + endpoint_ + " failed: " + why);
      info_.lastFetchStatus = LastFetchStatus::Failure;
      info_.lastFetchFailureReason = FetchFailureReason::Error;
      Finish(FetchTaskState::Faulted);
      return;
    }
    // Kept apart from the active values, so lookups do not change until Activate.
    fetched_ = std::move(*values);
    info_.lastFetchStatus = LastFetchStatus::Success;
    info_.fetchTime = engine::Clock::Current().LocalNow();
    Finish(FetchTaskState::Completed);
  });
}

void RemoteConfigService::CancelFetch() {
  if (requestId_) engine::Http::Cancel(requestId_);
  requestId_ = 0;
  if (pending_) Finish(FetchTaskState::Canceled);
}

// The callback is moved out before it is called, so it can start a new fetch without finding
// itself still pending, and it runs once at most.
void RemoteConfigService::Finish(FetchTaskState state) {
  auto done = std::move(pending_);
  pending_ = {};
  if (done) done(state);
}

// Replaces the active set as a whole, so keys absent from the new answer lose their earlier value.
// A second call without a new fetch returns false and changes nothing.
bool RemoteConfigService::Activate() {
  if (!fetched_) return false;
  active_ = std::move(*fetched_);
  fetched_.reset();
  SaveCache();
  return true;
}

// An active value wins even when it is empty text. The cast allows the cache to be loaded on the
// first read.
std::optional<std::string> RemoteConfigService::GetValue(const std::string& key) const {
  const_cast<RemoteConfigService*>(this)->LoadCache();
  if (auto it = active_.find(key); it != active_.end()) return it->second;
  if (auto it = defaults_.find(key); it != defaults_.end()) return it->second;
  return std::nullopt;
}

// Drops a pending callback without calling it, unlike CancelFetch. The endpoint is kept, and the
// cache file is read again on next use.
void RemoteConfigService::Reset() {
  if (requestId_) engine::Http::Cancel(requestId_);
  requestId_ = 0;
  pending_ = {};
  defaults_.clear();
  active_.clear();
  fetched_.reset();
  info_ = {};
  cacheLoaded_ = false;
  timeoutSeconds_ = kDefaultTimeoutSeconds;
}

void RemoteConfigService::LoadCache() {
  if (cacheLoaded_) return;
  // Set before the file is opened, so a missing or damaged cache is tried once and not on every
  // lookup.
  cacheLoaded_ = true;
  const std::string path = CachePath();
  std::ifstream in(path, std::ios::binary);
  if (!in) return;
  std::stringstream text;
  text << in.rdbuf();
  std::string why;
  auto json = engine::ParseJson(text.str(), &why);
  const engine::Json* values = nullptr;
  if (json && json->is_object()) {
    auto it = json->find("values");
    if (it != json->end() && it->is_object()) values = &*it;
  }
  if (!values) {
    engine::Log::Error("Remote config cache " + path + " is damaged, ignoring it: " +
                       (why.empty() ? "unexpected shape" : why));
    return;
  }
  // Collected separately, and entries that are not text or exceed the size limit are left out.
  Values cached;
  for (auto it = values->begin(); it != values->end(); ++it)
    if (it->is_string() && it->get_ref<const std::string&>().size() <= kMaxValueBytes)
      cached[it.key()] = it->get<std::string>();
  active_ = std::move(cached);
  if (auto t = json->find("fetchTime"); t != json->end() && t->is_string())
    if (auto time = DateTimeText::Read(t->get<std::string>())) info_.fetchTime = *time;
}

void RemoteConfigService::SaveCache() const {
  engine::Json values = engine::Json::object();
  for (const auto& [key, value] : active_) values[key] = value;
  engine::Json doc = {{"fetchTime", DateTimeText::Write(info_.fetchTime)}, {"values", values}};
  const std::string path = CachePath();
  // Write aside and rename, so a crash mid-write never leaves half a cache.
  const std::string temp = path + ".tmp";
  {
    // The inner block closes the stream, and so flushes it, before the rename.
    std::ofstream out(temp, std::ios::binary | std::ios::trunc);
    out << engine::JsonText(doc);
    if (!out) {
      engine::Log::Error("Remote config cache could not be written to " + temp);
      return;
    }
  }
  std::error_code ec;
  // If this fails, the error is logged and the active values in memory still apply for this run.
  std::filesystem::rename(temp, path, ec);
  if (ec) engine::Log::Error("Remote config cache could not be written to " + path + ": " + ec.message());
}

}  // namespace Quillo

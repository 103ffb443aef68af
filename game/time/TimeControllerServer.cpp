/*
 * Fetches the time over HTTP and hands it to one waiting callback. Each request starts a watchdog;
 * the answer or the watchdog, whichever comes first, takes the callback out through CallPending,
 * so it runs at most once. An answer also opens a short window in which GetTimeFromServer replies
 * at once from timeUtcServer. HTTP errors are only logged, which leaves it to the watchdog to
 * report the failure.
 */
#include "game/time/TimeControllerServer.h"

#include <regex>

#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "engine/platform/Http.h"
#include "engine/storage/Prefs.h"
#include "game/rankings/LoadAssetUserFakeRanking.h"
#include "game/services/GameAnalytics.h"

namespace Quillo {
namespace {

// A function-local static is built on first use, so the address can be set without depending on
// the order of static initialisation.
std::string& Address() {
  static std::string address;
  return address;
}

// The last segment of the request path, which names the request in its log lines.
std::string RequestName() {
  // With the present kPath the name is "Berlin.txt". Without any slash, npos + 1 would wrap to 0
  // and keep the whole path.
  std::string_view path = TimeControllerServer::kPath;
  return std::string(path.substr(path.rfind('/') + 1));
}

// The HTTP layer's own request timeout stays above the watchdog, which decides.
constexpr double kHttpTimeoutSeconds = 15;

}  // namespace

void TimeControllerServer::SetServerAddress(const std::string& address) {
  // kPath begins with a slash, so trailing ones are dropped here to avoid a double slash in the
  // request.
  std::string a = address;
  while (!a.empty() && a.back() == '/') a.pop_back();
  Address() = a;
}

const std::string& TimeControllerServer::ServerAddress() { return Address(); }

void TimeControllerServer::GetTimeFromServer(LoadDone onLoadDone) {
  OnloadTimeDone = std::move(onLoadDone);
  if (isLoadDone) {
    CallPending(true, timeUtcServer);
    return;
  }
  auto& prefs = engine::Prefs::Current();
  const int count = prefs.GetInt(kKeyCountGetTimeServer, 0) + 1;
  prefs.SetInt(kKeyCountGetTimeServer, count);
  prefs.Flush();
  GameAnalytics::SetProperties("User_GetTime_Server", std::to_string(count));

  if (Address().empty()) {
    engine::Log::Error(RequestName() + ": Error: no world-time server set");
  } else {
    // The component may be destroyed before the answer arrives, so the handler holds a weak
    // reference and gives up when it is empty.
    auto self = WeakSelf();
    engine::Http::Get(Address() + kPath, kHttpTimeoutSeconds, [self](const engine::HttpResult& r) {
      auto* me = static_cast<TimeControllerServer*>(self.Get());
      if (!me) return;
      if (r.ok) {
        me->OnAnswer(r.body);
      } else if (r.status != 0) {
        engine::Log::Error(RequestName() + ": HTTP Error: " + r.error);
      } else {
        engine::Log::Error(RequestName() + ": Error: " + r.error);
      }
    });
  }
  // Runs even when no request was sent, so a caller without a server set still gets its failure
  // after kWatchdogSeconds. The old watchdog is stopped first, or it would cut the new wait short.
  StopCoroutine(watchdog_);
  watchdog_ = Invoke([this] { OnWatchdog(); }, kWatchdogSeconds, true);
}

void TimeControllerServer::OnAnswer(const std::string& body) {
  engine::Log::Info("GetTimeFromServer");
  timeUtcServer = ParseAnswer(body);
  // Stopped before the callback runs: if that callback starts a new request, its watchdog must not
  // be the one stopped here.
  StopCoroutine(watchdog_);
  watchdog_ = {};
  CallPending(true, timeUtcServer);
  LoadAssetUserFakeRanking::CreateListSaveUserRanking();
  isLoadDone = true;
  // The window counts from the newest answer; a timer left from an earlier one would close it too
  // soon.
  StopCoroutine(cacheTimer_);
  cacheTimer_ = Invoke([this] { isLoadDone = false; }, kCacheSeconds, true);
}

void TimeControllerServer::OnWatchdog() {
  watchdog_ = {};
  CallPending(false, engine::DateTime());
}

void TimeControllerServer::CallPending(bool success, engine::DateTime time) {
  // The member is emptied before the call, so a callback that asks for the time again can store a
  // new one without losing it.
  auto done = std::move(OnloadTimeDone);
  OnloadTimeDone = {};
  if (done) done(success, time);
}

void TimeControllerServer::SetReallyGetTimeFromServer(bool value) {
  isReallyGetTimeFromServer_ = value;
  if (value) LoadAssetUserFakeRanking::CreateListSaveUserRanking();
}

engine::DateTime TimeControllerServer::ParseAnswer(std::string_view body) {
  if (std::optional<engine::DateTime> time = ReadAnswerTime(body)) {
    SetReallyGetTimeFromServer(true);
    return *time;
  }
  engine::Log::Error("Parse Time Fail");
  return engine::Clock::Current().UtcNow();
}

std::optional<engine::DateTime> TimeControllerServer::ReadAnswerTime(std::string_view body) {
  // The exact shape the service writes: six fraction digits and an offset.
  static const std::regex kShape(
      R"(^\d{4}-\d{2}-\d{2}T\d{2}:\d{2}:\d{2}\.\d{6}(Z|[+-]\d{2}:\d{2})$)");
  size_t start = 0;
  // After a final newline, start equals the size and one empty line is read; end + 1 then passes
  // the size and ends the loop.
  while (start <= body.size()) {
    size_t end = body.find('\n', start);
    if (end == std::string_view::npos) end = body.size();
    std::string_view line = body.substr(start, end - start);
    start = end + 1;
    if (line.find("datetime") == std::string_view::npos) continue;
    // With CRLF line ends the leftover '\r' would make the shape test fail.
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    const size_t space = line.find(' ');
    std::string value;
    if (space != std::string_view::npos) {
      std::string_view rest = line.substr(space + 1);
      // Takes the text between the first space and the next one, or the line's end: "datetime: X
      // Y" gives X.
      value = std::string(rest.substr(0, rest.find(' ')));
    }
    // The first line containing "datetime" decides; later lines are not tried. A line without a
    // space leaves the value empty and fails here too.
    if (!std::regex_match(value, kShape)) return std::nullopt;
    return engine::DateTime::ParseIso(value, engine::DateTimeKind::Local);
  }
  return std::nullopt;
}

}  // namespace Quillo

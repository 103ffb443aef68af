#pragma once
// The current time from a world-time web service (zone Europe/Berlin, plain-text answer), used
// by the rankings to confirm the service is reachable. An answer is reused for 10 s; a request
// that gets no answer within 7 s reports failure.
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/DateTime.h"
#include "engine/core/Signal.h"
#include "game/framework/SingletonBehaviour.h"

namespace Quillo {

class TimeControllerServer : public Vesk::SingletonBehaviour<TimeControllerServer> {
  ENGINE_COMPONENT(TimeControllerServer)
 public:
  using LoadDone = std::function<void(bool success, engine::DateTime time)>;

  static constexpr const char* kPath = "/api/timezone/Europe/Berlin.txt";
  static constexpr const char* kKeyCountGetTimeServer = "Key_Count_Get_Time_Server";
  static constexpr const char* kKeyLastTime = "Key_Last_Time_V3";
  static constexpr float kWatchdogSeconds = 7;
  static constexpr float kCacheSeconds = 10;

  /// Server-clock events; the server's own day rollover is not run by the game.
  static inline engine::Signal<> OnTickUpdate;
  static inline engine::Signal<> OnIsNewDayServer;
  static inline engine::Signal<engine::TimeSpan> OnInitDoneServer;

  /// The world-time server, e.g. "http://127.0.0.1:8080" (the app's "--time-server" setting).
  static void SetServerAddress(const std::string& address);
  static const std::string& ServerAddress();

  bool isUseCallbackForNewDay = false;
  int timeToEndDayServer = 0;
  /// The last time read from the server, as local time (the device's UTC time until then).
  engine::DateTime timeUtcServer;
  bool isLoadInitServerDone = false;
  bool isNewDayServer = false;
  engine::DateTime timeKillAppDataServer;
  /// The callback waiting for the current request.
  LoadDone OnloadTimeDone;
  /// True for 10 s after a successful answer.
  bool isLoadDone = false;

  /// Asks for the current time; `onLoadDone` gets (true, time) on an answer, at once while the
  /// last answer is under 10 s old, or (false, default time) when none comes within 7 s.
  void GetTimeFromServer(LoadDone onLoadDone);
  /// Whether a server answer has been parsed in this run.
  bool IsReallyGetTimeFromServer() const { return isReallyGetTimeFromServer_; }
  /// Setting it also rebuilds the generated ranking list.
  void SetReallyGetTimeFromServer(bool value);

  /// Reads the answer's "datetime: yyyy-MM-ddTHH:mm:ss.ffffff+hh:mm" line into local time; logs
  /// "Parse Time Fail" and returns the device time when there is none or it does not parse.
  engine::DateTime ParseAnswer(std::string_view body);
  /// The time of a server answer's "datetime" line, or none when it has no such line in the
  /// service's exact shape.
  static std::optional<engine::DateTime> ReadAnswerTime(std::string_view body);

 private:
  void OnAnswer(const std::string& body);
  void OnWatchdog();
  void CallPending(bool success, engine::DateTime time);

  bool isReallyGetTimeFromServer_ = false;
  engine::CoroutineHandle watchdog_;
  engine::CoroutineHandle cacheTimer_;
};

}  // namespace Quillo

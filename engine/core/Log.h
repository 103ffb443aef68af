#pragma once
// Logging: plain "log" and "error" lines to stderr and to a log file; tests capture them.
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

enum class LogLevel { Log, Warning, Error };

struct LogLine {
  LogLevel level;
  std::string text;
};

namespace Log {
/// Longest line written; a longer one is cut there and ends in how many bytes were left out.
inline constexpr size_t kMaxLineBytes = 4096;

/// Writes one line at level log.
void Info(std::string_view text);
/// Writes one line at level warning.
void Warning(std::string_view text);
/// Writes one line at level error.
void Error(std::string_view text);
void Write(LogLevel level, std::string_view text);

/// Also appends every line to this file (empty path closes it).
void SetFile(const std::string& path);
/// Whether lines are echoed to stderr (on by default).
void SetEcho(bool echo);

/// A sink receives every line; returns an id to remove it with.
int AddSink(std::function<void(const LogLine&)> sink);
void RemoveSink(int id);

/// Captures lines while alive; for tests and the driver's "logs" command.
class Capture {
 public:
  Capture();
  ~Capture();
  Capture(const Capture&) = delete;
  Capture& operator=(const Capture&) = delete;
  const std::vector<LogLine>& Lines() const { return lines_; }
  /// Returns the captured lines and forgets them.
  std::vector<LogLine> Take();
  /// True when some captured line contains `fragment`.
  bool Contains(std::string_view fragment) const;
  void Clear() { lines_.clear(); }

 private:
  int id_;
  std::vector<LogLine> lines_;
};
}  // namespace Log

}  // namespace engine

#include "engine/core/Log.h"

#include <cstdio>
#include <fstream>
#include <mutex>

namespace engine::Log {
namespace {
struct State {
  std::mutex mutex;
  std::ofstream file;
  bool echo = true;
  int nextId = 1;
  std::vector<std::pair<int, std::function<void(const LogLine&)>>> sinks;
};
State& S() {
  static State s;
  return s;
}
const char* Prefix(LogLevel l) {
  switch (l) {
    case LogLevel::Log: return "[log] ";
    case LogLevel::Warning: return "[warning] ";
    case LogLevel::Error: return "[error] ";
  }
  return "";
}
}  // namespace

// A line past kMaxLineBytes keeps its start (cut at a whole UTF-8 character) and says how much
// was left out, so an outside text of megabytes cannot flood the log file.
std::string Clip(std::string_view text) {
  size_t cut = kMaxLineBytes;
  while (cut > 0 && (static_cast<unsigned char>(text[cut]) & 0xC0) == 0x80) --cut;
  return std::string(text.substr(0, cut)) + " ... (" + std::to_string(text.size() - cut) + " more bytes)";
}

void Write(LogLevel level, std::string_view text) {
  std::string clipped;
  if (text.size() > kMaxLineBytes) {
    clipped = Clip(text);
    text = clipped;
  }
  State& s = S();
  // Sinks run under the lock so captures from worker threads stay consistent; a sink must not log.
  std::lock_guard lock(s.mutex);
  {
    if (s.echo) std::fprintf(stderr, "%s%.*s\n", Prefix(level), int(text.size()), text.data());
    if (s.file.is_open()) {
      s.file << Prefix(level) << text << '\n';
      s.file.flush();
    }
  }
  LogLine line{level, std::string(text)};
  for (auto& [id, fn] : s.sinks) fn(line);
}

void Info(std::string_view t) { Write(LogLevel::Log, t); }
void Warning(std::string_view t) { Write(LogLevel::Warning, t); }
void Error(std::string_view t) { Write(LogLevel::Error, t); }

void SetFile(const std::string& path) {
  std::lock_guard lock(S().mutex);
  if (S().file.is_open()) S().file.close();
  if (!path.empty()) S().file.open(path, std::ios::app);
}

void SetEcho(bool echo) {
  std::lock_guard lock(S().mutex);
  S().echo = echo;
}

int AddSink(std::function<void(const LogLine&)> sink) {
  std::lock_guard lock(S().mutex);
  int id = S().nextId++;
  S().sinks.emplace_back(id, std::move(sink));
  return id;
}

void RemoveSink(int id) {
  std::lock_guard lock(S().mutex);
  auto& v = S().sinks;
  for (auto it = v.begin(); it != v.end(); ++it)
    if (it->first == id) { v.erase(it); return; }
}

Capture::Capture() {
  id_ = AddSink([this](const LogLine& l) { lines_.push_back(l); });
}
Capture::~Capture() { RemoveSink(id_); }
std::vector<LogLine> Capture::Take() {
  std::vector<LogLine> out;
  out.swap(lines_);
  return out;
}
bool Capture::Contains(std::string_view f) const {
  for (auto& l : lines_)
    if (l.text.find(f) != std::string::npos) return true;
  return false;
}

}  // namespace engine::Log

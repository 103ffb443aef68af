/*
 * Checks a link, then hands it to one of three routes: a backend that was set, a recorded list
 * when the app runs headless, or an xdg-open process. Open runs the check first, so no backend
 * receives a refused address. The backend and the recorded list are function-local statics, and
 * one mutex covers the writes to both.
 */
#include "engine/platform/UrlOpener.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cctype>
#include <cstdlib>
#include <filesystem>
#include <mutex>
#include <thread>

#include "engine/core/Log.h"
#include "engine/platform/App.h"

extern char** environ;

namespace engine::UrlOpener {
namespace {

std::mutex& Lock() {
  static std::mutex m;
  return m;
}
Backend& CustomBackend() {
  static Backend backend;
  return backend;
}
std::vector<std::string>& RecordedList() {
  static std::vector<std::string> list;
  return list;
}

bool Record(const std::string& url) {
  {
    std::lock_guard<std::mutex> guard(Lock());
    RecordedList().push_back(url);
  }
  Log::Info("[UrlOpener] Link recorded: " + url);
  return true;
}

// The first executable `xdg-open` on PATH, or "".
std::string FindOpener() {
  const char* path = std::getenv("PATH");
  std::string dirs = path ? path : "/usr/local/bin:/usr/bin:/bin";
  size_t start = 0;
  while (start <= dirs.size()) {
    const size_t end = dirs.find(':', start);
    const std::string dir = dirs.substr(start, end == std::string::npos ? std::string::npos : end - start);
    // Empty entries are skipped: "/a::/b" tries /a, then /b.
    if (!dir.empty()) {
      const std::string candidate = dir + "/xdg-open";
      if (::access(candidate.c_str(), X_OK) == 0) return candidate;
    }
    if (end == std::string::npos) break;
    start = end + 1;
  }
  return "";
}

bool SystemOpen(const std::string& url) {
  // PATH is searched once per process, so an opener installed later is not noticed until a
  // restart.
  static const std::string opener = FindOpener();
  if (opener.empty()) {
    static std::once_flag logged;
    std::call_once(logged, [] { Log::Error("[UrlOpener] No link opener (xdg-open) on this system: links stay closed"); });
    return false;
  }
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  // The opener's own output must not mix with the driver's answers on standard output.
  for (int fd : {0, 1, 2}) posix_spawn_file_actions_addopen(&actions, fd, "/dev/null", fd == 0 ? O_RDONLY : O_WRONLY, 0);
  std::string arg0 = "xdg-open", arg1 = url;
  // posix_spawn wants mutable strings and a closing null pointer, hence the local copies.
  char* argv[] = {arg0.data(), arg1.data(), nullptr};
  pid_t pid = 0;
  const int rc = posix_spawn(&pid, opener.c_str(), &actions, nullptr, argv, environ);
  posix_spawn_file_actions_destroy(&actions);
  // posix_spawn returns the error number itself. Zero means only that the process started; its
  // exit status is not looked at.
  if (rc != 0) {
    Log::Error("[UrlOpener] Could not start " + opener + ": error " + std::to_string(rc));
    return false;
  }
  // The opener returns quickly; reaping it on a side thread leaves no zombie behind.
  std::thread([pid] { ::waitpid(pid, nullptr, 0); }).detach();
  Log::Info("[UrlOpener] Opening " + url);
  return true;
}

bool IsHeadless() {
  const App* app = App::Current();
  return app && app->Options().headless;
}

}  // namespace

bool IsOpenable(const std::string& url) {
  static constexpr char kScheme[] = "https://";
  if (url.size() <= sizeof(kScheme) - 1) return false;
  for (size_t i = 0; i < sizeof(kScheme) - 1; ++i)
    if (std::tolower(static_cast<unsigned char>(url[i])) != kScheme[i]) return false;
  for (unsigned char c : url)
    if (c <= 0x20 || c == 0x7f) return false;
  return true;
}

bool Open(const std::string& url) {
  if (!IsOpenable(url)) {
    Log::Warning("[UrlOpener] Refused to open a link that is not a plain https: address: " + url);
    return false;
  }
  Backend custom;
  {
    std::lock_guard<std::mutex> guard(Lock());
    // Copied under the lock but called after it is released: Record takes the same non-recursive
    // mutex and would deadlock otherwise.
    custom = CustomBackend();
  }
  if (custom) return custom(url);
  if (IsHeadless()) return Record(url);
  return SystemOpen(url);
}

void SetBackend(Backend backend) {
  std::lock_guard<std::mutex> guard(Lock());
  CustomBackend() = std::move(backend);
}

void UseRecording() {
  std::lock_guard<std::mutex> guard(Lock());
  RecordedList().clear();
  CustomBackend() = [](const std::string& url) { return Record(url); };
}

const std::vector<std::string>& Recorded() { return RecordedList(); }

}  // namespace engine::UrlOpener

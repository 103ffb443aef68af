#include "engine/platform/Http.h"

#include <httplib.h>

#include <algorithm>
#include <atomic>
#include <cctype>
#include <chrono>
#include <cmath>
#include <condition_variable>
#include <fstream>
#include <map>
#include <memory>
#include <mutex>
#include <sstream>
#include <thread>
#include <vector>

#include "engine/platform/Dispatcher.h"
#include "engine/platform/Network.h"

namespace engine::Http {
namespace {

// One request. The worker threads share it; the callback is only touched on the main thread.
struct Request {
  int id = 0;
  Callback onDone;
  std::atomic<bool> cancelled{false};
  std::atomic<bool> workerDone{false};
  // Guards the fields below, which the request thread, its watchdog and Cancel share.
  std::mutex mutex;
  std::condition_variable changed;
  httplib::Client* client = nullptr;  // set while a request is in flight, so it can be aborted
  bool answered = false;
  HttpResult result;

  // Closes the connection of a request in flight so its thread returns promptly.
  void Abort() {
    std::lock_guard lock(mutex);
    if (client) client->stop();
    changed.notify_all();
  }
};

struct Worker {
  std::shared_ptr<Request> request;
  std::thread thread;
};

struct Target {
  std::string schemeHostPort;  // "http://host:port"
  std::string path;            // "/path?query"
};

class State {
 public:
  ~State() { ShutdownAll(); }

  std::mutex mutex;
  std::map<int, std::shared_ptr<Request>> live;  // callbacks not yet delivered
  std::vector<Worker> workers;                   // threads not yet joined
  int nextId = 1;

  void ShutdownAll() {
    std::vector<Worker> all;
    std::vector<Callback> dropped;
    {
      std::lock_guard lock(mutex);
      for (auto& [id, req] : live) {
        req->cancelled = true;
        dropped.push_back(std::move(req->onDone));
      }
      live.clear();
      all.swap(workers);
    }
    for (auto& w : all) {
      w.request->cancelled = true;
      w.request->Abort();
      if (w.thread.joinable()) w.thread.join();
    }
  }

  // Joins the threads of requests whose work is over.
  void ReapFinished() {
    std::vector<Worker> done;
    {
      std::lock_guard lock(mutex);
      auto split = std::stable_partition(workers.begin(), workers.end(),
                                         [](const Worker& w) { return !w.request->workerDone; });
      std::move(split, workers.end(), std::back_inserter(done));
      workers.erase(split, workers.end());
    }
    for (auto& w : done)
      if (w.thread.joinable()) w.thread.join();
  }
};

State& S() {
  static State s;
  return s;
}

// Runs on the main thread: hands the result to the callback unless the request was cancelled.
void Deliver(int id, const HttpResult& result) {
  Callback callback;
  {
    State& s = S();
    std::lock_guard lock(s.mutex);
    auto it = s.live.find(id);
    if (it == s.live.end() || it->second->cancelled) return;
    callback = std::move(it->second->onDone);
    s.live.erase(it);
  }
  S().ReapFinished();
  if (callback) callback(result);
}

void PostResult(int id, HttpResult result) {
  Dispatcher::Post([id, result = std::move(result)] { Deliver(id, result); });
}

HttpResult Failure(std::string error, int status = 0) {
  HttpResult r;
  r.status = status;
  r.error = std::move(error);
  return r;
}

std::string PercentDecode(std::string_view s) {
  std::string out;
  out.reserve(s.size());
  for (size_t i = 0; i < s.size(); ++i) {
    if (s[i] == '%' && i + 2 < s.size() && std::isxdigit(static_cast<unsigned char>(s[i + 1])) &&
        std::isxdigit(static_cast<unsigned char>(s[i + 2]))) {
      out.push_back(char(std::stoi(std::string(s.substr(i + 1, 2)), nullptr, 16)));
      i += 2;
    } else {
      out.push_back(s[i]);
    }
  }
  return out;
}

// "file:///abs/path" and "file://localhost/abs/path"; anything else after "file://" is a path as
// it stands (relative to the working folder).
HttpResult ReadFileUrl(std::string_view url) {
  std::string_view rest = url.substr(7);
  if (rest.starts_with("localhost/")) rest.remove_prefix(9);
  const std::string path = PercentDecode(rest);
  std::ifstream in(path, std::ios::binary);
  if (!in) return Failure("file not found: " + path, 404);
  std::ostringstream text;
  text << in.rdbuf();
  if (in.bad()) return Failure("could not read file: " + path);
  HttpResult r;
  r.ok = true;
  r.status = 200;
  r.body = text.str();
  return r;
}

bool ParseWebUrl(const std::string& url, Target& out) {
  const size_t sep = url.find("://");
  if (sep == std::string::npos) return false;
  const std::string scheme = url.substr(0, sep);
  if (scheme != "http" && scheme != "https") return false;
  const size_t hostStart = sep + 3;
  const size_t pathStart = url.find_first_of("/?#", hostStart);
  const std::string host =
      url.substr(hostStart, pathStart == std::string::npos ? std::string::npos : pathStart - hostStart);
  if (host.empty()) return false;
  out.schemeHostPort = scheme + "://" + host;
  std::string path = pathStart == std::string::npos ? "/" : url.substr(pathStart);
  if (const size_t hash = path.find('#'); hash != std::string::npos) path.erase(hash);
  if (path.empty() || path[0] != '/') path.insert(path.begin(), '/');
  out.path = path;
  return true;
}

// The request itself; runs on its own thread and reports to the watchdog through `req`.
void RunRequest(const std::shared_ptr<Request>& req, const Target& target, double timeout) {
  HttpResult result;
  httplib::Client client(target.schemeHostPort);
  if (!client.is_valid()) {
    result = Failure("invalid URL: " + target.schemeHostPort);
  } else {
    // The watchdog in Work owns the deadline; the client's own limits sit a second later so a
    // slow server is always reported as "timeout", never as a read error racing the watchdog.
    const auto limit = std::chrono::microseconds(int64_t((timeout + 1.0) * 1e6));
    client.set_connection_timeout(limit);
    client.set_read_timeout(limit);
    client.set_write_timeout(limit);
    client.set_follow_location(true);
    {
      std::lock_guard lock(req->mutex);
      req->client = &client;
    }
    httplib::Result res = req->cancelled
                              ? httplib::Result(nullptr, httplib::Error::Canceled)
                              : client.Get(target.path);
    {
      std::lock_guard lock(req->mutex);
      req->client = nullptr;
    }
    if (res) {
      result.status = res->status;
      result.body = std::move(res->body);
      result.ok = res->status >= 200 && res->status < 300;
      if (!result.ok) result.error = "HTTP " + std::to_string(res->status);
    } else {
      result = Failure("request failed: " + httplib::to_string(res.error()));
    }
  }
  std::lock_guard lock(req->mutex);
  req->result = std::move(result);
  req->answered = true;
  req->changed.notify_all();
}

// The worker: runs the request on a second thread and gives up on it at the deadline.
void Work(std::shared_ptr<Request> req, Target target, double timeout) {
  std::thread request([req, target, timeout] { RunRequest(req, target, timeout); });
  HttpResult result;
  {
    std::unique_lock lock(req->mutex);
    const auto deadline =
        std::chrono::steady_clock::now() + std::chrono::microseconds(int64_t(timeout * 1e6));
    const bool settled = req->changed.wait_until(
        lock, deadline, [&] { return req->answered || req->cancelled.load(); });
    if (settled && req->answered) {
      result = std::move(req->result);
    } else {
      result = Failure("timeout");
      if (req->client) req->client->stop();
    }
  }
  request.join();
  if (!req->cancelled) PostResult(req->id, std::move(result));
  req->workerDone = true;
}

}  // namespace

int Get(const std::string& url, double timeoutSeconds, Callback onDone) {
  State& s = S();
  s.ReapFinished();
  auto req = std::make_shared<Request>();
  req->onDone = std::move(onDone);
  {
    std::lock_guard lock(s.mutex);
    req->id = s.nextId++;
    s.live[req->id] = req;
  }
  const int id = req->id;

  if (url.starts_with("file://")) {
    PostResult(id, ReadFileUrl(url));
    return id;
  }
  Target target;
  if (!ParseWebUrl(url, target)) {
    PostResult(id, Failure("unsupported URL: " + url));
    return id;
  }
  if (!Network::IsOnline()) {
    PostResult(id, Failure("offline"));
    return id;
  }
  if (!std::isfinite(timeoutSeconds) || timeoutSeconds <= 0) timeoutSeconds = 0.001;
  timeoutSeconds = std::min(timeoutSeconds, 3600.0);

  std::lock_guard lock(s.mutex);
  s.workers.push_back({req, std::thread(Work, req, std::move(target), timeoutSeconds)});
  return id;
}

void Cancel(int id) {
  std::shared_ptr<Request> req;
  Callback dropped;
  {
    State& s = S();
    std::lock_guard lock(s.mutex);
    auto it = s.live.find(id);
    if (it == s.live.end()) return;
    req = it->second;
    s.live.erase(it);
    req->cancelled = true;
    // The callback is released here, on the caller's thread, not on a worker.
    dropped = std::move(req->onDone);
  }
  req->Abort();
}

size_t PendingCount() {
  std::lock_guard lock(S().mutex);
  return S().live.size();
}

void Shutdown() { S().ShutdownAll(); }

bool SplitWebUrl(const std::string& url, std::string& schemeHostPort, std::string& path) {
  Target target;
  if (!ParseWebUrl(url, target)) return false;
  schemeHostPort = std::move(target.schemeHostPort);
  path = std::move(target.path);
  return true;
}

}  // namespace engine::Http

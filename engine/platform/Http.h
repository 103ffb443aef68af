#pragma once
// HTTP GET on a worker thread with an overall timeout; the result comes back on the main thread
// through the Dispatcher. "file://" URLs read a local file the same way (offline configuration).
#include <cstddef>
#include <functional>
#include <string>

namespace engine {

struct HttpResult {
  bool ok = false;    // a 2xx answer (or a file that was read)
  int status = 0;     // the HTTP status; 0 when no answer came
  std::string body;   // the answer's body, also for non-2xx answers
  std::string error;  // empty when ok; "offline", "timeout", "HTTP 404", or the failure
};

namespace Http {
using Callback = std::function<void(const HttpResult&)>;

/// Starts a GET of `url` (http://, https:// or file://). `onDone` runs exactly once on the main
/// thread, from Dispatcher::RunPending, never inside this call; unless the request is cancelled.
/// Offline, web URLs fail with error "offline"; no answer within `timeoutSeconds` gives "timeout".
/// Returns the request's id (> 0).
int Get(const std::string& url, double timeoutSeconds, Callback onDone);
/// Drops a request: its callback is never called. Unknown or finished ids are ignored.
void Cancel(int id);
/// Requests whose callback has neither run nor been cancelled.
size_t PendingCount();
/// Cancels every request and joins the worker threads. Requests may be made again afterwards.
/// Also runs when the program exits.
void Shutdown();
/// Splits an http:// or https:// URL into "scheme://host[:port]" and the path with its query
/// ("/" when none); false for any other scheme or a URL without a host.
bool SplitWebUrl(const std::string& url, std::string& schemeHostPort, std::string& path);
}  // namespace Http

}  // namespace engine

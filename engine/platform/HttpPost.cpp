/*
 * Performs a blocking POST that another thread can interrupt. Post checks the URL and
 * connectivity, then publishes its local client through the shared State while the request runs.
 * Abort stops that client through the same State and sets a flag that is not cleared again.
 */
#include "engine/platform/HttpPost.h"

#include <httplib.h>

#include <chrono>
#include <cmath>
#include <mutex>

#include "engine/platform/Network.h"

namespace engine {

struct HttpPoster::State {
  std::mutex mutex;
  httplib::Client* client = nullptr;  // set while a request is in flight
  bool aborted = false;
};

HttpPoster::HttpPoster() : state_(std::make_unique<State>()) {}
HttpPoster::~HttpPoster() = default;

namespace {
HttpResult Failure(std::string error) {
  HttpResult r;
  r.error = std::move(error);
  return r;
}
}  // namespace

HttpResult HttpPoster::Post(const std::string& url, const std::string& body, const std::string& contentType,
                            double timeoutSeconds) {
  std::string base, path;
  if (!Http::SplitWebUrl(url, base, path)) return Failure("unsupported URL: " + url);
  if (!Network::IsOnline()) return Failure("offline");
  // Zero, negative, NaN and infinite timeouts become 0.001 s, which is 1000 microseconds in the
  // limit below.
  if (!std::isfinite(timeoutSeconds) || timeoutSeconds <= 0) timeoutSeconds = 0.001;
  httplib::Client client(base);
  if (!client.is_valid()) return Failure("invalid URL: " + base);
  const auto limit = std::chrono::microseconds(int64_t(timeoutSeconds * 1e6));
  client.set_connection_timeout(limit);
  client.set_read_timeout(limit);
  client.set_write_timeout(limit);
  {
    // Testing the flag and publishing the client under one lock means an Abort comes either
    // before, and Post returns here, or after, and finds the client.
    std::lock_guard lock(state_->mutex);
    if (state_->aborted) return Failure("aborted");
    state_->client = &client;
  }
  httplib::Result res = client.Post(path, body, contentType);
  bool aborted;
  {
    // The pointer is withdrawn before client goes out of scope, so Abort cannot call stop on a
    // destroyed object.
    std::lock_guard lock(state_->mutex);
    state_->client = nullptr;
    aborted = state_->aborted;
  }
  if (aborted) return Failure("aborted");
  if (!res) return Failure("request failed: " + httplib::to_string(res.error()));
  HttpResult result;
  result.status = res->status;
  result.body = std::move(res->body);
  result.ok = res->status >= 200 && res->status < 300;
  if (!result.ok) result.error = "HTTP " + std::to_string(res->status);
  return result;
}

void HttpPoster::Abort() {
  std::lock_guard lock(state_->mutex);
  state_->aborted = true;
  if (state_->client) state_->client->stop();
}

}  // namespace engine

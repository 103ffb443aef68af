#pragma once
// A blocking HTTP POST for worker threads that send data in the background. Another thread may
// abort it at any time (at shutdown), so a server that never answers holds no one up.
#include <memory>
#include <string>

#include "engine/platform/Http.h"

namespace engine {

class HttpPoster {
 public:
  HttpPoster();
  ~HttpPoster();
  HttpPoster(const HttpPoster&) = delete;
  HttpPoster& operator=(const HttpPoster&) = delete;

  /// POSTs `body` to `url` (http:// or https://) and waits for the answer, at most about
  /// `timeoutSeconds` for connecting and as long again for each read or write. Offline it fails
  /// at once with error "offline"; after Abort with "aborted". Call from one thread at a time.
  HttpResult Post(const std::string& url, const std::string& body, const std::string& contentType,
                  double timeoutSeconds);
  /// Ends a request in flight and makes every later Post fail; safe from any thread.
  void Abort();

 private:
  struct State;
  std::unique_ptr<State> state_;
};

}  // namespace engine

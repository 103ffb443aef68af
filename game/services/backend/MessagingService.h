#pragma once
// Push messaging on the desktop. There is no push service here, so no registration token and no
// message ever arrives; subscribing works as it would on a device, and the first use says once in
// the log that no push service is configured. The notification permission request completes
// asynchronously (on the main thread's next dispatch) with the outcome set for the desktop.
#include <functional>
#include <string>
#include <vector>

namespace Quillo {

/// How a permission request ended.
struct PermissionOutcome {
  enum class Kind { Completed, Canceled, Faulted };
  struct Error {
    /// True for errors of the messaging service itself, which carry `code`.
    bool messagingError = false;
    int code = 0;
    std::string message;
  };
  Kind kind = Kind::Completed;
  std::vector<Error> errors;
};

class MessagingService {
 public:
  using TextHandler = std::function<void(const std::string&)>;
  using PermissionHandler = std::function<void(const PermissionOutcome&)>;

  /// `handler` receives the text of every received message.
  void SubscribeMessageReceived(TextHandler handler);
  /// `handler` receives every new registration token.
  void SubscribeTokenReceived(TextHandler handler);
  /// Asks to show notifications; `done` runs once, later, never inside this call.
  void RequestPermissionAsync(PermissionHandler done);

  /// What permission requests answer on this machine (completed unless set otherwise).
  void SetPermissionOutcome(PermissionOutcome outcome) { outcome_ = std::move(outcome); }
  size_t SubscriberCount() const { return messageHandlers_.size() + tokenHandlers_.size(); }
  /// Forgets the subscribers and the outcome; the next use logs the missing service again.
  void Reset();

 private:
  void NoteNoService();

  std::vector<TextHandler> messageHandlers_;
  std::vector<TextHandler> tokenHandlers_;
  PermissionOutcome outcome_;
  bool noted_ = false;
};

}  // namespace Quillo

/*
 * Keeps subscribers in lists that nothing here calls, and answers permission requests through the
 * dispatcher. Each entry point first logs the missing push service, once until Reset.
 */
#include "game/services/backend/MessagingService.h"

#include "engine/core/Log.h"
#include "engine/platform/Dispatcher.h"

namespace Quillo {

void MessagingService::NoteNoService() {
  if (noted_) return;
  noted_ = true;
  engine::Log::Info("[Messaging] No push service is configured on this desktop: no registration token or message will arrive");
}

void MessagingService::SubscribeMessageReceived(TextHandler handler) {
  NoteNoService();
  if (handler) messageHandlers_.push_back(std::move(handler));
}

void MessagingService::SubscribeTokenReceived(TextHandler handler) {
  NoteNoService();
  if (handler) tokenHandlers_.push_back(std::move(handler));
}

void MessagingService::RequestPermissionAsync(PermissionHandler done) {
  NoteNoService();
  if (!done) return;
  // The outcome is copied now, so changing it or calling Reset before the dispatch doesn't affect
  // a request already made.
  engine::Dispatcher::Post([done = std::move(done), outcome = outcome_] { done(outcome); });
}

void MessagingService::Reset() {
  messageHandlers_.clear();
  tokenHandlers_.clear();
  outcome_ = {};
  noted_ = false;
}

}  // namespace Quillo

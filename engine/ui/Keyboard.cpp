/*
 * Keeps one process-wide list of key handlers in the order they were added, and Offer walks it
 * backwards until one accepts.
 */
#include "engine/ui/Keyboard.h"

#include <algorithm>
#include <utility>
#include <vector>

namespace engine {
namespace {
struct Entry {
  int id;
  Keyboard::Handler handler;
};
std::vector<Entry>& Handlers() {
  static std::vector<Entry> handlers;
  return handlers;
}
// Reset leaves this counter alone, so an id from before a reset does not match a handler added
// after it.
int gNextId = 1;
}  // namespace

int Keyboard::AddHandler(Handler handler) {
  const int id = gNextId++;
  Handlers().push_back({id, std::move(handler)});
  return id;
}

void Keyboard::RemoveHandler(int id) {
  std::erase_if(Handlers(), [id](const Entry& e) { return e.id == id; });
}

bool Keyboard::Offer(const KeyPress& key) {
  // A copy: a handler may add or remove handlers while it runs.
  const std::vector<Entry> handlers = Handlers();
  // Empty handlers are skipped, since calling an empty std::function throws.
  for (auto it = handlers.rbegin(); it != handlers.rend(); ++it)
    if (it->handler && it->handler(key)) return true;
  return false;
}

void Keyboard::Reset() { Handlers().clear(); }

}  // namespace engine

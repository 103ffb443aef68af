/*
 * Keeps connectivity in one atomic flag; relaxed order suffices because the flag publishes no
 * other data.
 */
#include "engine/platform/Network.h"

#include <atomic>

namespace engine::Network {
namespace {
std::atomic<bool> gOnline{true};
}

bool IsOnline() { return gOnline.load(std::memory_order_relaxed); }
void SetOnline(bool online) { gOnline.store(online, std::memory_order_relaxed); }

}  // namespace engine::Network

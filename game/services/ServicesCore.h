#pragma once
// Stand-in for the service-suite starter: only the readiness signal the remote configuration
// listens to. The full starter replaces this file.
#include "engine/core/Signal.h"

namespace Quillo {

class ServicesCore {
 public:
  /// Raised once the service suite reports every dependency available.
  static inline engine::Signal<> OnServicesInitSuccess;
};

}  // namespace Quillo

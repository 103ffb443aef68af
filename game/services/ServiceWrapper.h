#pragma once
// Base of the wrappers that set a service up once the suite is ready: each lives on its own
// hidden object from the start, does its set-up at OnServicesPreInit and then removes its object.
#include "engine/core/Component.h"
#include "engine/core/Signal.h"
#include "game/services/PersistentServiceObject.h"

namespace Quillo {

class ServiceWrapper : public engine::Component {
 public:
  /// Listens for the suite's readiness.
  void Awake() override;
  void OnDestroy() override;

 protected:
  /// The set-up; the object is removed right after.
  virtual void OnServicesPreInit() = 0;

 private:
  engine::Connection preInit_;
};

}  // namespace Quillo

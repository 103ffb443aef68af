/*
 * Runs a derived wrapper's set-up when the pre-init signal fires and then destroys the owning
 * object, whose destruction drops the connection.
 */
#include "game/services/ServiceWrapper.h"

#include "game/services/ServicesCore.h"

namespace Quillo {

void ServiceWrapper::Awake() {
  preInit_ = ServicesCore::OnServicesPreInit.Connect(LifeWatch(), [this] {
    OnServicesPreInit();
    engine::Object::Destroy(Owner());
  });
}

void ServiceWrapper::OnDestroy() { preInit_.Disconnect(); }

}  // namespace Quillo

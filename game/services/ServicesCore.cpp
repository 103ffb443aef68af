#include "game/services/ServicesCore.h"

#include <atomic>

#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/platform/App.h"
#include "engine/platform/Dispatcher.h"
#include "engine/storage/Paths.h"
#include "game/services/PersistentServiceObject.h"
#include "game/services/backend/ServiceSuite.h"

namespace Quillo {
namespace {
// Written by the check's worker thread, read on the main thread.
std::atomic<bool> gInitialized{false};
std::atomic<DependencyStatus> gStatus{DependencyStatus::UnavailableOther};
// Tells a late answer from a core that is gone (a new run in the same process) to go away.
std::atomic<int> gGeneration{0};
}  // namespace

bool ServicesCore::IsServicesInitialized() { return gInitialized; }
DependencyStatus ServicesCore::DependencyStatusValue() { return gStatus; }

void ServicesCore::CreateAtStartup() { CreatePersistentService<ServicesCore>(kObjectName); }

void ServicesCore::Awake() {
  owner_ = CheckInstance();
  if (!owner_) return;
  gInitialized = false;
  gStatus = DependencyStatus::UnavailableOther;
  ++gGeneration;
}

void ServicesCore::Start() {
  if (!owner_) return;
  engine::Log::Info("ServicesCore: starting the service suite");
  const int generation = gGeneration;
  const std::string& folder = ServiceSuite::Settings().folder;
  ServiceSuite::Instance().CheckAndFixDependenciesAsync(
      folder.empty() ? engine::Paths::DataDir() : folder, [generation](DependencyStatus status) { OnDependenciesChecked(status, generation); });
  // Headless, the virtual clock would run far ahead of the check (a millisecond of real time):
  // waiting for it here makes every run announce readiness on the same frame.
  if (const engine::App* app = engine::App::Current(); app && app->Options().headless)
    ServiceSuite::Instance().WaitForCheck(std::chrono::seconds(5));
}

// On the check's worker thread: only the status and the flag are set here.
void ServicesCore::OnDependenciesChecked(DependencyStatus status, int generation) {
  if (generation != gGeneration) return;
  gStatus = status;
  if (status != DependencyStatus::Available) {
    engine::Log::Error(std::string("Could not resolve all service dependencies: ") + DependencyStatusName(status));
    engine::Dispatcher::Post([generation] {
      if (generation == gGeneration) OnServicesInitFailed.Emit();
    });
    return;
  }
  gInitialized = true;
  engine::Dispatcher::Post([generation] { OnReadyOnMainThread(generation); });
}

void ServicesCore::OnReadyOnMainThread(int generation) {
  if (generation != gGeneration || !gInitialized) return;
  engine::Log::Info("------------ Init Done ------ ");
  OnServicesPreInit.Emit();
  OnServicesInitSuccess.Emit();
}

void ServicesCore::Update() {
  if (owner_ && gInitialized) ServiceSuite::Instance().Tick();
}

void ServicesCore::OnApplicationQuit() {
  if (owner_) ServiceSuite::Instance().Shutdown();
}

void ServicesCore::OnDestroy() {
  ServiceSingleton::OnDestroy();
  if (!owner_) return;
  ++gGeneration;
  gInitialized = false;
  ServiceSuite::Instance().Shutdown();
}

}  // namespace Quillo

#pragma once
// Starts the service suite in a test as the game does (the services core and the analytics wrapper
// on their hidden objects), with the analytics files in a private folder, and runs frames until
// analytics records. Scenes and frames are the test's own; the services go with its scene reset.
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <functional>
#include <string>

#include "engine/platform/Dispatcher.h"
#include "game/services/GameAnalytics.h"
#include "game/services/ServicesCore.h"
#include "game/services/backend/AnalyticsService.h"
#include "game/services/backend/ServiceSuite.h"

namespace services_test {

class ScopedServices {
 public:
  /// `frame` runs one frame of the test's runtime; `settings.folder` is replaced by a private one.
  explicit ScopedServices(const std::function<void()>& frame, Quillo::ServiceSettings settings = {}) {
    static int count = 0;
    folder = (std::filesystem::temp_directory_path() /
              ("lettrova-services-" + std::to_string(::getpid()) + "-" + std::to_string(++count)))
                 .string();
    std::filesystem::remove_all(folder);
    settings.folder = folder;
    Quillo::ServiceSuite::Configure(settings);
    Quillo::ServicesCore::CreateAtStartup();
    Quillo::GameAnalytics::CreateAtStartup();
    for (int i = 0; i < 200 && !Ready(); ++i) {
      frame();
      engine::Dispatcher::WaitForWork(std::chrono::milliseconds(20));
      engine::Dispatcher::RunPending();
    }
  }
  ~ScopedServices() {
    Quillo::ServiceSuite::Instance().Shutdown();
    Quillo::ServiceSuite::Configure({});
    std::filesystem::remove_all(folder);
  }
  ScopedServices(const ScopedServices&) = delete;
  ScopedServices& operator=(const ScopedServices&) = delete;

  /// Whether analytics records (the suite is ready and the wrapper has switched collection on).
  static bool Ready() {
    return Quillo::ServicesCore::IsServicesInitialized() &&
           Quillo::ServiceSuite::Instance().Analytics().IsCollectionEnabled();
  }

  std::string folder;
};

}  // namespace services_test

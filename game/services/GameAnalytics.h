#pragma once
// The game's one entry to analytics. Its static calls send events and user properties through the
// service suite once it is ready (ServicesCore); before that, or after a failed start, every call
// does nothing: there is no queue. As a component on a hidden object it sets the analytics
// back-end up when the suite is ready (collection on, user id) and then removes its object.
#include <string>
#include <utility>
#include <vector>

#include "game/services/ServiceWrapper.h"

namespace Quillo {

class GameAnalytics : public ServiceWrapper {
  ENGINE_COMPONENT(GameAnalytics)
 public:
  /// Event parameters: name and value as text, in order.
  using Parameters = std::vector<std::pair<std::string, std::string>>;

  /// The user property that says how the player signed up, and its value.
  static constexpr const char* kSignUpMethodProperty = "sign_up_method";
  static constexpr const char* kSignUpMethod = "Google";

  /// Sends the analytics event `name` without parameters (logged as "Log event <name>").
  static void LogEvent(const std::string& name);
  /// Sends the event `name` with one integer parameter "Level".
  static void LogEventWithParamLevel(const std::string& name, int level);
  /// Sends the event `name` with `parameters`.
  static void LogEventMultiParam(const std::string& name, const Parameters& parameters);
  /// Sets the analytics user property `name` to `value` (logged as "Log event <name>   <value>").
  static void SetProperties(const std::string& name, const std::string& value);

  /// Creates the wrapper on a hidden object that survives scene changes (once).
  static void CreateAtStartup() { CreatePersistentService<GameAnalytics>("GameAnalytics"); }

 protected:
  void OnServicesPreInit() override;
};

}  // namespace Quillo

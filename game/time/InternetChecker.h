#pragma once
// The connectivity test run before any online feature.
namespace Quillo {

class InternetChecker {
 public:
  /// True when the platform reports a connection; otherwise logs "No Internet :(" and is false.
  static bool CheckInternet();
};

}  // namespace Quillo

#pragma once
// Stand-in for the generated-user ranking data: the rebuild the server time asks for. The full
// class replaces this file.
namespace Quillo {

class LoadAssetUserFakeRanking {
 public:
  /// Rebuilds the generated ranking list from the current time (nothing yet).
  static void CreateListSaveUserRanking() {}
  /// Moves the player in the generated ranking after progress; `isStep` for the 40-word step
  /// (nothing yet).
  static void UpdateMyRank(bool isStep) {}
};

}  // namespace Quillo

#pragma once
// Stand-in for a counted collection (animals, diamonds): item indexes in the order first won
// and how often each was won. The full collection code replaces this file.
#include <vector>

namespace Quillo {

struct SaveProfileCollectionData {
  std::vector<int> listIndexDatas;
  std::vector<int> listQuantityDatas;

  /// Counts one more win of item `index`.
  void UpdateData(int index) {
    for (size_t p = 0; p < listIndexDatas.size(); ++p)
      if (listIndexDatas[p] == index) {
        if (p < listQuantityDatas.size()) ++listQuantityDatas[p];
        return;
      }
    listIndexDatas.push_back(index);
    listQuantityDatas.push_back(1);
  }
  /// Whether item `index` was won at least once.
  bool Contains(int index) const {
    for (int i : listIndexDatas)
      if (i == index) return true;
    return false;
  }
};

}  // namespace Quillo

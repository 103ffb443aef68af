#pragma once
// The kinds of mini quest, stored as their number.
namespace Quillo {

enum class ETypeQuestButton {
  Quest1 = 0,  // collect the marked board cells
  Quest2 = 1,  // find words holding a given vowel (one point per vowel)
  Quest3 = 2,  // find words of a given length
  Quest4 = 3,  // find any words
  Length = 4,  // number of kinds
};

}  // namespace Quillo

#pragma once
// Kinds of weekly event; stored and passed as integers.
namespace Quillo {

enum class TypeEvent : int {
  None = 0,
  Monday = 1,
  Tuesday = 2,
  Midweek = 3,
  Thursday = 4,
  Weekend = 5,
  Saturday = 6,
  Sunday = 7,
  weeklyRanking = 8,
};

}  // namespace Quillo

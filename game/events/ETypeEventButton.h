#pragma once
// States of a weekly event button; stored and passed as integers.
namespace Quillo {

enum class ETypeEventButton : int {
  Active = 0,    ///< open and playable
  Deactive = 1,  ///< open, but there is no connection
  Complete = 2,  ///< goal reached today
};

}  // namespace Quillo

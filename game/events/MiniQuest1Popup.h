#pragma once
// Stand-in for the mini-quest popup ("MiniQuest1Popup"): the flags the level start reads. The
// full popup replaces this file.
namespace Quillo {

class MiniQuest1Popup {
 public:
  /// Set when the level was started from this popup.
  static inline bool IsOpenGameFromThisPopup = false;
  /// Set once the popup was shown for the running quest.
  static inline bool IsShowPopup = false;
};

}  // namespace Quillo

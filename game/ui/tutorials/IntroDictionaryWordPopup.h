#pragma once
// The introduction after the first bonus word in the dictionary mode: it points at the dictionary
// button, says that every German word counts, and closes by itself after 5 s.
#include "game/ui/tutorials/IntroSpotlightPopup.h"
#include "game/ui/tutorials/TutorialFlags.h"

namespace Quillo {

class IntroDictionaryWordPopup : public IntroSpotlightPopup {
  ENGINE_COMPONENT(IntroDictionaryWordPopup)
 public:
  static constexpr const char* kPopupId = "IntroDictionaryWordPopup";
  static constexpr const char* kShownKey = "Key_Is_Show_IntroDictionaryWordPopup";

  /// Whether the introduction has been shown (stored in "Key_Is_Show_IntroDictionaryWordPopup").
  static bool IsShowed() { return TutorialFlags::IsShown(kShownKey); }
  static void SetShowed(bool shown) { TutorialFlags::SetShown(kShownKey, shown); }

  /// Builds the inactive introduction under `parent`.
  static IntroDictionaryWordPopup* Build(engine::Object* parent);
};

}  // namespace Quillo

/*
 * Looks up the label's localization key at start, counts the letters of the text and shows one of
 * two background objects, then hands the text to listeners.
 */
#include "game/puzzle/wheel/ShowHideBgByLengh.h"

#include "engine/core/Object.h"
#include "game/puzzle/wheel/LetterText.h"
#include "game/text/LanguagesManager.h"
#include "game/text/LocalizedLabel.h"

namespace Quillo {

void ShowHideBgByLengh::CheckShowPopup(const std::string& text) {
  const bool small = LetterText::LetterCount(text) <= kSmallMaxLength;
  if (bgsmall) bgsmall->SetActive(small);
  if (bgBig) bgBig->SetActive(!small);
}

// Without a label, neither background is touched and OnLoadDone is not raised.
void ShowHideBgByLengh::Start() {
  if (!localizedText) return;
  const std::string text = LanguagesManager::Text(localizedText->localizationKey);
  CheckShowPopup(text);
  OnLoadDone.Emit(text);
}

void ShowHideBgByLengh::OnCloned(const engine::CloneMap& map) {
  bgsmall.Remap(map);
  bgBig.Remap(map);
  localizedText.Remap(map);
}

}  // namespace Quillo

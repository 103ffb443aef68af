#pragma once
// The dictionary of the game screen: the level's found words, the bonus words marked, each
// opening its dictionary entry when tapped. A "?" in the card's corner swaps the list for a help
// page and back.
#include "game/ui/popups/ExtraWordPopup.h"

namespace Quillo {

class DictionaryPopup : public ExtraWordPopup {
  ENGINE_COMPONENT(DictionaryPopup)
 public:
  static constexpr const char* kPopupId = "DictionaryPopup";

  /// The list and the help page that ShowHelp swaps, and the "?" that toggles them.
  engine::UiRef<engine::Object> mainGroup;
  engine::UiRef<engine::Object> detailGroup;
  engine::UiRef<engine::Button> buttonHelp;

  /// Builds the inactive popup under `parent`.
  static DictionaryPopup* Build(engine::Object* parent);

  /// The list as the base shows it, with the help page closed.
  void OnShowing(const Vesk::ValueList& inData) override;
  /// Shows the help page instead of the list, or back.
  void ShowHelp(bool isShowDetail);

  void Awake() override;
  void OnCloned(const engine::CloneMap& map) override;

 protected:
  /// True for the current level's found bonus words.
  bool IsBonusWord(const std::string& word) const override;

 private:
  bool wiredHelp_ = false;
};

}  // namespace Quillo

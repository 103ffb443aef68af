#pragma once
// The question before a paid hint: what the hint does, its picture and its coin price, a button
// that buys and uses it and a close button that leaves everything as it was. One instance asks
// for the random-letter hint ("poupAskHint"), the other, marked `isHintTarget`, for the target
// hint ("poupAskHintTarget").
#include "engine/ui/UiRef.h"
#include "game/framework/Popup.h"

namespace engine {
class Button;
class EmojiImage;
class Object;
class Text;
}  // namespace engine

namespace Quillo {

class HintPopup : public Vesk::Popup {
  ENGINE_COMPONENT(HintPopup)
 public:
  static constexpr const char* kPopupId = "poupAskHint";
  static constexpr const char* kTargetPopupId = "poupAskHintTarget";

  /// The target-hint instance: its price is the target price and its button starts the choice of
  /// a cell; otherwise it prices and uses the random-letter hint.
  bool isHintTarget = false;
  engine::UiRef<engine::Text> textTitle;
  engine::UiRef<engine::EmojiImage> iconHint;
  engine::UiRef<engine::Text> textContent;
  /// The price label beside the coin.
  engine::UiRef<engine::Text> textCoinCost;
  engine::UiRef<engine::Button> confirmButton;
  engine::UiRef<engine::Button> closeButton;

  /// Builds the inactive dialog (`isHintTarget` picks the kind) under `parent`.
  static HintPopup* Build(engine::Object* parent, bool isHintTarget);

  /// The price of this dialog's hint now (it follows the price configuration).
  int Cost() const;
  /// Shows the price, in red when the balance is short of it.
  void OnShowing(const Vesk::ValueList& inData) override;
  /// Closes the dialog and uses the hint through the game controller: the random letter is paid
  /// and revealed, the target hint starts the choice of a cell. A balance short of the price
  /// brings up "not_enough_coins" instead.
  void Confirm();

  void Awake() override;
  void OnCloned(const engine::CloneMap& map) override;
};

}  // namespace Quillo

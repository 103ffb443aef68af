#pragma once
// Base of the one-time gifts: a dimmed screen, a card with a green title ribbon, the gift (a coin
// or a hint) in a golden glow with its amount, two lines of text and one collect button. There is
// no close button and the back key does not close it: a gift is always collected.
#include <string>

#include "engine/ui/UiRef.h"
#include "game/framework/Popup.h"

namespace engine {
class Button;
class Object;
class Text;
}  // namespace engine

namespace Quillo {

class GiftPopup : public Vesk::Popup {
  ENGINE_COMPONENT(GiftPopup)
 public:
  // --- authored references ---
  engine::UiRef<engine::Text> textAmount;
  engine::UiRef<engine::Text> textContent;
  engine::UiRef<engine::Text> textContent2;
  engine::UiRef<engine::Object> coinPicture;
  engine::UiRef<engine::Object> hintPicture;
  /// Where the gift's coins start their flight.
  engine::UiRef<engine::Object> coinMarker;
  engine::UiRef<engine::Button> buttonCollect;

  /// Builds the gift's look into `popup`'s object (stretched over the screen), titled with the
  /// sheet text of `titleKey`, and leaves it inactive.
  static void BuildLook(GiftPopup* popup, const std::string& titleKey);

  /// The collect button's action.
  virtual void OnCollect() {}

  void Awake() override;
  void OnCloned(const engine::CloneMap& map) override;

 private:
  bool wired_ = false;
};

}  // namespace Quillo

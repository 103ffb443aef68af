#pragma once
// The character introduction at the start of the third level: the game's companion greets the
// player in a speech card (a small or a large card, by the length of the text). Closing it opens
// the introduction of the shuffle button.
#include "engine/ui/UiRef.h"
#include "game/framework/Popup.h"

namespace engine {
class Button;
class EmojiImage;
class Object;
class Text;
}  // namespace engine

namespace Quillo {

class IntroCharacterPopup : public Vesk::Popup {
  ENGINE_COMPONENT(IntroCharacterPopup)
 public:
  static constexpr const char* kPopupId = "IntroCharacterPopup";
  static constexpr const char* kShownKey = "Key_Is_Show_IntroCharacterPopup";
  /// Texts longer than this many characters take the large card.
  static constexpr size_t kLargeTextLength = 70;
  /// The popup's look is built: the level start may open it.
  static constexpr bool IsBuilt = true;

  /// Whether the introduction has been shown (stored in "Key_Is_Show_IntroCharacterPopup").
  static bool IsShowed();
  static void SetShowed(bool shown);

  engine::UiRef<engine::Object> backgroundSmall;
  engine::UiRef<engine::Object> backgroundLarge;
  engine::UiRef<engine::Text> textSmall;
  engine::UiRef<engine::Text> textLarge;
  engine::UiRef<engine::EmojiImage> character;
  engine::UiRef<engine::Button> okButton;

  /// Builds the inactive popup under `parent`.
  static IntroCharacterPopup* Build(engine::Object* parent);

  void OnShowing(const Vesk::ValueList& inData) override;
  /// Opens "IntroShufflePopup".
  void OnHiding() override;
  void Awake() override;
  void OnCloned(const engine::CloneMap& map) override;
};

}  // namespace Quillo

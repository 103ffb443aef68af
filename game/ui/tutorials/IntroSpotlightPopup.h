#pragma once
// A one-time introduction that points at a button of the game screen: the screen dims, a working
// copy of the button sits exactly over the real one with a bright halo around it, and a speech
// card beside it explains what the button does. Tapping the copy closes the introduction and does
// what the real button does; the card's OK button only closes it. An optional timer closes it on
// its own, and an optional hand points at the copy.
#include <functional>
#include <string>

#include "engine/core/Coroutine.h"
#include "engine/ui/UiRef.h"
#include "game/framework/Popup.h"

namespace engine {
class Button;
class Object;
class Text;
}  // namespace engine

namespace Quillo {

class IntroSpotlightPopup : public Vesk::Popup {
  ENGINE_COMPONENT(IntroSpotlightPopup)
 public:
  /// The name of the button copy in the UI tree.
  static constexpr const char* kCopyName = "SpotlightButton";
  /// Seconds after which the first bonus word's introductions close by themselves.
  static constexpr float kBonusWordIntroSeconds = 5.f;

  /// Finds the real button at showing time (its object; null when the screen has none).
  std::function<engine::Object*()> findTarget;
  /// Sheet key of the card's text when the opener passes none.
  std::string messageKey;
  /// Seconds after which the introduction closes by itself (0: it waits for the player).
  float autoCloseSeconds = 0;
  /// The copy's price label (a child "Price") reads the localized "free" text, without its coin.
  bool labelCopyFree = false;

  engine::UiRef<engine::Object> halo;
  engine::UiRef<engine::Object> bubble;
  engine::UiRef<engine::Text> textMessage;
  engine::UiRef<engine::Object> hand;
  engine::UiRef<engine::Button> okButton;

  /// The inactive root of an introduction under `parent`; the subclass adds itself to it and then
  /// calls BuildLook.
  static engine::Object* CreateRoot(engine::Object* parent, const char* id);
  /// Builds the dimmed layer, halo, card, OK button and (with `withHand`) the hand on the root.
  void BuildLook(bool withHand);

  /// The copy over the real button while showing, else null.
  engine::Object* Copy() const { return copy_.Get(); }

  void OnShowing(const Vesk::ValueList& inData) override;
  void OnHiding() override;
  void LateUpdate() override;
  void Awake() override;
  void OnCloned(const engine::CloneMap& map) override;

 private:
  /// Puts the copy over the real button once that is on screen; false while it is not.
  bool AttachCopy();
  /// Keeps the copy, halo, card and hand on the real button (it may move with the layout).
  void FollowTarget();
  void OnCopyTapped();
  void RemoveCopy();

  engine::UiRef<engine::Object> target_;
  engine::UiRef<engine::Object> copy_;
  engine::CoroutineHandle autoClose_;
};

}  // namespace Quillo

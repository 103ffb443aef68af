#pragma once
// Base of every dialog. A popup object lives for the whole scene and is shown and hidden again
// and again: Show stores the opener's closed callback and fades (or zooms) the dialog in; Hide
// calls that callback with the result at once, then fades the dialog out and deactivates it.
// Subclasses read their input in OnShowing and reset their view there.
#include "engine/anim/AnimationCurve.h"
#include "engine/ui/UiRef.h"
#include "game/framework/PopupData.h"
#include "game/framework/UIWidget.h"

namespace engine {
class Object;
}

namespace Vesk {

class Popup : public UIWidget {
  ENGINE_COMPONENT(Popup)
 public:
  enum class AnimType { Fade = 0, Zoom = 1 };

  /// Whether the device back key may close this popup (as cancelled).
  bool canAndroidBackClosePopup = true;
  /// Seconds of the show and hide animations.
  float animDuration = 0.25f;
  AnimType animType = AnimType::Zoom;
  /// The easing of the zoom; by default it overshoots a little and settles at full size.
  engine::AnimationCurve animCurve = DefaultZoomCurve();
  /// The dialog body the zoom scales (the card); no zoom when unset.
  engine::UiRef<engine::Object> animContainer;
  bool isInitialized = false;
  /// True between Show and Hide.
  bool isShowing = false;
  /// The closed callback of the current opening.
  PopupClosed callback;

  virtual ~Popup() = default;

  /// Called once when the popup manager takes the popup; empty here.
  virtual void Initialize() {}
  /// Show(none, none).
  void Show() { Show({}, nullptr); }
  /// Stores `cb` (replacing an earlier one) and, unless already showing, shows the popup and calls
  /// OnShowing(inData).
  virtual void Show(const ValueList& inData, PopupClosed cb);
  /// Reads the opener's input; empty here.
  virtual void OnShowing(const ValueList& inData) {}
  /// Hide(cancelled, none).
  void Hide(bool cancelled) { Hide(cancelled, {}); }
  /// When showing: calls the callback with the result, fades out, then OnHiding().
  virtual void Hide(bool cancelled, const ValueList& outData);
  /// Tells the popup manager the popup is closing; overrides must call this base.
  virtual void OnHiding();
  /// Hide(false, [action]): how buttons close a popup with a named result such as "play_next".
  void HideWithAction(const std::string& action);

  bool CanAndroidBackClosePopup() const { return canAndroidBackClosePopup; }

  /// The zoom curve: 0 → 1.08 at 70% → 1.
  static engine::AnimationCurve DefaultZoomCurve();

  void OnCloned(const engine::CloneMap& map) override { animContainer.Remap(map); }
};

}  // namespace Vesk

#pragma once
// The purchase service's own confirmation dialog, drawn above the game: the product, its price,
// a clear note that this is a test purchase, and Buy / Cancel (plus a button that makes the
// payment fail, for testers). After Buy it shows that the payment is processed for a moment and
// then hands the purchase over.
#include "engine/core/Component.h"
#include "engine/ui/UiRef.h"

namespace engine {
class Button;
class Object;
class Text;
}  // namespace engine

namespace Quillo {

struct StoreProduct;

class SandboxPurchaseDialog : public engine::Component {
  ENGINE_COMPONENT(SandboxPurchaseDialog)
 public:
  /// The note every purchase shows.
  static constexpr const char* kTestNote = "Testkauf \xE2\x80\x93 es wird kein Geld abgebucht";
  /// Seconds the payment takes after Buy (real time, not the game clock's scale).
  static constexpr float kProcessingSeconds = 0.8f;

  engine::UiRef<engine::Object> panel;
  engine::UiRef<engine::Text> productTitle;
  engine::UiRef<engine::Text> productPrice;
  engine::UiRef<engine::Text> status;
  engine::UiRef<engine::Button> buyButton;
  engine::UiRef<engine::Button> cancelButton;
  engine::UiRef<engine::Button> failButton;

  /// Builds the (always active) dialog layer under `parent` with its hidden panel.
  static SandboxPurchaseDialog* Build(engine::Object* parent);

  /// Shows the panel for `product`.
  void Open(const StoreProduct& product);
  /// True while the panel is on screen.
  bool IsOpen() const;

  void Awake() override;
  /// The back key cancels, as the dialog's Abbrechen does, until the payment is under way.
  void Update() override;
  void OnDestroy() override;
  void OnCloned(const engine::CloneMap& map) override;

 private:
  void Answer(int answer);
  void Close();
  void ShowButtons(bool show);
};

}  // namespace Quillo

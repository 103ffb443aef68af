/*
 * Shows the test-purchase panel and passes the player's choice to SandboxStore, which holds the
 * purchase state. The component sits on a layer that stays active, so it can register itself and
 * watch the back key while its child panel is hidden. The service calls Open; a button or the back
 * key then goes through Answer, and the service's return value decides between closing at once and
 * showing the processing text until a delayed Deliver.
 */
#include "game/services/store/SandboxPurchaseDialog.h"

#include "engine/core/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Input.h"
#include "engine/ui/Text.h"
#include "game/framework/DialogLook.h"
#include "game/services/store/SandboxStore.h"

namespace Quillo {
namespace {
namespace Look = Vesk::DialogLook;

constexpr engine::Color kAmber{255, 196, 61, 255};
constexpr engine::Color kGrey{150, 146, 172, 255};

// Adds an empty line of text, with `y` measured down from the card's top edge. The box is 90
// narrower than the card and 1.6 times the font size high, so size 40 gives a height of 64.
engine::Text* Line(engine::Object* card, const char* name, float y, float size, engine::Color color,
                   engine::FontStyle style = engine::FontStyle::Regular) {
  engine::Text* t = Vesk::DialogLook::AddFittedText(card, name, "", size, style == engine::FontStyle::Bold, color);
  t->Owner()->Transform().Place({0.5f, 0}, {card->Transform().Size().x - 90, size * 1.6f}, {0, y}, {0.5f, 0});
  return t;
}

}  // namespace

SandboxPurchaseDialog* SandboxPurchaseDialog::Build(engine::Object* parent) {
  engine::Object* layer = parent->CreateChild("SandboxStore");
  layer->Transform().Stretch();
  auto* dialog = layer->AddComponent<SandboxPurchaseDialog>();

  engine::Object* root = layer->CreateChild("SandboxPurchaseDialog");
  Look::MakeBackdrop(root);
  // Only the panel is switched off, not the layer; IsOpen reads this flag.
  root->SetActive(false);
  dialog->panel = root;
  engine::Object* card = Look::AddCard(root, {880, 980});
  // A banner across the top says at once that this is not a real payment.
  engine::Object* banner = card->CreateChild("TestBanner");
  banner->Transform().Place({0.5f, 0}, {880, 120}, {0, 0}, {0.5f, 0});
  auto* bannerImage = banner->AddComponent<engine::Image>();
  bannerImage->kind = engine::ImageKind::RoundedRect;
  bannerImage->cornerRadius = 48;
  bannerImage->SetColor(kAmber);
  Line(banner, "TestLabel", 20, 52, Look::kInk, engine::FontStyle::Bold)->SetText("TESTKAUF");

  Line(card, "Heading", 150, 40, kGrey)->SetText("Kauf best\xC3\xA4tigen");
  dialog->productTitle = Line(card, "ProductTitle", 225, 58, Look::kInk, engine::FontStyle::Bold);
  dialog->productPrice = Line(card, "ProductPrice", 330, 76, Look::kInk, engine::FontStyle::Bold);
  engine::Text* note = Line(card, "TestNote", 470, 40, {196, 88, 20, 255}, engine::FontStyle::Bold);
  note->SetText(kTestNote);
  dialog->status = Line(card, "Status", 560, 44, Look::kInk);

  dialog->buyButton = Look::AddButton(card, "SandboxBuy", "Kaufen", {170, -170});
  dialog->cancelButton = Look::AddButton(card, "SandboxCancel", "Abbrechen", {-170, -170});
  dialog->cancelButton->Owner()->GetComponent<engine::Image>()->SetColor(kGrey);
  dialog->failButton = Look::AddButton(card, "SandboxFail", "Fehlschlag testen", {0, -40});
  engine::Object* fail = dialog->failButton->Owner();
  fail->Transform().SetSize({420, 90});
  fail->GetComponent<engine::Image>()->SetColor({236, 233, 246, 255});
  if (engine::Text* label = Look::ButtonLabel(dialog->failButton)) {
    label->SetColor(kGrey);
    label->fontSize = label->maxSize = 36;
  }
  return dialog;
}

void SandboxPurchaseDialog::Awake() {
  SandboxStore::Instance().SetDialog(this);
  const std::pair<engine::Button*, SandboxAnswer> buttons[] = {{buyButton.Get(), SandboxAnswer::Confirm},
                                                               {cancelButton.Get(), SandboxAnswer::Cancel},
                                                               {failButton.Get(), SandboxAnswer::Fail}};
  // The init-capture copies the answer because C++17 does not let a lambda capture a structured
  // binding by name. A missing button is skipped.
  for (auto [button, answer] : buttons)
    if (button) button->onClick.Connect(LifeWatch(), [this, answer = answer] { Answer(int(answer)); });
}

// The IsProcessing test is needed because the service turns down an answer after the payment, and
// Answer would then close the panel while the delivery is still scheduled.
void SandboxPurchaseDialog::Update() {
  if (IsOpen() && engine::Input::BackPressed() && !SandboxStore::Instance().IsProcessing())
    Answer(int(SandboxAnswer::Cancel));
}

// Deregisters only if this is still the registered dialog. Otherwise a dialog that registered
// later would be removed, and SetDialog(nullptr) would also drop the purchase running in it.
void SandboxPurchaseDialog::OnDestroy() {
  if (SandboxStore::Instance().Dialog() == this) SandboxStore::Instance().SetDialog(nullptr);
}

void SandboxPurchaseDialog::Open(const StoreProduct& product) {
  if (productTitle) productTitle->SetText(product.title);
  if (productPrice) productPrice->SetText(product.localizedPriceString);
  if (status) status->SetText(product.description);
  // A confirmed purchase leaves the buttons hidden, so they are switched on again for the next
  // one.
  ShowButtons(true);
  if (engine::Object* p = panel.Get()) {
    p->SetActive(true);
    p->SetAsLastSibling();
  }
}

bool SandboxPurchaseDialog::IsOpen() const { return panel && panel->ActiveSelf(); }

void SandboxPurchaseDialog::Answer(int answer) {
  SandboxStore& store = SandboxStore::Instance();
  // False covers a cancel, a test failure, a journal that could not be written and an answer with
  // no open purchase. The service has reported any failure by then, so only the panel is left to
  // close.
  if (!store.Answer(SandboxAnswer(answer))) {
    Close();
    return;
  }
  ShowButtons(false);
  if (status) status->SetText("Zahlung wird bearbeitet \xE2\x80\xA6");
  // The panel closes before Deliver, so the listener may start another purchase from its callback
  // and have the panel opened again.
  Invoke(
      [this] {
        Close();
        SandboxStore::Instance().Deliver();
      },
      kProcessingSeconds, true);
}

void SandboxPurchaseDialog::Close() {
  if (engine::Object* p = panel.Get()) p->SetActive(false);
}

void SandboxPurchaseDialog::ShowButtons(bool show) {
  for (engine::Button* b : {buyButton.Get(), cancelButton.Get(), failButton.Get()})
    if (b) b->Owner()->SetActive(show);
}

// The copy's references must lead to its own panel, texts and buttons, so a new UiRef member needs
// a line here too.
void SandboxPurchaseDialog::OnCloned(const engine::CloneMap& map) {
  panel.Remap(map);
  productTitle.Remap(map);
  productPrice.Remap(map);
  status.Remap(map);
  buyButton.Remap(map);
  cancelButton.Remap(map);
  failButton.Remap(map);
}

}  // namespace Quillo

/*
 * Builds two object trees in code and hands each one to the component that will run it. Each
 * public builder makes a detached root, adds the visual children and hidden templates, copies
 * pointers to them into the component's fields, and then gives the root to `area`. From then on
 * the area owns the tree, and the returned pointer is a plain reference into it. Child order
 * matters throughout, because later siblings draw above earlier ones. Templates and badges are
 * left inactive, to be cloned or switched on during play.
 */
#include "game/puzzle/wheel/LetterWheelView.h"

#include <memory>

#include "engine/core/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/EmojiImage.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/puzzle/catalogue/HouseBuilding.h"
#include "game/puzzle/wheel/LetterUI.h"
#include "game/puzzle/wheel/KeyboardWordInput.h"
#include "game/puzzle/wheel/LetterWheel.h"
#include "game/puzzle/wheel/SelectedLetters.h"
#include "game/puzzle/wheel/UILine.h"

namespace Quillo {

namespace {

// Starting fill shared by the selection disc, the line, the letter tiles, the praise pill and the
// point marker.
constexpr engine::Color kPack = HouseBuilding::kPackGreen;
constexpr engine::Color kLetterInk{44, 52, 64, 255};
// Side of a letter before the wheel's scale: at 0.85 for eight letters it comes to 127.5 units.
constexpr float kLetterSide = 150;

// `radius` matters for rounded rectangles; the ellipses here leave it at 0. The image is returned
// so that the caller can add an outline or turn off `raycastTarget`, which is left at its default.
engine::Image* AddShape(engine::Object* obj, engine::ImageKind kind, engine::Color c, float radius = 0) {
  auto* img = obj->AddComponent<engine::Image>();
  img->kind = kind;
  img->SetColor(c);
  img->cornerRadius = radius;
  return img;
}

// Wrapping is off so that a wide glyph stays on its single line. The text itself is left unset
// here.
engine::Text* AddLabel(engine::Object* obj, float size, engine::Color c) {
  auto* t = obj->AddComponent<engine::Text>();
  t->fontStyle = engine::FontStyle::Bold;
  t->fontSize = size;
  t->hAlign = engine::HAlign::Center;
  t->vAlign = engine::VAlign::Middle;
  t->wrap = false;
  t->SetColor(c);
  return t;
}

// The icon takes no raycasts, so a press on it reaches the shape behind it, such as the shuffle
// button's disc.
void AddEmoji(engine::Object* obj, const char* utf8) {
  auto* e = obj->AddComponent<engine::EmojiImage>();
  e->emoji = utf8;
  e->raycastTarget = false;
}

// One wheel letter: the selection disc, the Monday mark and the bold letter on top.
std::unique_ptr<engine::Object> BuildLetterTemplate() {
  auto root = engine::Object::Create("letter");
  root->Transform().Place({0.5f, 0.5f}, {kLetterSide, kLetterSide});
  auto* letter = root->AddComponent<LetterUI>();

  // Created first so that it lies behind the mark and the letter. `preserveAspect` keeps it a
  // circle even if the letter's rectangle stops being square.
  engine::Object* disc = root->CreateChild("selected");
  disc->Transform().Stretch();
  auto* discImg = AddShape(disc, engine::ImageKind::Ellipse, kPack);
  discImg->raycastTarget = false;
  discImg->preserveAspect = true;
  disc->SetActive(false);

  engine::Object* mark = root->CreateChild("monday");
  // Anchored 86% across and 14% down, near the upper right corner. Anchor y grows downwards, as
  // with the shuffle button, whose {0, 1} is the lower left.
  mark->Transform().Place({0.86f, 0.14f}, {44, 44});
  auto* markImg = AddShape(mark, engine::ImageKind::Ellipse, engine::Color{255, 176, 32, 255});
  markImg->raycastTarget = false;
  markImg->outlineColor = engine::Color::White();
  markImg->outlineThickness = 5;
  mark->SetActive(false);

  engine::Object* text = root->CreateChild("text");
  text->Transform().Stretch(0, 0, 0, 8);  // optical centre: capitals sit a touch high
  auto* label = AddLabel(text, 104, kLetterInk);
  label->raycastTarget = false;

  // These pointers refer to the template's own children, so a new visual part must be both created
  // above and connected here.
  letter->letterText = label;
  letter->selectedIndicator = discImg;
  letter->eventMonday = mark;
  letter->normalTextColor = kLetterInk;
  return root;
}

// A pill badge with an emoji, popped above the row by the verdicts.
engine::Object* BuildBadge(engine::Object* parent, const char* name, engine::Color c, const char* emoji) {
  // Negative y is up, so the badge sits 150 units above the row's centre. The icon's inset of 26
  // on both sides leaves it 132 - 52 = 80 units.
  engine::Object* badge = parent->CreateChild(name);
  badge->Transform().Place({0.5f, 0.5f}, {132, 132}, {0, -150});
  auto* img = AddShape(badge, engine::ImageKind::Ellipse, c);
  img->raycastTarget = false;
  img->outlineColor = engine::Color::White();
  img->outlineThickness = 8;
  engine::Object* icon = badge->CreateChild("icon");
  icon->Transform().Stretch(26, 26, 26, 26);
  AddEmoji(icon, emoji);
  // Hidden until `SelectedLetters::PopBadge` activates it.
  badge->SetActive(false);
  return badge;
}

}  // namespace

// Returns null when there is no area. The shuffle button becomes a child of `area` rather than of
// the wheel, so removing the wheel object alone leaves the button behind.
LetterWheel* BuildLetterWheel(engine::Object* area) {
  if (!area) return nullptr;
  // Built detached so every authored field is in place before the wheel wakes in the scene.
  auto root = engine::Object::Create("LetterWheel");
  root->Transform().Place({0.5f, 0.5f}, {440, 440});
  auto* wheel = root->AddComponent<LetterWheel>();
  root->AddComponent<KeyboardWordInput>();

  engine::Object* disc = root->CreateChild("wheel_disc");
  // The disc is sized to hold the largest layout listed below: eight letters sit on a circle of
  // radius 250 and reach 127.5 / 2 further out, about 314, inside the disc's 325. Check this sum
  // when changing a scale, a side or the disc.
  disc->Transform().Place({0.5f, 0.5f}, {650, 650});
  auto* rim = AddShape(disc, engine::ImageKind::Ellipse, engine::Color{255, 255, 255, 110});
  engine::Object* face = disc->CreateChild("face");
  // The inset leaves a translucent ring 14 units wide around the nearly opaque face. It is the
  // outer ellipse, not the face, that goes to `imageWheel`.
  face->Transform().Stretch(14, 14, 14, 14);
  AddShape(face, engine::ImageKind::Ellipse, engine::Color{255, 255, 255, 235});

  // Created between the disc and the letters so that the line draws over the disc but under the
  // letters it joins.
  engine::Object* line = root->CreateChild("line");
  line->Transform().Stretch();
  auto* uiLine = line->AddComponent<UILine>();
  uiLine->thickness = 30;
  uiLine->lineRoundness = 8;
  uiLine->cubicSpline = false;
  uiLine->cubicSplinePoints = 24;
  uiLine->SetColor(kPack);

  engine::Object* letters = root->CreateChild("letters");
  // Fills the root so that slot positions worked out in the wheel's local space can be used for
  // its children unchanged.
  letters->Transform().Stretch();

  // The shuffle button sits in the area's lower left corner, level with the random-hint button
  // on the right: one place for every wheel size, clear of the disc and the hint buttons.
  engine::Object* button = area->CreateChild("btn_shuffle");
  button->Transform().Place({0, 1}, {116, 116}, {20, -90});
  auto* btnImg = AddShape(button, engine::ImageKind::Ellipse, engine::Color::White());
  btnImg->outlineColor = engine::Color{220, 226, 232, 255};
  btnImg->outlineThickness = 4;
  auto* btn = button->AddComponent<engine::Button>();
  engine::Object* iconA = button->CreateChild("icon_corner");
  iconA->Transform().Stretch(26, 26, 26, 26);
  AddEmoji(iconA, "\xF0\x9F\x94\x80");  // shuffle arrows
  // The second look uses the same glyph, smaller and at 35% opacity. Exactly one of the two icons
  // starts active.
  engine::Object* iconB = button->CreateChild("icon_centre");
  iconB->Transform().Stretch(30, 30, 30, 30);
  AddEmoji(iconB, "\xF0\x9F\x94\x80");
  iconB->GetComponent<engine::EmojiImage>()->SetAlpha(0.35f);
  iconB->SetActive(false);

  // The root takes ownership of the template, and `templ` stays usable as a plain pointer. It is
  // inactive so that the template itself never shows as a letter.
  engine::Object* templ = root->AddChild(BuildLetterTemplate());
  templ->SetName("letter_template");
  templ->SetActive(false);

  wheel->uiLine = uiLine;
  wheel->letterUITemplate = templ;
  wheel->lettersContainer = letters;
  // Replaces the field's default of 80. Pick-up circles must not overlap, or one pointer position
  // could reach two letters: with eight letters on a 500 circle, neighbours are about 191 apart,
  // more than 2 * 68 = 136.
  wheel->selectThreshold = 68;
  wheel->lineFollowsFinger = true;
  wheel->normalTextColor = kLetterInk;
  wheel->selectedTextColor = engine::Color::White();
  // Entries are letter count, letter scale and side of the area. `GetScaleInfo` falls back to the
  // last entry, so the eight-letter row must stay last: nine letters, or two, would also get 0.85
  // and 500.
  wheel->scaleInfos = {{3, 1.0f, 400}, {4, 1.0f, 420}, {5, 1.0f, 440},
                       {6, 0.95f, 450}, {7, 0.9f, 480}, {8, 0.85f, 500}};
  wheel->btnSuffle = btn;
  wheel->imageSuffleA = iconA;
  wheel->imageSuffleB = iconB;
  wheel->imageWheel = rim;

  // `root` is empty after this move, so the code below must go through the raw pointers.
  area->AddChild(std::move(root));
  button->SetAsLastSibling();  // above the wheel, whose rectangle takes the presses in the centre
  return wheel;
}

// Returns null when there is no area. `mainCanvas` is left unset, which makes the component use
// the topmost ancestor of its object.
SelectedLetters* BuildSelectedLetters(engine::Object* area) {
  if (!area) return nullptr;
  auto root = engine::Object::Create("SelectedLetters");
  root->Transform().Stretch();
  auto* selected = root->AddComponent<SelectedLetters>();

  engine::Object* row = root->CreateChild("row");
  // The zero width is a placeholder, since the fitter sizes the row to its content. Three tiles
  // need 3 * 84 + 2 * 8 + 24 = 292 units across, and 96 + 24 = 120 in height.
  row->Transform().Place({0.5f, 0.5f}, {0, 120});
  auto* bg = AddShape(row, engine::ImageKind::RoundedRect, engine::Color::White(), 30);
  bg->raycastTarget = false;
  // An empty row shows no background; the first letter raises it to `backgroundAlpha`.
  bg->SetAlpha(0);
  auto* layout = row->AddComponent<engine::HorizontalLayoutGroup>();
  layout->spacing = 8;
  layout->padding = {12, 12, 12, 12};
  layout->childAlignment = engine::ChildAlignment::MiddleCenter;
  auto* fitter = row->AddComponent<engine::ContentSizeFitter>();
  fitter->horizontalFit = engine::FitMode::PreferredSize;
  fitter->verticalFit = engine::FitMode::PreferredSize;
  row->AddComponent<engine::CanvasGroup>();

  // Kept beside the row and not inside it, because `RemoveChild` destroys everything under the
  // row.
  engine::Object* tile = root->CreateChild("tile_template");
  tile->Transform().Place({0.5f, 0.5f}, {84, 96});
  AddShape(tile, engine::ImageKind::RoundedRect, kPack, 18)->raycastTarget = false;
  engine::Object* tileText = tile->CreateChild("text");
  tileText->Transform().Stretch(0, 0, 0, 4);
  AddLabel(tileText, 62, engine::Color::White());
  tile->SetActive(false);

  engine::Object* bonus = BuildBadge(root.get(), "bonus_badge", engine::Color{255, 190, 40, 255}, "\xE2\xAD\x90");
  engine::Object* already = BuildBadge(root.get(), "already_badge", engine::Color{90, 160, 235, 255},
                                       "\xF0\x9F\x94\x81");
  // Built by hand because it holds text where `BuildBadge` puts an emoji. It serves as a template:
  // each praise is a clone with its own label.
  engine::Object* correct = root->CreateChild("correct_badge");
  correct->Transform().Place({0.5f, 0.5f}, {420, 96}, {0, -150});
  AddShape(correct, engine::ImageKind::RoundedRect, kPack, 48)->raycastTarget = false;
  engine::Object* correctLabel = correct->CreateChild("text");
  correctLabel->Transform().Stretch(0, 0, 0, 4);
  auto* correctText = AddLabel(correctLabel, 58, engine::Color::White());
  correct->SetActive(false);

  engine::Object* marker = root->CreateChild("point_marker_template");
  marker->Transform().Place({0.5f, 0.5f}, {200, 110});
  AddShape(marker, engine::ImageKind::RoundedRect, kPack, 55)->raycastTarget = false;
  engine::Object* markerText = marker->CreateChild("text");
  markerText->Transform().Stretch(0, 0, 0, 4);
  AddLabel(markerText, 70, engine::Color::White());
  marker->SetActive(false);

  // Added last so that tiles moved here draw above the row and the badges.
  engine::Object* effects = root->CreateChild("effect_layer");
  effects->Transform().Stretch();

  selected->container = row;
  selected->wordTileTemplate = tile;
  selected->backgroundImage = bg;
  selected->backgroundAlpha = 0.92f;
  selected->bonusEffect = bonus;
  selected->alreadyEffect = already;
  selected->correctEffect = correct;
  selected->correctText = correctText;
  selected->parentEffect = effects;
  selected->pointMarkerTemplate = marker;

  area->AddChild(std::move(root));
  return selected;
}

}  // namespace Quillo

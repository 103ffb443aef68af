#include "game/puzzle/board/WordBoardView.h"

#include <memory>

#include "engine/core/Object.h"
#include "engine/ui/EmojiImage.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/puzzle/catalogue/HouseBuilding.h"
#include "game/puzzle/board/WordBoardCell.h"
#include "game/puzzle/board/WordBoardGrid.h"
#include "game/puzzle/board/WordBoardList.h"

namespace Quillo {

namespace {

// The authored cell side; boards scale each cell to their cell size.
constexpr float kCellSide = 200;
constexpr float kCornerRadius = 40;
constexpr engine::Color kHiddenFill{255, 255, 255, 205};
constexpr engine::Color kHiddenRim{255, 255, 255, 255};
constexpr engine::Color kShadow{30, 50, 70, 40};
constexpr engine::Color kHintInk{52, 66, 86, 255};

engine::Image* AddShape(engine::Object* obj, engine::ImageKind kind, engine::Color c, float radius) {
  auto* img = obj->AddComponent<engine::Image>();
  img->kind = kind;
  img->SetColor(c);
  img->cornerRadius = radius;
  return img;
}

// A hidden child showing one emoji over part of the cell.
engine::Object* AddEmojiMark(engine::Object* cell, const char* name, const char* emoji, engine::Vec2 anchor,
                             float side) {
  engine::Object* mark = cell->CreateChild(name);
  mark->Transform().Place(anchor, {side, side});
  auto* e = mark->AddComponent<engine::EmojiImage>();
  e->emoji = emoji;
  e->raycastTarget = false;
  mark->SetActive(false);
  return mark;
}

// One cell: a soft shadow, the translucent white tile, the found background in the pack colour,
// the bold letter, the coin and item marks, and the found flash behind it all.
std::unique_ptr<engine::Object> BuildCellTemplate() {
  auto root = engine::Object::Create("word_board_cell");
  root->Transform().Place({0.5f, 0.5f}, {kCellSide, kCellSide});
  auto* cell = root->AddComponent<WordBoardCell>();

  engine::Object* flash = root->CreateChild("found_flash");
  flash->Transform().Stretch();
  AddShape(flash, engine::ImageKind::RoundedRect, engine::Color{255, 255, 255, 210}, kCornerRadius)
      ->raycastTarget = false;
  flash->SetActive(false);

  engine::Object* shadow = root->CreateChild("shadow");
  shadow->Transform().Stretch(0, 10, 0, -10);
  AddShape(shadow, engine::ImageKind::RoundedRect, kShadow, kCornerRadius)->raycastTarget = false;

  // The tile itself catches the clicks of the target hint.
  engine::Object* tile = root->CreateChild("tile");
  tile->Transform().Stretch();
  auto* tileImg = AddShape(tile, engine::ImageKind::RoundedRect, kHiddenFill, kCornerRadius);
  tileImg->outlineColor = kHiddenRim;
  tileImg->outlineThickness = 5;

  engine::Object* background = root->CreateChild("letter_background");
  background->Transform().Stretch();
  auto* bg = AddShape(background, engine::ImageKind::RoundedRect, HouseBuilding::kPackGreen, kCornerRadius);
  bg->raycastTarget = false;
  background->SetActive(false);

  engine::Object* letter = root->CreateChild("letter");
  letter->Transform().Stretch(0, 0, 0, 10);  // capitals sit a touch high without it
  auto* text = letter->AddComponent<engine::Text>();
  text->fontStyle = engine::FontStyle::Bold;
  text->fontSize = 150;
  text->hAlign = engine::HAlign::Center;
  text->vAlign = engine::VAlign::Middle;
  text->wrap = false;
  text->raycastTarget = false;
  text->SetColor(kHintInk.WithAlpha(0));

  // A coin cell is an ordinary cell with a small coin in its upper right corner.
  engine::Object* coin = AddEmojiMark(root.get(), "coin", "\xF0\x9F\xAA\x99", {0.76f, 0.24f}, 64);
  engine::Object* quest = AddEmojiMark(root.get(), "quest_mark", "\xE2\xAD\x90", {0.5f, 0.5f}, 104);
  engine::Object* daily = AddEmojiMark(root.get(), "daily_mark", "\xF0\x9F\x92\x8E", {0.5f, 0.5f}, 104);
  engine::Object* midWeek = AddEmojiMark(root.get(), "midweek_mark", "\xF0\x9F\x8D\x80", {0.5f, 0.5f}, 104);
  // Effect templates the events copy onto the cell when they score it.
  const char* sparkle = "\xE2\x9C\xA8";
  cell->midWeekEffect = AddEmojiMark(root.get(), "midweek_effect", sparkle, {0.5f, 0.5f}, 160);
  cell->iconQuest1ObjectEffect = AddEmojiMark(root.get(), "quest1_effect", sparkle, {0.5f, 0.5f}, 160);
  cell->iconQuest2ObjectEffect = AddEmojiMark(root.get(), "quest2_effect", sparkle, {0.5f, 0.5f}, 160);
  cell->iconQuest3ObjectEffect = AddEmojiMark(root.get(), "quest3_effect", sparkle, {0.5f, 0.5f}, 160);
  cell->iconQuest4ObjectEffect = AddEmojiMark(root.get(), "quest4_effect", sparkle, {0.5f, 0.5f}, 160);
  cell->mondayEffect = AddEmojiMark(root.get(), "monday_effect", sparkle, {0.5f, 0.5f}, 160);
  cell->dailyEvent = AddEmojiMark(root.get(), "daily_effect", sparkle, {0.5f, 0.5f}, 160);

  cell->letterText = text;
  cell->letterBackground = bg;
  cell->coinObject = coin;
  cell->iconQuest1Object = quest;
  cell->icondailyObject = daily;
  cell->iconMidWeekObject = midWeek;
  cell->effectfindWordSuccess = flash;
  cell->normalTextColor = kHintInk;
  cell->foundTextColor = engine::Color::White();
  return root;
}

// The board object filling `area`, with its cell template kept as an inactive child.
template <class Board>
Board* BuildBoard(engine::Object* area, const char* name) {
  if (!area) return nullptr;
  // Built detached so every authored field is in place before the board wakes in the scene.
  auto root = engine::Object::Create(name);
  root->Transform().Stretch();
  auto* board = root->template AddComponent<Board>();
  engine::Object* templ = root->AddChild(BuildCellTemplate());
  templ->SetActive(false);
  board->wordBoardCellTemplate = templ;
  board->animateInCells = true;
  board->animationDuration = 0.35f;
  board->delayBetweenCells = 0.06f;
  area->AddChild(std::move(root));
  board->Initialize();
  return board;
}

}  // namespace

WordBoardGrid* BuildWordBoardGrid(engine::Object* area) {
  WordBoardGrid* board = BuildBoard<WordBoardGrid>(area, "WordBoardGrid");
  if (board) {
    board->maxCellSize = 150;
    board->cellSpacing = 10;
  }
  return board;
}

WordBoardList* BuildWordBoardList(engine::Object* area) {
  WordBoardList* board = BuildBoard<WordBoardList>(area, "WordBoardList");
  if (board) {
    board->maxNumberOfColumns = 2;
    board->preferredWordsPerColumn = 5;
    board->spaceBetweenLetters = 8;
    board->spaceBetweenRows = 14;
    board->spaceBetweenColumns = 60;
    board->maxCellSize = 120;
  }
  return board;
}

}  // namespace Quillo

/*
 * Lays out German text with the engine's Text component and checks the line breaks, sizes and rect
 * changes that follow. The fixture builds one 300 by 400 box with 40-point text. The earlier tests
 * set a string or an option and read Layout() directly. The last two run Frame() first, because
 * there a fitter or layout group has to resize the rect before the result can be read.
 */
#include <gtest/gtest.h>

#include "engine/render/Fonts.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/Text.h"
#include "engine/ui/VerticalLayoutGroup.h"
#include "UiTestScene.h"

namespace engine::uitest {
namespace {

class TextTest : public UiTest {
 protected:
  void SetUp() override {
    UiTest::SetUp();
    // GTEST_SKIP returns from SetUp and keeps the test body from running, so text is not
    // dereferenced while it is still null.
    if (!Fonts::Available()) GTEST_SKIP() << "fonts not installed";
    Load([this](Scene& s) {
      Object* o = Box(s.Root(), "text", {0, 0}, {300, 400});
      text = o->AddComponent<Text>();
      text->fontSize = 40;
    });
  }
  std::string Joined(const TextLayout& l, const char* sep) {
    std::string out;
    for (size_t i = 0; i < l.lines.size(); ++i) out += (i ? sep : "") + l.lines[i].text;
    return out;
  }
  Text* text = nullptr;
};

TEST_F(TextTest, WrapsAtWordsWithinTheWidthKeepingGermanLetters) {
  const std::string s = "Der schnelle Fuchs springt über den faulen Hund und grüßt die Straße";
  text->SetText(s);
  const TextLayout& l = text->Layout();
  ASSERT_GT(l.lines.size(), 2u);
  for (auto& line : l.lines) {
    // The box is 300 wide; the extra half unit allows for rounding in the measured width.
    EXPECT_LE(line.width, 300.5f) << line.text;
    EXPECT_NE(line.text.front(), ' ');
  }
  EXPECT_EQ(Joined(l, " "), s);  // breaks replace single spaces, nothing else is lost
  // The first line counts with its full height and later ones with the advance: three lines give
  // lineHeight + 2 * lineAdvance.
  EXPECT_NEAR(l.height, l.lineHeight + (l.lines.size() - 1) * l.lineAdvance, 1e-3);
  // Each line is as full as it can be: its next word would not have fitted.
  for (size_t i = 0; i + 1 < l.lines.size(); ++i) {
    // For a one-word line find returns npos, and substr then takes the whole line.
    std::string next = l.lines[i + 1].text.substr(0, l.lines[i + 1].text.find(' '));
    EXPECT_GT(Fonts::Measure(l.lines[i].text + " " + next, FontStyle::Regular, 40).x, 300) << i;
  }
}

TEST_F(TextTest, LongWordsBreakBetweenLettersAndNewlinesAlwaysBreak) {
  text->SetText("Donaudampfschifffahrtsgesellschaftskapitän\nAb");
  const TextLayout& l = text->Layout();
  ASSERT_GE(l.lines.size(), 3u);
  EXPECT_EQ(l.lines.back().text, "Ab");
  for (auto& line : l.lines) EXPECT_LE(line.width, 300.5f);
  std::string word;
  // Stops before the last line, which is the "Ab" after the newline and not part of the long word.
  for (size_t i = 0; i + 1 < l.lines.size(); ++i) word += l.lines[i].text;
  EXPECT_EQ(word, "Donaudampfschifffahrtsgesellschaftskapitän");  // split between letters, none lost
  // With wrapping off the newline alone breaks, so two lines remain and the first runs past the
  // 300-wide box.
  text->wrap = false;
  EXPECT_EQ(text->Layout().lines.size(), 2u);
  EXPECT_GT(text->Layout().width, 300);
}

TEST_F(TextTest, BestFitPicksTheLargestSizeThatFits) {
  text->Owner()->Transform().SetSize({300, 100});
  text->bestFit = true;
  text->minSize = 10;
  text->maxSize = 60;
  text->SetText("Ein ziemlich langer Satz für ein kleines Feld");
  const TextLayout& l = text->Layout();
  // Strict bounds on both sides show that the search settled between the limits instead of
  // stopping at one.
  EXPECT_GT(l.fontSize, 10);
  EXPECT_LT(l.fontSize, 60);
  EXPECT_LE(l.height, 100.01f);
  // One size larger no longer fits.
  float bigger = l.fontSize + 1;
  auto lines = Text::BreakLines(text->GetText(), FontStyle::Regular, bigger, 300);
  float lh = Fonts::LineHeight(FontStyle::Regular, bigger);
  EXPECT_GT(lh + (lines.size() - 1) * lh, 100);
  text->SetText("Ja");  // short text: the maximum
  EXPECT_FLOAT_EQ(text->Layout().fontSize, 60);
}

TEST_F(TextTest, TruncateDropsLinesBelowTheRect) {
  text->Owner()->Transform().SetSize({300, 120});
  text->SetText("eins zwei drei vier fünf sechs sieben acht neun zehn elf zwölf");
  // Counted before truncation is switched on, as the reference for how many lines the full text
  // needs.
  size_t all = text->Layout().lines.size();
  text->verticalOverflow = VerticalOverflow::Truncate;
  const TextLayout& l = text->Layout();
  EXPECT_LT(l.lines.size(), all);
  EXPECT_LE(l.height, 120.01f);
}

TEST_F(TextTest, FitterSizesALabelToItsText) {
  auto* fit = text->Owner()->AddComponent<ContentSizeFitter>();
  fit->horizontalFit = FitMode::PreferredSize;
  text->SetText("Münze");
  Frame();
  Vec2 size = text->Owner()->Transform().Size();
  EXPECT_NEAR(size.x, Fonts::Measure("Münze", FontStyle::Regular, 40).x, 0.01f);
  // Width fixed, height follows the wrapped lines.
  fit->horizontalFit = FitMode::Unconstrained;
  fit->verticalFit = FitMode::PreferredSize;
  text->Owner()->Transform().SetWidth(200);
  text->SetText("Ein Satz, der in einer schmalen Spalte mehrere Zeilen braucht");
  Frame();
  EXPECT_NEAR(text->Owner()->Transform().Size().y, text->Layout().height, 0.01f);
  EXPECT_GT(text->Layout().lines.size(), 3u);
}

TEST_F(TextTest, WrappedRowsGrowTallerWhenTheirListNarrows) {
  Object* list = Box(text->Owner()->GetScene()->Root(), "list", {0, 500}, {800, 10});
  auto* v = list->AddComponent<VerticalLayoutGroup>();
  v->childControlWidth = v->childControlHeight = true;
  v->childForceExpandWidth = true;
  list->AddComponent<ContentSizeFitter>()->verticalFit = FitMode::PreferredSize;
  Object* row = Box(list, "row", {0, 0}, {10, 10});
  auto* t = row->AddComponent<Text>();
  t->fontSize = 40;
  t->SetText("Ein Satz, der in einer schmalen Spalte mehrere Zeilen braucht");
  // This box has no text, so under childControlHeight it adds no height: the list ends up as tall
  // as the row, not 10 more.
  Box(list, "after", {0, 0}, {10, 10});
  Frame();
  float wide = row->Transform().Size().y;
  list->Transform().SetWidth(250);  // widths first, then the heights that depend on them
  Frame();
  float narrow = row->Transform().Size().y;
  EXPECT_GT(narrow, wide);
  EXPECT_NEAR(narrow, t->Layout().height, 0.01f);
  EXPECT_NEAR(list->Transform().Size().y, narrow, 0.01f);
  // The list starts at y 500 and y grows downwards, so the next child begins right where the row
  // ends.
  EXPECT_NEAR(list->Find("after")->Transform().WorldBounds().y, 500 + narrow, 0.01f);
}

}  // namespace
}  // namespace engine::uitest

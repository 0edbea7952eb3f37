/*
 * Tests text at three levels: colour tags parsed into runs, lines laid out with an invented letter
 * width, and the Text component with real fonts and pixels. LayOutText takes the runs from
 * ParseRichText and a measuring function as an argument, so the first two levels need neither a
 * font nor a window. The Text tests put a label under a Canvas and change its fields between
 * readings, so each reading must follow the label's current state.
 */
#include "engine/render/ui/text_layout.h"

#include <gtest/gtest.h>

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/render/camera.h"
#include "engine/render/ui/canvas.h"
#include "engine/render/ui/font_library.h"
#include "engine/render/ui/rich_text.h"
#include "engine/render/ui/text.h"
#include "render_fixture.h"

using namespace engine;

namespace {

const Color kRed = Color::FromBytes(255, 0, 0), kBlue = Color::FromBytes(0, 0, 255);

// A run with no colour of its own holds nullopt. A closing tag gives back the colour outside it,
// so "c" after the blue part is red again. A tag that cannot be read stays in the text together
// with its closing tag, while a good tag left open colours the rest.
TEST(RichText, ParsesColourTagsAndLeavesMalformedOnesAsWritten) {
  struct Case {
    const char* input;
    std::vector<TextRun> runs;
  };
  const Case cases[] = {
      {"plain", {{"plain", std::nullopt}}},
      {"a<color=#FF0000>b</color>c", {{"a", std::nullopt}, {"b", kRed}, {"c", std::nullopt}}},
      {"<color=#00ff0080>x</color>", {{"x", Color::FromBytes(0, 255, 0, 128)}}},
      {"<color=red>a<color=blue>b</color>c</color>", {{"a", kRed}, {"b", kBlue}, {"c", kRed}}},
      {"<color=\"#0000FF\">q</color>", {{"q", kBlue}}},
      {"<b>x</b>", {{"<b>x</b>", std::nullopt}}},
      {"<color=#12>x</color>", {{"<color=#12>x</color>", std::nullopt}}},
      {"<color=nocolour>x", {{"<color=nocolour>x", std::nullopt}}},
      {"a<color=red>b", {{"a", std::nullopt}, {"b", kRed}}},
      {"¡Olá <color=red>ñ</color>", {{"¡Olá ", std::nullopt}, {"ñ", kRed}}},
  };
  for (const auto& c : cases) EXPECT_EQ(ParseRichText(c.input), c.runs) << c.input;
}

// Runs the parser and the layout together and keeps just the plain text of each line, for cases
// where colour does not matter.
std::vector<std::string> Lines(std::string_view text, float maxWidth) {
  // Ten units per byte: easy arithmetic, and multi-byte letters count more, which is harmless.
  const MeasureText measure = [](std::string_view s) {
    return 10.f * static_cast<float>(s.size());
  };
  std::vector<std::string> out;
  for (const auto& l : LayOutText(ParseRichText(text), maxWidth, 12, measure).lines)
    out.push_back(l.Plain());
  return out;
}

TEST(TextLayout, BreaksLinesAndWrapsWordsInsideTheWidth) {
  struct Case {
    const char* text;
    float width;
    std::vector<std::string> lines;
  };
  // Width 0 turns wrapping off. At ten units a byte "hello world" is 110 wide and still fits in
  // exactly 110. In 90, "one two" (70) fits but "one two three" (130) does not, nor does "three
  // four" (100). A word wider than the line is cut: 40 units hold four letters. Empty text still
  // gives one empty line.
  const Case cases[] = {
      {"hello world", 0, {"hello world"}},
      {"hello world", 60, {"hello", "world"}},
      {"hello world", 110, {"hello world"}},
      {"one two three four", 90, {"one two", "three", "four"}},
      {"a\r\nb\nc", 0, {"a", "b", "c"}},
      {"a\n\nb", 0, {"a", "", "b"}},
      {"abcdefghij", 40, {"abcd", "efgh", "ij"}},
      {"go <color=red>far away</color> now", 70, {"go far", "away", "now"}},
      {"", 50, {""}},
  };
  for (const auto& c : cases) EXPECT_EQ(Lines(c.text, c.width), c.lines) << c.text;
}

TEST(TextLayout, ColoursFollowTheirWordsAcrossWrapsAndHeightCountsLines) {
  const MeasureText measure = [](std::string_view s) {
    return 10.f * static_cast<float>(s.size());
  };
  // "ab cd" is exactly 50 wide, so the wrap falls inside the red run and both halves must stay
  // red. Two lines of height 12 make 24.
  const auto layout = LayOutText(ParseRichText("ab <color=red>cd ef</color>"), 50, 12, measure);
  ASSERT_EQ(layout.lines.size(), 2u);
  EXPECT_EQ(layout.lines[0].runs.back(), (TextRun{"cd", kRed}));
  EXPECT_EQ(layout.lines[1].runs, (std::vector<TextRun>{{"ef", kRed}}));
  EXPECT_FLOAT_EQ(layout.height, 24);
  EXPECT_FLOAT_EQ(layout.width, 50);
}

TEST(Text, FindsFontsThroughFontconfigAndSizesAccentedText) {
  const std::string regular = FontLibrary::FindFontFile("DejaVu Sans", false);
  const std::string bold = FontLibrary::FindFontFile("DejaVu Sans", true);
  ASSERT_FALSE(regular.empty());
  // The same path twice would mean that the bold request fell back to the regular file.
  EXPECT_NE(regular, bold);
  World world;
  GameObject* root = GameObject::CreateUI("Canvas", nullptr);
  root->AddComponent<Canvas>();
  auto* label = GameObject::CreateUI("Label", &root->transform())->AddComponent<Text>();
  label->rectTransform().sizeDelta = {300, 50};
  label->fontSize = 30;
  label->text = "Bonjour ! À côté, l'élève déçu où être. Olá, ações e não.";
  // At size 30 the text needs several lines in 300 units, so this stays 0, as the later check
  // expects.
  const float oneLine = label->Layout().lines.size() == 1 ? label->preferredHeight() : 0;
  EXPECT_GT(label->preferredWidth(), 300);
  EXPECT_GT(label->Layout().lines.size(), 1u);
  // The rectangle is narrowed and then widened again: a layout kept from an earlier width would
  // give the same line count both times.
  label->rectTransform().sizeDelta = {150, 50};
  const std::size_t narrower = label->Layout().lines.size();
  label->rectTransform().sizeDelta = {300, 50};
  EXPECT_GT(narrower, label->Layout().lines.size());
  EXPECT_EQ(oneLine, 0);
  // The limit of 60 is above the set size of 30, so an effective size under 30 shows that the
  // height of 50 decided it.
  label->resizeTextForBestFit = true;
  label->resizeTextMaxSize = 60;
  EXPECT_LE(label->preferredHeight(), 50);
  EXPECT_LT(label->EffectiveFontSize(), 30);
}

class TextRendering : public engine::testing::HeadlessRender {};

TEST_F(TextRendering, DrawsTaggedRunsInTheirColours) {
  OpenDisplay(400, 100);
  auto* cam = GameObject::Create("Cam")->AddComponent<Camera>();
  cam->backgroundColor = Color::black();
  GameObject* root = GameObject::CreateUI("Canvas", nullptr);
  root->AddComponent<Canvas>();
  auto* label = GameObject::CreateUI("Label", &root->transform())->AddComponent<Text>();
  label->rectTransform().Stretch();
  label->fontSize = 80;
  label->bold = true;
  label->text = "<color=#ff0000>███</color><color=#0000ff>███</color>";
  const auto f = Capture();
  int red = 0, blue = 0;
  for (int x = 0; x < f.width; ++x) {
    // One row is enough because the block letters fill it with solid colour. The thresholds leave
    // out blended edge pixels, and each true comparison adds one to its count.
    const Color c = f.PixelAt(x, 40);
    red += c.r > 0.9f && c.b < 0.1f;
    blue += c.b > 0.9f && c.r < 0.1f;
  }
  EXPECT_GT(red, 50);
  EXPECT_GT(blue, 50);
}

}  // namespace

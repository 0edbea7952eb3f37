#pragma once
// A text label: UTF-8 text in a font found by family name, `fontSize` in interface units,
// rich-text colour tags, line breaks, word wrapping inside the rect, alignment, optional best
// fit. Rendered labels are cached as textures keyed by their content and pixel size.
#include <string>

#include "engine/render/ui/graphic.h"
#include "engine/render/ui/text_anchor.h"
#include "engine/render/ui/text_layout.h"

namespace engine {

class Text : public Graphic {
 public:
  std::string text;
  std::string fontFamily = "DejaVu Sans";
  bool bold = false;
  float fontSize = 32;
  TextAnchor alignment = TextAnchor::UpperLeft;
  bool richText = true;
  bool wrap = true;  // false: lines run past the rect's sides
  float lineSpacing = 1;
  bool resizeTextForBestFit = false;
  float resizeTextMinSize = 10;
  float resizeTextMaxSize = 40;

  void SetText(std::string value) { text = std::move(value); }
  // Size of the laid-out text in interface units: unwrapped width; height when wrapped to the
  // current rect width.
  float preferredWidth() const;
  float preferredHeight() const;
  // The font size used after best fit (fontSize without it).
  float EffectiveFontSize() const;
  // Layout in interface units for the current rect (what is drawn, at one pixel per unit).
  TextLayout Layout() const;

  void DrawGraphic(RenderContext& ctx, float groupAlpha) override;

 private:
  TextLayout LayoutAt(float pixelSize, float maxWidthPixels) const;
  std::vector<TextRun> Runs() const;
};

}  // namespace engine

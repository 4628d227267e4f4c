/*
 * Lays out a line of text with Pango at one fixed size and derives from it a factor that brings it
 * to the wanted size, or to less if the box is too narrow. Measuring and drawing share this step,
 * so the size reported is the size drawn. Drawing then fills the glyph outlines into a bitmap cut
 * close to the ink, and returns it with the matrix that puts it back in the box.
 */
#include "hosts/native/typesetter.hpp"

#include <pango/pangocairo.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>

namespace vestry::hosts::native {
namespace {

using device::Rect;
using device::TextStyle;

/// Text is shaped at one size and scaled, so that it has the same proportions on every display.
constexpr double shapedEm = 100;
/// Half the height of a capital. One baseline for all scripts keeps a row of captions level.
constexpr double baselineBelowMiddle = 0.357 * shapedEm;

/// Chinese and Japanese share characters but draw them differently; kana tell which it is.
bool hasKana(const char* text) {
  // Stepping by character needs valid UTF-8 with a closing zero, which `shape` provides.
  for (; *text != '\0'; text = g_utf8_next_char(text)) {
    const GUnicodeScript script = g_unichar_get_script(g_utf8_get_char(text));
    if (script == G_UNICODE_SCRIPT_HIRAGANA || script == G_UNICODE_SCRIPT_KATAKANA) return true;
  }
  return false;
}

// Pango prefers the families in the order listed, so the plain Noto face comes first and the
// others fill in what it lacks. Text in Chinese characters without any kana gets the simplified
// Chinese face.
std::string familiesFor(const char* text, const TextStyle& style) {
  const std::string noto = style.serif ? "Noto Serif" : "Noto Sans";
  std::string families = noto + (style.serif ? ",Noto Naskh Arabic" : ",Noto Sans Arabic");
  for (const char* script :
       {"Hebrew", "Devanagari", "Thai", "Khmer", hasKana(text) ? "CJK JP" : "CJK SC"}) {
    families.append(",").append(noto).append(" ").append(script);
  }
  return families;
}

Rect rectOf(const PangoRectangle& rect) {
  return {pango_units_to_double(rect.x), pango_units_to_double(rect.y),
          pango_units_to_double(rect.width), pango_units_to_double(rect.height)};
}

// Where the line begins in its box: with 100 units to spare, 0 for left, 50 for centre and 100 for
// right.
double indentFor(TextStyle::Align align, double spare) {
  if (align == TextStyle::Align::Left) return 0;
  return align == TextStyle::Align::Right ? spare : spare / 2;
}

}  // namespace

Typesetter::Typesetter()
    : context_(pango_font_map_create_context(pango_cairo_font_map_get_default())) {
  const Owned<cairo_font_options_t, cairo_font_options_destroy> options(
      cairo_font_options_create());
  cairo_font_options_set_antialias(options.get(), CAIRO_ANTIALIAS_GRAY);
  // Hinting and rounding would fit the glyphs to the pixel grid of the shaping size, and the error
  // would show once the line is scaled.
  cairo_font_options_set_hint_style(options.get(), CAIRO_HINT_STYLE_NONE);
  cairo_font_options_set_hint_metrics(options.get(), CAIRO_HINT_METRICS_OFF);
  pango_cairo_context_set_font_options(context_.get(), options.get());
  pango_context_set_round_glyph_positions(context_.get(), FALSE);
  pango_context_set_language(context_.get(), pango_language_from_string("en"));
}

/// A shaped line, and how much it is scaled down from the size it was shaped at.
struct Typesetter::Line {
  Owned<PangoLayout, g_object_unref> layout;
  // Belongs to `layout`, which has to live as long as this pointer is used.
  PangoLayoutLine* line;
  // Bounds of the visible glyphs at the shaped size, measured from the left end of the baseline.
  Rect inked;
  double advance;
  double fit;
};

Typesetter::Line Typesetter::shape(std::string_view text, const TextStyle& style,
                                   double boxWidth) const {
  // Makes a copy that ends in a zero, as a `string_view` need not, with invalid bytes replaced.
  const Owned<char, g_free> valid(g_utf8_make_valid(text.data(), std::ssize(text)));
  const Owned<PangoFontDescription, pango_font_description_free> font(pango_font_description_new());
  pango_font_description_set_family(font.get(), familiesFor(valid.get(), style).c_str());
  pango_font_description_set_weight(font.get(),
                                    style.bold ? PANGO_WEIGHT_BOLD : PANGO_WEIGHT_NORMAL);
  // An absolute size is in device units, so the resolution of the font map has no say in it.
  pango_font_description_set_absolute_size(font.get(), shapedEm * PANGO_SCALE);

  Owned<PangoLayout, g_object_unref> layout(pango_layout_new(context_.get()));
  pango_layout_set_single_paragraph_mode(layout.get(), TRUE);
  pango_layout_set_font_description(layout.get(), font.get());
  pango_layout_set_text(layout.get(), valid.get(), -1);
  PangoLayoutLine* line = pango_layout_get_line_readonly(layout.get(), 0);
  PangoRectangle inked;
  PangoRectangle logical;
  pango_layout_line_get_extents(line, &inked, &logical);

  // Empty text has no width; the floor of 1 avoids dividing by zero.
  const double advance = std::max(rectOf(logical).width, 1.0);
  const double fit = std::min(style.size / shapedEm, boxWidth / advance);
  return {std::move(layout), line, rectOf(inked), advance, fit};
}

Typesetter::Measure Typesetter::measure(std::string_view text, const TextStyle& style,
                                        double boxWidth) const {
  const Line shaped = shape(text, style, boxWidth);
  return {shaped.fit * shapedEm, pango_layout_get_unknown_glyphs_count(shaped.layout.get())};
}

Sprite Typesetter::set(std::string_view text, const TextStyle& style, double boxWidth,
                       device::Point scale) const {
  const Line shaped = shape(text, style, boxWidth);
  const double fit = shaped.fit;
  const device::Matrix toPixels{
      .a = fit * scale.x,
      .d = fit * scale.y,
      .tx = indentFor(style.align, boxWidth - shaped.advance * fit) * scale.x,
      .ty = baselineBelowMiddle * fit * scale.y};
  const Rect ink = toPixels.map(shaped.inked);
  // A whole pixel, with one more to spare for soft edges. Ink from 3.4 to 10.2 puts the corner at
  // 2 and makes the bitmap 10 wide.
  const device::Point corner{std::floor(ink.x) - 1, std::floor(ink.y) - 1};

  Bitmap bitmap(static_cast<int>(std::ceil(ink.right() - corner.x)) + 1,
                static_cast<int>(std::ceil(ink.bottom() - corner.y)) + 1);
  const Canvas canvas = bitmap.canvas();
  // Cairo applies the later call to the path first, so the shift is in pixels and is not itself
  // scaled.
  cairo_translate(canvas.get(), toPixels.tx - corner.x, toPixels.ty - corner.y);
  cairo_scale(canvas.get(), toPixels.a, toPixels.d);
  setColor(canvas.get(), style.color);
  // As outlines, or Cairo would keep a set of glyphs for every size that a tween passes through.
  pango_cairo_layout_line_path(canvas.get(), shaped.line);
  cairo_fill(canvas.get());
  return {std::move(bitmap),
          {1 / scale.x, 0, 0, 1 / scale.y, corner.x / scale.x, corner.y / scale.y}};
}

}  // namespace vestry::hosts::native

#pragma once

#include <map>
#include <string>
#include <utility>

#include "platform/paint/Edges.h"
#include "platform/paint/Painter.h"
#include "platform/text/FontFace.h"

// How an SVG document carries its text: as text in Liberation Sans (or the viewer's Arial or
// sans-serif), which a reader can search and copy, or as the embedded font's outlines, which
// look the same wherever the document is shown, whatever fonts are there.
enum class SvgText { Named, Outlined };

// Draws into an SVG document written by hand: each shape one element, in logical pixels, the
// root scaled to the device size. Text is measured in the embedded font.
class SvgPainter : public Painter {
 public:
  // Crisp edges at scale 1, as the window draws them, unless asked for smooth ones.
  explicit SvgPainter(double scale) : SvgPainter(scale, EdgesAt(scale)) {}
  SvgPainter(double scale, Edges edges, SvgText text = SvgText::Named)
      : scale_(scale), crisp_(edges == Edges::Aliased), outlined_(text == SvgText::Outlined) {}

  void setViewport(TPoint origin, const TRect& clip) override;
  double scale() const override { return scale_; }
  void fillRect(const TRect& r, TColor color) override;
  void line(TPoint from, TPoint to, int width, TColor color) override;
  void ellipse(const TRect& box, int penWidth, TColor pen, TColor fill) override;
  void polygon(std::span<const TPoint> corners, TColor color) override;
  void text(TPoint topLeft, const TFont& font, const std::string& text) override;
  TextExtent textExtent(const TFont& font, const std::string& text) const override;

  // The document of a picture width x height logical pixels, with its title.
  std::string finish(int width, int height, const std::string& title);
  // What was drawn since the last call, for a document put together elsewhere; with it the
  // definitions of the outlined glyphs it uses, for all drawings of this painter alike.
  std::string takeBody();
  const std::string& definitions() const { return definitions_; }

 private:
  void closeGroup();
  void outlinedText(TPoint topLeft, const TFont& font, const std::string& text);
  // The id of a glyph's outline, defined once in the document's definitions.
  std::string glyphId(const FontFace& face, int glyph);

  double scale_;
  bool crisp_;
  bool outlined_;
  int originY_ = 0;
  std::map<std::pair<const FontFace*, int>, std::string> glyphIds_;
  std::string definitions_;
  std::string body_;
  int clips_ = 0;
  bool groupOpen_ = false;
};

#pragma once

#include <set>
#include <string>

#include "platform/paint/Painter.h"
#include "platform/text/FontFace.h"

// Draws into a PDF page's content stream: each shape as vector operators, text as text in the
// embedded font, measured by its own advances and kerning so that it stays selectable and
// searchable. The stream's coordinates must already run in logical pixels, y downwards.
class PdfPainter : public Painter {
 public:
  // Appends to the content; notes in fonts the faces that the text needs.
  PdfPainter(std::string& content, std::set<const FontFace*>& fonts, double scale);
  // Ends the last viewport's clip: the content is whole again.
  ~PdfPainter() override { closeViewport(); }
  PdfPainter(const PdfPainter&) = delete;
  PdfPainter& operator=(const PdfPainter&) = delete;

  // The name of a face on a page's resources.
  static std::string FontName(const FontFace& face) { return face.bold() ? "/FB" : "/FR"; }

  void setViewport(TPoint origin, const TRect& clip) override;
  double scale() const override { return scale_; }
  void fillRect(const TRect& r, TColor color) override;
  void line(TPoint from, TPoint to, int width, TColor color) override;
  void ellipse(const TRect& box, int penWidth, TColor pen, TColor fill) override;
  void polygon(std::span<const TPoint> corners, TColor color) override;
  void text(TPoint topLeft, const TFont& font, const std::string& text) override;
  TextExtent textExtent(const TFont& font, const std::string& text) const override;

 private:
  void closeViewport();
  void fillColour(TColor color);
  void strokeColour(TColor color);

  std::string& content_;
  std::set<const FontFace*>& fonts_;
  double scale_;
  bool viewportOpen_ = false;
};

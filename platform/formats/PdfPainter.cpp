/*
 * Turns each drawing call into PDF operators appended to the page's string; nothing is read back.
 * Every shape sets its own colours, so no call depends on the one before, except for the viewport,
 * which stays open as a saved graphics state until the next setViewport or the destructor closes
 * it. Text is laid out by LayOutText both for drawing and for measuring, so the two agree.
 */
#include "platform/formats/PdfPainter.h"

#include "platform/formats/Decimal.h"
#include "platform/formats/WinAnsi.h"
#include "platform/paint/StrokeGeometry.h"
#include "platform/text/TextLayout.h"

namespace {

// How far a cubic Bézier's control points lie along the tangents for a quarter circle.
constexpr double kQuarterArc = 0.5522847498307936;

// Each number is followed by a space, so an operator can be appended directly.
std::string numbers(std::initializer_list<double> values) {
  std::string text;
  for (const double v : values) text += Decimal(v) + ' ';
  return text;
}

std::string rgb(TColor c) { return numbers({RedOf(c) / 255.0, GreenOf(c) / 255.0, BlueOf(c) / 255.0}); }

// A literal string of WinAnsi bytes: the delimiters escaped, bytes beyond ASCII in octal so that
// the stream stays text.
std::string literal(const std::u32string& characters) {
  std::string text = "(";
  for (const char32_t c : characters) {
    // A character that WinAnsi lacks is shown as a question mark.
    const unsigned char byte = WinAnsiByte(c).value_or('?');
    if (byte == '(' || byte == ')' || byte == '\\') {
      text += '\\';
      text += static_cast<char>(byte);
    } else if (byte >= 0x80) {
      text += '\\';
      // Three octal digits, highest first: 0xE9 becomes \351.
      for (int shift : {6, 3, 0}) text += static_cast<char>('0' + ((byte >> shift) & 7));
    } else {
      text += static_cast<char>(byte);
    }
  }
  return text + ")";
}

}  // namespace

PdfPainter::PdfPainter(std::string& content, std::set<const FontFace*>& fonts, double scale)
    : content_(content), fonts_(fonts), scale_(scale) {}

// The flag pairs each q with one Q, also when no viewport was ever set.
void PdfPainter::closeViewport() {
  if (viewportOpen_) content_ += "Q\n";
  viewportOpen_ = false;
}

// Viewports replace each other and do not nest. The clip is set before the shift, so it is in the
// page's coordinates, not relative to the origin.
void PdfPainter::setViewport(TPoint origin, const TRect& clip) {
  closeViewport();
  content_ += "q " + numbers({double(clip.Left), double(clip.Top), double(clip.Width()), double(clip.Height())}) +
              "re W n 1 0 0 1 " + numbers({double(origin.X), double(origin.Y)}) + "cm\n";
  viewportOpen_ = true;
}

void PdfPainter::fillColour(TColor color) { content_ += rgb(color) + "rg "; }

void PdfPainter::strokeColour(TColor color) { content_ += rgb(color) + "RG "; }

void PdfPainter::fillRect(const TRect& r, TColor color) {
  fillColour(color);
  content_ += numbers({double(r.Left), double(r.Top), double(r.Width()), double(r.Height())}) + "re f\n";
}

void PdfPainter::line(TPoint from, TPoint to, int width, TColor color) {
  const double o = StrokeOffset(width);
  strokeColour(color);
  content_ +=
      Decimal(width) + " w " + numbers({from.X + o, from.Y + o}) + "m " + numbers({to.X + o, to.Y + o}) + "l S\n";
}

void PdfPainter::ellipse(const TRect& box, int penWidth, TColor pen, TColor fill) {
  const double o = StrokeOffset(penWidth);
  // The path is drawn in by the offset on each side; a box that leaves no radius draws nothing.
  const double rx = box.Width() / 2.0 - o, ry = box.Height() / 2.0 - o;
  if (rx <= 0 || ry <= 0) return;
  const double cx = (box.Left + box.Right) / 2.0, cy = (box.Top + box.Bottom) / 2.0;
  // Four curves run from the rightmost point through the bottom, left and top back to the start.
  // With a pen, b closes, fills and strokes the path; with width 0, f only fills it, since PDF
  // would stroke a zero width as a hairline.
  const double kx = rx * kQuarterArc, ky = ry * kQuarterArc;
  fillColour(fill);
  strokeColour(pen);
  content_ += Decimal(penWidth) + " w " + numbers({cx + rx, cy}) + "m " +
              numbers({cx + rx, cy + ky, cx + kx, cy + ry, cx, cy + ry}) + "c " +
              numbers({cx - kx, cy + ry, cx - rx, cy + ky, cx - rx, cy}) + "c " +
              numbers({cx - rx, cy - ky, cx - kx, cy - ry, cx, cy - ry}) + "c " +
              numbers({cx + kx, cy - ry, cx + rx, cy - ky, cx + rx, cy}) + "c " + (penWidth > 0 ? "b\n" : "f\n");
}

void PdfPainter::polygon(std::span<const TPoint> corners, TColor color) {
  if (corners.empty()) return;
  fillColour(color);
  bool first = true;
  for (const TPoint& p : corners) {
    content_ += numbers({double(p.X), double(p.Y)}) + (first ? "m " : "l ");
    first = false;
  }
  content_ += "h f\n";
}

void PdfPainter::text(TPoint topLeft, const TFont& font, const std::string& text) {
  const LaidOutText line = LayOutText(font, text);
  fonts_.insert(line.face);
  fillColour(font.Color);
  // The text matrix turns the letters upright again in the page's downward coordinates.
  content_ += "BT " + FontName(*line.face) + " " + Decimal(line.size) + " Tf 1 0 0 -1 " +
              numbers({double(topLeft.X), topLeft.Y + line.ascent()}) + "Tm [";
  // Letters gather in a run until one has kerning, which must be written before that letter. TJ
  // subtracts its numbers, in thousandths of the em, hence the minus sign: a kerning of −50 in a
  // face of 1000 units is written as 50 and moves the letter left.
  std::u32string run;
  for (const LaidOutText::Glyph& g : line.glyphs) {
    if (g.kerning != 0) {
      content_ += literal(run) + " " + Decimal(-g.kerning * 1000.0 / line.face->unitsPerEm()) + " ";
      run.clear();
    }
    run += g.character;
  }
  content_ += literal(run) + "] TJ ET\n";
}

TextExtent PdfPainter::textExtent(const TFont& font, const std::string& text) const {
  return LayOutText(font, text).extent();
}

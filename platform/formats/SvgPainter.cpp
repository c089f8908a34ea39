#include "platform/formats/SvgPainter.h"

#include <cmath>
#include <cstdio>
#include <utility>
#include <vector>

#include "platform/formats/Decimal.h"
#include "platform/paint/StrokeGeometry.h"
#include "platform/text/TextLayout.h"

namespace {

std::string colour(TColor c) {
  char hex[8];
  std::snprintf(hex, sizeof hex, "#%02x%02x%02x", RedOf(c), GreenOf(c), BlueOf(c));
  return hex;
}

std::string escaped(const std::string& text) {
  std::string out;
  for (const char c : text) {
    switch (c) {
      case '&': out += "&amp;"; break;
      case '<': out += "&lt;"; break;
      case '>': out += "&gt;"; break;
      case '"': out += "&quot;"; break;
      default: out += c;
    }
  }
  return out;
}

std::string attribute(const char* name, double value) {
  return std::string(" ") + name + "=\"" + Decimal(value) + "\"";
}

}  // namespace

void SvgPainter::closeGroup() {
  if (groupOpen_) body_ += "</g></g>\n";
  groupOpen_ = false;
}

void SvgPainter::setViewport(TPoint origin, const TRect& clip) {
  closeGroup();
  originY_ = origin.Y;
  const std::string id = "clip" + std::to_string(++clips_);
  body_ += "<clipPath id=\"" + id + "\"><rect" + attribute("x", clip.Left) + attribute("y", clip.Top) +
           attribute("width", clip.Width()) + attribute("height", clip.Height()) + "/></clipPath>\n";
  body_ += "<g clip-path=\"url(#" + id + ")\"><g transform=\"translate(" + Decimal(origin.X) + " " + Decimal(origin.Y) +
           ")\">\n";
  // Two groups: the clip is in the picture's coordinates, the shapes in the viewport's.
  groupOpen_ = true;
}

void SvgPainter::fillRect(const TRect& r, TColor color) {
  body_ += "<rect" + attribute("x", r.Left) + attribute("y", r.Top) + attribute("width", r.Width()) +
           attribute("height", r.Height()) + " fill=\"" + colour(color) + "\"/>\n";
}

void SvgPainter::line(TPoint from, TPoint to, int width, TColor color) {
  const double o = StrokeOffset(width);
  body_ += "<line" + attribute("x1", from.X + o) + attribute("y1", from.Y + o) + attribute("x2", to.X + o) +
           attribute("y2", to.Y + o) + " stroke=\"" + colour(color) + "\"" + attribute("stroke-width", width) +
           " stroke-linecap=\"round\"/>\n";
}

void SvgPainter::ellipse(const TRect& box, int penWidth, TColor pen, TColor fill) {
  const double o = StrokeOffset(penWidth);
  const double rx = box.Width() / 2.0 - o, ry = box.Height() / 2.0 - o;
  if (rx <= 0 || ry <= 0) return;
  body_ += "<ellipse" + attribute("cx", (box.Left + box.Right) / 2.0) + attribute("cy", (box.Top + box.Bottom) / 2.0) +
           attribute("rx", rx) + attribute("ry", ry) + " fill=\"" + colour(fill) + "\" stroke=\"" + colour(pen) + "\"" +
           attribute("stroke-width", penWidth) + "/>\n";
}

void SvgPainter::polygon(std::span<const TPoint> corners, TColor color) {
  if (corners.empty()) return;
  std::string points;
  for (const TPoint& p : corners) {
    if (!points.empty()) points += ' ';
    points += Decimal(p.X);
    points += ',';
    points += Decimal(p.Y);
  }
  body_ += "<polygon points=\"" + points + "\" fill=\"" + colour(color) + "\"/>\n";
}

void SvgPainter::text(TPoint topLeft, const TFont& font, const std::string& text) {
  if (outlined_) return outlinedText(topLeft, font, text);
  const LaidOutText line = LayOutText(font, text);
  body_ += "<text" + attribute("x", topLeft.X) + attribute("y", topLeft.Y + line.ascent()) +
           " font-family=\"Liberation Sans, Arial, Helvetica, sans-serif\"" + attribute("font-size", line.size) +
           (line.face->bold() ? " font-weight=\"bold\"" : "") + " fill=\"" + colour(font.Color) +
           "\" xml:space=\"preserve\">" + escaped(text) + "</text>\n";
}

// Each letter a use of its glyph's outline, in the font's units within the line.
void SvgPainter::outlinedText(TPoint topLeft, const TFont& font, const std::string& text) {
  const LaidOutText line = LayOutText(font, text);
  const double k = line.pixelsPerUnit();
  std::string uses;
  for (const LaidOutText::Glyph& g : line.glyphs) {
    const std::string id = glyphId(*line.face, g.glyph);
    if (!id.empty()) uses += "<use href=\"#" + id + "\"" + (g.x != 0 ? attribute("x", g.x) : "") + "/>";
  }
  if (uses.empty()) return;
  // The font's units are small: the scale needs more digits than a coordinate, or long lines
  // would come out short.
  const std::string factor = Decimal(k, 9);
  // The baseline and the x-height on whole device pixels, as the window sets them; the snapping
  // apart from the place, and the x-height written, for a viewer that shows it at another scale.
  const double baseline = topLeft.Y + line.ascent();
  const double snapped = std::round((originY_ + baseline) * scale_) / scale_ - originY_;
  const int xHeight = line.face->xHeight();
  const std::string height = Decimal(k * XHeightStretch(xHeight, k * scale_), 9);
  body_ += "<g class=\"text\" data-x-height=\"" + std::to_string(xHeight) + "\" fill=\"" + colour(font.Color) +
           "\" transform=\"translate(0 " + Decimal(snapped - baseline, 6) + ") translate(" + Decimal(topLeft.X) + " " +
           Decimal(baseline, 6) + ") scale(" + factor + " -" + height + ")\">" + uses + "</g>\n";
}

namespace {

// A glyph's outline as path data, each point relative to the one before and a command written
// only where it changes: a page that carries its glyphs stays small.
std::string PathData(const std::vector<FontFace::OutlinePiece>& outline) {
  std::string path;
  char last = 0;
  int x = 0, y = 0, startX = 0, startY = 0;
  auto number = [&path](int value, bool first) {
    if (!first && value >= 0) path += ' ';
    path += std::to_string(value);
  };
  for (const FontFace::OutlinePiece& p : outline) {
    if (p.kind == FontFace::OutlinePiece::Move && !path.empty()) {
      path += 'z';
      last = 'z';
      x = startX, y = startY;
    }
    const char command = p.kind == FontFace::OutlinePiece::Move   ? 'm'
                         : p.kind == FontFace::OutlinePiece::Line ? 'l'
                                                                  : 'q';
    const bool written = command != last;
    if (written) path += command;
    if (command == 'q') {
      number(p.controlX - x, written);
      number(p.controlY - y, false);
    }
    number(p.x - x, written && command != 'q');
    number(p.y - y, false);
    x = p.x, y = p.y;
    if (command == 'm') startX = x, startY = y;
    // After a move, further points are lines.
    last = command == 'm' ? 'l' : command;
  }
  return path.empty() ? path : path + 'z';
}

}  // namespace

std::string SvgPainter::glyphId(const FontFace& face, int glyph) {
  const auto known = glyphIds_.find({&face, glyph});
  if (known != glyphIds_.end()) return known->second;
  const std::string path = PathData(face.outline(glyph));
  // A space has no outline, and needs no definition.
  std::string id;
  if (!path.empty()) {
    // Appended piece by piece: mingw-w64's g++ 12 warns falsely about a literal plus a string.
    id = face.bold() ? 'b' : 'r';
    id += std::to_string(glyph);
    definitions_ += "<path id=\"" + id + "\" d=\"" + path + "\"/>\n";
  }
  glyphIds_[{&face, glyph}] = id;
  return id;
}

TextExtent SvgPainter::textExtent(const TFont& font, const std::string& text) const {
  return LayOutText(font, text).extent();
}

std::string SvgPainter::takeBody() {
  closeGroup();
  return std::exchange(body_, {});
}

std::string SvgPainter::finish(int width, int height, const std::string& title) {
  const std::string body = takeBody();
  // Viewers smooth every edge unless told not to.
  const std::string edges = crisp_ ? " shape-rendering=\"crispEdges\"" : "";
  return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" +
         Decimal(width * scale_) + "px\" height=\"" + Decimal(height * scale_) + "px\" viewBox=\"0 0 " +
         std::to_string(width) + " " + std::to_string(height) + "\"" + edges + ">\n<title>" + escaped(title) +
         "</title>\n" + (definitions_.empty() ? "" : "<defs>\n" + definitions_ + "</defs>\n") + body + "</svg>\n";
}

#include "platform/formats/SvgPainter.h"

#include <cstdio>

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
  const LaidOutText line = LayOutText(font, text);
  body_ += "<text" + attribute("x", topLeft.X) + attribute("y", topLeft.Y + line.ascent()) +
           " font-family=\"Liberation Sans, Arial, Helvetica, sans-serif\"" + attribute("font-size", line.size) +
           (line.face->bold() ? " font-weight=\"bold\"" : "") + " fill=\"" + colour(font.Color) +
           "\" xml:space=\"preserve\">" + escaped(text) + "</text>\n";
}

TextExtent SvgPainter::textExtent(const TFont& font, const std::string& text) const {
  return LayOutText(font, text).extent();
}

std::string SvgPainter::finish(int width, int height, const std::string& title) {
  closeGroup();
  // Viewers smooth every edge unless told not to.
  const std::string edges = crisp_ ? " shape-rendering=\"crispEdges\"" : "";
  return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" +
         Decimal(width * scale_) + "px\" height=\"" + Decimal(height * scale_) + "px\" viewBox=\"0 0 " +
         std::to_string(width) + " " + std::to_string(height) + "\"" + edges + ">\n<title>" + escaped(title) +
         "</title>\n" + body_ + "</svg>\n";
}

/*
 * Paints shapes and text through Cairo, or writes pixels directly when the surface is an in-memory
 * image and edges are aliased. setViewport fixes the origin and clip that later drawing depends
 * on; the direct route applies the same values itself, so both land in the same place. Direct
 * writes need a flush before them and a dirty mark after them, or Cairo could work from stale
 * pixels. Drawn areas are gathered in device pixels until takeDrawnRects collects them.
 */
#include "platform/CairoPainter.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "platform/StrokeGeometry.h"
#include "platform/TextMeasure.h"

namespace {

constexpr double kFullCircle = 6.283185307179586;

// Liberation Sans has nearly the widths of the classic bitmap sans; fontconfig falls back to the
// system's sans-serif when it is not installed.
std::string resolveFamily(const std::string& name) {
  if (name == "MS Sans Serif" || name == "Microsoft Sans Serif" || name == "Arial") return "Liberation Sans";
  return name;
}

// Measuring and drawing both come through here, so that a measured width matches the drawn one.
// The height's sign is dropped: -11 and 11 both give size 11.
void selectFont(cairo_t* cr, const TFont& font) {
  cairo_select_font_face(cr, resolveFamily(font.Name).c_str(),
                         font.Style.contains(fsItalic) ? CAIRO_FONT_SLANT_ITALIC : CAIRO_FONT_SLANT_NORMAL,
                         font.Style.contains(fsBold) ? CAIRO_FONT_WEIGHT_BOLD : CAIRO_FONT_WEIGHT_NORMAL);
  // A positive height includes the internal leading; a close enough reading is the em size.
  cairo_set_font_size(cr, std::abs(font.Height));
  cairo_font_options_t* options = cairo_font_options_create();
  cairo_font_options_set_antialias(options, CAIRO_ANTIALIAS_GRAY);
  cairo_font_options_set_hint_metrics(options, CAIRO_HINT_METRICS_ON);
  cairo_set_font_options(cr, options);
  // The context keeps its own copy of the options, so this one can be freed at once.
  cairo_font_options_destroy(options);
}

}  // namespace

CairoPainter::CairoPainter(cairo_surface_t* surface, int scale, Edges edges)
    : cr_(cairo_create(surface)),
      image_(cairo_surface_get_type(surface) == CAIRO_SURFACE_TYPE_IMAGE ? surface : nullptr),
      scale_(scale),
      edges_(edges) {
  cairo_set_antialias(cr_, edges == Edges::Aliased ? CAIRO_ANTIALIAS_NONE : CAIRO_ANTIALIAS_GOOD);
  cairo_set_line_cap(cr_, CAIRO_LINE_CAP_ROUND);
  cairo_set_line_join(cr_, CAIRO_LINE_JOIN_ROUND);
  setViewport({0, 0}, {0, 0, 0, 0});
}

CairoPainter::~CairoPainter() { cairo_destroy(cr_); }

TextExtent CairoPainter::Measure(const TFont& font, const std::string& text) {
  // One tiny surface and context serve all measurements for the program's whole life. Calls share
  // the font state, so they must not run at the same time on several threads.
  static cairo_surface_t* const surface = cairo_image_surface_create(CAIRO_FORMAT_RGB24, 1, 1);
  static cairo_t* const cr = cairo_create(surface);
  selectFont(cr, font);
  cairo_font_extents_t fe;
  cairo_font_extents(cr, &fe);
  cairo_text_extents_t te;
  cairo_text_extents(cr, text.c_str(), &te);
  // Rounded up so that a box of this size holds the text: an advance of 31.2 gives 32.
  return {static_cast<int>(std::ceil(te.x_advance)), static_cast<int>(std::ceil(fe.ascent + fe.descent))};
}

void CairoPainter::setViewport(TPoint origin, const TRect& clip) {
  if (origin == origin_ && clip == clip_) return;
  origin_ = origin;
  clip_ = clip;
  // The order matters: the clip is in logical pixels that ignore the origin, so it is set after
  // scaling but before translating. At scale 2 with origin (10, 20), the point (3, 4) then lands
  // on device pixel (26, 48).
  cairo_identity_matrix(cr_);
  cairo_scale(cr_, scale_, scale_);
  cairo_reset_clip(cr_);
  // Resetting the clip leaves the current path alone, and leftovers would become part of the new
  // clip.
  cairo_new_path(cr_);
  cairo_rectangle(cr_, clip.Left, clip.Top, clip.Width(), clip.Height());
  cairo_clip(cr_);
  cairo_translate(cr_, origin.X, origin.Y);
}

void CairoPainter::setColor(TColor color) {
  cairo_set_source_rgb(cr_, RedOf(color) / 255.0, GreenOf(color) / 255.0, BlueOf(color) / 255.0);
}

ImageRaster CairoPainter::raster() {
  // Finishes Cairo's pending drawing before the pixels are touched directly.
  cairo_surface_flush(image_);
  const TRect surface{0, 0, cairo_image_surface_get_width(image_), cairo_image_surface_get_height(image_)};
  // The clip is scaled by hand, since direct writes bypass Cairo's matrix, and then cut to the
  // surface so that it names no pixel outside the image.
  const TRect device{clip_.Left * scale_, clip_.Top * scale_, clip_.Right * scale_, clip_.Bottom * scale_};
  return {cairo_image_surface_get_data(image_), cairo_image_surface_get_stride(image_), Intersect(device, surface),
          scale_, origin_};
}

void CairoPainter::fillRect(const TRect& r, TColor color) {
  const TRect device = deviceRect(r);
  if (rasterDirectly()) {
    raster().rect(device, ImageRaster::Pixel(color));
    markWritten(device);
  } else {
    cairo_rectangle(cr_, r.Left, r.Top, r.Width(), r.Height());
    setColor(color);
    cairo_fill(cr_);
  }
  noteDrawn(device);
}

void CairoPainter::line(TPoint from, TPoint to, int width, TColor color) {
  const double o = StrokeOffset(width);
  // The bounds are widened because a stroke with round caps reaches half its width beyond its end
  // points.
  const TRect device = deviceRect(GrownBy(LineBounds(from, to), width));
  if (rasterDirectly()) {
    raster().line(from, to, width, ImageRaster::Pixel(color));
    markWritten(device);
  } else {
    cairo_move_to(cr_, from.X + o, from.Y + o);
    cairo_line_to(cr_, to.X + o, to.Y + o);
    setColor(color);
    cairo_set_line_width(cr_, width);
    cairo_stroke(cr_);
  }
  noteDrawn(device);
}

void CairoPainter::ellipse(const TRect& box, int penWidth, TColor pen, TColor fill) {
  const double o = StrokeOffset(penWidth);
  const double rx = box.Width() / 2.0 - o;
  const double ry = box.Height() / 2.0 - o;
  // Too small a box draws nothing. A zero radius would also make the scaling below invalid and
  // leave the Cairo context in an error state.
  if (rx <= 0 || ry <= 0) return;
  const TRect device = deviceRect(GrownBy(box, penWidth));
  // Only true circles are drawn directly. Comparing the doubles exactly works because equal widths
  // and heights go through the same arithmetic.
  if (rasterDirectly() && rx == ry) {
    raster().circle(box, penWidth, ImageRaster::Pixel(pen), ImageRaster::Pixel(fill));
    markWritten(device);
    noteDrawn(device);
    return;
  }
  cairo_matrix_t user;
  cairo_get_matrix(cr_, &user);
  cairo_translate(cr_, (box.Left + box.Right) / 2.0, (box.Top + box.Bottom) / 2.0);
  cairo_scale(cr_, rx, ry);
  cairo_arc(cr_, 0, 0, 1, 0, kFullCircle);
  // The path keeps its shape when the matrix is restored. Stroking under the stretched matrix
  // would scale the pen too, making it uneven on an ellipse.
  cairo_set_matrix(cr_, &user);
  setColor(fill);
  // Keeps the path for the outline, which is stroked over the fill's edge.
  cairo_fill_preserve(cr_);
  setColor(pen);
  cairo_set_line_width(cr_, penWidth);
  cairo_stroke(cr_);
  noteDrawn(device);
}

void CairoPainter::polygon(std::span<const TPoint> corners, TColor color) {
  if (corners.empty()) return;
  // Right and bottom are exclusive, so a single corner already covers one pixel: x 5 spans 5 to 6.
  TRect bounds{corners[0].X, corners[0].Y, corners[0].X + 1, corners[0].Y + 1};
  for (const TPoint& p : corners) {
    // With no current point, the first call acts as a move, so the path must be empty on entry.
    cairo_line_to(cr_, p.X, p.Y);
    bounds = Unite(bounds, {p.X, p.Y, p.X + 1, p.Y + 1});
  }
  cairo_close_path(cr_);
  setColor(color);
  cairo_fill(cr_);
  noteDrawn(deviceRect(bounds));
}

void CairoPainter::text(TPoint topLeft, const TFont& font, const std::string& text) {
  selectFont(cr_, font);
  cairo_font_extents_t fe;
  cairo_font_extents(cr_, &fe);
  setColor(font.Color);
  // Cairo places text by its baseline, so the ascent is added: top 10 with ascent 14.4 gives
  // baseline 24.
  cairo_move_to(cr_, topLeft.X, topLeft.Y + std::round(fe.ascent));
  cairo_show_text(cr_, text.c_str());
  // Showing text leaves a current point behind it, from which the next polygon would otherwise
  // start.
  cairo_new_path(cr_);
  // Glyphs may reach a little beyond their advance and line height.
  const TextExtent extent = Measure(font, text);
  noteDrawn(deviceRect({topLeft.X - 2, topLeft.Y - 2, topLeft.X + extent.Width + 2, topLeft.Y + extent.Height + 2}));
}

TRect CairoPainter::deviceRect(const TRect& bounds) const { return DeviceRect(bounds, origin_, clip_, scale_); }

void CairoPainter::markWritten(const TRect& device) {
  // An area clipped away entirely has nothing to report to Cairo.
  if (!device.IsEmpty())
    cairo_surface_mark_dirty_rectangle(image_, device.Left, device.Top, device.Width(), device.Height());
}

void CairoPainter::noteDrawn(const TRect& device) { drawn_.add(device); }

std::vector<TRect> CairoPainter::takeDrawnRects() { return drawn_.take(); }

TextExtent MeasureText(const TFont& font, const std::string& text) { return CairoPainter::Measure(font, text); }

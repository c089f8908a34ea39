/*
 * Turns a drawing callback into the bytes of a PNG, SVG or PDF. RenderPicture() picks the helper;
 * each makes a surface scale times the logical size and lets the callback draw in logical pixels
 * through a scaling painter. A Cairo error status is thrown as a runtime_error.
 */
#include "platform/PictureFile.h"

#include <cairo-pdf.h>
#include <cairo-svg.h>

#include <stdexcept>

#include "platform/CairoPainter.h"
#include "platform/CairoStream.h"

namespace {

// Takes over the surface and destroys it, so the caller must not use it afterwards. On return the
// stream has received the whole file.
void drawOn(cairo_surface_t* surface, int scale, const PictureDrawing& draw) {
  {
    CairoPainter painter(surface, scale);
    draw(painter);
  }
  cairo_surface_finish(surface);
  // Read before the destroy, as the surface may be gone after it.
  const cairo_status_t status = cairo_surface_status(surface);
  cairo_surface_destroy(surface);
  if (status != CAIRO_STATUS_SUCCESS) throw std::runtime_error(cairo_status_to_string(status));
}

std::string png(int width, int height, int scale, const PictureDrawing& draw) {
  // A picture of 200 x 100 at scale 3 becomes 600 x 300 pixels.
  cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_RGB24, width * scale, height * scale);
  {
    CairoPainter painter(surface, scale);
    draw(painter);
  }
  std::string bytes;
  const cairo_status_t status = cairo_surface_write_to_png_stream(surface, AppendToString, &bytes);
  cairo_surface_destroy(surface);
  if (status != CAIRO_STATUS_SUCCESS) throw std::runtime_error(cairo_status_to_string(status));
  return bytes;
}

std::string svg(int width, int height, int scale, const PictureDrawing& draw) {
  std::string bytes;
  cairo_surface_t* surface = cairo_svg_surface_create_for_stream(AppendToString, &bytes, width * scale, height * scale);
  cairo_svg_surface_set_document_unit(surface, CAIRO_SVG_UNIT_PX);
  // The string can be edited only after this, when the finished surface appends no more.
  drawOn(surface, scale, draw);
  // Viewers smooth every edge unless the root says otherwise; the strokes are meant aliased.
  const auto root = bytes.find("<svg");
  if (root == std::string::npos) throw std::runtime_error("SVG ohne Wurzelelement");
  // The offset 4 skips "<svg", so the attribute becomes the first one of the root element.
  bytes.insert(root + 4, " shape-rendering=\"crispEdges\"");
  return bytes;
}

std::string pdf(int width, int height, int scale, const PictureDrawing& draw) {
  std::string bytes;
  cairo_surface_t* surface = cairo_pdf_surface_create_for_stream(AppendToString, &bytes, width * scale, height * scale);
  drawOn(surface, scale, draw);
  return bytes;
}

}  // namespace

std::string RenderPicture(PictureFormat format, int width, int height, int scale, const PictureDrawing& draw) {
  switch (format) {
    case PictureFormat::Png: return png(width, height, scale, draw);
    case PictureFormat::Svg: return svg(width, height, scale, draw);
    case PictureFormat::Pdf: return pdf(width, height, scale, draw);
  }
  // Reached only with a value outside the enumeration.
  return {};
}

/*
 * Renders a drawing to the bytes of a PNG, SVG or PDF file, with one function for each format.
 * Each makes a surface of the scaled size, lets a painter draw on it and gathers the output in a
 * string. The two vector formats share drawVector, which also finishes the surface.
 */
#include <cairo-pdf.h>
#include <cairo-svg.h>

#include "platform/base/Scaling.h"
#include "platform/formats/PictureFile.h"
#include "platform/formats/cairo/CairoOutput.h"
#include "platform/paint/cairo/CairoImagePainter.h"
#include "platform/paint/cairo/CairoPainter.h"

namespace {

std::string png(int width, int height, double scale, const PictureDrawing& draw) {
  const CairoSurface surface(
      cairo_image_surface_create(CAIRO_FORMAT_RGB24, DeviceEdge(width, scale), DeviceEdge(height, scale)));
  {
    CairoImagePainter painter(surface.get(), scale);
    draw(painter);
  }
  cairo_surface_flush(surface.get());
  std::string bytes;
  CheckCairo(cairo_surface_write_to_png_stream(surface.get(), AppendToString, &bytes));
  return bytes;
}

void drawVector(const CairoSurface& surface, double scale, const PictureDrawing& draw) {
  {
    // The block ends the painter's life before the surface is finished.
    CairoPainter painter(surface.get(), scale);
    draw(painter);
  }
  FinishCairo(surface.get());
}

std::string svg(int width, int height, double scale, const PictureDrawing& draw) {
  std::string bytes;
  const CairoSurface surface(
      cairo_svg_surface_create_for_stream(AppendToString, &bytes, width * scale, height * scale));
  // Sizes count in pixels: a width of 200 at scale 1.5 makes the document 300 pixels wide.
  cairo_svg_surface_set_document_unit(surface.get(), CAIRO_SVG_UNIT_PX);
  drawVector(surface, scale, draw);
  // Viewers smooth every edge unless the root says otherwise; the strokes are meant aliased.
  const auto root = bytes.find("<svg");
  if (root == std::string::npos) throw PictureNotMade("SVG without a root element");
  // The 4 is the length of "<svg", so the attribute lands right behind the tag's name. This needs
  // the finished document, which drawVector has left in bytes.
  bytes.insert(root + 4, " shape-rendering=\"crispEdges\"");
  return bytes;
}

std::string pdf(int width, int height, double scale, const PictureDrawing& draw) {
  std::string bytes;
  const CairoSurface surface(
      cairo_pdf_surface_create_for_stream(AppendToString, &bytes, width * scale, height * scale));
  drawVector(surface, scale, draw);
  return bytes;
}

}  // namespace

std::string RenderPicture(PictureFormat format, int width, int height, double scale, const PictureDrawing& draw) {
  switch (format) {
    case PictureFormat::Png: return png(width, height, scale, draw);
    case PictureFormat::Svg: return svg(width, height, scale, draw);
    case PictureFormat::Pdf: return pdf(width, height, scale, draw);
  }
  // Reached only by a value that no case names.
  return {};
}

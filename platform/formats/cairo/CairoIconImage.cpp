/*
 * Renders a drawing made in design units as icon pixels, PNG bytes or an SVG document. The two
 * pixel forms share one path: the drawing is recorded, then replayed scaled onto an image of the
 * wanted size. The SVG takes the drawing directly, at its design size.
 */
#include <cairo-svg.h>

#include "platform/formats/IconImage.h"
#include "platform/formats/cairo/CairoOutput.h"
#include "platform/paint/cairo/CairoPainter.h"

namespace {

void drawSmoothed(cairo_surface_t* surface, int designSize, const PictureDrawing& draw) {
  CairoPainter painter(surface, 1, Edges::Smooth);
  painter.setViewport({0, 0}, {0, 0, designSize, designSize});
  draw(painter);
}

// The drawing at the size, as premultiplied ARGB pixels.
CairoSurface iconSurface(int size, int designSize, const PictureDrawing& draw) {
  const cairo_rectangle_t extents{0, 0, static_cast<double>(designSize), static_cast<double>(designSize)};
  const CairoSurface recording(cairo_recording_surface_create(CAIRO_CONTENT_COLOR_ALPHA, &extents));
  drawSmoothed(recording.get(), designSize, draw);
  CairoSurface image(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, size, size));
  cairo_t* cr = cairo_create(image.get());
  // Maps the design square onto the image: a size of 48 for a design of 32 scales by 1.5.
  cairo_scale(cr, static_cast<double>(size) / designSize, static_cast<double>(size) / designSize);
  cairo_set_source_surface(cr, recording.get(), 0, 0);
  cairo_paint(cr);
  cairo_destroy(cr);
  // Pending drawing must reach the pixels before RenderIcon reads them directly.
  cairo_surface_flush(image.get());
  return image;
}

// Undoes the premultiplication, rounding to the nearest: a channel of 64 under alpha 128 gives (64
// * 255 + 64) / 128 = 128. Alpha 0 returns early, as it would divide by zero.
std::uint32_t straight(std::uint32_t premultiplied) {
  const std::uint32_t alpha = premultiplied >> 24;
  if (alpha == 0) return 0;
  auto channel = [&](int shift) { return (((premultiplied >> shift) & 0xFF) * 255 + alpha / 2) / alpha; };
  return alpha << 24 | channel(16) << 16 | channel(8) << 8 | channel(0);
}

}  // namespace

TIcon RenderIcon(int size, int designSize, const PictureDrawing& draw) {
  const CairoSurface image = iconSurface(size, designSize, draw);
  TIcon icon{size, size, {}};
  icon.Pixels.reserve(size * size);
  const unsigned char* data = cairo_image_surface_get_data(image.get());
  const int stride = cairo_image_surface_get_stride(image.get());
  // Rows lie stride bytes apart, so each is addressed from its own start.
  for (int y = 0; y < size; ++y)
    for (int x = 0; x < size; ++x)
      icon.Pixels.push_back(straight(reinterpret_cast<const std::uint32_t*>(data + y * stride)[x]));
  return icon;
}

std::string IconPng(int size, int designSize, const PictureDrawing& draw) {
  const CairoSurface image = iconSurface(size, designSize, draw);
  std::string bytes;
  CheckCairo(cairo_surface_write_to_png_stream(image.get(), AppendToString, &bytes));
  return bytes;
}

std::string IconSvg(int designSize, const PictureDrawing& draw) {
  std::string bytes;
  const CairoSurface surface(cairo_svg_surface_create_for_stream(AppendToString, &bytes, designSize, designSize));
  cairo_svg_surface_set_document_unit(surface.get(), CAIRO_SVG_UNIT_PX);
  drawSmoothed(surface.get(), designSize, draw);
  // Finishing writes the rest of the document into bytes, so it must come before the return.
  FinishCairo(surface.get());
  return bytes;
}

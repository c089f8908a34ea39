/*
 * Renders a drawing callback as an icon in three forms: straight-alpha pixels, PNG bytes and an
 * SVG document. The first two share iconSurface, which records the drawing at its design size and
 * replays it scaled to the wanted one. The SVG form runs the callback directly on a surface that
 * streams into a string.
 */
#include "platform/IconImage.h"

#include <cairo-svg.h>

#include <stdexcept>

#include "platform/CairoPainter.h"
#include "platform/CairoStream.h"

namespace {

// The drawing at the size, as premultiplied ARGB pixels; the caller destroys the surface.
cairo_surface_t* iconSurface(int size, int designSize, const PictureDrawing& draw) {
  const cairo_rectangle_t extents{0, 0, static_cast<double>(designSize), static_cast<double>(designSize)};
  // A recording keeps drawing operations, not pixels, so the scaling below works on shapes and
  // does not enlarge a finished bitmap.
  cairo_surface_t* recording = cairo_recording_surface_create(CAIRO_CONTENT_COLOR_ALPHA, &extents);
  {
    CairoPainter painter(recording, 1, CairoPainter::Edges::Smoothed);
    painter.setViewport({0, 0}, {0, 0, designSize, designSize});
    draw(painter);
  }
  cairo_surface_t* image = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, size, size);
  cairo_t* cr = cairo_create(image);
  cairo_scale(cr, static_cast<double>(size) / designSize, static_cast<double>(size) / designSize);
  cairo_set_source_surface(cr, recording, 0, 0);
  cairo_paint(cr);
  cairo_destroy(cr);
  cairo_surface_destroy(recording);
  // Cairo requires a flush before the pixels are read directly, as RenderIcon does.
  cairo_surface_flush(image);
  return image;
}

// Undoes the premultiplication, rounding to nearest: alpha 128 with red 64 gives (64 * 255 + 64) /
// 128 = 128. Alpha 0 returns early, as it would divide by zero.
std::uint32_t straight(std::uint32_t premultiplied) {
  const std::uint32_t alpha = premultiplied >> 24;
  if (alpha == 0) return 0;
  auto channel = [&](int shift) { return (((premultiplied >> shift) & 0xFF) * 255 + alpha / 2) / alpha; };
  return alpha << 24 | channel(16) << 16 | channel(8) << 8 | channel(0);
}

}  // namespace

TIcon RenderIcon(int size, int designSize, const PictureDrawing& draw) {
  cairo_surface_t* image = iconSurface(size, designSize, draw);
  TIcon icon{size, size, {}};
  icon.Pixels.reserve(size * size);
  const unsigned char* data = cairo_image_surface_get_data(image);
  // Rows are located by the stride, which may be larger than size * 4.
  for (int y = 0; y < size; ++y)
    for (int x = 0; x < size; ++x)
      icon.Pixels.push_back(
          straight(reinterpret_cast<const std::uint32_t*>(data + y * cairo_image_surface_get_stride(image))[x]));
  cairo_surface_destroy(image);
  return icon;
}

std::string IconPng(int size, int designSize, const PictureDrawing& draw) {
  cairo_surface_t* image = iconSurface(size, designSize, draw);
  std::string bytes;
  const cairo_status_t status = cairo_surface_write_to_png_stream(image, AppendToString, &bytes);
  cairo_surface_destroy(image);
  if (status != CAIRO_STATUS_SUCCESS) throw std::runtime_error(cairo_status_to_string(status));
  return bytes;
}

std::string IconSvg(int designSize, const PictureDrawing& draw) {
  std::string bytes;
  cairo_surface_t* surface = cairo_svg_surface_create_for_stream(AppendToString, &bytes, designSize, designSize);
  cairo_svg_surface_set_document_unit(surface, CAIRO_SVG_UNIT_PX);
  {
    CairoPainter painter(surface, 1, CairoPainter::Edges::Smoothed);
    painter.setViewport({0, 0}, {0, 0, designSize, designSize});
    draw(painter);
  }
  // Finishing writes the rest of the document into bytes, so the status is read only afterwards,
  // and before the surface is destroyed.
  cairo_surface_finish(surface);
  const cairo_status_t status = cairo_surface_status(surface);
  cairo_surface_destroy(surface);
  if (status != CAIRO_STATUS_SUCCESS) throw std::runtime_error(cairo_status_to_string(status));
  return bytes;
}

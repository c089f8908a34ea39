/*
 * Runs the same drawing through one of three painters, chosen by the format, and returns the
 * finished file's bytes. Each path sets a viewport over the whole picture first, so drawings use
 * logical pixels and the scale is left to the painter or the page.
 */
#include "platform/formats/PictureFile.h"

#include "platform/base/Scaling.h"
#include "platform/formats/Compression.h"
#include "platform/formats/Decimal.h"
#include "platform/formats/PdfFile.h"
#include "platform/formats/PdfPainter.h"
#include "platform/formats/SvgPainter.h"
#include "platform/paint/PixelBufferPainter.h"

namespace {

std::string png(int width, int height, double scale, const PictureDrawing& draw) {
  PixelBufferPainter painter(DeviceEdge(width, scale), DeviceEdge(height, scale), scale);
  painter.setViewport({0, 0}, {0, 0, width, height});
  draw(painter);
  const PixelBuffer& pixels = painter.pixels();
  // Rows are read from the painter's own buffer, so it must outlive the encoding.
  return EncodePng(pixels.width(), pixels.height(), [&](int y) { return pixels.row(y); });
}

std::string svg(int width, int height, double scale, const std::string& title, const PictureDrawing& draw) {
  SvgPainter painter(scale);
  painter.setViewport({0, 0}, {0, 0, width, height});
  draw(painter);
  return painter.finish(width, height, title);
}

std::string pdf(int width, int height, double scale, const std::string& title, const PictureDrawing& draw) {
  PdfFile file(width * scale, height * scale, title);
  std::string& page = file.newPage();
  // Follows the flip that newPage wrote, so the painter's coordinates stay logical while the page
  // is measured in points.
  page += Decimal(scale) + " 0 0 " + Decimal(scale) + " 0 0 cm\n";
  {
    // The painter must end before finish, or its open viewport would miss its closing Q.
    PdfPainter painter(page, file.fonts(), scale);
    painter.setViewport({0, 0}, {0, 0, width, height});
    draw(painter);
  }
  return file.finish();
}

}  // namespace

std::string RenderPicture(PictureFormat format, int width, int height, double scale, const std::string& title,
                          const PictureDrawing& draw) {
  switch (format) {
    case PictureFormat::Png: return png(width, height, scale, draw);
    case PictureFormat::Svg: return svg(width, height, scale, title, draw);
    case PictureFormat::Pdf: return pdf(width, height, scale, title, draw);
  }
  return {};
}

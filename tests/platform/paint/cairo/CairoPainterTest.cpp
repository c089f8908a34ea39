/*
 * Runs one fixed set of drawing calls through the image painter and through the painter for SVG
 * and PDF surfaces. The image is checked by its reported rectangles and one pixel, the vector
 * files only by their signature and a minimum size. In each case the painter is destroyed before
 * the surface is read or finished.
 */
#include <cairo-pdf.h>
#include <cairo-svg.h>
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>

#include "platform/paint/cairo/CairoImagePainter.h"
#include "platform/paint/cairo/CairoPainter.h"

namespace {

void drawSample(Painter& p) {
  p.setViewport({10, 10}, {0, 0, 200, 100});
  p.fillRect({0, 0, 50, 20}, clSilver);
  p.line({0, 40}, {150, 40}, 4, clRed);
  p.ellipse({60, 50, 100, 90}, 4, clBlack, clYellow);
  p.text({0, 60}, TFont{}, "Lampe");
}

std::string contents(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream all;
  all << in.rdbuf();
  return all.str();
}

// The same drawing calls serve the window, a picture in memory and the vector formats.
TEST(CairoPainters, DrawsIntoImagesSvgAndPdfAlike) {
  cairo_surface_t* image = cairo_image_surface_create(CAIRO_FORMAT_RGB24, 220, 120);
  {
    CairoImagePainter p(image, 1);
    drawSample(p);
    // One rectangle for each of the four drawing calls; taking them empties the list, so the
    // second call finds none.
    EXPECT_EQ(p.takeDrawnRects().size(), 4u);
    EXPECT_TRUE(p.takeDrawnRects().empty());
  }
  // Cairo requires a flush before the pixels are read directly from memory.
  cairo_surface_flush(image);
  const auto* row = reinterpret_cast<const std::uint32_t*>(cairo_image_surface_get_data(image) +
                                                           50 * cairo_image_surface_get_stride(image));
  // The line's y of 40 plus the viewport's 10 gives row 50, and column 100 is x = 90, well inside
  // the line's 0 to 150.
  EXPECT_EQ(row[100] & 0xFFFFFF, 0xFF0000u) << "the red line, 10 pixels down by the viewport";
  cairo_surface_destroy(image);

  for (const std::string format : {"svg", "pdf"}) {
    const std::string path = "painter_sample." + format;
    cairo_surface_t* surface = format == "svg" ? cairo_svg_surface_create(path.c_str(), 220, 120)
                                               : cairo_pdf_surface_create(path.c_str(), 220, 120);
    {
      CairoPainter p(surface);
      drawSample(p);
    }
    // Finishing the surface writes out the rest of the file, so it has to come before the contents
    // are read.
    cairo_surface_finish(surface);
    EXPECT_EQ(cairo_surface_status(surface), CAIRO_STATUS_SUCCESS) << format;
    cairo_surface_destroy(surface);
    const std::string file = contents(path);
    EXPECT_NE(file.find(format == "svg" ? "<svg" : "%PDF"), std::string::npos) << format;
    EXPECT_GT(file.size(), 500u) << format;
  }
}

}  // namespace

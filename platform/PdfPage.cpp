/*
 * Builds a PDF page in memory. Document ties a Cairo PDF surface to a string that receives its
 * output, text() and picture() draw on that surface, and finish() closes it and returns the
 * string. Drawing has to come before finish().
 */
#include "platform/PdfPage.h"

#include <cairo-pdf.h>
#include <cairo.h>

#include <stdexcept>

#include "platform/CairoPainter.h"
#include "platform/CairoStream.h"

class PdfPage::Document {
 public:
  Document(int width, int height)
      : surface(cairo_pdf_surface_create_for_stream(AppendToString, &bytes, width, height)), painter(surface) {
    painter.setViewport({0, 0}, {0, 0, width, height});
  }
  ~Document() { cairo_surface_destroy(surface); }

  // The order of these members matters: the surface is created with the address of bytes, and the
  // painter on the surface.
  std::string bytes;
  cairo_surface_t* surface;
  CairoPainter painter;
};

PdfPage::PdfPage(int width, int height) : document_(std::make_unique<Document>(width, height)) {}

PdfPage::~PdfPage() = default;

void PdfPage::text(TPoint topLeft, const TFont& font, const std::string& text) {
  document_->painter.text(topLeft, font, text);
}

TextExtent PdfPage::measureText(const TFont& font, const std::string& text) {
  return CairoPainter::Measure(font, text);
}

void PdfPage::picture(TPoint topLeft, double factor, int width, int height, const PictureDrawing& draw) {
  const cairo_rectangle_t extents{0, 0, static_cast<double>(width), static_cast<double>(height)};
  cairo_surface_t* recording = cairo_recording_surface_create(CAIRO_CONTENT_COLOR_ALPHA, &extents);
  {
    // The inner scope ends this painter before the recording is replayed.
    CairoPainter painter(recording);
    draw(painter);
  }
  // A recorded picture reaches the PDF as the shapes it was drawn with, not as pixels.
  cairo_t* cr = cairo_create(document_->surface);
  // Moving before scaling keeps topLeft in page units: with topLeft (100, 50) and factor 0.5, the
  // picture's point (200, 40) lands at (200, 70).
  cairo_translate(cr, topLeft.X, topLeft.Y);
  cairo_scale(cr, factor, factor);
  cairo_rectangle(cr, 0, 0, width, height);
  cairo_clip(cr);
  cairo_set_source_surface(cr, recording, 0, 0);
  cairo_paint(cr);
  cairo_destroy(cr);
  cairo_surface_destroy(recording);
}

std::string PdfPage::finish() {
  // Finishing writes out the rest of the document, so bytes is complete only after this; the
  // status also reports errors from earlier drawing.
  cairo_surface_finish(document_->surface);
  const cairo_status_t status = cairo_surface_status(document_->surface);
  if (status != CAIRO_STATUS_SUCCESS) throw std::runtime_error(cairo_status_to_string(status));
  return document_->bytes;
}

/*
 * Builds a PDF in memory: text goes straight to the current page through one painter, pictures are
 * recorded first and replayed onto it, and finish closes the surface and hands over the bytes.
 */
#include <cairo-pdf.h>
#include <cairo.h>

#include "platform/formats/PdfDocument.h"
#include "platform/formats/cairo/CairoOutput.h"
#include "platform/paint/cairo/CairoPainter.h"

class PdfDocument::Document {
 public:
  Document(int width, int height)
      : surface(cairo_pdf_surface_create_for_stream(AppendToString, &bytes, width, height)), painter(surface.get()) {
    painter.setViewport({0, 0}, {0, 0, width, height});
  }

  // Declared before the surface, which writes into it: members are destroyed in reverse order, so
  // the string outlives its writer.
  std::string bytes;
  CairoSurface surface;
  CairoPainter painter;
};

PdfDocument::PdfDocument(int width, int height) : document_(std::make_unique<Document>(width, height)) {}

PdfDocument::~PdfDocument() = default;

void PdfDocument::text(TPoint topLeft, const TFont& font, const std::string& text) {
  document_->painter.text(topLeft, font, text);
}

void PdfDocument::picture(TPoint topLeft, double factor, int width, int height, const PictureDrawing& draw) {
  const cairo_rectangle_t extents{0, 0, static_cast<double>(width), static_cast<double>(height)};
  const CairoSurface recording(cairo_recording_surface_create(CAIRO_CONTENT_COLOR_ALPHA, &extents));
  {
    CairoPainter painter(recording.get());
    draw(painter);
  }
  // A recorded picture reaches the PDF as the shapes it was drawn with, not as pixels.
  cairo_t* cr = cairo_create(document_->surface.get());
  // Moving before scaling keeps topLeft in page units: at (100, 50) with factor 0.5, the picture's
  // point (10, 20) lands on (105, 60).
  cairo_translate(cr, topLeft.X, topLeft.Y);
  cairo_scale(cr, factor, factor);
  cairo_rectangle(cr, 0, 0, width, height);
  cairo_clip(cr);
  cairo_set_source_surface(cr, recording.get(), 0, 0);
  cairo_paint(cr);
  cairo_destroy(cr);
}

void PdfDocument::nextPage() {
  cairo_t* cr = cairo_create(document_->surface.get());
  cairo_show_page(cr);
  cairo_destroy(cr);
}

// Ends the document: a finished surface takes no more drawing.
std::string PdfDocument::finish() {
  FinishCairo(document_->surface.get());
  return document_->bytes;
}

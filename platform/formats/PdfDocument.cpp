/*
 * Each call draws through a short-lived PdfPainter that appends to the current page's content and
 * notes its faces in the file's shared set, which finish embeds.
 */
#include "platform/formats/PdfDocument.h"

#include "platform/formats/Decimal.h"
#include "platform/formats/PdfPainter.h"
#include "platform/text/TextLayout.h"

PdfDocument::PdfDocument(int width, int height, const std::string& title)
    : file_(width, height, title), page_(&file_.newPage()) {}

void PdfDocument::text(TPoint topLeft, const TFont& font, const std::string& text) {
  PdfPainter(*page_, file_.fonts(), 1).text(topLeft, font, text);
}

TextExtent PdfDocument::textExtent(const TFont& font, const std::string& text) const {
  return LayOutText(font, text).extent();
}

void PdfDocument::line(TPoint from, TPoint to, int width, TColor color) {
  PdfPainter(*page_, file_.fonts(), 1).line(from, to, width, color);
}

void PdfDocument::picture(TPoint topLeft, double factor, int width, int height, const PictureDrawing& draw) {
  *page_ += "q " + Decimal(factor) + " 0 0 " + Decimal(factor) + " " + Decimal(topLeft.X) + " " + Decimal(topLeft.Y) +
            " cm 0 0 " + std::to_string(width) + " " + std::to_string(height) + " re W n\n";
  {
    // The block ends the painter, which closes its viewport, before the last Q restores the page's
    // coordinates.
    PdfPainter painter(*page_, file_.fonts(), 1);
    painter.setViewport({0, 0}, {0, 0, width, height});
    draw(painter);
  }
  *page_ += "Q\n";
}

// Adding a page may move the earlier ones in memory, so page_ must be taken anew.
void PdfDocument::nextPage() { page_ = &file_.newPage(); }

/*
 * Appends text, lines and pictures to the current page's content, each enclosed in a begin and an
 * end mark. The file owns the page strings, and page_ points at the one it handed out last. It has
 * to move on with nextPage, because beginMarked numbers its marks on the newest page.
 */
#include "platform/formats/PdfDocument.h"

#include "platform/formats/Decimal.h"
#include "platform/formats/PdfPainter.h"
#include "platform/text/TextLayout.h"

PdfDocument::PdfDocument(int width, int height, const std::string& title, const std::string& language)
    : file_(width, height, title, language), page_(&file_.newPage()) {}

void PdfDocument::beginElement(const std::string& type) { element_ = file_.addElement(type); }

void PdfDocument::text(TPoint topLeft, const TFont& font, const std::string& text) {
  *page_ += element_ >= 0 ? file_.beginMarked(element_) : PdfFile::beginArtifact();
  PdfPainter(*page_, file_.fonts(), 1).text(topLeft, font, text);
  *page_ += PdfFile::endMarked();
}

TextExtent PdfDocument::textExtent(const TFont& font, const std::string& text) const {
  return LayOutText(font, text).extent();
}

void PdfDocument::line(TPoint from, TPoint to, int width, TColor color) {
  *page_ += PdfFile::beginArtifact();
  PdfPainter(*page_, file_.fonts(), 1).line(from, to, width, color);
  *page_ += PdfFile::endMarked();
}

// The matrix lets the drawing and its clip count in the picture's own pixels: at (50, 100) with
// factor 0.5, pixel (20, 10) lands on (60, 105). The q and Q pair keeps both from what follows.
void PdfDocument::picture(TPoint topLeft, double factor, int width, int height, const PictureDrawing& draw,
                          const std::string& alternative) {
  *page_ += file_.beginMarked(file_.addElement("Figure", alternative));
  *page_ += "q " + Decimal(factor) + " 0 0 " + Decimal(factor) + " " + Decimal(topLeft.X) + " " + Decimal(topLeft.Y) +
            " cm 0 0 " + std::to_string(width) + " " + std::to_string(height) + " re W n\n";
  {
    PdfPainter painter(*page_, file_.fonts(), 1);
    painter.setViewport({0, 0}, {0, 0, width, height});
    draw(painter);
  }
  *page_ += "Q\n" + PdfFile::endMarked();
}

void PdfDocument::nextPage() { page_ = &file_.newPage(); }

// PDF pages in a build without a library that writes them.
#include "platform/formats/PdfPage.h"

class PdfPage::Document {};

PdfPage::PdfPage(int, int) { throw PicturesUnavailable(); }
PdfPage::~PdfPage() = default;
void PdfPage::text(TPoint, const TFont&, const std::string&) { throw PicturesUnavailable(); }
void PdfPage::picture(TPoint, double, int, int, const PictureDrawing&) { throw PicturesUnavailable(); }
std::string PdfPage::finish() { throw PicturesUnavailable(); }

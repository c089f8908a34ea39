// PDF documents in a build without a library that writes them.
#include "platform/formats/PdfDocument.h"

class PdfDocument::Document {};

PdfDocument::PdfDocument(int, int) { throw PicturesUnavailable(); }
PdfDocument::~PdfDocument() = default;
void PdfDocument::text(TPoint, const TFont&, const std::string&) { throw PicturesUnavailable(); }
void PdfDocument::picture(TPoint, double, int, int, const PictureDrawing&) { throw PicturesUnavailable(); }
void PdfDocument::nextPage() { throw PicturesUnavailable(); }
std::string PdfDocument::finish() { throw PicturesUnavailable(); }

// What the Windows build does not offer: picture files and worksheets, which need Cairo, and
// icons drawn at run time, as the window's icon comes from the executable's resources.
#include "platform/IconImage.h"
#include "platform/PdfPage.h"
#include "platform/PictureFile.h"
#include "platform/ReplaceFile.h"

namespace {

[[noreturn]] void unavailable() {
  throw FileNotWritten("Bilder und Arbeitsblätter schreibt wechselschalter nur unter Linux.");
}

}  // namespace

std::string RenderPicture(PictureFormat, int, int, int, const PictureDrawing&) { unavailable(); }

class PdfPage::Document {};

PdfPage::PdfPage(int, int) { unavailable(); }
PdfPage::~PdfPage() = default;
void PdfPage::text(TPoint, const TFont&, const std::string&) { unavailable(); }
TextExtent PdfPage::measureText(const TFont&, const std::string&) { unavailable(); }
void PdfPage::picture(TPoint, double, int, int, const PictureDrawing&) { unavailable(); }
std::string PdfPage::finish() { unavailable(); }

TIcon RenderIcon(int, int, const PictureDrawing&) { return {}; }
std::string IconPng(int, int, const PictureDrawing&) { unavailable(); }
std::string IconSvg(int, const PictureDrawing&) { unavailable(); }

void ReplaceFile(const std::string&, const std::string&) { unavailable(); }

#pragma once

#include <memory>
#include <string>

#include "platform/formats/PictureFile.h"

// A PDF of one page, in points, for sheets that put text and scaled-down pictures together.
// Everything stays vector and the fonts are embedded; text is as large as MeasureText says.
// Throws PicturesUnavailable in a build without picture files.
class PdfPage {
 public:
  PdfPage(int width, int height);
  ~PdfPage();
  PdfPage(const PdfPage&) = delete;
  PdfPage& operator=(const PdfPage&) = delete;

  // One line of text with its top-left corner at the point.
  void text(TPoint topLeft, const TFont& font, const std::string& text);
  // A picture of width x height logical pixels, shrunk or enlarged by the factor, its top-left
  // corner at the point.
  void picture(TPoint topLeft, double factor, int width, int height, const PictureDrawing& draw);
  // Ends the page; the PDF's bytes. Throws PictureNotMade.
  std::string finish();

 private:
  class Document;
  std::unique_ptr<Document> document_;
};

#pragma once

#include <memory>
#include <string>

#include "platform/formats/PictureFile.h"

// A PDF of pages of one size, in points, for sheets that put text and scaled pictures together.
// Everything stays vector and the fonts are embedded; text is as large as MeasureText says.
// Throws PicturesUnavailable in a build without picture files.
class PdfDocument {
 public:
  PdfDocument(int width, int height);
  ~PdfDocument();
  PdfDocument(const PdfDocument&) = delete;
  PdfDocument& operator=(const PdfDocument&) = delete;

  // One line of text with its top-left corner at the point.
  void text(TPoint topLeft, const TFont& font, const std::string& text);
  // A picture of width x height logical pixels, shrunk or enlarged by the factor, its top-left
  // corner at the point.
  void picture(TPoint topLeft, double factor, int width, int height, const PictureDrawing& draw);
  // Ends the page and starts the next one.
  void nextPage();
  // Ends the last page; the PDF's bytes. Throws PictureNotMade.
  std::string finish();

 private:
  class Document;
  std::unique_ptr<Document> document_;
};

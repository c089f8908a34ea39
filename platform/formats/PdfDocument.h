#pragma once

#include <string>

#include "platform/formats/PdfFile.h"
#include "platform/formats/PictureFile.h"

// A PDF of pages of one size, in points, for sheets that put text and scaled pictures together.
// Everything stays vector; text is set in the embedded font, as large as textExtent says.
class PdfDocument {
 public:
  PdfDocument(int width, int height, const std::string& title);

  // One line of text with its top-left corner at the point.
  void text(TPoint topLeft, const TFont& font, const std::string& text);
  TextExtent textExtent(const TFont& font, const std::string& text) const;
  // A straight line, its ends round.
  void line(TPoint from, TPoint to, int width, TColor color);
  // A picture of width x height logical pixels, shrunk or enlarged by the factor, its top-left
  // corner at the point.
  void picture(TPoint topLeft, double factor, int width, int height, const PictureDrawing& draw);
  // Ends the page and starts the next one.
  void nextPage();
  // The PDF's bytes.
  std::string finish() const { return file_.finish(); }

 private:
  PdfFile file_;
  std::string* page_;
};

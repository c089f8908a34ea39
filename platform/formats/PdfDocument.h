#pragma once

#include <string>

#include "platform/formats/PdfFile.h"
#include "platform/formats/PictureFile.h"

// A PDF of pages of one size, in points, for sheets that put text and scaled pictures together.
// Everything stays vector; text is set in the embedded font, as large as textExtent says. The
// file is tagged (PdfFile.h): text between beginElement and endElement is that element's, each
// picture a figure with the words a screen reader reads for it, and the rest an artifact.
class PdfDocument {
 public:
  // language: the document's, as a code ("de", "en").
  PdfDocument(int width, int height, const std::string& title, const std::string& language);

  // The text that follows, until endElement, is one element of the structure type ("H1", "P").
  void beginElement(const std::string& type);
  void endElement() { element_ = -1; }
  // One line of text with its top-left corner at the point.
  void text(TPoint topLeft, const TFont& font, const std::string& text);
  TextExtent textExtent(const TFont& font, const std::string& text) const;
  // A straight line, its ends round: an artifact.
  void line(TPoint from, TPoint to, int width, TColor color);
  // A picture of width x height logical pixels, shrunk or enlarged by the factor, its top-left
  // corner at the point: a figure, read as the alternative's words.
  void picture(TPoint topLeft, double factor, int width, int height, const PictureDrawing& draw,
               const std::string& alternative);
  // Ends the page and starts the next one.
  void nextPage();
  // The PDF's bytes.
  std::string finish() const { return file_.finish(); }

 private:
  PdfFile file_;
  std::string* page_;
  // The element that text goes to now; -1 for none.
  int element_ = -1;
};

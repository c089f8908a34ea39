#pragma once

#include <set>
#include <string>
#include <vector>

#include "platform/text/FontFace.h"

// A PDF file written by hand: pages of one size in points, each a content stream whose
// coordinates run y downwards from the top-left corner, the embedded font's faces as TrueType
// fonts in WinAnsiEncoding, and a title. The same bytes on every target.
class PdfFile {
 public:
  PdfFile(double width, double height, std::string title);

  // Starts a page; its content, to be drawn on by PdfPainters with the fonts below.
  std::string& newPage();
  std::set<const FontFace*>& fonts() { return fonts_; }

  // The file's bytes.
  std::string finish() const;

 private:
  double width_;
  double height_;
  std::string title_;
  std::vector<std::string> pages_;
  std::set<const FontFace*> fonts_;
};

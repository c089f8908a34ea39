#pragma once

#include <set>
#include <string>
#include <vector>

#include "platform/text/FontFace.h"

// A PDF file written by hand: pages of one size in points, each a content stream whose
// coordinates run y downwards from the top-left corner, the embedded font's faces as TrueType
// fonts in WinAnsiEncoding, a title and a language. The same bytes on every target.
//
// Tagged, for a screen reader: its structure is a document of elements in reading order, each
// of a standard structure type ("H1", "P", "Figure" ...), a figure with the text read for it;
// the content that an element's marks enclose is the element's, and everything else is marked
// as an artifact, which a reader passes over.
class PdfFile {
 public:
  // language: the document's, as a code ("de", "en"), or none. A file without elements is not
  // tagged.
  PdfFile(double width, double height, std::string title, std::string language = "");

  // Starts a page; its content, to be drawn on by PdfPainters with the fonts below.
  std::string& newPage();
  std::set<const FontFace*>& fonts() { return fonts_; }

  // A new element after the others, of the structure type, with the text read for it (a
  // figure's), or none; its number for the marks.
  int addElement(const std::string& type, const std::string& alternative = "");
  // The operators that begin content of the element on the page begun last, and that end it.
  std::string beginMarked(int element);
  static std::string beginArtifact() { return "/Artifact BMC\n"; }
  static std::string endMarked() { return "EMC\n"; }

  // The file's bytes.
  std::string finish() const;

 private:
  double width_;
  double height_;
  std::string title_;
  std::string language_;
  std::vector<std::string> pages_;
  std::set<const FontFace*> fonts_;
  struct Element {
    std::string type;
    std::string alternative;
  };
  std::vector<Element> elements_;
  // Each page's marked content, in the order of its marks: the element that it belongs to.
  std::vector<std::vector<int>> marks_;
};

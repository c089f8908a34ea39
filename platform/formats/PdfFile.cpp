/*
 * Collects page contents, structure elements and marks while a document is drawn, and turns them
 * into the bytes of one PDF in finish. Pages and marks are parallel lists, so a page must exist
 * before beginMarked, and an element must be added before a mark names it. finish reserves object
 * numbers first and fills in their bodies later, since the catalog, the pages and the structure
 * refer to one another. Objects then joins the bodies and builds the cross-reference table from
 * their byte offsets.
 */
#include "platform/formats/PdfFile.h"

#include <algorithm>
#include <cstdio>

#include "platform/formats/Compression.h"
#include "platform/formats/Decimal.h"
#include "platform/formats/PdfPainter.h"
#include "platform/formats/WinAnsi.h"
#include "platform/text/Utf8.h"

namespace {

// The objects of a file, numbered from 1 in the order they are added, and their offsets.
class Objects {
 public:
  // A number for an object that is set later: one may name another that is written after it.
  int next() {
    // The number is the index plus one: with three bodies stored, this gives 4 and the body goes
    // to index 3. Each reserved number needs a later set, or its object is written empty.
    const int number = static_cast<int>(bodies_.size()) + 1;
    bodies_.emplace_back();
    return number;
  }
  void set(int number, std::string body) { bodies_[number - 1] = std::move(body); }
  int add(std::string body) {
    const int number = next();
    set(number, std::move(body));
    return number;
  }
  // A stream, deflated.
  int addStream(const std::string& data, const std::string& extraKeys = "") {
    // /Length counts the deflated bytes, so the data is compressed before the dictionary is
    // written. The extra keys follow the filter's name directly and must begin with a space.
    const std::string deflated = Deflate(data);
    return add("<< /Length " + std::to_string(deflated.size()) + " /Filter /FlateDecode" + extraKeys + " >>\nstream\n" +
               deflated + "\nendstream");
  }

  std::string file(int root, int info) const {
    // The four bytes above 127 in the second line tell transfer programs that the file is binary.
    std::string out = "%PDF-1.4\n%\xE2\xE3\xCF\xD3\n";
    std::vector<size_t> offsets;
    for (size_t i = 0; i < bodies_.size(); ++i) {
      // Offsets count from the file's first byte, so each is taken just before its object is
      // appended, with the header already in place.
      offsets.push_back(out.size());
      out += std::to_string(i + 1) + " 0 obj\n" + bodies_[i] + "\nendobj\n";
    }
    const size_t xref = out.size();
    // Object 0 is the head of the list of free entries, which is why the table has one entry more
    // than there are bodies.
    out += "xref\n0 " + std::to_string(bodies_.size() + 1) + "\n0000000000 65535 f \n";
    for (const size_t offset : offsets) {
      // Readers find an entry by multiplying, so each must be exactly 20 bytes, the space before
      // the line end included; the 21st here is the terminating null. Offset 1234 becomes
      // "0000001234 00000 n".
      char entry[21];
      std::snprintf(entry, sizeof entry, "%010zu 00000 n \n", offset);
      out += entry;
    }
    out += "trailer\n<< /Size " + std::to_string(bodies_.size() + 1) + " /Root " + ref(root) + " /Info " + ref(info) +
           " >>\nstartxref\n" + std::to_string(xref) + "\n%%EOF\n";
    return out;
  }

  static std::string ref(int number) { return std::to_string(number) + " 0 R"; }

 private:
  std::vector<std::string> bodies_;
};

// Text outside a content stream, such as the title: UTF-16BE with its byte order mark.
std::string textString(const std::string& utf8) {
  // Hex digits need no escaping, whatever parentheses or backslashes the text holds.
  std::string hex = "<FEFF";
  auto unit = [&](unsigned value) {
    char digits[5];
    std::snprintf(digits, sizeof digits, "%04X", value & 0xFFFF);
    hex += digits;
  };
  for (const char32_t c : DecodeUtf8(utf8)) {
    if (c < 0x10000) {
      unit(c);
    } else {
      // Characters beyond the 16-bit range become a surrogate pair: for U+1F600 the remainder is
      // F600, which gives D83D and DE00.
      unit(0xD800 + ((c - 0x10000) >> 10));
      unit(0xDC00 + ((c - 0x10000) & 0x3FF));
    }
  }
  return hex + ">";
}

// What each code means, for readers that copy and search text without knowing WinAnsiEncoding.
std::string toUnicode() {
  std::vector<std::string> pairs;
  for (int code = 32; code <= 255; ++code) {
    const char32_t c = WinAnsiCharacter(static_cast<unsigned char>(code));
    char pair[16];
    // Code 65, the letter A, gives "<41> <0041>"; a code that stands for no character gets no
    // mapping.
    if (c != 0) std::snprintf(pair, sizeof pair, "<%02X> <%04X>", code, static_cast<unsigned>(c));
    if (c != 0) pairs.emplace_back(pair);
  }
  std::string cmap =
      "/CIDInit /ProcSet findresource begin\n12 dict begin\nbegincmap\n"
      "/CIDSystemInfo << /Registry (Adobe) /Ordering (UCS) /Supplement 0 >> def\n"
      "/CMapName /Adobe-Identity-UCS def\n/CMapType 2 def\n1 begincodespacerange\n<00> <FF>\nendcodespacerange\n";
  // At most a hundred mappings in one block.
  for (size_t first = 0; first < pairs.size(); first += 100) {
    // The last block takes what is left: 218 pairs would go out as 100, 100 and 18.
    const size_t count = std::min<size_t>(100, pairs.size() - first);
    cmap += std::to_string(count) + " beginbfchar\n";
    for (size_t i = first; i < first + count; ++i) cmap += pairs[i] + "\n";
    cmap += "endbfchar\n";
  }
  return cmap + "endcmap\nCMapName currentdict /CMap defineresource pop\nend\nend\n";
}

// In thousandths of the em, as PDF measures glyphs.
std::string perMille(const FontFace& face, int units) { return Decimal(units * 1000.0 / face.unitsPerEm()); }

// A face as a subset TrueType font: the file, its descriptor and the widths of the codes 32 to
// 255.
int addFont(Objects& objects, const FontFace& face) {
  const std::string file(reinterpret_cast<const char*>(face.file().data()), face.file().size());
  // /Length1 is the font's size before deflating, beside the deflated /Length that addStream
  // writes.
  const int program = objects.addStream(file, " /Length1 " + std::to_string(file.size()));
  // Six capitals and a plus sign mark a subset font in PDF. The descriptor and the font must carry
  // the same name, so both take it from here.
  const std::string name = std::string(face.bold() ? "WSBOLD" : "WSREGU") + "+" + face.postScriptName();
  const FontFace::Box box = face.boundingBox();
  const int descriptor =
      objects.add("<< /Type /FontDescriptor /FontName /" + name + " /Flags 32 /FontBBox [" + perMille(face, box.left) +
                  " " + perMille(face, box.bottom) + " " + perMille(face, box.right) + " " + perMille(face, box.top) +
                  "] /ItalicAngle 0 /Ascent " + perMille(face, face.ascent()) + " /Descent " +
                  perMille(face, -face.descent()) + " /CapHeight " + perMille(face, face.capHeight()) + " /StemV " +
                  (face.bold() ? "140" : "80") + " /FontFile2 " + Objects::ref(program) + " >>");
  std::string widths;
  for (int code = 32; code <= 255; ++code) {
    const char32_t c = WinAnsiCharacter(static_cast<unsigned char>(code));
    if (code > 32) widths += ' ';
    // The widths are read by position from FirstChar on, 224 in all. A code without a character
    // therefore gets 0; leaving it out would shift the widths after it. With 2048 units to the em,
    // an advance of 1024 is written as 500.
    widths += c == 0 ? std::string("0") : perMille(face, face.advance(face.glyphOf(c)));
  }
  return objects.add("<< /Type /Font /Subtype /TrueType /BaseFont /" + name + " /FirstChar 32 /LastChar 255 /Widths [" +
                     widths + "] /Encoding /WinAnsiEncoding /FontDescriptor " + Objects::ref(descriptor) +
                     " /ToUnicode " + Objects::ref(objects.addStream(toUnicode())) + " >>");
}

}  // namespace

PdfFile::PdfFile(double width, double height, std::string title, std::string language)
    : width_(width), height_(height), title_(std::move(title)), language_(std::move(language)) {}

std::string& PdfFile::newPage() {
  // Every page's coordinates run downwards from its top-left corner, as the painters draw, and
  // every line has round ends and joins.
  pages_.push_back("1 0 0 -1 0 " + Decimal(height_) + " cm 1 J 1 j\n");
  // Added together with the page, so that the same index finds a page and its marks.
  marks_.emplace_back();
  return pages_.back();
}

int PdfFile::addElement(const std::string& type, const std::string& alternative) {
  elements_.push_back({type, alternative});
  // The index is the element's handle for beginMarked and also its place in finish's lists.
  return static_cast<int>(elements_.size()) - 1;
}

std::string PdfFile::beginMarked(int element) {
  std::vector<int>& marks = marks_.back();
  // A mark's number is its position on its page, starting again at 0 on each page, and the stored
  // value is the element it belongs to. One element may have several marks, also on different
  // pages.
  marks.push_back(element);
  return "/" + elements_[static_cast<size_t>(element)].type + " << /MCID " + std::to_string(marks.size() - 1) +
         " >> BDC\n";
}

std::string PdfFile::finish() const {
  Objects objects;
  const int catalog = objects.next();
  const int pageTree = objects.next();
  const int info = objects.add("<< /Title " + textString(title_) + " >>");
  std::string fonts;
  // Only faces that were used are embedded, and the fixed pair keeps Regular before Bold whichever
  // was used first. Every page gets the same font list.
  for (const FontFace* face : {&FontFace::Regular(), &FontFace::Bold()})
    if (fonts_.contains(face)) fonts += PdfPainter::FontName(*face) + " " + Objects::ref(addFont(objects, *face)) + " ";
  std::vector<int> pages;
  const bool tagged = !elements_.empty();
  // The structure's root and its one document element, numbered before the pages that name it.
  const int root = tagged ? objects.next() : 0;
  const int document = tagged ? objects.next() : 0;
  std::vector<int> elements;
  for (size_t i = 0; i < elements_.size(); ++i) elements.push_back(objects.next());
  std::string kids;
  for (size_t page = 0; page < pages_.size(); ++page) {
    const int stream = objects.addStream(pages_[page]);
    // /StructParents is the page's key in the parent tree built below, so both must use the page
    // index.
    pages.push_back(objects.add("<< /Type /Page /Parent " + Objects::ref(pageTree) + " /MediaBox [0 0 " +
                                Decimal(width_) + " " + Decimal(height_) + "] /Resources << /Font << " + fonts +
                                ">> >> /Contents " + Objects::ref(stream) +
                                (tagged ? " /StructParents " + std::to_string(page) + " /Tabs /S" : "") + " >>"));
    kids += Objects::ref(pages.back()) + " ";
  }
  objects.set(pageTree, "<< /Type /Pages /Kids [" + kids + "] /Count " + std::to_string(pages_.size()) + " >>");
  std::string catalogKeys = language_.empty() ? "" : " /Lang (" + language_ + ")";
  if (tagged) {
    // Each element's marked content, page by page; and for each page the element of each mark.
    std::vector<std::string> contents(elements_.size());
    std::string parents;
    // If page 0 has marks for elements 2, 2 and 0, its parents entry lists their references in
    // that order, and contents[2] gets MCIDs 0 and 1 while contents[0] gets MCID 2.
    for (size_t page = 0; page < marks_.size(); ++page) {
      parents += std::to_string(page) + " [";
      for (size_t mark = 0; mark < marks_[page].size(); ++mark) {
        const auto element = static_cast<size_t>(marks_[page][mark]);
        contents[element] +=
            "<< /Type /MCR /Pg " + Objects::ref(pages[page]) + " /MCID " + std::to_string(mark) + " >> ";
        parents += Objects::ref(elements[element]) + " ";
      }
      parents += "] ";
    }
    std::string children;
    // The elements all hang directly below the document element, in the order they were added,
    // which is the order a screen reader follows.
    for (size_t i = 0; i < elements_.size(); ++i) {
      const Element& e = elements_[i];
      objects.set(elements[i], "<< /Type /StructElem /S /" + e.type + " /P " + Objects::ref(document) +
                                   (e.alternative.empty() ? "" : " /Alt " + textString(e.alternative)) + " /K [" +
                                   contents[i] + "] >>");
      children += Objects::ref(elements[i]) + " ";
    }
    objects.set(document, "<< /Type /StructElem /S /Document /P " + Objects::ref(root) + " /K [" + children + "] >>");
    // The keys in /Nums must ascend, as they do when the pages are taken in order; the next free
    // key is then the number of pages.
    const int parentTree = objects.add("<< /Nums [" + parents + "] >>");
    objects.set(root, "<< /Type /StructTreeRoot /K " + Objects::ref(document) + " /ParentTree " +
                          Objects::ref(parentTree) + " /ParentTreeNextKey " + std::to_string(pages_.size()) + " >>");
    catalogKeys += " /MarkInfo << /Marked true >> /StructTreeRoot " + Objects::ref(root) +
                   " /ViewerPreferences << /DisplayDocTitle true >>";
  }
  // The catalog is number 1 but is filled in last, once its keys for the structure are known.
  objects.set(catalog, "<< /Type /Catalog /Pages " + Objects::ref(pageTree) + catalogKeys + " >>");
  return objects.file(catalog, info);
}

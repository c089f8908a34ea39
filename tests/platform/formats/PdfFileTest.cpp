/*
 * Writes a two-page document with text and a line on each page, then follows its byte offsets as a
 * reader would: from the end of the file to the table, and from each table entry to its object.
 * The title is checked separately in its encoded form.
 */
#include <gtest/gtest.h>

#include <regex>
#include <string>

#include "platform/formats/PdfFile.h"
#include "platform/formats/PdfPainter.h"

namespace {

// A reader finds each object where the cross-reference table says it starts, and the table
// where startxref points: readers that trust the table, as most do, read every page.
TEST(PdfFile, ItsCrossReferenceTablePointsAtEveryObject) {
  PdfFile file(595, 842, "Titel mit Ümlaut");
  for (int page = 0; page < 2; ++page) {
    PdfPainter painter(file.newPage(), file.fonts(), 1);
    painter.setViewport({0, 0}, {0, 0, 595, 842});
    painter.text({50, 50}, TFont{.Height = -11, .Style = {fsBold}}, "Die Lampe (leuchtet) – \\ ja");
    painter.line({10, 10}, {100, 10}, 1, clRed);
  }
  const std::string pdf = file.finish();

  // The match keeps iterators into pdf, which therefore has to outlive it unchanged.
  const std::smatch start = [&] {
    std::smatch m;
    EXPECT_TRUE(std::regex_search(pdf, m, std::regex(R"(startxref\n(\d+)\n%%EOF\n$)")));
    return m;
  }();
  ASSERT_FALSE(start.empty());
  const size_t xref = std::stoul(start[1]);
  ASSERT_EQ(pdf.compare(xref, 5, "xref\n"), 0);
  std::smatch header;
  const std::string table = pdf.substr(xref);
  ASSERT_TRUE(std::regex_search(table, header, std::regex(R"(^xref\n0 (\d+)\n0000000000 65535 f \n)")));
  const int count = std::stoi(header[1]);
  EXPECT_GE(count, 10) << "catalogue, pages, info, two fonts, two pages";
  for (int object = 1; object < count; ++object) {
    // Entries are 20 bytes each and the header match already includes object 0's, so object 3 is
    // found 40 bytes after the header.
    const size_t entry = header.length(0) + (object - 1) * 20;
    const size_t offset = std::stoul(table.substr(entry, 10));
    const std::string expected = std::to_string(object) + " 0 obj\n";
    EXPECT_EQ(pdf.compare(offset, expected.size(), expected), 0) << "object " << object;
  }
  // FEFF is the byte order mark, and 00DC is the Ü.
  EXPECT_NE(pdf.find("/Title <FEFF0054006900740065006C0020006D00690074002000DC006D006C006100750074>"),
            std::string::npos)
      << "the title in UTF-16";
}

}  // namespace

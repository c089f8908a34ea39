/*
 * Extracts from the raw bytes of a PDF the text sizes, lines and rectangles that its pages draw.
 * The bytes are searched for stream keywords, not parsed object by object; the streams are
 * inflated, and those that are neither fonts nor character maps are read as pages. The page reader
 * follows the operators with a stack of transformations, so its results are in page points. A
 * stream that does not inflate throws and ends the whole reading.
 */
#include "export/PdfContent.h"

#include <zlib.h>

#include <array>
#include <cctype>
#include <cmath>
#include <stdexcept>

namespace {

// Inflates in pieces of 64 KB, as the final size is not known beforehand. Input cut short ends the
// loop with a status other than Z_STREAM_END, and so throws.
std::string inflated(const std::string& deflated) {
  z_stream stream{};
  if (inflateInit(&stream) != Z_OK) throw std::runtime_error("inflateInit");
  stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(deflated.data()));
  stream.avail_in = static_cast<uInt>(deflated.size());
  std::string out;
  std::array<char, 65536> buffer;
  int status = Z_OK;
  while (status == Z_OK) {
    stream.next_out = reinterpret_cast<Bytef*>(buffer.data());
    stream.avail_out = buffer.size();
    status = inflate(&stream, Z_NO_FLUSH);
    out.append(buffer.data(), buffer.size() - stream.avail_out);
  }
  inflateEnd(&stream);
  if (status != Z_STREAM_END) throw std::runtime_error("a stream that does not inflate");
  return out;
}

// The content streams: deflated streams that are neither a font file nor a character map.
std::vector<std::string> contentStreams(const std::string& pdf) {
  std::vector<std::string> streams;
  for (size_t at = pdf.find("stream\n"); at != std::string::npos; at = pdf.find("stream\n", at + 1)) {
    // "endstream" followed by a newline matches the search too; the three letters before the match
    // tell it from an opening keyword.
    if (at >= 3 && pdf.compare(at - 3, 3, "end") == 0) continue;
    const size_t dictionary = pdf.rfind("<<", at);
    const std::string keys = pdf.substr(dictionary, at - dictionary);
    const size_t end = pdf.find("\nendstream", at);
    // The keyword and its newline take 7 characters: with the keyword at 100 and the end at 150,
    // the data are the 43 bytes from 107 on.
    const std::string data = inflated(pdf.substr(at + 7, end - at - 7));
    if (keys.find("/Length1") == std::string::npos && !data.starts_with("/CIDInit")) streams.push_back(data);
  }
  return streams;
}

// The defaults are the identity. then() gives the matrix that applies this one first and m
// afterwards: doubling, then a shift by 10, takes x = 3 to 6 and on to 16.
struct Matrix {
  double a = 1, b = 0, c = 0, d = 1, e = 0, f = 0;
  Matrix then(const Matrix& m) const {
    return {a * m.a + b * m.c, a * m.b + b * m.d,       c * m.a + d * m.c,
            c * m.b + d * m.d, e * m.a + f * m.c + m.e, e * m.b + f * m.d + m.f};
  }
  std::pair<double, double> apply(double x, double y) const { return {a * x + c * y + e, b * x + d * y + f}; }
  // The determinant is negative when one axis is mirrored, hence abs: a = 0.5 and d = -0.5 give
  // -0.25 and still the scale 0.5.
  double scale() const { return std::sqrt(std::abs(a * d - b * c)); }
};

// Reads the operators with their numeric operands; strings, names and arrays are skipped.
PdfPageContent readPage(const std::string& content) {
  PdfPageContent page;
  std::vector<Matrix> saved;
  Matrix ctm;
  // Numbers gather here until an operator reads them from the end; any operator, known or not,
  // then clears them.
  std::vector<double> operands;
  // Already in page points, so a cm between two path operators does not move the start of the next
  // line.
  std::pair<double, double> current{0, 0};
  for (size_t i = 0; i < content.size();) {
    const char ch = content[i];
    if (std::isspace(static_cast<unsigned char>(ch))) {
      ++i;
    } else if (ch == '(') {
      // The opening bracket itself raises the depth to 1, so the string ends at its matching
      // bracket; nested and escaped ones are passed over.
      int depth = 0;
      for (; i < content.size(); ++i) {
        if (content[i] == '\\')
          ++i;
        else if (content[i] == '(')
          ++depth;
        else if (content[i] == ')' && --depth == 0)
          break;
      }
      ++i;
    } else if (ch == '[' || ch == ']' || ch == '/') {
      ++i;
      if (ch == '/')
        while (i < content.size() && std::isalnum(static_cast<unsigned char>(content[i]))) ++i;
    } else if (std::isdigit(static_cast<unsigned char>(ch)) || ch == '-' || ch == '.') {
      size_t used = 0;
      operands.push_back(std::stod(content.substr(i, 32), &used));
      i += used;
    } else {
      size_t end = i;
      while (end < content.size() && std::isalpha(static_cast<unsigned char>(content[end]))) ++end;
      // At least one character is taken, so that a sign such as '<' or '*' still moves i on
      // instead of looping forever.
      const std::string op = content.substr(i, std::max<size_t>(end - i, 1));
      i += op.size();
      const auto& o = operands;
      if (op == "q")
        saved.push_back(ctm);
      else if (op == "Q" && !saved.empty())
        ctm = saved.back(), saved.pop_back();
      else if (op == "cm" && o.size() >= 6)
        ctm =
            Matrix{o[o.size() - 6], o[o.size() - 5], o[o.size() - 4], o[o.size() - 3], o[o.size() - 2], o[o.size() - 1]}
                .then(ctm);
      else if (op == "Tf" && !o.empty())
        page.textSizes.push_back(o.back() * ctm.scale());
      else if (op == "m" && o.size() >= 2)
        current = ctm.apply(o[o.size() - 2], o[o.size() - 1]);
      else if (op == "l" && o.size() >= 2) {
        const auto to = ctm.apply(o[o.size() - 2], o[o.size() - 1]);
        page.strokedLines.push_back({current.first, current.second, to.first, to.second});
        current = to;
      } else if (op == "re" && o.size() >= 4) {
        const auto p = ctm.apply(o[o.size() - 4], o[o.size() - 3]);
        // The corner opposite p. Sorting the two keeps left <= right and bottom <= top for
        // negative sizes: 10 20 30 -5 under the identity gives 10, 15, 40, 20.
        const auto q = ctm.apply(o[o.size() - 4] + o[o.size() - 2], o[o.size() - 3] + o[o.size() - 1]);
        page.rectangles.push_back({std::min(p.first, q.first), std::min(p.second, q.second), std::max(p.first, q.first),
                                   std::max(p.second, q.second)});
      }
      operands.clear();
    }
  }
  return page;
}

}  // namespace

std::vector<PdfPageContent> ReadPdfPages(const std::string& pdf) {
  std::vector<PdfPageContent> pages;
  for (const std::string& content : contentStreams(pdf)) pages.push_back(readPage(content));
  return pages;
}

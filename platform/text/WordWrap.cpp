/*
 * Splits the text at each '\n' and fills the lines of each paragraph greedily, measuring the whole
 * candidate line before a word joins it.
 */
#include "platform/text/WordWrap.h"

#include <algorithm>
#include <utility>

namespace {

std::vector<std::string> wrapParagraph(const std::string& text, int width,
                                       const std::function<int(const std::string&)>& widthOf) {
  std::vector<std::string> lines;
  std::string line;
  // Spaces in a row stay as they are: an empty word between them.
  for (size_t start = 0; start <= text.size();) {
    const size_t end = std::min(text.find(' ', start), text.size());
    const std::string word = text.substr(start, end - start);
    // After the last word this is size() + 1, which ends the loop; a trailing space leaves it at
    // size() and yields one more, empty word.
    start = end + 1;
    const std::string longer = line.empty() ? word : line + " " + word;
    if (!line.empty() && widthOf(longer) > width) {
      lines.push_back(line);
      line = word;
    } else {
      line = longer;
    }
  }
  // Pushed even when empty, so a blank paragraph keeps its line.
  lines.push_back(line);
  return lines;
}

}  // namespace

std::vector<std::string> WrapWords(const std::string& text, int width,
                                   const std::function<int(const std::string&)>& widthOf) {
  std::vector<std::string> lines;
  for (size_t start = 0; start <= text.size();) {
    const size_t end = std::min(text.find('\n', start), text.size());
    for (std::string& line : wrapParagraph(text.substr(start, end - start), width, widthOf))
      lines.push_back(std::move(line));
    start = end + 1;
  }
  return lines;
}

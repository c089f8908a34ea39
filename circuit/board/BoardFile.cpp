/*
 * Turns a board into lines of text and such text back into a board. Reading first refuses text
 * that is too long or in UTF-16, drops a UTF-8 mark, and then goes line by line: the heading, the
 * task, then the wires. That order matters, since the terminals' names are looked up in the task
 * named before them. The first fault throws, so a caller gets a whole board or none.
 */
#include "circuit/board/BoardFile.h"

#include <algorithm>
#include <string_view>
#include <vector>

#include "circuit/netlist/TerminalNames.h"
#include "platform/text/ShownText.h"
#include "translation/Translation.h"

namespace {

// The line's words, apart by spaces and tabs, without its comment. Split by hand, not by a
// string stream, whose locale machinery would double the page's code.
std::vector<std::string> wordsOf(std::string_view line) {
  // Without a "#" the find gives npos, and substr then keeps the whole line.
  line = line.substr(0, line.find('#'));
  // The carriage return counts as space, so lines ending in CR LF leave no stray character on
  // their last word.
  constexpr std::string_view kSpace = " \t\v\f\r";
  std::vector<std::string> all;
  for (std::size_t at = line.find_first_not_of(kSpace); at != std::string_view::npos;
       at = line.find_first_not_of(kSpace, at)) {
    const std::size_t end = std::min(line.find_first_of(kSpace, at), line.size());
    all.emplace_back(line.substr(at, end - at));
    at = end;
  }
  return all;
}

// A word as the user wrote it, in quotation marks, fit to be echoed in one line.
std::string quoted(const std::string& word) { return trf("„%1“", {ShownArgument(word)}); }

class Reader {
 public:
  Board read(const std::string& text) {
    bool named = false;
    for (std::size_t at = 0; at < text.size();) {
      const std::size_t end = std::min(text.find('\n', at), text.size());
      // Blank and comment lines are counted too, so the number in a message matches the one an
      // editor shows.
      ++number_;
      const std::vector<std::string> words = wordsOf(std::string_view(text).substr(at, end - at));
      // The last line may lack its newline: end is then the text's size, and at lands one past it,
      // which ends the loop.
      at = end + 1;
      if (words.empty()) continue;
      if (!begun_) {
        begin(words);
      } else if (words[0] == "aufgabe") {
        // A second task would replace the board with an empty one and lose the wires read so far.
        if (named) fail(tr("die Aufgabe steht schon weiter oben."));
        task(words);
        named = true;
      } else if (words[0] == "leitung") {
        // The board starts out with a default task, so without this test the names in an early
        // wire would be looked up in that circuit.
        if (!named) fail(tr("vor der ersten Leitung muss die Aufgabe stehen („aufgabe wechsel“)."));
        wire(words);
      } else {
        fail(trf("%1 ist kein Wort einer Aufgabe; eine Zeile beginnt mit „aufgabe“ oder „leitung“.",
                 {quoted(words[0])}));
      }
    }
    if (!begun_)
      throw BadBoardFile(
          trf("Die Datei ist leer: Eine Aufgabe beginnt mit „%1 %2“.", {kBoardMagic, std::to_string(kBoardVersion)}));
    if (!named) throw BadBoardFile(tr("Die Datei nennt keine Aufgabe („aufgabe wechsel“)."));
    return board_;
  }

 private:
  [[noreturn]] void fail(const std::string& what) const {
    throw BadBoardFile(trf("Zeile %1: %2", {std::to_string(number_), what}));
  }

  void begin(const std::vector<std::string>& words) {
    if (words[0] != kBoardMagic)
      fail(trf("Das ist keine Aufgabe für den Wechselschalter: Sie beginnt mit „%1 %2“.",
               {kBoardMagic, std::to_string(kBoardVersion)}));
    // The version is compared as text, so "01" is refused although it is the same number.
    if (words.size() != 2 || words[1] != std::to_string(kBoardVersion))
      fail(trf("Diese Aufgabe ist für eine andere Fassung des Programms (es liest „%1 %2“).",
               {kBoardMagic, std::to_string(kBoardVersion)}));
    begun_ = true;
  }

  void task(const std::vector<std::string>& words) {
    if (words.size() != 2) fail(tr("nach „aufgabe“ steht genau ein Name, etwa „wechsel“."));
    const Circuit* circuit = CircuitCalled(words[1]);
    if (circuit == nullptr) fail(trf("Die Aufgabe %1 gibt es nicht.", {quoted(words[1])}));
    board_ = EmptyBoard(*circuit);
  }

  void wire(const std::vector<std::string>& words) {
    if (words.size() != 3) fail(tr("eine Leitung verbindet genau zwei Anschlüsse, etwa „leitung S1.L G1.+“."));
    const Terminal from = terminal(words[1]), to = terminal(words[2]);
    if (from == to) fail(trf("die Leitung führt von %1 zu sich selbst.", {ShownArgument(words[1])}));
    // A wire given twice, even with its ends swapped, is no error: the second is dropped and the
    // board keeps one.
    if (!board_.joins(from, to)) board_.wires.push_back({from, to});
  }

  Terminal terminal(const std::string& name) const {
    const std::optional<Terminal> t = TerminalNamed(*board_.task, name);
    // A junction may have a name that is found, but it is refused like an unknown one, because a
    // board's wires end only at the parts' terminals.
    if (!t || board_.task->netlist.parts[static_cast<size_t>(t->part)].kind == PartKind::Junction)
      fail(trf("%1 gibt es in dieser Aufgabe nicht.", {ShownArgument(name)}));
    return *t;
  }

  Board board_;
  int number_ = 0;
  bool begun_ = false;
};

constexpr std::string_view kUtf8Mark = "\xEF\xBB\xBF";

// Windows' editors write UTF-16 as "Unicode": each of its first letters a byte and a zero, after
// a mark of FF FE or FE FF.
bool isUtf16(std::string_view text) {
  // A zero among the first two bytes gives UTF-16 away even without a mark: "w" is stored as 77 00
  // or 00 77 in hexadecimal. The size is tested first, so a shorter text is not read past its end.
  return text.starts_with("\xFF\xFE") || text.starts_with("\xFE\xFF") ||
         (text.size() >= 2 && (text[0] == '\0' || text[1] == '\0'));
}

}  // namespace

Board ReadBoard(const std::string& text) {
  // A text of exactly the largest size still passes.
  if (text.size() > kLargestBoardText) throw BadBoardFile(tr("Der Text ist zu lang für eine Aufgabe."));
  if (isUtf16(text))
    throw BadBoardFile(trf("Zeile %1: %2", {"1", tr("Die Datei ist in UTF-16 gespeichert; speichere sie als UTF-8, "
                                                    "dann lässt sie sich öffnen.")}));
  // The mark that editors on Windows put before UTF-8 is no part of the first line.
  const std::string_view body = std::string_view(text).starts_with(kUtf8Mark)
                                    ? std::string_view(text).substr(kUtf8Mark.size())
                                    : std::string_view(text);
  return Reader().read(std::string(body));
}

std::string BoardText(const Board& board) {
  // The lines come in the order the reader demands: heading, task, wires. The version is written
  // from the same constant that the reader compares with, so raising it makes texts saved earlier
  // unreadable.
  std::string text = std::string(kBoardMagic) + " " + std::to_string(kBoardVersion) + "\n";
  text += std::string("aufgabe ") + board.task->keyword + "\n";
  for (const Wire& w : board.wires)
    text += "leitung " + TerminalName(*board.task, w.from) + " " + TerminalName(*board.task, w.to) + "\n";
  return text;
}

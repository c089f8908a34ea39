/*
 * Hands the program's words and states to the JavaScript object Page and reads texts back from it.
 * The functions of namespace page turn C++ strings and bools into C pointers and 0 or 1 and pass
 * them to EM_JS functions, whose bodies run as JavaScript and decode the pointers. Lists of words
 * travel as one string with a line for each entry, split here or left whole for Page. Texts from
 * the page's address come back in two calls, first the size and then the bytes, which textOfPage
 * joins into an optional string.
 */
#include "program/web/PageCalls.h"

#include <emscripten.h>
#include <emscripten/em_js.h>

#include <optional>

namespace {

// clang-format off
EM_JS(void, js_setTexts, (const char* language, const char* description, const char* credit, const char* ended,
                       const char* restart), {
  Page.setTexts(UTF8ToString(language), UTF8ToString(description), UTF8ToString(credit), UTF8ToString(ended),
                UTF8ToString(restart));
});
// The pointers lead into the caller's strings and need to be good only during the call:
// UTF8ToString copies the bytes into JavaScript strings, which Page may keep.
EM_JS(void, js_showCircuit, (const char* description, const char* lesson, const char* instruction), {
  Page.showCircuit(UTF8ToString(description), UTF8ToString(lesson), UTF8ToString(instruction));
});
EM_JS(void, js_showSwitch, (int lever, int shown, const char* label), { Page.showSwitch(lever, shown, UTF8ToString(label)); });
EM_JS(void, js_showFocus, (int focusable), { Page.showFocus(focusable); });
EM_JS(void, js_showTable, (int shown, const char* caption, const char* headings, const char* rows, int current,
                         const char* currentMark), {
  Page.showTable(shown, UTF8ToString(caption), UTF8ToString(headings), UTF8ToString(rows), current,
                 UTF8ToString(currentMark));
});
EM_JS(void, js_announce, (const char* words), { Page.announce(UTF8ToString(words)); });
// The buttons' words reach Page as one array, "a\nb" as ["a", "b"], where the toolbar's are spread
// into separate arguments. A line break inside one button's words would shift those after it.
EM_JS(void, js_showPrediction, (int on, const char* instruction, const char* question, const char* buttons,
                             const char* score, int predicting, int asking), {
  Page.showPrediction(on, UTF8ToString(instruction), UTF8ToString(question), UTF8ToString(buttons).split("\n"),
                      UTF8ToString(score), predicting, asking);
});
// The buttons' words a line each, in the order of Page.setToolbarTexts' parameters.
EM_JS(void, js_setToolbarTexts, (const char* toolbar, const char* buttons, const char* language,
                              const char* languageName, const char* switchLanguage, const char* tableWhilePredicting,
                              const char* leavePresenting, const char* switchedOn, const char* switchedOff,
                              const char* menu), {
  Page.setToolbarTexts(UTF8ToString(toolbar), ...UTF8ToString(buttons).split("\n"), UTF8ToString(language),
                       UTF8ToString(languageName), UTF8ToString(switchLanguage), UTF8ToString(tableWhilePredicting),
                       UTF8ToString(leavePresenting), UTF8ToString(switchedOn), UTF8ToString(switchedOff),
                       UTF8ToString(menu));
});
EM_JS(void, js_showBoard, (int shown, const char* terminals, const char* wires), {
  Page.showBoard(shown, UTF8ToString(terminals), UTF8ToString(wires));
});
EM_JS(void, js_showWiringTools, (int wiring, int fuseTripped), { Page.showWiringTools(wiring, fuseTripped); });
// The spread makes each line an argument of its own, so the number and order of the lines must
// match the parameters; with a line too few, the last parameter is undefined.
EM_JS(void, js_setWiringTexts, (const char* words), { Page.setWiringTexts(...UTF8ToString(words).split("\n")); });
EM_JS(void, js_downloadText, (const char* name, const char* text), {
  Page.downloadText(UTF8ToString(name), UTF8ToString(text));
});
EM_JS(void, js_setLayouts, (int stackedWidth, int stackedHeight, int pictureHeight, int readableWidth,
                          int readableHeight), {
  Page.setLayouts(stackedWidth, stackedHeight, pictureHeight, readableWidth, readableHeight);
});
EM_JS(void, js_setCircuitChoices, (const char* label, const char* names), {
  Page.setCircuitChoices(UTF8ToString(label), UTF8ToString(names));
});
EM_JS(void, js_showToolbar, (int circuit, int truthTable, int clearView, int voltage, int tester), {
  Page.showToolbar(circuit, truthTable, clearView, voltage, tester);
});
EM_JS(void, js_showTester, (int shown, const char* terminals, const char* reading), {
  Page.showTester(shown, UTF8ToString(terminals), UTF8ToString(reading));
});
EM_JS(void, js_showBoardInAddress, (const char* text, const char* levers), {
  Page.showBoardInAddress(UTF8ToString(text), UTF8ToString(levers));
});
// -1 says that the address brings no levers, which keeps this apart from an empty text of size 0.
// lengthBytesUTF8 counts bytes, not characters, and leaves out the closing zero.
EM_JS(int, js_leversInAddressSize, (), {
  const levers = Page.leversInAddress();
  return levers === null ? -1 : lengthBytesUTF8(levers);
});
// Here size includes the closing zero, and stringToUTF8 writes no more bytes than that. The empty
// string stands in for null, so that null does not reach stringToUTF8.
EM_JS(void, js_copyLeversInAddress, (char* to, int size), { stringToUTF8(Page.leversInAddress() || "", to, size); });
EM_JS(int, js_boardInAddressSize, (), {
  const text = Page.boardInAddress();
  return text === null ? -1 : lengthBytesUTF8(text);
});
EM_JS(void, js_copyBoardInAddress, (char* to, int size), { stringToUTF8(Page.boardInAddress() || "", to, size); });
EM_JS(void, js_showFaultTools, (int on, int marking, int continuity, int switchedOff), {
  Page.showFaultTools(on, marking, continuity, switchedOff);
});
EM_JS(void, js_setFaultTexts, (const char* words), { Page.setFaultTexts(...UTF8ToString(words).split("\n")); });
EM_JS(void, js_showFaultPlaces, (const char* names), { Page.showFaultPlaces(UTF8ToString(names)); });
// This and the copying call below each ask Page anew. The value must be the same both times, or
// the text would be cut short or filled up with zeros.
EM_JS(int, js_addressParameterSize, (const char* name), {
  const value = Page.addressParameter(UTF8ToString(name));
  return value === null ? -1 : lengthBytesUTF8(value);
});
EM_JS(void, js_copyAddressParameter, (const char* name, char* to, int size), {
  stringToUTF8(Page.addressParameter(UTF8ToString(name)) || "", to, size);
});
EM_JS(void, js_listen, (), { Page.listen(); });
// clang-format on

// A text of the page's: size bytes of UTF-8, which copy writes with its closing zero; none for a
// size below 0.
template <class Copy>
std::optional<std::string> textOfPage(int size, Copy copy) {
  // This has to come before the casts: -1 as a size_t is the largest value there is, and the
  // resize below would throw.
  if (size < 0) return std::nullopt;
  // One byte more than the text, for the closing zero. "Tür" has 3 characters but 4 bytes: size is
  // 4, the buffer 5, and the resize below brings the string back to 4, so that the zero does not
  // count as part of it.
  std::string text(static_cast<size_t>(size) + 1, '\0');
  copy(text.data(), size + 1);
  text.resize(static_cast<size_t>(size));
  return text;
}

}  // namespace

namespace page {

void SetTexts(const std::string& language, const std::string& description, const std::string& credit,
              const std::string& ended, const std::string& restart) {
  js_setTexts(language.c_str(), description.c_str(), credit.c_str(), ended.c_str(), restart.c_str());
}

void ShowCircuit(const std::string& description, const std::string& lesson, const std::string& instruction) {
  js_showCircuit(description.c_str(), lesson.c_str(), instruction.c_str());
}

void ShowSwitch(int lever, bool shown, const std::string& label) { js_showSwitch(lever, shown ? 1 : 0, label.c_str()); }

void ShowFocus(int focusable) { js_showFocus(focusable); }

void ShowTable(bool shown, const std::string& caption, const std::string& headings, const std::string& rows,
               int currentRow, const std::string& currentMark) {
  js_showTable(shown ? 1 : 0, caption.c_str(), headings.c_str(), rows.c_str(), currentRow, currentMark.c_str());
}

void Announce(const std::string& words) { js_announce(words.c_str()); }

void ShowPrediction(bool on, const std::string& instruction, const std::string& question, const std::string& buttons,
                    const std::string& score, bool predicting, bool asking) {
  js_showPrediction(on ? 1 : 0, instruction.c_str(), question.c_str(), buttons.c_str(), score.c_str(),
                    predicting ? 1 : 0, asking ? 1 : 0);
}

// The order of the list here decides which words land on which button, because js_setToolbarTexts
// splits the string again and passes its lines as arguments by position. Words added or moved here
// need the same place among Page's parameters.
void SetToolbarTexts(const ToolbarTexts& texts) {
  std::string buttons;
  // The line break goes before each entry but the first, so "A" and "B" give "A\nB" with no empty
  // entry at the end. The first entry is known by buttons still being empty; the table's words
  // must therefore not be empty, or the later ones would move up by one.
  for (const std::string* words : {&texts.table, &texts.present, &texts.prediction, &texts.clearView, &texts.voltage,
                                   &texts.tester, &texts.worksheet, &texts.picture})
    buttons += (buttons.empty() ? "" : "\n") + *words;
  js_setToolbarTexts(texts.toolbar.c_str(), buttons.c_str(), texts.language.c_str(), texts.languageName.c_str(),
                     texts.switchLanguage.c_str(), texts.tableWhilePredicting.c_str(), texts.leavePresenting.c_str(),
                     texts.switchedOn.c_str(), texts.switchedOff.c_str(), texts.menu.c_str());
}

void SetCircuitChoices(const std::string& label, const std::string& names) {
  js_setCircuitChoices(label.c_str(), names.c_str());
}

void ShowToolbar(int circuit, bool truthTable, bool clearView, bool voltage, bool tester) {
  js_showToolbar(circuit, truthTable ? 1 : 0, clearView ? 1 : 0, voltage ? 1 : 0, tester ? 1 : 0);
}

void ShowTester(bool shown, const std::string& terminals, const std::string& reading) {
  js_showTester(shown ? 1 : 0, terminals.c_str(), reading.c_str());
}

void SetLayouts(const PageLayouts& l) {
  js_setLayouts(l.stackedWidth, l.stackedHeight, l.pictureHeight, l.readableWidth, l.readableHeight);
}

void ShowWiringTools(bool wiring, bool fuseTripped) { js_showWiringTools(wiring ? 1 : 0, fuseTripped ? 1 : 0); }

void SetWiringTexts(const std::string& words) { js_setWiringTexts(words.c_str()); }

void ShowBoard(bool shown, const std::string& terminals, const std::string& wires) {
  js_showBoard(shown ? 1 : 0, terminals.c_str(), wires.c_str());
}

// Both strings go over without their length and end at their first zero byte, so this is for text,
// not for binary data.
void DownloadText(const std::string& name, const std::string& text) { js_downloadText(name.c_str(), text.c_str()); }

void ShowBoardInAddress(const std::string& text, const std::string& levers) {
  js_showBoardInAddress(text.c_str(), levers.c_str());
}

// The size is an argument, so it is asked before textOfPage calls the copying function. Control
// does not return to the browser between the two, so no event can change the address meanwhile.
std::optional<std::string> LeversInAddress() { return textOfPage(js_leversInAddressSize(), js_copyLeversInAddress); }

std::optional<std::string> BoardInAddress() { return textOfPage(js_boardInAddressSize(), js_copyBoardInAddress); }

void ShowFaultTools(bool on, bool marking, bool continuity, bool switchedOff) {
  js_showFaultTools(on ? 1 : 0, marking ? 1 : 0, continuity ? 1 : 0, switchedOff ? 1 : 0);
}

void SetFaultTexts(const std::string& words) { js_setFaultTexts(words.c_str()); }

void ShowFaultPlaces(const std::string& names) { js_showFaultPlaces(names.c_str()); }

// The copying call needs the name too, which textOfPage does not know, so a lambda brings it
// along. Capturing by reference is enough, as textOfPage calls it before it returns.
std::optional<std::string> AddressParameter(const std::string& name) {
  return textOfPage(js_addressParameterSize(name.c_str()),
                    [&name](char* to, int size) { js_copyAddressParameter(name.c_str(), to, size); });
}

void Listen() { js_listen(); }

}  // namespace page

#pragma once

#include <optional>
#include <string>

// The page's functions (web/page.js, Page), as the program calls them: the page's script alone
// names the page's elements.
namespace page {

void SetTexts(const std::string& language, const std::string& description, const std::string& credit,
              const std::string& ended, const std::string& restart);
void ShowCircuit(const std::string& description, const std::string& lesson, const std::string& instruction);
// A switch's button by its lever (Lever's order), shown or hidden, named by where it rests.
void ShowSwitch(int lever, bool shown, const std::string& label);
// The control with the picture's focus, as TForm1::Focusable counts them.
void ShowFocus(int focusable);
// The current row's first cell begins with the mark, for a screen reader, which may drop the
// row's aria-current.
void ShowTable(bool shown, const std::string& caption, const std::string& headings, const std::string& rows,
               int currentRow, const std::string& currentMark);
void Announce(const std::string& words);
// The panel's buttons' words in the order of wechselschalter_predict's actions, a line each.
void ShowPrediction(bool on, const std::string& instruction, const std::string& question, const std::string& buttons,
                    const std::string& score, bool predicting, bool asking);
// The toolbar's words, its buttons' and the other language's.
struct ToolbarTexts {
  std::string toolbar, table, present, prediction, clearView, voltage, tester, worksheet, picture;
  std::string language, languageName, switchLanguage;
  // What a press on the truth table's button says while a prediction runs.
  std::string tableWhilePredicting;
  // The button that ends presenting, shown while the page presents.
  std::string leavePresenting;
  // What a screen reader hears after a toggle of the toolbar: its name and one of these.
  std::string switchedOn, switchedOff;
  // The button that opens the rest of the toolbar where it has one row only.
  std::string menu;
};
void SetToolbarTexts(const ToolbarTexts& texts);
void SetCircuitChoices(const std::string& label, const std::string& names);
void ShowToolbar(int circuit, bool truthTable, bool clearView, bool voltage, bool tester);
// The wiring board's buttons: shown while it is, the fuse's while it has tripped.
void ShowWiringTools(bool wiring, bool fuseTripped);
// The wiring board's words, a line each, in the order of Page.setWiringTexts' parameters.
void SetWiringTexts(const std::string& words);
// The wiring board for a screen reader, while it is shown: its terminals as buttons, a name a
// line in the board's order, and its wires as buttons that remove them, a name a line.
void ShowBoard(bool shown, const std::string& terminals, const std::string& wires);
// The fault finding's buttons: shown while it is on, pressed as its marking, its continuity
// tester and its switching off stand; their words, a line each in the order of
// Page.setFaultTexts' parameters; everything that can be marked for a screen reader, a name a
// line, or nothing outside the mode.
void ShowFaultTools(bool on, bool marking, bool continuity, bool switchedOff);
void SetFaultTexts(const std::string& words);
void ShowFaultPlaces(const std::string& names);
// A parameter of the page's address (?schaltung=kreuz&fehlersuche=NAME); none where it has none.
std::optional<std::string> AddressParameter(const std::string& name);
// The page's address names the board shown, by its file's text (none: the address names no
// board), and the levers where they do not stand as the circuit starts them (empty: as it
// starts them), as --positions writes them: a link or a reload opens the same board as it was.
void ShowBoardInAddress(const std::string& text, const std::string& levers);
// The board's text that the page's address brings; none where it names no board.
std::optional<std::string> BoardInAddress();
// The levers it brings with the board; none where it brings none.
std::optional<std::string> LeversInAddress();
// A text file for the user to keep, downloaded.
void DownloadText(const std::string& name, const std::string& text);
// The tester's terminals as buttons, a name a line in AllTerminals' order, while it is shown;
// and its reading.
void ShowTester(bool shown, const std::string& terminals, const std::string& reading);
// The window's layouts, for the room the page gives it. Upright, the content with the controls
// below the picture, in logical pixels, the picture's part of it pictureHeight high: the page
// gives the window a room of that shape, and scrolls where it is taller than the screen. The
// same where the screen, on its side, is smaller than readable (in CSS pixels): there the text
// beside the picture would be too small, and the room is as high as lets the picture fit the
// screen's height, with the rest below it.
struct PageLayouts {
  int stackedWidth, stackedHeight, pictureHeight;
  int readableWidth, readableHeight;
};
void SetLayouts(const PageLayouts& layouts);
// From now on the page's controls call the program (PageApi.h).
void Listen();

}  // namespace page

#pragma once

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
void ShowTable(bool shown, const std::string& caption, const std::string& headings, const std::string& rows,
               int currentRow);
void Announce(const std::string& words);
// The panel's buttons' words in the order of wechselschalter_predict's actions, a line each.
void ShowPrediction(bool on, const std::string& instruction, const std::string& question, const std::string& buttons,
                    const std::string& score, bool predicting, bool asking);
void SetToolbarTexts(const std::string& toolbar, const std::string& table, const std::string& present,
                     const std::string& prediction, const std::string& clearView, const std::string& worksheet,
                     const std::string& picture, const std::string& language, const std::string& languageName,
                     const std::string& switchLanguage);
void SetCircuitChoices(const std::string& label, const std::string& names);
void ShowToolbar(int circuit, bool truthTable, bool clearView);
// From now on the page's controls call the program (PageApi.h).
void Listen();

}  // namespace page

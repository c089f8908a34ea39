#pragma once

class TForm1;

// The page's own controls for a screen reader, kept in step with the program's model: "Ende"
// and the switches as plain buttons named by where their lever rests, the one with the
// picture's focus as the canvas's active descendant; the lamp's state in a polite live region
// from the start; the truth table while it is shown, its row of the positions marked current;
// the prediction's panel; the instruction, the circuit's lesson and the credit as text, and the
// picture described in a sentence; the page's own words too, in the program's language.
// Activating a button does what the same act in the picture does.
void ConnectAccessiblePage(TForm1& form);
// All of it anew in the language the program speaks now.
void ShowAccessiblePageInLanguage(const TForm1& form);

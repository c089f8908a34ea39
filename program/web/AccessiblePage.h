#pragma once

class TForm1;

// The page's own controls for a screen reader, kept in step with the main window: "Ende" and
// the switches as plain buttons named by where their lever rests, the one with the picture's
// focus as the canvas's active descendant; the lamp's state in a polite live region from the
// start; the truth table while it is shown, its row of the positions marked current; the
// instruction, the circuit's lesson and the credit as text, and the picture described in a
// sentence; the page's own words too, in the program's language. Activating a button does what
// a click on its control does.
void ConnectAccessiblePage(TForm1& form);
// The truth table for a screen reader as the picture shows it now: the toolbar's button and T
// show and hide it alike.
void ShowPageTruthTable();
// Another circuit chosen: its description, lesson, switches, table and lamp for a screen reader.
// The toolbar, which hears the window's choice, passes it on.
void ShowPageCircuit();

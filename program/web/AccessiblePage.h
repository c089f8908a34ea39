#pragma once

class TForm1;

// The page's own controls for a screen reader, kept in step with the main window: the two
// switches as buttons that say where their lever rests, the lamp's state in a polite live
// region after each flip, the instruction and the credit as text, and the picture described in
// a sentence; the page's own words too, in the program's language. Activating a button flips its switch as a click does.
void ConnectAccessiblePage(TForm1& form);

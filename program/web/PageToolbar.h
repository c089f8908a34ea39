#pragma once

class TForm1;

// The page's toolbar for touch screens and whiteboards, in the program's language: a button that
// shows or hides the truth table (pressed while it is shown, however it was shown), one that
// presents the picture on the whole screen as F11 does, two that download the worksheet and the
// picture made in the page, and one that switches the program and the page to the next of the
// program's languages, keeping everything else as it stands.
void ConnectToolbar(TForm1& form);

#pragma once

class TForm1;

// The worksheet and the picture in the page. Their writers live in a module of their own,
// wechselschalter-files.js and .wasm, which the page loads the first time a file is asked for:
// the first visit fetches only what shows the picture. The module makes the file from the
// positions and the language and hands it to the browser as a download.
void MakeFileInPage(bool worksheet);

// Ctrl+S and Ctrl+P of the form ask for the picture and the worksheet.
void ConnectPageFiles(TForm1& form);

#pragma once

// The page's elements that the back-end draws in and takes input from, by their ids: the page
// provides them (web/index.html, tests/contract/web/contract.html). The back-end's script finds
// them as Module.webElements.canvas and so on, once NameWebElements has run.
namespace web_elements {

// The window: a canvas that takes the keyboard.
constexpr const char* kCanvas = "canvas";
// The room the page gives a maximized window; the viewport where the page has none.
constexpr const char* kStage = "stage";
// The page's picture that stands in until the canvas has the window's pixels; optional.
constexpr const char* kFirstPicture = "first-picture";

// The canvas as html5.h's callbacks name it.
constexpr const char* kCanvasSelector = "#canvas";

// Tells the back-end's script the ids above.
void NameWebElements();

}  // namespace web_elements

/*
 * Connects the page's callbacks with the application. Open() starts the input, whose callbacks
 * pass their events to deliver(); that queues each one and runs the function given to
 * whenEventsArrive(), which takes them from the queue by polling. The scripts at the top answer
 * what only the page knows and show the error box.
 */
#include "platform/backend/web/WebBackend.h"

#include <emscripten.h>
#include <emscripten/em_js.h>

#include "platform/backend/web/WebElements.h"
#include "platform/backend/web/WebInput.h"
#include "platform/backend/web/WebWindow.h"

namespace {

// clang-format off
EM_JS(int, pageHasCanvas, (), { return document.getElementById(Module.webElements.canvas) ? 1 : 0; });
EM_JS(double, devicePixelRatioNow, (), { return window.devicePixelRatio || 1; });

// The page's modal dialog: the rest of the page takes no input while it is open; closing it
// gives the keyboard back to the canvas.
EM_JS(void, showModalDialog, (const char* title, const char* message), {
  const dialog = document.createElement("dialog");
  dialog.setAttribute("role", "alertdialog");
  const heading = document.createElement("h2");
  heading.textContent = UTF8ToString(title);
  const text = document.createElement("p");
  text.textContent = UTF8ToString(message);
  const form = document.createElement("form");
  form.method = "dialog";
  const button = document.createElement("button");
  button.textContent = "OK";
  form.appendChild(button);
  dialog.append(heading, text, form);
  dialog.addEventListener("close", () => {
    dialog.remove();
    document.getElementById(Module.webElements.canvas).focus();
  });
  document.body.appendChild(dialog);
  dialog.showModal();
});
// clang-format on

}  // namespace

WebBackend::WebBackend() = default;

// The callbacks hold a plain pointer to this object, so they are removed before it goes.
WebBackend::~WebBackend() { StopWebInput(); }

std::unique_ptr<WebBackend> WebBackend::Open() {
  // Comes first, since pageHasCanvas() and the input's scripts look up the ids it stores.
  web_elements::NameWebElements();
  if (!pageHasCanvas()) throw DisplayUnavailable(DisplayUnavailable::Reason::NoneNamed, "no canvas");
  std::unique_ptr<WebBackend> backend(new WebBackend());
  StartWebInput(*backend);
  return backend;
}

std::unique_ptr<NativeWindow> WebBackend::createWindow(const WindowOptions& options) {
  if (window_ != nullptr) throw WindowNotCreated("the page has one canvas");
  return std::make_unique<WebWindow>(*this, options);
}

void WebBackend::whenEventsArrive(std::function<void()> take) {
  take_ = std::move(take);
  // An empty function ends the taking; events then only queue up.
  if (take_) take_();
}

void WebBackend::deliver(const Event& event) {
  events_.push(event);
  // An event that arrives while the application takes others joins them.
  if (!take_ || taking_) return;
  // Keeps take_ from being entered again from within itself: an event delivered meanwhile is only
  // queued, for the running call to take.
  taking_ = true;
  take_();
  taking_ = false;
}

bool WebBackend::showError(const std::string& title, const std::string& message) {
  // The script opens the dialog and returns without waiting for OK, so the program runs on while
  // the box is open.
  showModalDialog(title.c_str(), message.c_str());
  events_.dropInput();
  return true;
}

// A ratio of 1.5 counts as 96 * 1.5 = 144 dots per inch.
ScaleRequest WebBackend::desktopScale() { return {ScaleForDpi(96 * devicePixelRatioNow()), false}; }

TPoint WebBackend::workArea() { return PageRoom(); }

std::unique_ptr<Backend> OpenNativeBackend(DisplayLostHandler, DisplayErrorHandler) { return WebBackend::Open(); }

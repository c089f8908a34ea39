#include "platform/controls/Application.h"

#include <cstdio>
#include <new>
#include <utility>

#include "platform/controls/ErrorBox.h"
#include "platform/system/ExecutableName.h"

TApplication* Application = nullptr;

TApplication::TApplication(std::unique_ptr<Backend> backend) : Title(ExecutableName()), backend_(std::move(backend)) {
  if (::Application == nullptr) ::Application = this;
}

TApplication::~TApplication() {
  // Forms go before the back-end whose windows they hold, the last created first.
  while (!forms_.empty()) forms_.pop_back();
  if (::Application == this) ::Application = nullptr;
}

void TApplication::tellOnStderr(const std::string& message) const {
  std::fprintf(stderr, "%s: %s\n", Title.c_str(), message.c_str());
}

void TApplication::ShowException(const std::exception& error) {
  const std::string message = ErrorText ? ErrorText(error) : error.what();
  if (dynamic_cast<const std::bad_alloc*>(&error) != nullptr) {
    tellOnStderr(message);
    exitCode_ = 1;
    Terminate();
    return;
  }
  if (errorBox_ != nullptr) {
    // The box itself failed to show, or another window failed beneath it.
    if (dispatchingTo_ == errorBox_) errorBoxFailed_ = true;
    tellOnStderr(message);
    return;
  }
  if (mainForm_ != nullptr) mainForm_->PresentIfDirty();
  if (!backend_->showError(Title, message)) showErrorBox(message);
  if (mainForm_ != nullptr) {
    mainForm_->CancelMode();
    mainForm_->PresentIfDirty();
  }
}

void TApplication::showErrorBox(const std::string& message) {
  std::unique_ptr<TErrorBox> box;
  try {
    box = std::make_unique<TErrorBox>(this, mainForm_, Title, message);
    errorBox_ = box.get();
    box->Show();
    box->FocusFirstControl();
  } catch (const std::exception&) {
    errorBox_ = nullptr;
    // No box of the controls can be shown (a page has one window only): the window system's
    // own, or else where a terminal may show it.
    if (!backend_->showError(Title, message)) tellOnStderr(message);
    return;
  }
  // Modal: only the box takes input until it closes; the windows beneath still repaint, and a
  // request to end the program ends it.
  errorBoxFailed_ = false;
  Event event;
  while (box->Showing() && !errorBoxFailed_ && !terminated_ && backend_->waitEvent(event)) {
    const bool forTheBox = box->HasWindow(event.window) || event.type == Event::QuitRequested;
    if (forTheBox || (!event.IsInput() && event.type != Event::CloseRequested)) dispatch(event);
  }
  errorBox_ = nullptr;
  if (errorBoxFailed_) tellOnStderr(message);
}

void TApplication::FormClosed(TForm& form) {
  if (&form == mainForm_) Terminate();
}

void TApplication::dispatch(const Event& event) {
  for (TForm* form : live_) {
    const bool forIt = event.type == Event::QuitRequested ? form == mainForm_ : form->HasWindow(event.window);
    if (!forIt) continue;
    TForm* const outer = std::exchange(dispatchingTo_, form);
    guarded([&] { form->HandleEvent(event); });
    guarded([&] { form->PresentIfDirty(); });
    dispatchingTo_ = outer;
    return;
  }
}

void TApplication::Run() {
  if (mainForm_ == nullptr) return;
  guarded([&] {
    mainForm_->Show();
    mainForm_->FocusFirstControl();
  });
  // Without a window there is nothing to wait for; the error box has said why.
  if (!mainForm_->Showing()) return;
  if (backend_->ownsLoop()) {
    running_ = true;
    backend_->whenEventsArrive([this] {
      ProcessMessages();
      running_ = !terminated_;
    });
    return;
  }
  Event event;
  while (!terminated_ && backend_->waitEvent(event)) dispatch(event);
}

void TApplication::ProcessMessages() {
  Event event;
  while (!terminated_ && backend_->pollEvent(event)) dispatch(event);
}

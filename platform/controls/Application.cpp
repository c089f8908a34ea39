#include "platform/controls/Application.h"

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

void TApplication::ShowException(const std::exception& error) {
  if (mainForm_ != nullptr) mainForm_->PresentIfDirty();
  backend_->showError(Title, error.what());
  if (mainForm_ != nullptr) {
    mainForm_->CancelMode();
    mainForm_->PresentIfDirty();
  }
}

void TApplication::FormClosed(TForm& form) {
  if (&form == mainForm_) Terminate();
}

void TApplication::dispatch(const Event& event) {
  for (TForm* form : live_) {
    const bool forIt = event.type == Event::QuitRequested ? form == mainForm_ : form->HasWindow(event.window);
    if (!forIt) continue;
    guarded([&] { form->HandleEvent(event); });
    form->PresentIfDirty();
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

#pragma once

#include <exception>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/backend/Backend.h"
#include "platform/base/Object.h"
#include "platform/controls/Form.h"

// The running program: owns the forms, runs the message loop and shows what escapes a handler.
class TApplication : public TObject, public TFormOwner {
 public:
  explicit TApplication(std::unique_ptr<Backend> backend);
  ~TApplication() override;

  // Labels the error boxes; the executable's name unless set.
  std::string Title;
  TIcon Icon;
  // The scale that windows start with.
  ScaleRequest Scale;
  // What an error that escapes a handler says to the user, in the program's words; its what()
  // unless set.
  std::function<std::string(const std::exception&)> ErrorText;

  void Initialize() {}

  // The first form created becomes the main form; OnCreate follows once the reference is set.
  template <class T>
  void CreateForm(T*& reference) {
    auto form = std::make_unique<T>(this);
    reference = form.get();
    if (mainForm_ == nullptr) mainForm_ = form.get();
    forms_.push_back(std::move(form));
    guarded([&] { reference->DoCreate(); });
  }

  // Shows the main form and delivers events one at a time until it closes. Where the window
  // system owns the loop it returns at once, and the events are delivered as they come while
  // Running() holds.
  void Run();
  bool Running() const { return running_; }
  // Delivers the events already waiting, without blocking.
  void ProcessMessages();
  void Terminate() { terminated_ = true; }
  bool Terminated() const { return terminated_; }
  // 0, or 1 where the program could not go on (no memory left for its windows).
  int ExitCode() const { return exitCode_; }
  TForm* MainForm() const { return mainForm_; }
  // Shows the error in the window system's error box, or in one of the controls where it has
  // none; the loop goes on. Where even the box fails, or while a box is open, the message goes
  // to stderr instead: a box never opens another. An error for want of memory goes to stderr
  // and ends the program with exit code 1, as a window without its pixels shows nothing.
  void ShowException(const std::exception& error);
  // Shows a message, not an error, in the same box of the controls, modal over the main form.
  void ShowMessage(const std::string& message) { showErrorBox(message); }

  // As the owner of every form, whether it holds the form itself or not: each event reaches
  // the form whose window it is for, and closing the main form ends the loop.
  Backend& WindowSystem() override { return *backend_; }
  ScaleRequest StartScale() const override { return Scale; }
  const TIcon& WindowIcon() const override { return Icon; }
  void FormAdded(TForm& form) override { live_.push_back(&form); }
  void FormRemoved(TForm& form) override { std::erase(live_, &form); }
  void FormClosed(TForm& form) override;

 private:
  template <class F>
  void guarded(F&& step) {
    try {
      step();
    } catch (const std::exception& error) {
      ShowException(error);
    }
  }
  void dispatch(const Event& event);
  // Where the window system has no error box: one of the controls, modal, over the main form.
  void showErrorBox(const std::string& message);
  // Writes the message where a terminal may show it.
  void tellOnStderr(const std::string& message) const;

  std::unique_ptr<Backend> backend_;
  std::vector<std::unique_ptr<TForm>> forms_;
  std::vector<TForm*> live_;
  TForm* mainForm_ = nullptr;
  bool terminated_ = false;
  bool running_ = false;
  int exitCode_ = 0;
  // The layer's own error box while it is open, and whether it failed to show.
  TForm* errorBox_ = nullptr;
  bool errorBoxFailed_ = false;
  // The form that the event being dispatched is for.
  TForm* dispatchingTo_ = nullptr;
};

extern TApplication* Application;

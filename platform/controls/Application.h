#pragma once

#include <exception>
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
  TForm* MainForm() const { return mainForm_; }
  void ShowException(const std::exception& error);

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

  std::unique_ptr<Backend> backend_;
  std::vector<std::unique_ptr<TForm>> forms_;
  std::vector<TForm*> live_;
  TForm* mainForm_ = nullptr;
  bool terminated_ = false;
  bool running_ = false;
};

extern TApplication* Application;

#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/backend/Backend.h"

// The promises that Backend.h writes down, checked one after another on a fresh window of a
// back-end. Each step does something to the window, then takes the back-end's events until
// what it waits for has come or its time is up. The driver that feeds the events is the
// target's: a loop that polls, or the page's callbacks in a browser.
//
//   while (contract.next()) { feed events to take() until stepDone(), or call timedOut()
//                             once waitMilliseconds() have passed }
class BackendContract {
 public:
  // Ends full screen as the window system's user would (a browser's Escape, a window manager's
  // command); empty where nobody can.
  using EndFullScreen = std::function<void(NativeWindow&)>;

  BackendContract(Backend& backend, EndFullScreen endFullScreen);
  ~BackendContract();

  // Starts the next step; false once every step has run.
  bool next();
  // An event of the back-end, for the step under way.
  void take(const Event& event);
  bool stepDone() const { return stepDone_; }
  // How long the step under way may take before timedOut().
  int waitMilliseconds() const;
  void timedOut();

  bool passed() const;
  // One line for each check: passed, FAILED (with what was seen) or n/a.
  std::string table(const std::string& backendName) const;

  // What a step does and how it ends (BackendContract.cpp).
  struct Step;

 private:
  enum class Outcome { Passed, Failed, NotApplicable };
  struct Result {
    std::string check;
    Outcome outcome;
    std::string saw;
  };

  std::vector<Step> steps();
  void finish(Outcome outcome, const std::string& saw);
  std::string state() const;

  Backend& backend_;
  EndFullScreen endFullScreen_;
  std::unique_ptr<NativeWindow> window_;
  std::vector<Step> steps_;
  std::size_t current_ = 0;
  bool started_ = false;
  bool stepDone_ = false;
  int resizedSeen_ = 0;
  std::vector<Result> results_;
};

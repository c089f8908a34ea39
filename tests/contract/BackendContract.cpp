/*
 * Leads a back-end's window through a fixed list of steps and records for each named check whether
 * the promise held. It has no clock or event loop of its own: the caller starts a step with
 * next(), hands events to take(), and calls timedOut() once waitMilliseconds() have passed.
 * Whichever of these settles the step ends it through finish(), which adds to the results that
 * passed() and table() read. The first step creates the window that the later ones use.
 */
#include "contract/BackendContract.h"

#include <sstream>

namespace {

// A Settle step waits this time out in full.
constexpr int kSettleMilliseconds = 700;
// The longest wait for an AwaitResized step, which ends earlier as soon as the wanted Resized
// comes.
constexpr int kGrantMilliseconds = 4000;
// Exact in binary, so the check can compare with ==.
constexpr double kZoomed = 1.5;

}  // namespace

// What a step does and how it ends: after a quiet time (Settle), at the first Resized after
// which the window is in the full-screen state wanted (AwaitResized), or at once (AtOnce).
// A step without a check prepares the next ones and is not reported.
struct BackendContract::Step {
  enum Kind { Settle, AwaitResized, AtOnce };
  std::string check;
  Kind kind;
  std::function<void()> act;
  bool wantFullScreen = false;
  // Settle and AtOnce: whether what the check asks holds once the step ends.
  std::function<bool()> holds;
  // The check needs a way to end full screen from outside.
  bool fromOutside = false;
};

BackendContract::BackendContract(Backend& backend, EndFullScreen endFullScreen)
    : backend_(backend), endFullScreen_(std::move(endFullScreen)) {
  // The steps' functions capture this, so they belong to this object alone; a copy's steps would
  // still act on the original.
  steps_ = steps();
}

// Defined here because Step is a complete type only in this file.
BackendContract::~BackendContract() = default;

namespace {

using Step = BackendContract::Step;

Step Settle(std::string check, std::function<void()> act, std::function<bool()> holds = {}) {
  return {std::move(check), Step::Settle, std::move(act), false, std::move(holds), false};
}

Step AwaitResized(std::string check, std::function<void()> act, bool wantFullScreen, bool fromOutside = false) {
  return {std::move(check), Step::AwaitResized, std::move(act), wantFullScreen, {}, fromOutside};
}

// The action is an empty lambda and not an empty function, since next() calls it without asking
// and an empty std::function would throw.
Step AtOnce(std::string check, std::function<bool()> holds) {
  return {std::move(check), Step::AtOnce, [] {}, false, std::move(holds), false};
}

}  // namespace

// The order matters: each step starts from the state the one before it left. The quiet steps
// between the full-screen changes let late events pass before the next change is asked for.
std::vector<BackendContract::Step> BackendContract::steps() {
  const auto fullScreen = [this](bool on) { return [this, on] { window_->setFullScreen(on); }; };
  const auto quiet = [] {};
  return {
      Settle("",
             [this] {
               window_ = backend_.createWindow({.title = "Backend contract", .clientWidth = 400, .clientHeight = 300});
               window_->show(wsMaximized);
             }),
      Settle(
          "scale() is the scale last set, whatever events follow", [this] { window_->setScale(kZoomed); },
          [this] { return window_->scale() == kZoomed; }),
      Settle("", [this] { window_->setScale(1); }),
      AwaitResized("full screen asked: Resized, after which fullScreen() is true", fullScreen(true), true),
      Settle("", quiet),
      AtOnce("full screen covers at least the work area",
             [this] {
               const TPoint size = window_->deviceClientSize(), area = backend_.workArea();
               return size.X >= area.X && size.Y >= area.Y;
             }),
      AwaitResized("full screen left: Resized, after which fullScreen() is false", fullScreen(false), false),
      Settle("", quiet),
      AwaitResized("full screen asked again: Resized, fullScreen() true", fullScreen(true), true),
      Settle("", quiet),
      AwaitResized(
          "full screen ended by the window system: Resized, fullScreen() false",
          [this] {
            // With no way to end full screen from outside, the window leaves it by itself, so that
            // the following steps still start from a normal window; finish() then marks the check
            // as not applicable.
            if (endFullScreen_)
              endFullScreen_(*window_);
            else
              window_->setFullScreen(false);
          },
          false, true),
      Settle("", quiet),
      AwaitResized("full screen asked after that: Resized, fullScreen() true", fullScreen(true), true),
      Settle("", quiet),
      AwaitResized("and left: Resized, fullScreen() false", fullScreen(false), false),
      Settle("", quiet),
      AtOnce("scale() is still the scale last set", [this] { return window_->scale() == 1; }),
  };
}

bool BackendContract::next() {
  // The first call runs step 0; only later calls move on.
  if (started_) ++current_;
  started_ = true;
  if (current_ >= steps_.size()) return false;
  const Step& step = steps_[current_];
  // Reset before the action runs, so that a Resized arriving during it already counts for this
  // step.
  stepDone_ = false;
  resizedSeen_ = 0;
  step.act();
  if (step.kind == Step::AtOnce) finish(step.holds() ? Outcome::Passed : Outcome::Failed, state());
  return true;
}

void BackendContract::take(const Event& event) {
  if (stepDone_ || current_ >= steps_.size() || event.type != Event::Resized) return;
  const Step& step = steps_[current_];
  ++resizedSeen_;
  // A Resized in the wrong state is only counted and the wait goes on.
  if (step.kind == Step::AwaitResized && window_->fullScreen() == step.wantFullScreen) finish(Outcome::Passed, "");
}

int BackendContract::waitMilliseconds() const {
  // Valid only after next() has returned true, as current_ must point at a step.
  return steps_[current_].kind == Step::AwaitResized ? kGrantMilliseconds : kSettleMilliseconds;
}

void BackendContract::timedOut() {
  // A timeout that comes after the step has ended changes nothing.
  if (stepDone_) return;
  const Step& step = steps_[current_];
  if (step.kind == Step::Settle)
    finish(!step.holds || step.holds() ? Outcome::Passed : Outcome::Failed, state());
  else
    finish(Outcome::Failed,
           std::to_string(resizedSeen_) + " Resized in " + std::to_string(kGrantMilliseconds) + " ms; " + state());
}

void BackendContract::finish(Outcome outcome, const std::string& saw) {
  // Set before the return below, so that steps without a check end as well.
  stepDone_ = true;
  const Step& step = steps_[current_];
  if (step.check.empty()) return;
  // Replaces even a failure, so a back-end is not blamed for what could not be tried.
  if (step.fromOutside && !endFullScreen_) outcome = Outcome::NotApplicable;
  results_.push_back({step.check, outcome, outcome == Outcome::Failed ? saw : ""});
}

std::string BackendContract::state() const {
  std::ostringstream text;
  const TPoint size = window_->deviceClientSize();
  text << "fullScreen() " << (window_->fullScreen() ? "true" : "false") << ", scale() " << window_->scale()
       << ", client " << size.X << "x" << size.Y;
  return text.str();
}

bool BackendContract::passed() const {
  for (const Result& result : results_)
    if (result.outcome == Outcome::Failed) return false;
  // A run without any result does not pass; a check that was not applicable does no harm.
  return !results_.empty();
}

std::string BackendContract::table(const std::string& backendName) const {
  std::ostringstream text;
  text << "The back-end's promises, on " << backendName << ":\n";
  for (const Result& result : results_) {
    text << (result.outcome == Outcome::Passed   ? "  passed  "
             : result.outcome == Outcome::Failed ? "  FAILED  "
                                                 : "  n/a     ")
         << result.check;
    if (!result.saw.empty()) text << " (saw " << result.saw << ")";
    text << "\n";
  }
  return text.str();
}

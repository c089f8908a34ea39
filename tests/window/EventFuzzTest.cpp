// The real main window off-screen under a seeded stream of random events, beside a model of the
// click rules. WECHSELSCHALTER_FUZZ_EVENTS sets the number of events (a longer run), and
// WECHSELSCHALTER_FUZZ_SEED repeats a run.
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "model/Model.h"
#include "support/OffscreenProgram.h"

namespace {

long fromEnvironment(const char* name, long fallback) {
  const char* value = std::getenv(name);
  return value != nullptr ? std::strtol(value, nullptr, 10) : fallback;
}

// What the client area shows, row by row.
std::vector<TColor> screen(const OffscreenWindow& window) {
  std::vector<TColor> pixels;
  for (int y = 0; y < window.clientHeight(); ++y)
    for (int x = 0; x < window.clientWidth(); ++x) pixels.push_back(window.screenPixel(x, y));
  return pixels;
}

// What the user's actions should do, by the rules for clicks and keys alone.
class ClickModel {
 public:
  enum Target { Nothing, LeftSwitch, RightSwitch, EndButton };

  int left = 0, right = 1;
  bool closed = false;

  // Before the form sees the event, so that its client area and scrolling are those the user saw.
  void see(const Event& e, const TForm1& form) {
    switch (e.type) {
      case Event::MouseDown:
        if (e.button != mbLeft) break;
        // A press ends a press under way; on the button it takes the focus too.
        pressed_ = targetAt(e.x, e.y, form, e.doubleClick);
        if (targetAt(e.x, e.y, form, false) == EndButton) moveFocus(EndButton);
        break;
      case Event::MouseUp:
        if (e.button != mbLeft) break;
        if (pressed_ != Nothing && pressed_ == targetAt(e.x, e.y, form, false)) act(pressed_);
        pressed_ = Nothing;
        break;
      case Event::KeyDown: keyDown(e); break;
      case Event::KeyUp:
        // A key's release goes to the focused control, whatever else is held.
        if (e.key == Key::Space && spaceHeld_) act(focused_);
        spaceHeld_ = spaceHeld_ && e.key != Key::Space;
        break;
      case Event::FocusOut:
        pressed_ = Nothing;
        spaceHeld_ = false;
        break;
      case Event::CloseRequested: closed = true; break;
      default: break;
    }
  }

 private:
  static bool inside(int x, int y, const TRect& r) { return r.Contains(x, y); }

  Target targetAt(int x, int y, const TForm1& form, bool doubleClick) const {
    if (!TRect{0, 0, form.ClientWidth(), form.ClientHeight()}.Contains(x, y)) return Nothing;
    const int cx = x + form.HorzScrollBar.Position();
    const int cy = y + form.VertScrollBar.Position();
    if (inside(cx, cy, {624, 144, 699, 169})) return EndButton;
    // The second press of a double click on a switch is no press of its own.
    if (doubleClick) return Nothing;
    if (inside(cx, cy, {100, 300, 160, 360})) return LeftSwitch;
    if (inside(cx, cy, {400, 300, 460, 360})) return RightSwitch;
    return Nothing;
  }

  void act(Target t) {
    if (t == LeftSwitch) left = 1 - left;
    if (t == RightSwitch) right = 1 - right;
    if (t == EndButton) closed = true;
  }

  void keyDown(const Event& e) {
    if (e.alt) {
      if (e.key == Key::F4) closed = true;
      return;
    }
    if (e.ctrl) return;  // zooming changes no position
    if (e.key == Key::Tab) {
      static constexpr Target kOrder[] = {EndButton, LeftSwitch, RightSwitch};
      int at = 0;
      while (kOrder[at] != focused_) ++at;
      moveFocus(kOrder[(at + (e.shift ? 2 : 1)) % 3]);
    } else if (e.key == Key::Left || (e.key == Key::Letter && e.letter == 'l')) {
      if (!e.repeat) act(LeftSwitch);
    } else if (e.key == Key::Right || (e.key == Key::Letter && e.letter == 'r')) {
      if (!e.repeat) act(RightSwitch);
    } else if (e.key == Key::Space) {
      spaceHeld_ = true;
    } else if (e.key == Key::Enter) {
      act(focused_);
    }
  }

  // The control losing the focus lets go of a Space held on it.
  void moveFocus(Target t) {
    if (t != focused_) spaceHeld_ = false;
    focused_ = t;
  }

  Target pressed_ = Nothing;
  Target focused_ = EndButton;
  bool spaceHeld_ = false;
};

class EventSource {
 public:
  explicit EventSource(unsigned seed) : random_(seed) {}

  // One event, or a press and its release for a whole click.
  std::vector<Event> next(const OffscreenWindow& window) {
    Event e;
    const int kind = pick(0, 99);
    if (kind < 35) {
      e.type = pick(0, 1) == 0 ? Event::MouseDown : Event::MouseUp;
      e.button = static_cast<TMouseButton>(pick(0, 5) < 4 ? mbLeft : pick(1, 2));
      e.doubleClick = e.type == Event::MouseDown && pick(0, 5) == 0;
      point(window, e);
    } else if (kind < 50) {
      e.type = Event::MouseMove;
      point(window, e);
    } else if (kind < 56) {
      e.type = Event::MouseWheel;
      e.wheelX = pick(-2, 2);
      e.wheelY = pick(-3, 3);
      e.shift = pick(0, 1) == 1;
    } else if (kind < 72) {
      e.type = pick(0, 2) == 0 ? Event::KeyUp : Event::KeyDown;
      const Key keys[] = {Key::Tab,   Key::Space, Key::Enter, Key::Escape, Key::F4,     Key::Left,
                          Key::Right, Key::Plus,  Key::Minus, Key::Zero,   Key::Letter, Key::Other};
      // Keys that end the program come seldom, so that a run sees a lot between its ends.
      e.key = keys[pick(0, 11)];
      if (e.key == Key::Letter) e.letter = "lrx"[pick(0, 2)];
      e.ctrl = pick(0, 4) == 0;
      if ((e.key == Key::Enter || e.key == Key::Space) && pick(0, 3) != 0) e.key = Key::Other;
      e.alt = pick(0, 3) == 0;
      if (e.alt && e.key == Key::F4 && pick(0, 3) != 0) e.key = Key::Other;
      e.shift = pick(0, 3) == 0;
      e.repeat = e.type == Event::KeyDown && pick(0, 4) == 0;
    } else if (kind < 80) {
      e.type = Event::Resized;  // turned into a resize of the window by the caller
      static const TPoint sizes[] = {{0, 0}, {1, 1}, {536, 348}, {759, 432}, {760, 431}, {760, 432}, {1600, 1200}};
      const TPoint s = pick(0, 2) > 0 ? sizes[pick(0, 6)] : TPoint{pick(0, 1200), pick(0, 900)};
      e.x = s.X;
      e.y = s.Y;
    } else if (kind < 86) {
      e.type = Event::Exposed;
    } else if (kind < 96) {
      const Event::Type other[] = {Event::FocusIn, Event::FocusOut, Event::MouseEnter, Event::MouseLeave};
      e.type = other[pick(0, 3)];
    } else if (kind < 97) {
      e.type = Event::CloseRequested;
    } else {
      e.type = Event::MouseDown;
      e.button = mbLeft;
      point(window, e);
      Event release = e;
      release.type = Event::MouseUp;
      return {e, release};
    }
    return {e};
  }

 private:
  int pick(int low, int high) { return std::uniform_int_distribution<int>(low, high)(random_); }

  // Mostly on and around the switches and the button, near their edges, or on the scroll bars
  // and beyond the window's edges; else anywhere.
  void point(const OffscreenWindow& window, Event& e) {
    static const TRect hot[] = {{100, 300, 160, 360}, {400, 300, 460, 360}, {624, 144, 699, 169}};
    const int where = pick(0, 5);
    if (where < 3) {
      const TRect r = hot[pick(0, 2)];
      e.x = pick(r.Left - 3, r.Right + 2);
      e.y = pick(r.Top - 3, r.Bottom + 2);
    } else if (where == 3) {
      e.x = pick(window.clientWidth() - 20, window.clientWidth() + 3);
      e.y = pick(-3, window.clientHeight() + 3);
    } else if (where == 4) {
      e.x = pick(-3, window.clientWidth() + 3);
      e.y = pick(window.clientHeight() - 20, window.clientHeight() + 3);
    } else {
      e.x = pick(-20, window.clientWidth() + 20);
      e.y = pick(-20, window.clientHeight() + 20);
    }
  }

  std::mt19937 random_;
};

TEST(EventFuzz, PositionsFollowTheClickRulesAndThePictureFollowsThePositions) {
  const unsigned seed = static_cast<unsigned>(fromEnvironment("WECHSELSCHALTER_FUZZ_SEED", std::random_device{}()));
  const long events = fromEnvironment("WECHSELSCHALTER_FUZZ_EVENTS", 3000);
  SCOPED_TRACE("seed " + std::to_string(seed) + " (WECHSELSCHALTER_FUZZ_SEED repeats this run)");
  EventSource source(seed);
  auto program = std::make_unique<OffscreenProgram>();
  ClickModel model;
  int runs = 1;

  for (long i = 0; i < events; ++i) {
    OffscreenWindow& window = *program->backend->window();
    for (const Event& e : source.next(window)) {
      model.see(e, *program->form);
      if (e.type == Event::Resized) {
        window.resize(e.x, e.y);
      } else {
        program->backend->post(e);
      }
      program->app.ProcessMessages();
    }

    ASSERT_EQ(program->app.Terminated(), model.closed) << "event " << i;
    if (model.closed) {
      program.reset();
      program = std::make_unique<OffscreenProgram>();
      model = ClickModel();
      ++runs;
    }
    ASSERT_TRUE(TheModel().Stellung_l() == 0 || TheModel().Stellung_l() == 1) << "event " << i;
    ASSERT_EQ(TheModel().Stellung_l(), model.left) << "event " << i;
    ASSERT_EQ(TheModel().Stellung_r(), model.right) << "event " << i;
  }

  // Whatever press is left under way ends; then the picture at a size that needs no bars.
  auto settle = [](OffscreenProgram& p) {
    p.backend->post({.type = Event::FocusOut});
    p.backend->post({.type = Event::KeyDown, .key = Key::Zero, .ctrl = true});
    p.form->SetActiveControl(p.form->Ende);
    p.backend->window()->resize(1024, 720);
    p.app.ProcessMessages();
    return screen(*p.backend->window());
  };
  const auto fuzzed = settle(*program);
  program.reset();
  OffscreenProgram fresh;
  if (TheModel().Stellung_l() != model.left) fresh.form->Schalter_lClick(nullptr);
  if (TheModel().Stellung_r() != model.right) fresh.form->Schalter_rClick(nullptr);
  EXPECT_EQ(settle(fresh), fuzzed) << "after " << events << " events in " << runs << " runs";
}

}  // namespace

#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "circuit/netlist/Netlist.h"
#include "platform/controls/Control.h"
#include "platform/controls/ControlFaces.h"

// On the wiring board, over the picture: a press on a terminal starts a wire, which a rubber
// band follows until the release on another terminal places it (a release elsewhere places
// nothing); a tap on a terminal marks it until a tap on another places the wire, and a tap on
// nothing takes the mark back. A click on a wire selects it, drawn in the focus ring's blue, for
// Delete to remove; a click elsewhere takes the selection back and is handed on, for the
// switches to flip.
//
// By the keyboard, with the layer's focus: Left and Right move a ring from terminal to terminal in
// the board's order, Enter starts a wire at the ringed one and places it at the next, Escape
// takes a wire begun back. Tab selects the wires one after another, in the order drawn, before it
// leaves the board; Shift+Tab goes back through them to the terminals.
class TWiringLayer : public TControl {
 public:
  explicit TWiringLayer(TControlParent* owner) : TControl(owner) {}

  // The terminal that a point of the form reaches (a finger's width round it), and where one lies.
  std::function<std::optional<Terminal>(TPoint)> TerminalAt;
  std::function<TPoint(Terminal)> PointOf;
  // The wire that a point reaches (a finger's width round it), by its place on the board, and
  // the points it runs through from end to end.
  std::function<std::optional<std::size_t>(TPoint)> WireAt;
  std::function<std::vector<TPoint>(std::size_t)> WayOf;
  // A wire drawn; a click on no terminal, at a point of the form.
  std::function<void(Terminal, Terminal)> OnWire;
  std::function<void(TPoint)> OnClickElsewhere;

  // The terminal a wire starts from, while one does; the wire selected.
  const std::optional<Terminal>& Started() const { return started_; }
  const std::optional<std::size_t>& Selected() const { return selected_; }
  // The board changed: what was selected or begun is gone.
  void Forget();
  // The board's terminals in order, for the keyboard's ring; those that no wire reaches, which
  // the layer marks with a dot.
  std::function<std::vector<Terminal>()> Terminals;
  std::function<std::vector<Terminal>()> Unwired;
  // A magenta at 3.8:1 against the window's grey, apart from the live red and the focus's blue.
  static constexpr TColor kUnwiredMark = RGB(0xA0, 0x00, 0xA0);
  const std::optional<Terminal>& Ringed() const { return ringed_; }
  // The keys the layer takes from the window's own while it has the focus.
  static bool TakesKey(Key key) {
    return key == Key::Left || key == Key::Right || key == Key::Enter || key == Key::Escape;
  }

  bool CanFocus() const override { return Visible && Enabled; }
  void KeyDown(Key key) override;
  void FocusLeft() override;
  bool TabWithin(bool backwards) override;
  // How many wires the board has, for Tab.
  std::function<std::size_t()> WireCount;
  int PaintReach() const override { return FocusRingLargestReach; }

  // A terminal chosen as a tap on it chooses it (a screen reader's button): marked, or the wire
  // placed from the one marked; the marked one again takes the mark back.
  void Choose(Terminal terminal);

  void MouseDown(TMouseButton button, int x, int y, bool doubleClick) override;
  void MouseMove(int x, int y) override;
  void MouseUp(TMouseButton button, int x, int y) override;
  void CancelMode() override;
  void Paint(Painter& p) override;

 private:
  TPoint inForm(int x, int y) const { return {Left + x, Top + y}; }
  void end();

  std::optional<Terminal> started_;
  TPoint end_;
  // The press has moved farther than a tap's wobble; the mark waits for a second tap.
  bool dragged_ = false;
  bool marked_ = false;
  // A terminal marked by a tap while a press on another is under way: the press ends the wire
  // there if it stays a tap, and draws its own if it is dragged to a terminal.
  std::optional<Terminal> tappedFirst_;
  std::optional<TPoint> pressedElsewhere_;
  std::optional<std::size_t> selected_;
  std::optional<Terminal> ringed_;
  // The wire that Tab reached while the layer has had the focus.
  std::optional<std::size_t> tabbed_;
  void ring(int step);
};

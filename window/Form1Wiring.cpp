// The wiring board: the task's parts without the family's wires; the pupil draws wires from
// terminal to terminal over the picture, and the check says whether they do what the task asks.
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <vector>

#include "circuit/board/Board.h"
#include "model/ShownTexts.h"
#include "platform/controls/Application.h"
#include "window/Form1.h"

namespace {

// A terminal or a wire takes a finger from this far round it: 24 pixels across.
constexpr int kFingerReach = 12;

}  // namespace

// As many logical pixels as make kFingerReach of the desktop's own pixels (CSS pixels in a page)
// where the picture is drawn smaller than at the desktop's scale, as on a phone.
int TForm1::fingerReach() const {
  const double desktop = Application->StartScale().scale;
  return std::max(kFingerReach, static_cast<int>(std::ceil(kFingerReach * desktop / Scale())));
}

void TForm1::placeWiringLayer() {
  WiringLayer = CreateControl<TWiringLayer>();
  WiringLayer->Visible = false;
  WiringLayer->TerminalAt = [this](TPoint at) -> std::optional<Terminal> {
    const Model& model = TheModel();
    if (!model.Wiring()) return std::nullopt;
    const int reach = fingerReach();
    // The nearest, where two lie within a finger's reach.
    const Netlist netlist = model.ShownNetlist();
    const auto& parts = netlist.parts;
    std::optional<Terminal> nearest;
    int nearestDistance = 0;
    for (const Terminal t : model.ShownBoard().board().terminals()) {
      const TPoint p = TerminalPoint(parts[static_cast<size_t>(t.part)], t.index);
      const int dx = std::abs(p.X - at.X), dy = std::abs(p.Y - at.Y);
      if (dx > reach || dy > reach) continue;
      if (!nearest || dx * dx + dy * dy < nearestDistance) {
        nearest = t;
        nearestDistance = dx * dx + dy * dy;
      }
    }
    return nearest;
  };
  WiringLayer->PointOf = [](Terminal t) {
    return TerminalPoint(TheModel().ShownNetlist().parts[static_cast<size_t>(t.part)], t.index);
  };
  WiringLayer->WayOf = [](std::size_t index) {
    const Model& model = TheModel();
    const Netlist netlist = model.ShownNetlist();
    const Wire& wire = netlist.wires[index];
    std::vector<TPoint> way{TerminalPoint(netlist.parts[static_cast<size_t>(wire.from.part)], wire.from.index)};
    way.insert(way.end(), wire.via.begin(), wire.via.end());
    way.push_back(TerminalPoint(netlist.parts[static_cast<size_t>(wire.to.part)], wire.to.index));
    return way;
  };
  WiringLayer->WireAt = [this](TPoint at) -> std::optional<std::size_t> {
    if (!TheModel().Wiring()) return std::nullopt;
    const std::size_t count = TheModel().ShownNetlist().wires.size();
    // The nearest within a finger's reach, where two cross; of two as near, the one drawn last,
    // on top.
    std::optional<std::size_t> nearest;
    int nearestDistance = fingerReach() + 1;
    for (std::size_t i = count; i-- > 0;) {
      const std::vector<TPoint> way = WiringLayer->WayOf(i);
      for (std::size_t s = 1; s < way.size(); ++s) {
        const TPoint a = way[s - 1], b = way[s];
        const int dx = std::max({0, std::min(a.X, b.X) - at.X, at.X - std::max(a.X, b.X)});
        const int dy = std::max({0, std::min(a.Y, b.Y) - at.Y, at.Y - std::max(a.Y, b.Y)});
        if (std::max(dx, dy) < nearestDistance) {
          nearest = i;
          nearestDistance = std::max(dx, dy);
        }
      }
    }
    return nearest;
  };
  WiringLayer->OnWire = [](Terminal from, Terminal to) { TheModel().AddWire(from, to); };
  WiringLayer->WireCount = [] { return TheModel().Wiring() ? TheModel().ShownBoard().board().wires.size() : 0; };
  WiringLayer->Terminals = [] {
    return TheModel().Wiring() ? TheModel().ShownBoard().board().terminals() : std::vector<Terminal>{};
  };
  // Marks for the screen, not for paper.
  WiringLayer->Unwired = [this] {
    return TheModel().Wiring() && !forFile_ ? TheModel().ShownBoard().board().unwired() : std::vector<Terminal>{};
  };
  // After the switches in the order of Tab.
  WiringLayer->TabOrder = 9;
  // A click on a switch's box, on none of its terminals, flips it as outside the board.
  WiringLayer->OnClickElsewhere = [this](TPoint at) {
    for (const Lever lever : {Lever::Left, Lever::Middle, Lever::Right}) {
      const TPaintBox* box = SwitchBox(lever);
      if (box->Visible && box->BoundsRect().Contains(at.X, at.Y)) TheModel().Flip(lever);
    }
  };
}

void TForm1::ToggleWiring() {
  Model& model = TheModel();
  if (model.Wiring())
    model.LeaveWiring();
  else
    model.StartWiring(EmptyBoard(model.ShownCircuit()));
}

bool TForm1::RemoveSelectedWire() {
  const std::optional<std::size_t> wire = WiringLayer->Selected();
  if (!wire) {
    showResult(shown::NoWireSelected());
    return false;
  }
  TheModel().RemoveWire(*wire);
  return true;
}

void TForm1::followWiring() {
  const Model& model = TheModel();
  WiringLayer->Forget();
  const TRect picture = PictureArea();
  WiringLayer->SetBounds(picture.Left, picture.Top, picture.Width(), picture.Height());
  if (WiringLayer->Visible != model.Wiring()) WiringLayer->CancelMode();
  WiringLayer->Visible = model.Wiring();
  Anweisung->SetCaption(instruction());
  if (!model.Wiring()) return;
  for (TLabel* line : Result) line->Visible = true;
  const auto& verdict = model.ShownBoard().verdict();
  showResult(model.FuseTripped() ? shown::FuseTripped(model) : verdict ? verdict->words : shown::WiringTask(model));
}

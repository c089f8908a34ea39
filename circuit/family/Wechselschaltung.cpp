// The two-way circuit: one lamp switched from two places by two changeover switches, joined by
// the two traveller wires. It is drawn by its own routines (SwitchSymbols, WiresSourceLamp); the
// netlist lays out the same picture, for the solver and the switch boxes.
#include "circuit/SwitchPositions.h"
#include "circuit/family/Circuit.h"
#include "circuit/family/Layout.h"
#include "translation/Translation.h"

namespace {

enum : int { kCell, kLamp, kLeft, kRight };

Circuit make() {
  Circuit c{
      .keyword = "wechsel",
      .localKeyword = [] { return OptionValue(tr("--schaltung=wechsel")); },
      .netlist = {.parts = {{PartKind::Cell, layout::kCell},
                            {PartKind::Lamp, layout::kLamp},
                            {PartKind::ChangeoverSwitch, layout::kLeftBox, Lever::Left},
                            {PartKind::ChangeoverSwitch, layout::kRightBox, Lever::Right, true}},
                  .wires = {{{kLamp, 0}, {kCell, 0}, layout::TopWire()},
                            {{kCell, 1}, {kRight, 0}, {layout::kCellCorner}},
                            {{kLeft, 0}, {kLamp, 1}, {layout::kLampCorner}},
                            {{kLeft, 1}, {kRight, 1}},
                            {{kLeft, 2}, {kRight, 2}}}},
      .start = {.left = kStartStellung_l, .right = kStartStellung_r},
      .drawnByTwoWayRoutines = true,
  };
  c.caption = [] { return tr("Simulation eines Wechselschalters"); };
  c.name = [] { return tr("Wechselschaltung"); };
  c.title = [] { return tr("Die Wechselschaltung"); };
  c.worksheetFile = [] { return tr("Arbeitsblatt Wechselschaltung"); };
  c.description = [] {
    return tr(
        "Schaltbild einer Wechselschaltung: eine Lampe und eine Spannungsquelle, dazu zwei Wechselschalter, "
        "die über zwei Leitungen verbunden sind.");
  };
  c.teaches = [] {
    return tr(
        "Zwei Wechselschalter, über zwei Leitungen verbunden: Jeder schaltet die Lampe um, gleich wie der "
        "andere steht.");
  };
  c.staircase = [] { return tr("So schaltet man im Treppenhaus das Licht unten und oben."); };
  c.instruction = [] { return tr("Klicke zum Umschalten einfach auf die Schalter"); };
  c.situation = [] { return tr("Eine Lampe wird von zwei Stellen aus geschaltet, wie im Treppenhaus."); };
  c.rule = {[] {
              return tr(
                  "Die Lampe leuchtet, wenn beide Hebel an derselben Leitung liegen: beide oben oder beide "
                  "unten.");
            },
            [] { return tr("So schaltet jeder Schalter die Lampe um, gleich wie der andere steht."); }};
  c.question = [] {
    return tr("Warum braucht man im Treppenhaus diese Schaltung und nicht einen einfachen Schalter?");
  };
  c.modelAnswer = [] {
    return tr(
        "Im Treppenhaus will man das Licht unten und oben ein- und ausschalten. Ein einfacher Schalter kann das "
        "nur an einer Stelle. In der Wechselschaltung legt jeder Schalter den Strom auf die andere Leitung um: So "
        "schaltet man die Lampe an jedem Ende der Treppe ein oder aus, gleich wie der andere Schalter steht.");
  };
  c.litBecause = [] { return tr("Beide Hebel liegen am selben Draht – der Stromkreis ist geschlossen."); };
  c.darkBecause = [] { return tr("Die Hebel liegen an verschiedenen Drähten – der Stromkreis ist offen."); };
  return c;
}

}  // namespace

const Circuit& Wechselschaltung() {
  static const Circuit circuit = make();
  return circuit;
}

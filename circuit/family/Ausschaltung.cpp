// One on/off switch and one lamp: the circuit of a room, switched from one place.
#include "circuit/family/Circuit.h"
#include "circuit/family/Layout.h"
#include "translation/Translation.h"

namespace {

enum : int { kCell, kLamp, kSwitch };

Circuit make() {
  Circuit c{
      .keyword = "aus",
      .localKeyword = [] { return OptionValue(tr("--schaltung=aus")); },
      .netlist = {.parts = {{PartKind::Cell, layout::kCell},
                            {PartKind::Lamp, layout::kLamp},
                            {PartKind::OnOffSwitch, layout::kMiddleBox, Lever::Left}},
                  .wires = {{{kLamp, 0}, {kCell, 0}, layout::TopWire()},
                            {{kLamp, 1}, {kSwitch, 0}, {layout::kLampCorner}},
                            {{kSwitch, 1}, {kCell, 1}, {layout::kCellCorner}}}},
      .start = {},
      .failsOnStaircase = true,
  };
  c.caption = [] { return tr("Simulation einer Ausschaltung"); };
  c.name = [] { return tr("Ausschaltung"); };
  c.title = [] { return tr("Die Ausschaltung"); };
  c.worksheetFile = [] { return tr("Arbeitsblatt Ausschaltung"); };
  c.description = [] {
    return tr(
        "Schaltbild einer Ausschaltung: eine Lampe und eine Spannungsquelle, dazu ein Schalter, der den "
        "Stromkreis schließt oder öffnet.");
  };
  c.teaches = [] {
    return tr("Ein Schalter schließt den Stromkreis, dann leuchtet die Lampe; ist er offen, ist sie aus.");
  };
  c.staircase = [] {
    return tr("Im Treppenhaus reicht das nicht: Die Lampe lässt sich nur an einer Stelle schalten.");
  };
  c.instruction = [] { return tr("Klicke zum Umschalten einfach auf den Schalter"); };
  c.situation = [] { return tr("Eine Lampe wird von einer Stelle aus geschaltet, wie in einem Zimmer."); };
  c.rule = {
      [] { return tr("Die Lampe leuchtet, wenn der Schalter geschlossen ist: Dann ist der Stromkreis geschlossen."); }};
  c.question = [] { return tr("Warum reicht ein Schalter im Zimmer, aber nicht im Treppenhaus?"); };
  c.modelAnswer = [] {
    return tr(
        "Im Zimmer schaltet man das Licht an der Tür. Im Treppenhaus will man es unten und oben schalten, ein "
        "Schalter steht aber nur an einer Stelle: Wer oben ankommt, kann das Licht dort nicht ausschalten.");
  };
  c.litBecause = [] { return tr("Der Schalter ist geschlossen – der Stromkreis ist geschlossen."); };
  c.darkBecause = [] { return tr("Der Schalter ist offen – der Stromkreis ist unterbrochen."); };
  return c;
}

}  // namespace

const Circuit& Ausschaltung() {
  static const Circuit circuit = make();
  return circuit;
}

// Two on/off switches one after the other in the same wire: both must be closed. It shows why
// plain switches fail on a staircase.
#include "circuit/family/Circuit.h"
#include "circuit/family/Layout.h"
#include "translation/Translation.h"

namespace {

enum : int { kCell, kLamp, kLeft, kRight };

Circuit make() {
  Circuit c{
      .keyword = "reihe",
      .localKeyword = [] { return OptionValue(tr("--schaltung=reihe")); },
      .netlist = {.parts = {{PartKind::Cell, layout::kCell},
                            {PartKind::Lamp, layout::kLamp},
                            {PartKind::OnOffSwitch, layout::kLeftBox, Lever::Left},
                            {PartKind::OnOffSwitch, layout::kRightBox, Lever::Right}},
                  .wires = {{{kLamp, 0}, {kCell, 0}, layout::TopWire()},
                            {{kLamp, 1}, {kLeft, 0}, {layout::kLampCorner}},
                            {{kLeft, 1}, {kRight, 0}},
                            {{kRight, 1}, {kCell, 1}, {layout::kCellCorner}}}},
      .start = {},
      .failsOnStaircase = true,
  };
  c.caption = [] { return tr("Simulation zweier Schalter in Reihe"); };
  c.name = [] { return tr("Reihenschaltung"); };
  c.title = [] { return tr("Zwei Schalter in Reihe"); };
  c.worksheetFile = [] { return tr("Arbeitsblatt Reihenschaltung"); };
  c.description = [] {
    return tr(
        "Schaltbild zweier Schalter in Reihe: eine Lampe und eine Spannungsquelle, dazu zwei Schalter "
        "hintereinander in derselben Leitung.");
  };
  c.teaches = [] {
    return tr("Zwei Schalter in Reihe: Die Lampe leuchtet nur, wenn beide Schalter geschlossen sind.");
  };
  c.staircase = [] {
    return tr("Im Treppenhaus taugt das nicht: Ist ein Schalter offen, kann der andere die Lampe nicht einschalten.");
  };
  c.instruction = [] { return tr("Klicke zum Umschalten einfach auf die Schalter"); };
  c.situation = [] { return tr("Zwei Schalter liegen hintereinander in einem Stromkreis."); };
  c.rule = {[] {
    return tr(
        "Die Lampe leuchtet nur, wenn beide Schalter geschlossen sind: Jeder offene Schalter unterbricht den "
        "Stromkreis.");
  }};
  c.question = [] {
    return tr("Warum kann man mit dieser Schaltung eine Treppenhauslampe nicht von beiden Enden aus schalten?");
  };
  c.modelAnswer = [] {
    return tr(
        "Wer unten seinen Schalter öffnet, unterbricht den Stromkreis. Oben lässt sich die Lampe dann nicht "
        "mehr einschalten: Der obere Schalter schließt den Stromkreis nur, wenn der untere auch geschlossen ist.");
  };
  c.litBecause = [] { return tr("Beide Schalter sind geschlossen – der Stromkreis ist geschlossen."); };
  c.darkBecause = [] { return tr("Mindestens ein Schalter ist offen – der Stromkreis ist unterbrochen."); };
  return c;
}

}  // namespace

const Circuit& Reihenschaltung() {
  static const Circuit circuit = make();
  return circuit;
}

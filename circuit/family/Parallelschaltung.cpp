// Two on/off switches in two branches side by side: either one closes the circuit. It shows why
// plain switches fail on a staircase.
#include "circuit/family/Circuit.h"
#include "circuit/family/Layout.h"
#include "translation/Translation.h"

namespace {

enum : int { kCell, kLamp, kLeft, kRight, kSplit, kJoin };

// The branches part at the left junction and meet again at the right one: the left switch in
// the upper branch, the right one in the lower.
constexpr TPoint kSplitAt{180, layout::kBottomWire};
constexpr TPoint kJoinAt{440, layout::kBottomWire};
constexpr TPoint kUpperBox{210, 220};
constexpr TPoint kLowerBox{320, 300};
constexpr int kUpperWire = kUpperBox.Y + 30;

Circuit make() {
  Circuit c{
      .keyword = "parallel",
      .localKeyword = [] { return OptionValue(tr("--schaltung=parallel")); },
      .netlist = {.parts = {{PartKind::Cell, layout::kCell},
                            {PartKind::Lamp, layout::kLamp},
                            {PartKind::OnOffSwitch, kUpperBox, Lever::Left},
                            {PartKind::OnOffSwitch, kLowerBox, Lever::Right},
                            {PartKind::Junction, kSplitAt},
                            {PartKind::Junction, kJoinAt}},
                  .wires = {{{kLamp, 0}, {kCell, 0}, layout::TopWire()},
                            {{kLamp, 1}, {kSplit, 0}, {layout::kLampCorner}},
                            {{kSplit, 0}, {kLeft, 0}, {{kSplitAt.X, kUpperWire}}},
                            {{kLeft, 1}, {kJoin, 0}, {{kJoinAt.X, kUpperWire}}},
                            {{kSplit, 0}, {kRight, 0}},
                            {{kRight, 1}, {kJoin, 0}},
                            {{kJoin, 0}, {kCell, 1}, {layout::kCellCorner}}}},
      .start = {},
      .failsOnStaircase = true,
  };
  c.caption = [] { return tr("Simulation zweier Schalter parallel"); };
  c.name = [] { return tr("Parallelschaltung"); };
  c.title = [] { return tr("Zwei Schalter parallel"); };
  c.worksheetFile = [] { return tr("Arbeitsblatt Parallelschaltung"); };
  c.description = [] {
    return tr(
        "Schaltbild zweier Schalter parallel: eine Lampe und eine Spannungsquelle, dazu zwei Schalter in zwei "
        "Zweigen nebeneinander.");
  };
  c.teaches = [] {
    return tr("Zwei Schalter parallel: Die Lampe leuchtet, sobald einer der beiden Schalter geschlossen ist.");
  };
  c.staircase = [] {
    return tr(
        "Im Treppenhaus taugt das nicht: Ist ein Schalter geschlossen, kann der andere die Lampe nicht "
        "ausschalten.");
  };
  c.instruction = [] { return tr("Klicke zum Umschalten einfach auf die Schalter"); };
  c.situation = [] { return tr("Zwei Schalter liegen in zwei Zweigen nebeneinander."); };
  c.rule = {[] {
    return tr(
        "Die Lampe leuchtet, wenn mindestens ein Schalter geschlossen ist: Der Strom fließt durch jeden "
        "geschlossenen Zweig.");
  }};
  c.question = [] {
    return tr("Warum kann man mit dieser Schaltung eine Treppenhauslampe nicht von beiden Enden aus ausschalten?");
  };
  c.modelAnswer = [] {
    return tr(
        "Wer unten das Licht einschaltet, schließt einen Zweig. Oben lässt es sich dann nicht ausschalten: "
        "Öffnet man dort den anderen Zweig, fließt der Strom weiter durch den ersten.");
  };
  c.litBecause = [] { return tr("Mindestens ein Schalter ist geschlossen – der Strom fließt durch seinen Zweig."); };
  c.darkBecause = [] { return tr("Beide Schalter sind offen – kein Zweig schließt den Stromkreis."); };
  return c;
}

}  // namespace

const Circuit& Parallelschaltung() {
  static const Circuit circuit = make();
  return circuit;
}

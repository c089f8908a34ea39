// Two on/off switches in two branches side by side: either one closes the circuit. It shows why
// plain switches fail on a staircase.
#include "circuit/family/Circuit.h"
#include "circuit/family/Layout.h"
#include "translation/Translation.h"

namespace {

// Junctions are numbered along with the other parts, because wires end at them too. The order must
// stay that of kParts.
enum : int { kCell, kLamp, kLeft, kRight, kSplit, kJoin };

// The branches part at the left junction and meet again at the right one: the left switch in
// the upper branch, the right one in the lower.
constexpr TPoint kSplitAt{180, layout::kBottomWire};
// Both junctions lie on the bottom wire between the corners at x 77 and x 497, which leaves 180 to
// 440 for the two branches.
constexpr TPoint kJoinAt{440, layout::kBottomWire};
constexpr TPoint kUpperBox{210, 220};
// At y 300 this box stands on the bottom wire like the shared ones, so the lower branch runs
// straight from junction to junction.
constexpr TPoint kLowerBox{320, 300};
// A wire meets a switch box 30 below its top: 300 + 30 is the bottom wire at 330, and 220 + 30
// puts the upper branch at 250.
constexpr int kUpperWire = kUpperBox.Y + 30;

constexpr Part kParts[] = {{PartKind::Cell, layout::kCell},
                           {PartKind::Lamp, layout::kLamp},
                           {PartKind::OnOffSwitch, kUpperBox, Lever::Left},
                           {PartKind::OnOffSwitch, kLowerBox, Lever::Right},
                           {PartKind::Junction, kSplitAt},
                           {PartKind::Junction, kJoinAt}};

// One corner is enough: up from (180, 330) to (180, 250), then across to the upper switch.
// kDownToJoin mirrors this at x 440.
constexpr TPoint kUpFromSplit[] = {{kSplitAt.X, kUpperWire}};
constexpr TPoint kDownToJoin[] = {{kJoinAt.X, kUpperWire}};
// A junction has its wires meet at the one terminal 0, three at each junction here. With only the
// left switch closed, the path is lamp, split, left switch, join, cell; the open right switch
// interrupts just its own branch. The lower branch names no corners, since its ends share one
// height.
constexpr Wire kWires[] = {{{kLamp, 0}, {kCell, 0}, layout::kTopWire},
                           {{kLamp, 1}, {kSplit, 0}, layout::kUpToLamp},
                           {{kSplit, 0}, {kLeft, 0}, kUpFromSplit},
                           {{kLeft, 1}, {kJoin, 0}, kDownToJoin},
                           {{kSplit, 0}, {kRight, 0}},
                           {{kRight, 1}, {kJoin, 0}},
                           {{kJoin, 0}, {kCell, 1}, layout::kUpToCell}};

constexpr Circuit::Text kRule[] = {[] {
  return tr(
      "Die Lampe leuchtet, wenn mindestens ein Schalter geschlossen ist: Der Strom fließt durch jeden "
      "geschlossenen Zweig.");
}};

// Both levers start at 0, and the middle one stays there because no part uses it. failsOnStaircase
// and the staircase text belong together: the flag marks a contrast circuit, the text gives the
// reason.
constexpr Circuit kCircuit{
    .keyword = "parallel",
    .localKeyword = [] { return OptionValue(tr("--schaltung=parallel")); },
    .netlist = {kParts, kWires},
    .start = {},
    .failsOnStaircase = true,
    .caption = [] { return tr("Simulation zweier Schalter parallel"); },
    .name = [] { return tr("Parallelschaltung"); },
    .title = [] { return tr("Zwei Schalter parallel"); },
    .worksheetFile = [] { return tr("Arbeitsblatt Parallelschaltung"); },
    .description =
        [] {
          return tr(
              "Schaltbild zweier Schalter parallel: eine Lampe und eine Spannungsquelle, dazu zwei Schalter in zwei "
              "Zweigen nebeneinander.");
        },
    .teaches =
        [] {
          return tr("Zwei Schalter parallel: Die Lampe leuchtet, sobald einer der beiden Schalter geschlossen ist.");
        },
    .staircase =
        [] {
          return tr(
              "Im Treppenhaus taugt das nicht: Ist ein Schalter geschlossen, kann der andere die Lampe nicht "
              "ausschalten.");
        },
    .instruction = [] { return tr("Klicke zum Umschalten einfach auf die Schalter"); },
    .situation = [] { return tr("Zwei Schalter liegen in zwei Zweigen nebeneinander."); },
    .rule = kRule,
    .question =
        [] {
          // The question is about switching off alone: when the lamp is dark both switches are
          // open, so closing either one lights it.
          return tr(
              "Warum kann man mit dieser Schaltung eine Treppenhauslampe nicht von beiden Enden aus ausschalten?");
        },
    .modelAnswer =
        [] {
          return tr(
              "Wer unten das Licht einschaltet, schließt einen Zweig. Oben lässt es sich dann nicht ausschalten: "
              "Öffnet man dort den anderen Zweig, fließt der Strom weiter durch den ersten.");
        },
    .litBecause = [] { return tr("Mindestens ein Schalter ist geschlossen – der Strom fließt durch seinen Zweig."); },
    .darkBecause = [] { return tr("Beide Schalter sind offen – kein Zweig schließt den Stromkreis."); },
};

}  // namespace

// The unnamed namespace hides kCircuit from other files; this function is their way to it.
const Circuit& Parallelschaltung() { return kCircuit; }

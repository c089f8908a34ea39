// The two-way circuit: one lamp switched from two places by two changeover switches, joined by
// the two traveller wires. It is drawn by its own routines (SwitchSymbols, WiresSourceLamp); the
// netlist lays out the same picture, for the solver and the switch boxes.
#include "circuit/TwoWayRules.h"
#include "circuit/family/Circuit.h"
#include "circuit/family/Layout.h"
#include "translation/Translation.h"

namespace {

// Indices into kParts, used as the first number of each wire end. They must keep the order of
// kParts: if two entries there changed places and this enum did not, the wires would join the
// wrong parts and still compile.
enum : int { kCell, kLamp, kLeft, kRight };

constexpr Part kParts[] = {{PartKind::Cell, layout::kCell},
                           {PartKind::Lamp, layout::kLamp},
                           {PartKind::ChangeoverSwitch, layout::kLeftBox, Lever::Left},
                           {PartKind::ChangeoverSwitch, layout::kRightBox, Lever::Right, true}};

// The corners of a wire are listed from its first end to its second, and that order of ends also
// goes into the name of the wire's fault. With both levers on contact 1 the loop runs cell 1,
// right 0, right 1, left 1, left 0, lamp 1, lamp 0, cell 0. With the left on 1 and the right on 2
// no wire joins the two contacts, and the loop is open.
constexpr Wire kWires[] = {{{kLamp, 0}, {kCell, 0}, layout::kTopWire},
                           {{kCell, 1}, {kRight, 0}, layout::kUpToCell},
                           {{kLeft, 0}, {kLamp, 1}, layout::kUpToLamp},
                           {{kLeft, 1}, {kRight, 1}},
                           {{kLeft, 2}, {kRight, 2}}};

// The texts are functions, so tr runs when a sentence is asked for, not while this constant is
// built at compile time.
constexpr Circuit::Text kRule[] = {
    [] {
      return tr(
          "Die Lampe leuchtet, wenn beide Hebel am selben der beiden korrespondierenden Leiter liegen: beide oben "
          "oder beide unten.");
    },
    [] { return tr("So schaltet jeder Schalter die Lampe um, gleich wie der andere steht."); }};

// C++20 wants designated initializers in the order in which Circuit declares its members, so a new
// text goes in at its member's place.
constexpr Circuit kCircuit{
    .keyword = "wechsel",
    .localKeyword = [] { return OptionValue(tr("--schaltung=wechsel")); },
    .netlist = {kParts, kWires},
    .start = {.left = kStartStellung_l, .right = kStartStellung_r},
    .drawnByTwoWayRoutines = true,
    .caption = [] { return tr("Simulation eines Wechselschalters"); },
    .name = [] { return tr("Wechselschaltung"); },
    .title = [] { return tr("Die Wechselschaltung"); },
    .worksheetFile = [] { return tr("Arbeitsblatt Wechselschaltung"); },
    .description =
        [] {
          return tr(
              "Schaltbild einer Wechselschaltung: eine Lampe und eine Spannungsquelle, dazu zwei Wechselschalter, "
              "die über zwei Leitungen verbunden sind.");
        },
    .teaches =
        [] {
          return tr(
              "Zwei Wechselschalter, über zwei Leitungen verbunden, die korrespondierenden Leiter: Jeder schaltet die "
              "Lampe um, gleich wie der andere steht.");
        },
    .staircase = [] { return tr("So schaltet man im Treppenhaus das Licht unten und oben."); },
    .instruction = [] { return tr("Klicke zum Umschalten einfach auf die Schalter"); },
    .situation = [] { return tr("Eine Lampe wird von zwei Stellen aus geschaltet, wie im Treppenhaus."); },
    .rule = kRule,
    .question =
        [] { return tr("Warum braucht man im Treppenhaus diese Schaltung und nicht einen einfachen Schalter?"); },
    .modelAnswer =
        [] {
          // The compiler joins these literals into one string before tr gets it; each piece
          // therefore carries its own space at the seam.
          return tr(
              "Im Treppenhaus will man das Licht unten und oben ein- und ausschalten. Ein einfacher Schalter kann das "
              "nur an einer Stelle. In der Wechselschaltung verbindet jeder Schalter beim Umschalten seinen Anschluss "
              "L "
              "mit der anderen der beiden Leitungen zwischen den Schaltern, den korrespondierenden Leitern: So "
              "schaltet man die Lampe an jedem Ende der Treppe ein oder aus, gleich wie der andere Schalter steht.");
        },
    .litBecause = [] { return tr("Beide Hebel liegen an derselben Leitung – der Stromkreis ist geschlossen."); },
    .darkBecause = [] { return tr("Die Hebel liegen an verschiedenen Leitungen – der Stromkreis ist offen."); },
};

}  // namespace

// The constant lives as long as the program, so callers may keep the reference.
const Circuit& Wechselschaltung() { return kCircuit; }

// Two on/off switches one after the other in the same wire: both must be closed. It shows why
// plain switches fail on a staircase.
#include "circuit/family/Circuit.h"
#include "circuit/family/Layout.h"
#include "translation/Translation.h"

namespace {

// Part numbers for kWires, in the order of kParts.
enum : int { kCell, kLamp, kLeft, kRight };

// The middle box stays empty and no part carries Lever::Middle, so levers() gives left and right
// and the truth table has four rows, just one of them lit.
constexpr Part kParts[] = {{PartKind::Cell, layout::kCell},
                           {PartKind::Lamp, layout::kLamp},
                           {PartKind::OnOffSwitch, layout::kLeftBox, Lever::Left},
                           {PartKind::OnOffSwitch, layout::kRightBox, Lever::Right}};

// There is one path and no junction: lamp, left switch, right switch, cell. Both switches have
// terminal 0 towards the lamp and terminal 1 towards the cell, so the wire between them joins the
// left one's 1 to the right one's 0. It needs no corners, as both boxes stand at y 300.
constexpr Wire kWires[] = {{{kLamp, 0}, {kCell, 0}, layout::kTopWire},
                           {{kLamp, 1}, {kLeft, 0}, layout::kUpToLamp},
                           {{kLeft, 1}, {kRight, 0}},
                           {{kRight, 1}, {kCell, 1}, layout::kUpToCell}};

constexpr Circuit::Text kRule[] = {[] {
  return tr(
      "Die Lampe leuchtet nur, wenn beide Schalter geschlossen sind: Jeder offene Schalter unterbricht den "
      "Stromkreis.");
}};

// Both levers start at 0. The picture is drawn from the netlist, since drawnByTwoWayRoutines keeps
// its default of false.
constexpr Circuit kCircuit{
    .keyword = "reihe",
    .localKeyword = [] { return OptionValue(tr("--schaltung=reihe")); },
    .netlist = {kParts, kWires},
    .start = {},
    .failsOnStaircase = true,
    .caption = [] { return tr("Simulation zweier Schalter in Reihe"); },
    .name = [] { return tr("Reihenschaltung"); },
    .title = [] { return tr("Zwei Schalter in Reihe"); },
    .worksheetFile = [] { return tr("Arbeitsblatt Reihenschaltung"); },
    .description =
        [] {
          return tr(
              "Schaltbild zweier Schalter in Reihe: eine Lampe und eine Spannungsquelle, dazu zwei Schalter "
              "hintereinander in derselben Leitung.");
        },
    .teaches =
        [] { return tr("Zwei Schalter in Reihe: Die Lampe leuchtet nur, wenn beide Schalter geschlossen sind."); },
    .staircase =
        [] {
          // The failure mirrors the parallel circuit's: there a closed switch keeps the lamp on,
          // here an open one keeps it off, whatever the other does.
          return tr(
              "Im Treppenhaus taugt das nicht: Ist ein Schalter offen, kann der andere die Lampe nicht einschalten.");
        },
    .instruction = [] { return tr("Klicke zum Umschalten einfach auf die Schalter"); },
    .situation = [] { return tr("Zwei Schalter liegen hintereinander in einem Stromkreis."); },
    .rule = kRule,
    .question =
        [] {
          return tr("Warum kann man mit dieser Schaltung eine Treppenhauslampe nicht von beiden Enden aus schalten?");
        },
    .modelAnswer =
        [] {
          // The adjacent literals join into one string before tr() receives it, so each piece
          // needs its trailing space and a break may move without changing the text.
          return tr(
              "Wer unten seinen Schalter öffnet, unterbricht den Stromkreis. Oben lässt sich die Lampe dann nicht "
              "mehr einschalten: Der obere Schalter schließt den Stromkreis nur, wenn der untere auch geschlossen "
              "ist.");
        },
    .litBecause = [] { return tr("Beide Schalter sind geschlossen – der Stromkreis ist geschlossen."); },
    .darkBecause = [] { return tr("Mindestens ein Schalter ist offen – der Stromkreis ist unterbrochen."); },
};

}  // namespace

// Returns the same object on every call, so callers may compare circuits by address.
const Circuit& Reihenschaltung() { return kCircuit; }

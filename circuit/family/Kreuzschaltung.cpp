// Three places: an intermediate switch between two changeover switches, which passes the two
// traveller wires straight through or crosses them.
#include "circuit/TwoWayRules.h"
#include "circuit/family/Circuit.h"
#include "circuit/family/Layout.h"
#include "translation/Translation.h"

namespace {

// These are indices into kParts, used by the wires below; a part added or moved there must be
// added or moved here too.
enum : int { kCell, kLamp, kLeft, kMiddle, kRight };

constexpr Part kParts[] = {{PartKind::Cell, layout::kCell},
                           {PartKind::Lamp, layout::kLamp},
                           {PartKind::ChangeoverSwitch, layout::kLeftBox, Lever::Left},
                           {PartKind::IntermediateSwitch, layout::kMiddleBox, Lever::Middle},
                           {PartKind::ChangeoverSwitch, layout::kRightBox, Lever::Right, true}};

// The loop runs from cell 0 through the lamp to terminal 0 of the left switch, over two parallel
// wires to the middle switch, over two more to the right switch, and from its terminal 0 back to
// cell 1. Exchanging the two wires on one side of the middle switch would swap straight and
// crossed, and the lamp would light in just the opposite settings. The four wires between the
// switches name no corners.
constexpr Wire kWires[] = {{{kLamp, 0}, {kCell, 0}, layout::kTopWire},
                           {{kCell, 1}, {kRight, 0}, layout::kUpToCell},
                           {{kLeft, 0}, {kLamp, 1}, layout::kUpToLamp},
                           {{kLeft, 1}, {kMiddle, 0}},
                           {{kLeft, 2}, {kMiddle, 1}},
                           {{kMiddle, 2}, {kRight, 1}},
                           {{kMiddle, 3}, {kRight, 2}}};

// Each entry is a sentence of its own. S1, S2 and S3 count the switches from left to right, the
// order levers() gives too.
constexpr Circuit::Text kRule[] = {
    [] { return tr("Der Kreuzschalter führt die beiden korrespondierenden Leiter gerade hindurch oder kreuzt sie."); },
    [] {
      return tr(
          "Die Lampe leuchtet, wenn vom Hebel von S1 (links) ein Weg durch den Kreuzschalter S2 zum Hebel von S3 "
          "(rechts) führt.");
    }};

// The designators must follow the order in which Positions declares its members, where middle
// comes last; digits and table rows put it between left and right instead. Three levers make eight
// rows. failsOnStaircase stays false, since the staircase sentence here tells how the circuit is
// extended, not why it fails.
constexpr Circuit kCircuit{
    .keyword = "kreuz",
    .localKeyword = [] { return OptionValue(tr("--schaltung=kreuz")); },
    .netlist = {kParts, kWires},
    .start = {.left = kStartStellung_l, .right = kStartStellung_r, .middle = 0},
    .caption = [] { return tr("Simulation einer Kreuzschaltung"); },
    .name = [] { return tr("Kreuzschaltung"); },
    .title = [] { return tr("Die Kreuzschaltung"); },
    .worksheetFile = [] { return tr("Arbeitsblatt Kreuzschaltung"); },
    .description =
        [] {
          return tr(
              "Schaltbild einer Kreuzschaltung: eine Lampe und eine Spannungsquelle, dazu zwei Wechselschalter "
              "und zwischen ihnen ein Kreuzschalter, alle über zwei Leitungen verbunden.");
        },
    .teaches =
        [] {
          return tr(
              "Ein Kreuzschalter zwischen zwei Wechselschaltern verbindet die beiden Leitungen, die korrespondierenden "
              "Leiter, gerade durch oder gekreuzt: So schaltet jeder der drei Schalter die Lampe um.");
        },
    .staircase = [] { return tr("Für jede weitere Stelle kommt ein Kreuzschalter dazu, etwa für jedes Stockwerk."); },
    .instruction = [] { return tr("Klicke zum Umschalten einfach auf die Schalter"); },
    .situation =
        [] {
          return tr("Eine Lampe wird von drei Stellen aus geschaltet, wie in einem Treppenhaus mit drei Stockwerken.");
        },
    .rule = kRule,
    .question =
        [] { return tr("Wie viele Kreuzschalter braucht man, um eine Lampe von fünf Stellen aus zu schalten?"); },
    .modelAnswer =
        [] {
          // Five places less the two ends leave three in between, hence three intermediate
          // switches; the number in the question and this answer must change together.
          return tr(
              "Drei: An den beiden Enden sitzt je ein Wechselschalter, und für jede Stelle dazwischen kommt ein "
              "Kreuzschalter dazu. Jeder von ihnen kann die beiden korrespondierenden Leiter kreuzen und schaltet so "
              "die Lampe um.");
        },
    .litBecause =
        [] { return tr("Von Hebel zu Hebel führt ein Weg durch den Kreuzschalter – der Stromkreis ist geschlossen."); },
    .darkBecause =
        [] { return tr("Von Hebel zu Hebel führt kein Weg durch den Kreuzschalter – der Stromkreis ist offen."); },
};

}  // namespace

// Returns the same constant object on every call, so callers may compare circuits by address.
const Circuit& Kreuzschaltung() { return kCircuit; }

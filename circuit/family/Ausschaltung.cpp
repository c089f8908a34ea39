// One on/off switch and one lamp: the circuit of a room, switched from one place.
#include "circuit/family/Circuit.h"
#include "circuit/family/Layout.h"
#include "translation/Translation.h"

namespace {

// The values are indices into kParts, and the wires name their parts by them, so both lists must
// keep the same order.
enum : int { kCell, kLamp, kSwitch };

// The switch stands in the middle box but is worked by the left lever. As the only lever with a
// switch, it makes positions one digit long and gives the truth table two rows.
constexpr Part kParts[] = {{PartKind::Cell, layout::kCell},
                           {PartKind::Lamp, layout::kLamp},
                           {PartKind::OnOffSwitch, layout::kMiddleBox, Lever::Left}};

// Each end is a part and a terminal of it; the third member holds the corners between the ends.
// Together the wires form a single loop, cell 0 to lamp to switch to cell 1, so opening the switch
// leaves the current no other way round.
constexpr Wire kWires[] = {{{kLamp, 0}, {kCell, 0}, layout::kTopWire},
                           {{kLamp, 1}, {kSwitch, 0}, layout::kUpToLamp},
                           {{kSwitch, 1}, {kCell, 1}, layout::kUpToCell}};

constexpr Circuit::Text kRule[] = {
    [] { return tr("Die Lampe leuchtet, wenn der Schalter geschlossen ist: Dann ist der Stromkreis geschlossen."); }};

constexpr Circuit kCircuit{
    .keyword = "aus",
    .localKeyword = [] { return OptionValue(tr("--schaltung=aus")); },
    .netlist = {kParts, kWires},
    .start = {},
    .failsOnStaircase = true,
    .caption = [] { return tr("Simulation einer Ausschaltung"); },
    .name = [] { return tr("Ausschaltung"); },
    .title = [] { return tr("Die Ausschaltung"); },
    .worksheetFile = [] { return tr("Arbeitsblatt Ausschaltung"); },
    .description =
        [] {
          // The adjacent literals are joined before tr sees them, so line breaks may move freely,
          // but a changed word or space asks for a different text.
          return tr(
              "Schaltbild einer Ausschaltung: eine Lampe und eine Spannungsquelle, dazu ein Schalter, der den "
              "Stromkreis schließt oder öffnet.");
        },
    .teaches =
        [] { return tr("Ein Schalter schließt den Stromkreis, dann leuchtet die Lampe; ist er offen, leuchtet sie nicht."); },
    .staircase =
        [] { return tr("Im Treppenhaus reicht das nicht: Die Lampe lässt sich nur an einer Stelle schalten."); },
    .instruction = [] { return tr("Klicke zum Umschalten einfach auf den Schalter"); },
    .situation = [] { return tr("Eine Lampe wird von einer Stelle aus geschaltet, wie in einem Zimmer."); },
    .rule = kRule,
    .question = [] { return tr("Warum reicht ein Schalter im Zimmer, aber nicht im Treppenhaus?"); },
    .modelAnswer =
        [] {
          return tr(
              "Im Zimmer schaltet man das Licht an der Tür. Im Treppenhaus will man es unten und oben schalten, ein "
              "Schalter steht aber nur an einer Stelle: Wer oben ankommt, kann das Licht dort nicht ausschalten.");
        },
    .litBecause = [] { return tr("Der Schalter ist geschlossen – der Stromkreis ist geschlossen."); },
    .darkBecause = [] { return tr("Der Schalter ist offen – der Stromkreis ist unterbrochen."); },
};

}  // namespace

// The circuit has static storage, so its address may be kept, as CircuitFamily does.
const Circuit& Ausschaltung() { return kCircuit; }

#pragma once

// What the page's script (web/page.js) may call of the program, exported from the .wasm as
// Module._<name>. Each does what the same act in the picture does, shows an error as the window
// shows one, and then puts what was drawn on the screen; each does nothing once the program has
// ended. Defined beside the page's parts they belong to.
extern "C" {
// The page's switch buttons: the lever of Lever's order (0 left, 1 middle, 2 right) flips.
void wechselschalter_flip(int lever);
// The page's "Ende".
void wechselschalter_end();
// The prediction panel's buttons: 0 lit, 1 not lit, 2 check, 3 next, 4 the other task.
void wechselschalter_predict(int action);
// The tester's terminal buttons: a probe on, or off, the terminal of AllTerminals' order.
void wechselschalter_probe(int terminal);
// The toolbar.
void wechselschalter_toggle_truth_table();
void wechselschalter_present();
void wechselschalter_choose_circuit(int index);
void wechselschalter_toggle_clear_view();
void wechselschalter_toggle_voltage();
void wechselschalter_toggle_tester();
void wechselschalter_toggle_prediction();
void wechselschalter_make_worksheet();
void wechselschalter_save_picture();
// The language button: the program and the page in the next of the program's languages.
void wechselschalter_switch_language();
// The wiring board's buttons: the board on and off, the check, the wire selected removed, undo,
// redo, the fuse switched on, the board downloaded.
void wechselschalter_toggle_wiring();
void wechselschalter_check_wiring();
void wechselschalter_remove_wire();
void wechselschalter_undo_wiring();
void wechselschalter_redo_wiring();
void wechselschalter_switch_fuse_on();
void wechselschalter_save_board();
// The fault finding's buttons: the mode on and off, marking, the check of the guess, the
// continuity tester, switching off and on, another fault; a place marked by the screen reader's
// buttons, in GuessPlaces' order.
void wechselschalter_toggle_fault_finding();
void wechselschalter_toggle_marking();
void wechselschalter_check_guess();
void wechselschalter_toggle_continuity_tester();
void wechselschalter_switch_off();
void wechselschalter_new_fault();
void wechselschalter_mark_place(int place);
// The board that the page's address brings, opened: at the start and whenever the address's
// board changes.
void wechselschalter_open_board_in_address();
// The board's buttons for a screen reader: a terminal chosen, by the board's order, as a tap on it
// chooses it; a wire removed, by its place on the board.
void wechselschalter_board_terminal(int terminal);
void wechselschalter_board_remove(int wire);
// The files' module could not be loaded or made nothing (PageFiles.cpp).
void wechselschalter_file_not_made();
}

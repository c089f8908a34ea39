"use strict";
// The page's script for the program: everything the program shows in the page besides its
// canvas goes through Page, and only here are the page's elements named. The program calls
// Page's functions (program/web/PageCalls.cpp); the page's buttons call the program's exported
// functions, which program/web/PageApi.h lists.
const Page = (() => {
  const element = (id) => document.getElementById(id);
  const text = (id, words) => { element(id).textContent = words; };
  const pressed = (id, on) => element(id).setAttribute("aria-pressed", on ? "true" : "false");
  // The switches by their lever, as Lever counts them: left, middle, right.
  const kSwitches = ["left-switch", "middle-switch", "right-switch"];
  // The controls that can have the picture's focus, as TForm1::Focusable counts them; the
  // tester's terminals follow, terminal-0 first.
  const kFocusable = ["", "end-button", "left-switch", "middle-switch", "right-switch", "says-lit", "says-dark",
                      "check", "next", "other-task"];
  const terminalId = (index) => "terminal-" + index;
  // The prediction panel's buttons, as the program's wechselschalter_predict counts them.
  const kPredictionButtons = ["says-lit", "says-dark", "check", "next", "other-task"];
  const program = () => window.Module;
  // A board in the page's address: its file's text, encoded as encodeURIComponent does; after it
  // the levers, where they are not where the circuit starts them, a digit each as --positions
  // takes them. The encoding writes every "&" of the text as %26, so the first stands apart.
  const kBoardInAddress = "#aufgabe=";
  const kLeversInAddress = "&stellung=";
  // Whether the address names a board that the page put there, which it takes away again as the
  // board goes; a link's board that could not be opened stays in the address.
  let boardInAddressShown = false;
  // A list's buttons, a name each, that act by their place in it; each keeps its element while the
  // list is as long, for a screen reader's place. idOf, where given, names each element.
  const fillButtons = (list, names, act, idOf) => {
    while (list.children.length > names.length) list.lastElementChild.remove();
    names.forEach((name, index) => {
      let button = list.children[index];
      if (!button) {
        button = document.createElement("button");
        button.type = "button";
        if (idOf) button.id = idOf(index);
        button.tabIndex = -1;
        button.addEventListener("click", () => act(index));
        list.appendChild(button);
      }
      button.textContent = name;
    });
  };

  // The board's link on the clipboard; the button says for a moment whether it is there, and so
  // does the live region. Where the browser keeps the clipboard from the page (an address that
  // is not https), the older way of copying a selection.
  const copyLink = () => {
    const button = element("copy-link-button"), words = button.dataset;
    const say = (copied) => {
      const news = copied ? words.linkCopied : words.linkNotCopied;
      text("lamp-status", news);
      button.textContent = news;
      setTimeout(() => { button.textContent = words.copyLink; }, 2000);
    };
    const bySelection = () => {
      const field = document.createElement("textarea");
      field.value = location.href;
      document.body.appendChild(field);
      field.select();
      const copied = document.execCommand("copy");
      field.remove();
      return copied;
    };
    if (navigator.clipboard && window.isSecureContext)
      navigator.clipboard.writeText(location.href).then(() => say(true), () => say(bySelection()));
    else
      say(bySelection());
  };

  return {
    // The page's words, once, in the program's language.
    setTexts(language, description, credit, ended, restart) {
      document.documentElement.lang = language;
      document.querySelector("#ended p").textContent = ended;
      text("restart", restart);
      element("canvas").setAttribute("aria-label", description);
      text("credit", credit);
    },
    // The circuit shown: the picture in a sentence, what it teaches, the line under it.
    showCircuit(description, lesson, instruction) {
      element("canvas").setAttribute("aria-label", description);
      text("lesson", lesson);
      text("instruction", instruction);
    },
    // A plain button named by where its lever rests: no checked or pressed state, which a
    // screen reader would say as "on".
    showSwitch(lever, shown, label) {
      const button = element(kSwitches[lever]);
      button.hidden = !shown;
      button.setAttribute("aria-label", label);
    },
    showFocus(focusable) {
      const id = focusable >= kFocusable.length ? terminalId(focusable - kFocusable.length) : kFocusable[focusable];
      if (id)
        element("canvas").setAttribute("aria-activedescendant", id);
      else
        element("canvas").removeAttribute("aria-activedescendant");
    },
    // The truth table while the picture shows it: a caption, the headings, the rows (the cells
    // apart by tabs), and the row of the positions shown, from 1.
    showTable(shown, caption, headings, rows, current, currentMark) {
      const table = element("truth-table");
      table.hidden = !shown;
      table.replaceChildren();
      if (!shown) return;
      table.createCaption().textContent = caption;
      const head = table.createTHead().insertRow();
      for (const words of headings.split("\n")) {
        const cell = document.createElement("th");
        cell.scope = "col";
        cell.textContent = words;
        head.appendChild(cell);
      }
      const body = table.createTBody();
      rows.split("\n").forEach((line, index) => {
        const row = body.insertRow();
        for (const words of line.split("\t")) row.insertCell().textContent = words;
        if (index + 1 !== current) return;
        row.setAttribute("aria-current", "true");
        // Said with the row's first cell, as a screen reader may drop aria-current.
        const mark = document.createElement("span");
        mark.className = "for-screen-readers";
        mark.textContent = currentMark + " ";
        row.cells[0].prepend(mark);
      });
    },
    // The lamp's state or a verdict, for a screen reader to say.
    announce(words) { text("lamp-status", words); },
    // The prediction panel: on or off, its texts, and which of its buttons stand.
    showPrediction(on, instruction, question, buttons, score, predicting, asking) {
      text("instruction", instruction);
      element("prediction").hidden = !on;
      pressed("prediction-button", on);
      // The table would give the answer away: its button does nothing while a round runs, and
      // says so.
      element("truth-table-button").setAttribute("aria-disabled", on ? "true" : "false");
      text("prediction-question", question);
      const shown = [predicting && asking, predicting && asking, !predicting && asking, !asking, true];
      kPredictionButtons.forEach((id, index) => {
        text(id, buttons[index]);
        element(id).hidden = !shown[index];
      });
      text("prediction-score", score);
    },
    // The toolbar's words, and the other language's button.
    setToolbarTexts(toolbar, table, present, prediction, clearView, voltage, tester, worksheet, picture, language,
                    languageName, switchLanguage, tableWhilePredicting, leavePresenting, switchedOn, switchedOff,
                    menu) {
      element("toolbar").setAttribute("aria-label", toolbar);
      text("truth-table-button", table);
      text("present-button", present);
      text("prediction-button", prediction);
      text("clear-view-button", clearView);
      text("voltage-button", voltage);
      text("tester-button", tester);
      text("worksheet-button", worksheet);
      text("picture-button", picture);
      // The button speaks the page's language, as its name does; only the other language's own
      // name, which it shows, is marked as that language.
      const other = element("language-button");
      const name = document.createElement("span");
      name.lang = other.dataset.language = language;
      name.textContent = languageName;
      other.replaceChildren(name);
      other.setAttribute("aria-label", switchLanguage);
      element("truth-table-button").dataset.whyDisabled = tableWhilePredicting;
      text("leave-presenting", leavePresenting);
      element("toolbar").dataset.switchedOn = switchedOn;
      element("toolbar").dataset.switchedOff = switchedOff;
      text("menu-button", menu);
    },
    // The window's layouts (PageCalls.h): the room's shape where the screen is upright, and the
    // smallest screen on its side where the text beside the picture is readable.
    setLayouts(stackedWidth, stackedHeight, pictureHeight, readableWidth, readableHeight) {
      document.documentElement.style.setProperty("--stacked-aspect", `${stackedWidth} / ${stackedHeight}`);
      Object.assign(element("stage").dataset, {stackedWidth, stackedHeight, pictureHeight, readableWidth, readableHeight});
      window.dispatchEvent(new Event("resize"));
    },
    // The circuits' names, one per line, in the order of the keys 1 to 5.
    setCircuitChoices(label, names) {
      const select = element("circuit-select");
      select.setAttribute("aria-label", label);
      select.replaceChildren(...names.split("\n").map((name, index) => new Option(name, index)));
    },
    // The wiring board's buttons' words, in the order of the program's PageToolbar.cpp.
    setWiringTexts(wiring, check, remove, undo, redo, fuse, save, copyLink, linkCopied, linkNotCopied) {
      Object.entries({"wiring-button": wiring, "check-wiring-button": check, "remove-wire-button": remove,
                      "undo-wiring-button": undo, "redo-wiring-button": redo, "fuse-button": fuse,
                      "save-board-button": save, "copy-link-button": copyLink}).forEach(([id, words]) => text(id, words));
      Object.assign(element("copy-link-button").dataset, {copyLink, linkCopied, linkNotCopied});
    },
    showWiringTools(wiring, fuseTripped) {
      pressed("wiring-button", wiring);
      element("wiring-tools").hidden = !wiring;
      element("fuse-button").hidden = !fuseTripped;
      element("canvas").classList.toggle("wiring", Boolean(wiring));
    },
    // The wiring board for a screen reader: its terminals as buttons that start and place a wire,
    // and its wires as buttons that remove them; each list keeps its elements while it can.
    showBoard(shown, terminals, wires) {
      element("board").hidden = !shown;
      fillButtons(element("board-terminals"), shown && terminals ? terminals.split("\n") : [],
        (index) => program()._wechselschalter_board_terminal(index));
      fillButtons(element("board-wires"), shown && wires ? wires.split("\n") : [],
        (index) => program()._wechselschalter_board_remove(index));
    },
    // The fault finding's buttons' words, in the order of the program's PageToolbar.cpp.
    setFaultTexts(fault, mark, check, continuity, switchOff, newFault) {
      Object.entries({"fault-button": fault, "mark-button": mark, "check-guess-button": check,
                      "continuity-button": continuity, "switch-off-button": switchOff,
                      "new-fault-button": newFault}).forEach(([id, words]) => text(id, words));
    },
    showFaultTools(on, marking, continuity, switchedOff) {
      pressed("fault-button", on);
      element("fault-tools").hidden = !on;
      pressed("mark-button", marking);
      pressed("continuity-button", continuity);
      pressed("switch-off-button", switchedOff);
    },
    // Everything that can be marked as faulty, as buttons for a screen reader, a name a line.
    showFaultPlaces(names) {
      element("fault-places").hidden = !names;
      fillButtons(element("fault-places"), names ? names.split("\n") : [],
        (index) => program()._wechselschalter_mark_place(index));
    },
    // A teacher's link's parameter (?schaltung=kreuz&fehlersuche=NAME); null where it has none.
    addressParameter(name) { return new URL(location.href).searchParams.get(name); },
    // The board shown, in the address: a reload or a copied link opens it again.
    showBoardInAddress(words, levers) {
      if (!words && !boardInAddressShown) return;
      boardInAddressShown = Boolean(words);
      const address = new URL(location.href);
      address.hash = words ? kBoardInAddress + encodeURIComponent(words) + (levers ? kLeversInAddress + levers : "") : "";
      if (address.href !== location.href) history.replaceState(history.state, "", address);
    },
    // The board's text that the address brings; null where it brings none. An encoding that does
    // not decode is given as it stands, for the program to say what is wrong in it.
    boardInAddress() {
      if (!location.hash.startsWith(kBoardInAddress)) return null;
      const encoded = location.hash.slice(kBoardInAddress.length).split(kLeversInAddress)[0];
      try {
        return decodeURIComponent(encoded);
      } catch {
        return encoded;
      }
    },
    // The levers that the address brings with its board, as digits; null where it brings none.
    leversInAddress() {
      if (!location.hash.startsWith(kBoardInAddress)) return null;
      const parts = location.hash.split(kLeversInAddress);
      return parts.length === 2 ? parts[1] : null;
    },
    // A text file for the user, downloaded under its name.
    downloadText(name, words) {
      const link = document.createElement("a");
      link.href = URL.createObjectURL(new Blob([words], {type: "text/plain;charset=utf-8"}));
      link.download = name;
      document.body.appendChild(link);
      link.click();
      link.remove();
      setTimeout(() => URL.revokeObjectURL(link.href), 1000);
    },
    showToolbar(circuit, truthTable, clearView, voltage, tester) {
      element("circuit-select").value = String(circuit);
      pressed("truth-table-button", truthTable);
      pressed("clear-view-button", clearView);
      pressed("voltage-button", voltage);
      pressed("tester-button", tester);
    },
    // The tester's terminals, a name a line, as buttons that put a probe on or off; and its
    // reading. A button keeps its element while the tester stays, for a screen reader's place.
    showTester(shown, terminals, reading) {
      element("tester").hidden = !shown;
      text("tester-reading", reading);
      fillButtons(element("terminals"), shown ? terminals.split("\n") : [],
        (index) => program()._wechselschalter_probe(index), terminalId);
    },
    // The page's controls call the program.
    listen() {
      kSwitches.forEach((id, lever) => element(id).addEventListener("click", () => program()._wechselschalter_flip(lever)));
      element("end-button").addEventListener("click", () => program()._wechselschalter_end());
      kPredictionButtons.forEach((id, action) =>
        element(id).addEventListener("click", () => program()._wechselschalter_predict(action)));
      const canvas = element("canvas");
      const toolbar = {
        "truth-table-button": () => program()._wechselschalter_toggle_truth_table(),
        "present-button": () => program()._wechselschalter_present(),
        "prediction-button": () => program()._wechselschalter_toggle_prediction(),
        "clear-view-button": () => program()._wechselschalter_toggle_clear_view(),
        "voltage-button": () => program()._wechselschalter_toggle_voltage(),
        "tester-button": () => program()._wechselschalter_toggle_tester(),
        "worksheet-button": () => program()._wechselschalter_make_worksheet(),
        "picture-button": () => program()._wechselschalter_save_picture(),
        "wiring-button": () => program()._wechselschalter_toggle_wiring(),
        "check-wiring-button": () => program()._wechselschalter_check_wiring(),
        "remove-wire-button": () => program()._wechselschalter_remove_wire(),
        "undo-wiring-button": () => program()._wechselschalter_undo_wiring(),
        "redo-wiring-button": () => program()._wechselschalter_redo_wiring(),
        "fuse-button": () => program()._wechselschalter_switch_fuse_on(),
        "save-board-button": () => program()._wechselschalter_save_board(),
        "copy-link-button": () => copyLink(),
        "fault-button": () => program()._wechselschalter_toggle_fault_finding(),
        "mark-button": () => program()._wechselschalter_toggle_marking(),
        "check-guess-button": () => program()._wechselschalter_check_guess(),
        "continuity-button": () => program()._wechselschalter_toggle_continuity_tester(),
        "switch-off-button": () => program()._wechselschalter_switch_off(),
        "new-fault-button": () => program()._wechselschalter_new_fault(),
        // The language switches in place; the address names it, for a reload and a bookmark.
        "language-button": () => {
          const address = new URL(location.href);
          address.searchParams.set("lang", element("language-button").dataset.language);
          program()._wechselschalter_switch_language();
          history.replaceState(history.state, "", address);
        },
      };
      element("language-button").dataset.switchesInPlace = "true";
      // A link to another board put in the address of the open page opens that board.
      window.addEventListener("hashchange", () => {
        if (location.hash.startsWith(kBoardInAddress)) program()._wechselschalter_open_board_in_address();
      });
      // Where the toolbar is one row, the menu button opens the rest beneath it; a command, Escape
      // or a press elsewhere closes it.
      const menu = element("menu-button");
      const openMenu = (open) => {
        element("toolbar").classList.toggle("menu-open", open);
        menu.setAttribute("aria-expanded", open ? "true" : "false");
      };
      menu.addEventListener("click", () => openMenu(menu.getAttribute("aria-expanded") !== "true"));
      element("toolbar").addEventListener("keydown", (event) => {
        if (event.key !== "Escape" || menu.getAttribute("aria-expanded") !== "true") return;
        openMenu(false);
        menu.focus();
      });
      document.addEventListener("pointerdown", (event) => {
        if (!element("toolbar").contains(event.target)) openMenu(false);
      });
      for (const [id, command] of Object.entries(toolbar))
        element(id).addEventListener("click", (event) => {
          const button = event.currentTarget;
          openMenu(false);
          if (button.getAttribute("aria-disabled") === "true") return text("lamp-status", button.dataset.whyDisabled);
          const before = button.getAttribute("aria-pressed");
          command();
          // The picture takes the keyboard again after every command, so that its keys work at once;
          // a toggle says what it did, as the button that would say it no longer has the focus.
          canvas.focus();
          const state = button.getAttribute("aria-pressed");
          // The prediction says its round instead; a toggle refused, the program why.
          if (state === null || id === "prediction-button" || state === before) return;
          const words = element("toolbar").dataset;
          text("lamp-status", `${button.textContent}: ${state === "true" ? words.switchedOn : words.switchedOff}`);
        });
      // While the page presents, a button in the screen's margin ends it, for touch screens that
      // have no Escape key.
      const leave = element("leave-presenting");
      document.addEventListener("fullscreenchange", () => { leave.hidden = document.fullscreenElement === null; });
      leave.addEventListener("click", () => {
        program()._wechselschalter_present();
        canvas.focus();
      });
      const select = element("circuit-select");
      select.addEventListener("change", (event) => {
        program()._wechselschalter_choose_circuit(Number(event.target.value));
        canvas.focus();
      });
      // A letter is the program's key, never the selector's choice by its first letter: it goes
      // to the picture, which keeps the keyboard.
      select.addEventListener("keydown", (event) => {
        if (event.key.length !== 1 || event.key === " " || event.ctrlKey || event.altKey || event.metaKey) return;
        event.preventDefault();
        canvas.focus();
        canvas.dispatchEvent(new KeyboardEvent("keydown", {key: event.key, code: event.code, shiftKey: event.shiftKey,
                                                           bubbles: true, cancelable: true}));
      });
    },
  };
})();

// The room the page gives the window, as the screen and the browser's zoom ask.
// Browser zoom enlarges the page's CSS pixels, fewer of them across the window: the picture
// grows with them as a page's text does, the window keeping the room it had at 100 % while the
// page scrolls to all of it. Zoom shows as a new device pixel ratio with the window as many
// device pixels wide; a ratio that comes with another width (another screen) is no zoom. Zoomed
// out the picture fills the room as at 100 %.
// On its side, a screen too small for readable text beside the picture (a phone) gets the
// controls below the picture, as upright: the room as high as lets the picture fill the screen's
// height, and the page scrolls down to the rest.
(() => {
  let zoom = 1, ratio = window.devicePixelRatio || 1, deviceWidth = window.innerWidth * ratio;
  const follow = () => {
    const newRatio = window.devicePixelRatio || 1, newWidth = window.innerWidth * newRatio;
    if (newRatio !== ratio && Math.abs(newWidth - deviceWidth) <= 0.03 * deviceWidth) zoom *= newRatio / ratio;
    ratio = newRatio;
    deviceWidth = newWidth;
    const stage = document.getElementById("stage");
    const upright = matchMedia("(orientation: portrait)").matches;
    const free = !upright && !document.fullscreenElement;
    const zoomed = free && zoom > 1.01;
    const toolbar = document.getElementById("toolbar").getBoundingClientRect().height;
    const room = {width: window.innerWidth, height: Math.max(0, window.innerHeight - toolbar)};
    const layouts = stage.dataset;
    const small = free && !zoomed && layouts.readableWidth !== undefined &&
      (room.width < Number(layouts.readableWidth) || room.height < Number(layouts.readableHeight));
    document.documentElement.classList.toggle("scrolls", zoomed || small);
    // Small: the stacked layout's shape, at the scale that fits the picture to the screen.
    const stacked = {width: Number(layouts.stackedWidth), height: Number(layouts.stackedHeight)};
    const fits = Math.min(room.width / stacked.width, room.height / Number(layouts.pictureHeight));
    // In whole CSS pixels, as the room is measured.
    const size = (css) => Math.floor(css) + "px";
    stage.style.width = zoomed ? size(room.width * zoom) : small ? size(stacked.width * fits) : "";
    // Centred on a whole CSS pixel, where the canvas can begin on a whole device pixel.
    stage.style.marginLeft = small ? size((room.width - stacked.width * fits) / 2) : "";
    stage.style.height = zoomed ? size(window.innerHeight * zoom - toolbar) : small ? size(stacked.height * fits) : "";
  };
  // Before the program's own listener, which reads the room.
  window.addEventListener("resize", follow);
  follow();
})();

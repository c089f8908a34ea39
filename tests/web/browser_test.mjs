// The browser version: the same pictures as the desktop's window, the same click rules and keys,
// the page's own ways of ending, fitting and its toolbar. Run by web_test.sh with the page's
// address and the tool that draws the desktop's window off-screen.
import {test, before, after} from 'node:test';
import assert from 'node:assert/strict';
import fs from 'node:fs';
import http from 'node:http';
import {execFileSync} from 'node:child_process';
import os from 'node:os';
import path from 'node:path';
import {launchBrowser, openProgram, waitForProgram, screenshot, circuit, click, waitFor, pixel, Picture, kStart, kBlack, kFocusRing,
  kSilver, kWhite, layout, cssPoint, shotPoint, desktopReference, compareRegion, compareRoom, canvasInRoom, kLayout,
  deviceEdge}
  from './browser.mjs';

const url = process.env.WECHSELSCHALTER_URL;
let browser;

before(async () => { browser = await launchBrowser(); });
after(async () => { await browser.close(); });

// The positions in the order the clicks reach them from the start, and the switch each click is on.
const kTour = [
  {code: '01'},
  {code: '11', click: [130, 330]},
  {code: '10', click: [430, 330]},
  {code: '00', click: [130, 330]},
];

for (const ratio of [1, 2]) {
  test(`the four pictures equal the desktop's window fitted alike, at device pixel ratio ${ratio}`, async () => {
    const page = await openProgram(browser, url, {ratio});
    for (const step of kTour) {
      if (step.click) await click(page, ...step.click);
      const reference = await desktopReference(page, {positions: step.code});
      const {differing, first} = compareRegion(await layout(page), await screenshot(page), reference, [0, 0, 553, 369]);
      assert.equal(differing, 0, `positions ${step.code}: ${differing} pixels differ;${first}`);
    }
    assert.deepEqual(page.messages, []);
    await page.close();
  });
}

// The canvas holds the picture alone, not the room: the page shows the window's colour around it,
// and every pixel of the room is the desktop window's, fitted alike, on screens of several sizes
// and ratios (one of them upright), after each change of size.
test('the canvas is the picture\'s size and the room around it has the window\'s colour', async () => {
  const page = await openProgram(browser, url, {width: 1366, height: 768});
  for (const [width, height, ratio] of [[1366, 768, 1], [1920, 1080, 1], [1024, 720, 2], [700, 900, 1.5], [900, 400, 1]]) {
    const what = `${width} x ${height} at ratio ${ratio}`;
    await page.setViewport({width, height, deviceScaleFactor: ratio});
    // The layout and a focus ring's reach round it: 4 logical pixels, 7 below scale 1 (0.815 here).
    await waitFor(page, async () => {
      const l = await layout(page);
      const c = await canvasInRoom(page);
      const reach = l.scale < 1 ? 14 : 8;
      return c.width <= deviceEdge(l.extent.width + reach, l.scale) + 4 &&
        c.height <= deviceEdge(l.extent.height + reach, l.scale) + 4 &&
        c.width >= deviceEdge(l.extent.width, l.scale) - 1;
    }, `the canvas the picture's size, ${what}`);
    await waitFor(page, async () => {
      const l = await layout(page);
      return compareRoom(l, await screenshot(page), await desktopReference(page)).differing === 0;
    }, `the room as the desktop's window, ${what}`);
  }
  assert.deepEqual(page.messages, []);
  await page.close();
});

// Browser zoom on a laptop's 1366 x 768: at 200 % and 400 % the page has half and a quarter of
// the CSS pixels, each two and four device pixels wide. The picture keeps the room it had at
// 100 %, so that its text is twice and four times as large on the screen, and the page scrolls
// to all of it; the toolbar takes one row.
test('browser zoom enlarges the picture as it enlarges the toolbar, and the page scrolls to it', async () => {
  const page = await openProgram(browser, url, {width: 1366, height: 768, ratio: 1});
  const atFullSize = (await layout(page)).scale;
  for (const [zoom, width, height] of [[2, 683, 384], [4, 342, 192]]) {
    await page.setViewport({width, height, deviceScaleFactor: zoom});
    // The canvas shows the picture at that scale, its CSS box holding its device pixels one to one.
    const canvasBox = () => page.$eval('#canvas', (c) => ({width: c.getBoundingClientRect().width, pixels: c.width}));
    await waitFor(page, async () => {
      const box = await canvasBox();
      return Math.abs(box.width * zoom - box.pixels) <= 1 &&
        Math.abs(box.pixels / (kLayout.width * atFullSize) - zoom) <= 0.1 * zoom;
    }, `the picture ${zoom} times as large on the screen`);
    assert.ok(await page.$eval('#toolbar', (t) => t.getBoundingClientRect().height) <= 48, 'the toolbar in one row');
    // The page scrolls to the picture's last line, the instruction, which is there in full.
    await page.evaluate(() => window.scrollTo(0, document.scrollingElement.scrollHeight));
    const shot = await screenshot(page);
    const after = await layout(page);
    const [, line] = shotPoint(after, 100, 420);
    assert.ok(line >= 0 && line < shot.height, `the instruction's row ${line} on a screen ${shot.height} high`);
    let dark = 0;
    for (let x = 0; x < shot.width; ++x) if (shot.at(x, line) === kBlack) ++dark;
    assert.ok(dark > 0, 'the instruction\'s letters on the screen');
    await page.evaluate(() => window.scrollTo(0, 0));
  }
  // Back at 100 %, the picture fills the room again, without scrolling.
  await page.setViewport({width: 1366, height: 768, deviceScaleFactor: 1});
  await waitFor(page, async () => Math.abs((await layout(page)).scale - atFullSize) < 1e-9, 'the picture as at first');
  assert.equal(await page.evaluate(() => document.scrollingElement.scrollWidth), 1366);
  assert.deepEqual(page.messages, []);
  await page.close();
});

// The three-place circuit chosen in the toolbar: clicks take it through its eight settings, one
// flip at a time, and each picture is the desktop's.
test('the three-place circuit from the toolbar goes through its eight settings as the desktop draws them', async () => {
  const page = await openProgram(browser, url);
  await page.select('#circuit-select', '2');
  await waitFor(page, async () => (await page.title()) === 'Simulation einer Kreuzschaltung', 'the title');
  assert.equal(await page.$eval('#middle-switch', (b) => b.hidden), false);
  // Named as the clear view labels them, with their places.
  const names = await Promise.all(['#left-switch', '#middle-switch', '#right-switch'].map(
      (id) => page.$eval(id, (b) => b.getAttribute('aria-label'))));
  assert.deepEqual(names, ['S1 (links): Hebel an 2 (unten)', 'S2 (Mitte): gerade', 'S3 (rechts): Hebel an 1 (oben)']);
  const boxes = [[130, 330], [280, 330], [430, 330]];
  let code = '001';
  for (const lever of [1, 0, 1, 2, 1, 0, 1]) {
    await click(page, ...boxes[lever]);
    code = code.slice(0, lever) + (code[lever] === '0' ? '1' : '0') + code.slice(lever + 1);
    const reference = await desktopReference(page, {positions: code, circuit: 'kreuz'});
    const {differing, first} = compareRegion(await layout(page), await screenshot(page), reference, [0, 0, 553, 369]);
    assert.equal(differing, 0, `settings ${code}: ${differing} pixels differ;${first}`);
  }
  assert.deepEqual(page.messages, []);
  await page.close();
});

// The line that says what to do follows the mode at once, as every label does: after P, A and P
// again it is the desktop's line after the same keys.
test('the instruction line says what to do at once when the mode changes', async () => {
  const page = await openProgram(browser, url);
  await click(page, 300, 200);
  let events = 'click:300,200';
  for (const key of ['p', 'a', 'p']) {
    await page.keyboard.press(key);
    events += ' ' + key;
    const reference = await desktopReference(page, {events});
    await waitFor(page, async () =>
      compareRegion(await layout(page), await screenshot(page), reference, [64, 408, 506, 432]).differing === 0,
    `the instruction line after ${events}`);
  }
  assert.deepEqual(page.messages, []);
  await page.close();
});

// Each circuit's switches are named for a screen reader as the clear view labels them, with
// their places where there are several.
test('every circuit names its switches S1 to S3 with their places', async () => {
  const page = await openProgram(browser, url);
  const expected = [['S1: '], ['S1 (links): ', 'S2 (rechts): '], ['S1 (links): ', 'S2 (Mitte): ', 'S3 (rechts): '],
    ['S1 (links): ', 'S2 (rechts): '], ['S1 (oberer Zweig): ', 'S2 (unterer Zweig): ']];
  for (const [index, names] of expected.entries()) {
    await page.select('#circuit-select', String(index));
    const shown = () => page.$$eval('#left-switch, #middle-switch, #right-switch',
        (buttons) => buttons.filter((b) => !b.hidden).map((b) => b.getAttribute('aria-label')));
    const named = (labels) => labels.length === names.length && names.every((name, i) => labels[i].startsWith(name));
    await waitFor(page, async () => named(await shown()), `circuit ${index}'s names`).catch(async (error) => {
      throw new Error(`${error.message}: ${await shown()}`);
    });
  }
  assert.deepEqual(page.messages, []);
  await page.close();
});

// After a toolbar command the picture has the keyboard again, and a letter typed on the circuit
// selector is the program's key, not a choice of the circuit by its first letter.
test('the keys work at once after the toolbar, and letters never change the circuit selector', async () => {
  const page = await openProgram(browser, url);
  const active = () => page.evaluate(() => document.activeElement.id);
  const tableShown = () => page.$eval('#truth-table', (t) => !t.hidden);
  await page.click('#truth-table-button');
  assert.equal(await active(), 'canvas');
  assert.equal(await tableShown(), true);
  // The button no longer has the focus, so the live region says what it did.
  assert.equal(await page.$eval('#lamp-status', (p) => p.textContent), 'Wahrheitstabelle: eingeschaltet');
  await page.keyboard.press('t');
  await waitFor(page, async () => !(await tableShown()), 'T to hide the table at once');
  const rightSwitch = () => page.$eval('#right-switch', (b) => b.getAttribute('aria-label'));
  const before = await rightSwitch();
  await page.focus('#circuit-select');
  await page.keyboard.press('r');
  assert.equal(await page.$eval('#circuit-select', (s) => s.value), '1', 'still the two-way circuit');
  await waitFor(page, async () => (await rightSwitch()) !== before, 'R to flip the right switch');
  assert.equal(await active(), 'canvas');
  assert.deepEqual(page.messages, []);
  await page.close();
});

test('a click flips a switch only inside its box', async () => {
  const page = await openProgram(browser, url);
  const steps = [
    [160, 300, kStart],
    [100, 300, {leftUp: true, rightUp: true, lit: true}],
    [460, 359, {leftUp: true, rightUp: true, lit: true}],
    [459, 359, {leftUp: true, rightUp: false, lit: false}],
    [400, 300, {leftUp: true, rightUp: true, lit: true}],
    [159, 359, kStart],
  ];
  for (const [x, y, expected] of steps) {
    await click(page, x, y);
    assert.deepEqual(await circuit(page), expected, `after a click at (${x}, ${y})`);
  }
  await page.close();
});

test('only a complete left click inside flips, and a double click flips once', async () => {
  const page = await openProgram(browser, url);
  // Pressed inside, released outside; pressed outside, released inside; the other buttons.
  const l = await layout(page);
  await page.mouse.move(...cssPoint(l, 430, 330));
  await page.mouse.down();
  await page.mouse.move(...cssPoint(l, 600, 330));
  await page.mouse.up();
  await page.mouse.move(...cssPoint(l, 600, 200));
  await page.mouse.down();
  await page.mouse.move(...cssPoint(l, 430, 330));
  await page.mouse.up();
  await click(page, 430, 330, {button: 'right'});
  await click(page, 430, 330, {button: 'middle'});
  assert.deepEqual(await circuit(page), kStart);
  await page.mouse.click(...cssPoint(l, 130, 330));
  await page.mouse.click(...cssPoint(l, 130, 330));
  await new Promise((r) => setTimeout(r, 300));
  assert.deepEqual(await circuit(page), {leftUp: true, rightUp: true, lit: true});
  await page.close();
});

test('keys flip the switches and Tab leaves the canvas at either end', async () => {
  const page = await openProgram(browser, url);
  // The page as part of a larger one, with something to focus before and after the canvas.
  await page.evaluate(() => {
    const canvas = document.getElementById('canvas');
    for (const [id, where] of [['before', 'beforebegin'], ['after', 'afterend']]) {
      const button = document.createElement('button');
      button.id = id;
      canvas.insertAdjacentElement(where, button);
    }
  });
  const focused = () => page.evaluate(() => document.activeElement && document.activeElement.id);
  await click(page, 300, 200);
  assert.equal(await focused(), 'canvas');
  await page.keyboard.press('Tab');
  await waitFor(page, async () => (await pixel(page, 97, 305)) === kFocusRing, 'the focus ring round the left switch');
  await page.keyboard.press('Space');
  assert.deepEqual(await circuit(page), {leftUp: true, rightUp: true, lit: true});
  await page.keyboard.press('Tab');
  await page.keyboard.press('Enter');
  assert.deepEqual(await circuit(page), {leftUp: true, rightUp: false, lit: false});
  for (const [key, expected] of [['l', {leftUp: false, rightUp: false, lit: true}], ['r', kStart],
    ['ArrowLeft', {leftUp: true, rightUp: true, lit: true}], ['ArrowRight', {leftUp: true, rightUp: false, lit: false}]]) {
    await page.keyboard.press(key);
    assert.deepEqual(await circuit(page), expected, key);
  }
  // From the right switch, the last control, Tab goes on to the page.
  await page.keyboard.press('Tab');
  assert.equal(await focused(), 'after', 'Tab from the last control');
  // Shift+Tab comes back to the last control and, from the first, leaves again.
  await page.keyboard.down('Shift');
  await page.keyboard.press('Tab');
  assert.equal(await focused(), 'canvas');
  await page.keyboard.press('Tab');
  await page.keyboard.press('Tab');
  await page.keyboard.press('Tab');
  await page.keyboard.up('Shift');
  assert.equal(await focused(), 'before', 'Shift+Tab from the first control');
  // A click back into the picture, after leaving it either way, focuses no control: the click
  // flips what it hits, Space acts on nothing (least of all on Ende), and Tab starts at the first.
  for (const [leave, clickAt, flipped] of [
    ['Shift+Tab', [130, 330], {leftUp: false, rightUp: false, lit: true}],
    ['Tab', [430, 330], {leftUp: false, rightUp: true, lit: false}]]) {
    if (leave === 'Tab') {
      // In at Ende, then the left and the right switch, then out.
      await page.focus('#before');
      for (let i = 0; i < 4; ++i) await page.keyboard.press('Tab');
      assert.equal(await focused(), 'after', 'Tab from the last control');
    }
    await click(page, ...clickAt);
    assert.equal(await focused(), 'canvas');
    assert.deepEqual(await circuit(page), flipped, `the click after ${leave} out`);
    for (const ring of [[97, 305], [397, 305]])
      assert.notEqual(await pixel(page, ...ring), kFocusRing, `no focus ring after ${leave} out and a click`);
    await page.keyboard.press('Space');
    assert.deepEqual(await circuit(page), flipped, `Space after ${leave} out and a click`);
    assert.equal(await page.$eval('#canvas', (c) => c.hidden), false, `Space after ${leave} out ended the program`);
  }
  assert.deepEqual(page.messages, []);
  await page.close();
});

// On its own page, Tab after the picture's last control goes on round to the toolbar's first, in
// every mode, rather than onto the page's body; V by the key is said as the toolbar's button is.
test('Tab after the picture\'s last control goes on to the toolbar', async () => {
  const page = await openProgram(browser, url);
  const focused = () => page.evaluate(() => document.activeElement && document.activeElement.id);
  for (const mode of ['', 'v', 'f']) {
    await page.focus('#canvas');
    if (mode) await page.keyboard.press(mode);
    // V by the key says what the board asks, as the toolbar's button says it is on.
    if (mode === 'v')
      await waitFor(page, async () => (await page.$eval('#lamp-status', (p) => p.textContent)) ===
        'Verdrahte die Wechselschaltung; K prüft sie in jeder Stellung der Schalter.', 'the board\'s task said');
    for (let tabs = 0; tabs < 200 && (await focused()) === 'canvas'; ++tabs) await page.keyboard.press('Tab');
    assert.equal(await focused(), 'circuit-select', `Tab out of the picture ${mode ? 'after ' + mode : 'at start'}`);
    if (mode) {
      await page.focus('#canvas');
      await page.keyboard.press(mode);
    }
  }
  assert.deepEqual(page.messages, []);
  await page.close();
});

test('F11 presents in full screen through the Fullscreen API, and Escape comes back', async () => {
  const page = await openProgram(browser, url, {width: 1600, height: 1000});
  await click(page, 300, 200);
  await page.keyboard.press('F11');
  await waitFor(page, () => page.evaluate(() => document.fullscreenElement?.id === 'stage'), 'full screen');
  // The room covers the screen, the picture fits it less 5 % on each side.
  await waitFor(page, async () => (await layout(page)).top === 0, 'the room at the top of the screen');
  assert.equal((await layout(page)).scale, Math.min((1600 - 2 * 80) / 760, (1000 - 2 * 50) / 432));
  await waitFor(page, async () => (await pixel(page, 37, 150)) === kBlack, 'the picture fitted to the screen');
  await page.keyboard.press('Escape');
  await waitFor(page, () => page.evaluate(() => document.fullscreenElement === null), 'the page again');
  await waitFor(page, async () => (await layout(page)).top > 0, 'the room below the toolbar');
  await waitFor(page, async () => (await pixel(page, 37, 150)) === kBlack, 'the picture in the page');
  assert.deepEqual(page.messages, []);
  await page.close();
});

test('taps act as clicks, and the page neither scrolls nor zooms under them', async () => {
  const page = await openProgram(browser, url, {touch: true});
  const view = () => page.evaluate(() => [window.scrollX, window.scrollY, visualViewport.scale]);
  const before = await view();
  const l = await layout(page);
  const tap = async (x, y) => {
    await page.touchscreen.tap(...cssPoint(l, x, y));
    await new Promise((r) => setTimeout(r, 600));
  };
  await tap(130, 330);
  assert.deepEqual(await circuit(page), {leftUp: true, rightUp: true, lit: true}, 'a tap on the left switch');
  await tap(430, 330);
  assert.deepEqual(await circuit(page), {leftUp: true, rightUp: false, lit: false}, 'a tap on the right switch');
  // Pressed on the switch, slid off and lifted outside: nothing; dragged across the page: no scrolling.
  await page.touchscreen.touchStart(...cssPoint(l, 430, 330));
  await page.touchscreen.touchMove(...cssPoint(l, 600, 200));
  await page.touchscreen.touchEnd();
  await new Promise((r) => setTimeout(r, 600));
  assert.deepEqual(await circuit(page), {leftUp: true, rightUp: false, lit: false}, 'a tap lifted outside');
  // Every tap is a click: two taps 60 ms apart flip twice, and three flip three times.
  for (const taps of [2, 3]) {
    const before = await circuit(page);
    for (let i = 0; i < taps; ++i) {
      await page.touchscreen.tap(...cssPoint(l, 130, 330));
      await new Promise((r) => setTimeout(r, 60));
    }
    await new Promise((r) => setTimeout(r, 600));
    const leftUp = taps % 2 === 0 ? before.leftUp : !before.leftUp;
    assert.equal((await circuit(page)).leftUp, leftUp, `${taps} quick taps`);
  }
  assert.deepEqual(await view(), before, 'the page scrolled or zoomed');
  assert.deepEqual(page.messages, []);
  await page.close();
});

// A screen reader hears where each lever rests and nothing of on or off, the lamp's state from the
// start, the control that the picture's focus ring marks, the truth table while it is shown, and
// after "Ende" none of the program's controls.
test('a screen reader hears where the levers rest, follows the focus ring and the table, and the controls leave with Ende', async () => {
  const page = await openProgram(browser, url);
  // Every node, also those that puppeteer's snapshot leaves out as uninteresting (a table's).
  const tree = async () => {
    const nodes = [];
    const walk = (node) => { nodes.push(node); (node.children || []).forEach(walk); };
    walk(await page.accessibility.snapshot({interestingOnly: false}));
    return nodes;
  };
  const switches = async () => (await tree()).filter((n) => n.role === 'button' && /^S\d /.test(n.name ?? ''))
    .map((n) => [n.role, n.name, n.checked, n.pressed]);
  const status = () => page.$eval('#lamp-status', (p) => p.textContent);
  assert.deepEqual(await switches(), [['button', 'S1 (links): Hebel an 2 (unten)', undefined, undefined],
    ['button', 'S2 (rechts): Hebel an 1 (oben)', undefined, undefined]]);
  assert.equal(await status(), 'Die Lampe leuchtet nicht.', 'the lamp before any flip');
  assert.ok((await tree()).some((n) => n.name === 'Die Lampe leuchtet nicht.'), 'the lamp in the tree');
  const picture = (await tree()).find((n) => n.role === 'application');
  assert.match(picture?.name ?? '', /^Schaltbild einer Wechselschaltung/);
  const texts = (await tree()).map((n) => n.name).join(' | ');
  assert.match(texts, /Klicke zum Umschalten einfach auf die Schalter/, 'the instruction line as text');

  await page.$eval('#left-switch', (button) => button.click());
  assert.deepEqual(await circuit(page), {leftUp: true, rightUp: true, lit: true}, 'the picture after the button');
  assert.deepEqual((await switches()).map(([, name]) => name), ['S1 (links): Hebel an 1 (oben)', 'S2 (rechts): Hebel an 1 (oben)']);
  assert.equal(await status(), 'Die Lampe leuchtet.');
  await page.focus('#right-switch');
  await page.keyboard.press('Space');
  assert.deepEqual(await circuit(page), {leftUp: true, rightUp: false, lit: false}, 'focus and Space');
  assert.equal(await status(), 'Die Lampe leuchtet nicht.');
  // A flip with the mouse reaches the screen reader's controls too.
  await click(page, 430, 330);
  assert.deepEqual((await switches()).map(([, name]) => name), ['S1 (links): Hebel an 1 (oben)', 'S2 (rechts): Hebel an 1 (oben)']);
  assert.equal(await status(), 'Die Lampe leuchtet.');

  // Tab in the picture: the ring and the screen reader's focus move together. The picture keeps
  // the page's focus; what a screen reader says is the node its active descendant names.
  const cdp = await page.target().createCDPSession();
  const focused = async () => {
    if ((await page.evaluate(() => document.activeElement.id)) !== 'canvas') return undefined;
    const {nodes} = await cdp.send('Accessibility.getFullAXTree');
    const picture = nodes.find((n) => n.role?.value === 'application');
    const active = picture?.properties.find((p) => p.name === 'activedescendant')?.value.relatedNodes?.[0];
    return active && nodes.find((n) => n.backendDOMNodeId === active.backendDOMNodeId)?.name?.value;
  };
  // From the toolbar's last button Tab enters the picture at its first control.
  await page.focus('#language-button');
  await page.keyboard.press('Tab');
  await waitFor(page, async () => (await focused()) === 'Ende', 'the screen reader\'s focus on Ende');
  for (const [name, ring] of [['S1 (links): Hebel an 1 (oben)', [130, 298]], ['S2 (rechts): Hebel an 1 (oben)', [430, 298]]]) {
    await page.keyboard.press('Tab');
    await waitFor(page, async () => (await focused()) === name, `the screen reader's focus on ${name}`);
    assert.equal(await pixel(page, ...ring), kFocusRing, `the ring round ${name}`);
  }

  // The table while it is shown, its row of the positions marked.
  assert.ok(!(await tree()).some((n) => n.role === 'table'), 'no table while it is hidden');
  await page.keyboard.press('t');
  await waitFor(page, async () => (await tree()).some((n) => n.role === 'table'), 'the table in the tree');
  const currentRow = () => page.$$eval('#truth-table tr[aria-current="true"] td', (cells) => cells.map((c) => c.textContent));
  // The current row says so in its first cell's text, for a screen reader that drops aria-current.
  assert.deepEqual(await currentRow(), ['jetzt: oben', 'oben', 'leuchtet']);
  assert.deepEqual((await tree()).filter((n) => n.role === 'columnheader').map((n) => n.name), ['S1 (links)', 'S2 (rechts)', 'Lampe']);
  await page.keyboard.press('l');
  assert.deepEqual(await currentRow(), ['jetzt: unten', 'oben', 'leuchtet nicht']);

  // Ende: none of the program's controls stay.
  await page.$eval('#end-button', (button) => button.click());
  await waitFor(page, () => page.$eval('#ended', (e) => !e.hidden), 'the note that the program has ended');
  const left = (await tree()).filter((n) => ['button', 'table', 'application', 'combobox'].includes(n.role))
    .map((n) => n.name);
  assert.deepEqual(left, ['Neu starten']);
  assert.deepEqual(page.messages, []);
  await page.close();
});

// The page sets its letters with the desktop's own code, so they are the desktop's pixels, also
// at a ratio of 1.5, where the room for the canvas begins between two device pixels.
for (const ratio of [1, 1.5, 2]) {
  test(`the picture and its text are the desktop's, pixel for pixel, at device pixel ratio ${ratio}`, async () => {
    // A page 1520 CSS pixels wide shows the layout at twice the device pixel ratio's scale.
    const page = await openProgram(browser, url, {width: 1520, height: 920, ratio});
    const l = await layout(page);
    assert.equal(l.scale, 2 * ratio);
    const shot = await screenshot(page);
    const reference = await desktopReference(page);
    const regions = {picture: [0, 0, 553, 369], instruction: [64, 408, 506, 432], credit: [624, 416, 760, 429],
      button: [626, 146, 697, 167], lesson: [560, 8, 760, 134]};
    for (const [name, region] of Object.entries(regions)) {
      const {differing, first} = compareRegion(l, shot, reference, region);
      assert.equal(differing, 0, `${name}: ${differing} pixels differ;${first}`);
    }
    await page.close();
  });
}

// How far two screenshots of the same place differ: per pixel the largest difference of a colour
// channel; "moved" counts the pixels of one that no pixel of the other within one pixel matches
// to within a quarter of the range: something drawn elsewhere, missing or in another colour.
function differences(a, b, [left, top, right, bottom]) {
  const channels = (p) => [(p >> 16) & 255, (p >> 8) & 255, p & 255];
  const distance = (p, q) => Math.max(...channels(p).map((c, i) => Math.abs(c - channels(q)[i])));
  let differing = 0, largest = 0, moved = 0, firstMoved = '';
  const near = (from, to, x, y) => {
    for (let dy = -1; dy <= 1; ++dy)
      for (let dx = -1; dx <= 1; ++dx)
        if (distance(from.at(x, y), to.at(x + dx, y + dy)) <= 64) return true;
    return false;
  };
  for (let y = top + 1; y < bottom - 1; ++y) {
    for (let x = left + 1; x < right - 1; ++x) {
      const d = distance(a.at(x, y), b.at(x, y));
      if (d === 0) continue;
      ++differing;
      largest = Math.max(largest, d);
      if (d > 64 && !(near(a, b, x, y) && near(b, a, x, y))) {
        if (moved++ === 0) firstMoved = ` first at (${x}, ${y}): ${a.at(x, y).toString(16)} then ${b.at(x, y).toString(16)}`;
      }
    }
  }
  return {differing, largest, moved, firstMoved, pixels: (right - left) * (bottom - top)};
}

// While the program loads the page shows the window's starting picture, drawn at build time;
// the program's own picture then takes its place, differing only in the smoothing of edges.
for (const [ratio, query] of [[1, ''], [1.5, '?lang=en']]) {
  test(`the picture is there before the .wasm, and the program takes it over unseen (ratio ${ratio}${query})`, async () => {
    const context = await browser.createBrowserContext();
    const page = await context.newPage();
    await page.setViewport({width: 1024, height: 720, deviceScaleFactor: ratio});
    await page.setRequestInterception(true);
    // The .wasm arrives 2 s late, and not before the first screenshot and its checks, however
    // slowly a busy machine takes them.
    let looked;
    const firstLook = new Promise((resolve) => { looked = resolve; });
    const twoSeconds = new Promise((resolve) => setTimeout(resolve, 2000));
    page.on('request', (request) => {
      if (request.url().endsWith('.wasm')) Promise.all([twoSeconds, firstLook]).then(() => request.continue());
      else request.continue();
    });
    await page.goto(url + query, {waitUntil: 'domcontentloaded'});
    const early = await screenshot(page);
    // The screenshot shows the page's first picture: the program has not yet drawn.
    const {loading, firstPaint} = await page.evaluate(() => ({
      loading: document.getElementById('first-picture') !== null && document.getElementById('canvas').width === 300,
      firstPaint: performance.getEntriesByName('first-contentful-paint')[0]?.startTime}));
    looked();
    assert.ok(loading, 'the program drew before the .wasm came');
    assert.ok(firstPaint < 2000, `the page's first paint ${firstPaint} ms after navigation, before the .wasm`);
    await waitForProgram(page, 8000);
    const late = await screenshot(page);
    const stage = await page.evaluate(() => {
      const box = document.getElementById('stage').getBoundingClientRect();
      return [box.left, box.top, box.right, box.bottom].map((v) => Math.round(v * window.devicePixelRatio));
    });
    const seen = differences(early, late, stage);
    console.log(`ratio ${ratio}${query}: first paint ${firstPaint.toFixed(0)} ms after navigation; ${seen.differing} of ` +
      `${seen.pixels} pixels differ, by at most ${seen.largest} of 255; ${seen.moved} moved`);
    assert.equal(seen.moved, 0, `pixels drawn elsewhere or in another colour:${seen.firstMoved}`);
    // An edge smoothed a little otherwise, not a line of text a pixel lower.
    assert.ok(seen.largest <= 128, `a pixel changed by ${seen.largest} of 255`);
    // Nor does the toolbar change in German, its words before the program sets them (the browser
    // draws its buttons' round corners a step of 255 apart at times).
    if (query === '') assert.ok(differences(early, late, [0, 0, early.width, stage[1]]).largest <= 2, 'the toolbar');
    await context.close();
  });
}

test('after one visit it starts and works without a network', async () => {
  const page = await openProgram(browser, url);
  await waitFor(page, () => page.evaluate(() => navigator.serviceWorker.controller !== null), 'the service worker', 10000);
  await page.setOfflineMode(true);
  await page.reload();
  await waitForProgram(page, 10000);
  await click(page, 130, 330);
  assert.deepEqual(await circuit(page), {leftUp: true, rightUp: true, lit: true});
  assert.deepEqual(page.messages, []);
  await page.setOfflineMode(false);
  await page.close();
});

// The page's files as a plain server sends them: Last-Modified, and no Cache-Control, so that
// the browser keeps them in its HTTP cache by its own reckoning.
function servePlainly(folder) {
  const types = {'.html': 'text/html', '.js': 'text/javascript', '.wasm': 'application/wasm', '.png': 'image/png',
    '.woff2': 'font/woff2', '.webmanifest': 'application/manifest+json'};
  const server = http.createServer((request, response) => {
    const asked = path.join(folder, decodeURIComponent(new URL(request.url, 'http://page').pathname));
    const file = asked.endsWith(path.sep) ? path.join(asked, 'index.html') : asked;
    fs.stat(file, (error, stat) => {
      if (error) {
        response.writeHead(404);
        response.end();
        return;
      }
      response.writeHead(200, {'Content-Type': types[path.extname(file)] || 'application/octet-stream',
        'Last-Modified': stat.mtime.toUTCString()});
      fs.createReadStream(file).pipe(response);
    });
  });
  return new Promise((resolve) => server.listen(0, '127.0.0.1', () => resolve(server)));
}

// A copy of the page's files, to change and serve on an address of its own.
function copyOfPage() {
  const folder = fs.mkdtempSync(path.join(os.tmpdir(), 'page-'));
  fs.cpSync(process.env.WECHSELSCHALTER_PAGE, folder, {recursive: true});
  return folder;
}

test('without its .wasm the page says that the program could not be loaded, and why', async () => {
  const folder = copyOfPage();
  fs.rmSync(path.join(folder, 'wechselschalter.wasm'));
  const server = await servePlainly(folder);
  const context = await browser.createBrowserContext();
  const address = `http://127.0.0.1:${server.address().port}/index.html`;
  for (const [query, said] of [['', /Das Programm konnte nicht geladen werden: wechselschalter\.wasm: 404/],
    ['?lang=en', /The program could not be loaded: wechselschalter\.wasm: 404/]]) {
    const page = await context.newPage();
    await page.goto(address + query);
    await waitFor(page, () => page.$eval('#load-failed', (e) => !e.hidden), 'the message');
    assert.match(await page.$eval('#load-failed', (e) => e.textContent), said);
    await page.close();
  }
  await context.close();
  server.close();
  fs.rmSync(folder, {recursive: true});
});

test('a page built anew keeps its own files for use without a network, not the old ones nor the HTTP cache\'s', async () => {
  const folder = copyOfPage();
  const monthAgo = new Date(Date.now() - 30 * 24 * 3600 * 1000);
  for (const file of fs.readdirSync(folder, {recursive: true})) fs.utimesSync(path.join(folder, file), monthAgo, monthAgo);
  const server = await servePlainly(folder);
  const context = await browser.createBrowserContext();
  const page = await context.newPage();
  await page.goto(`http://127.0.0.1:${server.address().port}/index.html`);
  await waitFor(page, () => page.evaluate(() => navigator.serviceWorker.controller !== null), 'the service worker', 10000);
  const oldCache = (await page.evaluate(() => caches.keys()))[0];
  // The page changed and built again, the version as it was: the build's service worker names
  // its cache anew.
  fs.appendFileSync(path.join(folder, 'index.html'), '<!-- built again -->\n');
  execFileSync('cmake', [`-DPAGE=${folder}`, `-DTEMPLATE=${process.env.WECHSELSCHALTER_SOURCE}/web/sw.js.in`, '-P',
    `${process.env.WECHSELSCHALTER_SOURCE}/cmake/ServiceWorker.cmake`]);
  const newCache = fs.readFileSync(path.join(folder, 'sw.js'), 'utf8').match(/const kCache = "([^"]+)"/)[1];
  assert.notEqual(newCache, oldCache);
  await page.evaluate(() => navigator.serviceWorker.getRegistration().then((r) => r.update()));
  await waitFor(page, () => page.evaluate((name) => caches.keys().then((keys) => keys.length === 1 && keys[0] === name),
    newCache), 'the new build\'s cache alone', 10000);
  const kept = await page.evaluate((name) => caches.open(name).then((c) => c.match('index.html')).then((r) => r.text()),
    newCache);
  assert.ok(kept.includes('<!-- built again -->'), 'the new cache holds the old index.html');
  await context.close();
  server.close();
  fs.rmSync(folder, {recursive: true});
});

test('in English by the page\'s address or by the browser\'s languages', async () => {
  const english = async (page) => {
    assert.equal(await page.title(), 'Simulation of a two-way switch');
    assert.equal(await page.evaluate(() => document.documentElement.lang), 'en');
    // The language button speaks the page's language; only the other language's name is German.
    assert.equal(await page.$eval('#language-button', (b) => b.getAttribute('lang')), null);
    assert.equal(await page.$eval('#language-button', (b) => b.getAttribute('aria-label')), 'Change the language: Deutsch');
    assert.equal(await page.$eval('#language-button span', (s) => s.lang), 'de');
    assert.equal(await page.$eval('#left-switch', (b) => b.getAttribute('aria-label')), 'S1 (left): lever on 2 (down)');
    await page.$eval('#left-switch', (button) => button.click());
    assert.equal(await page.$eval('#lamp-status', (p) => p.textContent), 'The lamp is lit.');
  };
  const byAddress = await openProgram(browser, url + '?lang=en');
  await english(byAddress);
  await byAddress.close();
  const englishBrowser = await launchBrowser('en-GB,en');
  const byBrowser = await openProgram(englishBrowser, url);
  await english(byBrowser);
  // The address wins over the browser's languages.
  const german = await openProgram(englishBrowser, url + '?lang=de');
  assert.equal(await german.title(), 'Simulation eines Wechselschalters');
  await englishBrowser.close();
});

test('Ende ends the program with a note, and it starts again', async () => {
  const page = await openProgram(browser, url);
  await click(page, 430, 330);
  await click(page, 660, 156);
  await waitFor(page, () => page.evaluate(() => !document.getElementById('ended').hidden), 'the note');
  const note = await page.evaluate(() => document.getElementById('ended').innerText);
  assert.match(note, /Das Programm ist beendet\./);
  assert.equal(await page.evaluate(() => document.getElementById('canvas').hidden), true);
  await Promise.all([page.waitForNavigation(), page.click('#restart')]);
  await waitForProgram(page);
  assert.deepEqual(await circuit(page), kStart);
  assert.deepEqual(page.messages, []);
  await page.close();
});

// The page fits the whole layout into whatever room it has, below the toolbar: the width or the
// height is filled to within 2 CSS pixels, and the rest is centred.
for (const [name, options] of Object.entries({
  'a laptop of 1366 x 768': {width: 1366, height: 768},
  'a whiteboard of 1920 x 1080': {width: 1920, height: 1080},
})) {
  test(`the picture fills ${name} less the toolbar`, async () => {
    const page = await openProgram(browser, url, options);
    const l = await layout(page);
    const toolbar = await page.$eval('#toolbar', (t) => t.getBoundingClientRect().bottom);
    assert.ok(Math.abs(l.top - toolbar) <= 1, `the canvas begins below the toolbar: ${l.top} against ${toolbar}`);
    const shownWidth = (kLayout.width * l.scale) / l.ratio, shownHeight = (kLayout.height * l.scale) / l.ratio;
    const roomWidth = options.width, roomHeight = options.height - toolbar;
    assert.ok(Math.abs(shownWidth - roomWidth) <= 2 || Math.abs(shownHeight - roomHeight) <= 2,
      `${shownWidth} x ${shownHeight} CSS pixels in a room of ${roomWidth} x ${roomHeight}`);
    assert.ok(shownWidth <= roomWidth + 0.5 && shownHeight <= roomHeight + 0.5, 'the picture overflows');
    // The whole layout is there: the lamp and, at its far end, the button.
    assert.equal(await pixel(page, 37, 150), kBlack, 'the lamp');
    // Below scale 1 the one-pixel frame lies on whichever device pixel its edges round to.
    const shot = await screenshot(page);
    const [from, row] = shotPoint(l, 695, 156), [to] = shotPoint(l, 701, 156);
    const frame = [];
    for (let x = from; x <= to; ++x) frame.push(shot.at(x, row));
    assert.ok(frame.includes(kBlack), `the Ende button's frame: ${frame}`);
    if (options.touch) {
      // Each switch is at least 24 x 24 CSS pixels, and a tap on its middle flips it.
      assert.ok((60 * l.scale) / l.ratio >= 24, `a switch ${(60 * l.scale) / l.ratio} CSS pixels wide`);
      await page.touchscreen.tap(...cssPoint(l, 130, 330));
      await new Promise((r) => setTimeout(r, 600));
      assert.deepEqual(await circuit(page), {leftUp: true, rightUp: true, lit: true}, 'a tap on the left switch');
      await page.touchscreen.tap(...cssPoint(l, 430, 330));
      await new Promise((r) => setTimeout(r, 600));
      assert.deepEqual(await circuit(page), {leftUp: true, rightUp: false, lit: false}, 'a tap on the right switch');
    }
    assert.deepEqual(page.messages, []);
    await page.close();
  });
}

// A phone on its side and a small window: beside the picture the text would be smaller than 12
// CSS pixels, so the controls go below it, twice as large, the picture filling the screen's
// height below the toolbar; the page scrolls down to the rest, and a prediction's round brings
// its answer buttons onto the screen.
for (const [name, options] of Object.entries({
  'a phone on its side': {width: 844, height: 390, ratio: 3, touch: true},
  'a small window': {width: 600, height: 400},
})) {
  test(`on ${name} the controls stand below the picture, readable, and the page scrolls to them`, async () => {
    const page = await openProgram(browser, url, options);
    const l = await layout(page);
    assert.equal(l.extent, l.stacked, 'the layout with the controls below the picture');
    const toolbar = await page.$eval('#toolbar', (t) => t.getBoundingClientRect().bottom);
    assert.ok(toolbar <= 48, 'the toolbar in one row');
    const pictureHeight = (432 * l.scale) / l.ratio;
    assert.ok(Math.abs(pictureHeight - (options.height - toolbar)) <= 2, `the picture ${pictureHeight} CSS pixels high`);
    assert.ok((22 * l.scale) / l.ratio >= 12, `text ${(22 * l.scale) / l.ratio} CSS pixels high`);
    assert.equal(await page.evaluate(() => document.scrollingElement.scrollWidth), options.width, 'nothing sideways');
    assert.equal(compareRegion(l, await screenshot(page), await desktopReference(page), [0, 0, 553, 432]).differing, 0,
      'the picture as the desktop draws it stacked');
    // P: the round asks, and the page scrolls its answer buttons (below the picture) into view.
    await page.keyboard.press('p');
    await waitFor(page, async () => {
      const now = await layout(page);
      const [, bottom] = cssPoint(now, 0, 792 + 88);
      return bottom <= options.height && bottom > 0;
    }, 'the answer buttons on the screen');
    assert.ok(await page.evaluate(() => window.scrollY) > 0);
    assert.deepEqual(page.messages, []);
    await page.close();
  });
}

// A phone held upright: the picture takes the width at the top, the controls beside it go below
// it twice as large, and the page scrolls down to them, never sideways; a swipe on the picture
// scrolls and flips nothing, a tap flips.
test('on a phone held upright the picture takes the width, the rest stands below it, and the page scrolls down', async () => {
  const page = await openProgram(browser, url, {width: 390, height: 844, ratio: 3, touch: true});
  const l = await layout(page);
  assert.equal(l.extent, l.stacked, 'the layout with the controls below the picture');
  assert.ok(await page.$eval('#toolbar', (t) => t.getBoundingClientRect().height) <= 48, 'the toolbar in one row');
  assert.ok(Math.abs((l.extent.width * l.scale) / l.ratio - 390) <= 2, `the layout ${(l.extent.width * l.scale) / l.ratio} CSS pixels wide`);
  // The window's 11-pixel font, twice as large below the picture.
  assert.ok((22 * l.scale) / l.ratio >= 12, `text ${(22 * l.scale) / l.ratio} CSS pixels high`);
  const scrolling = await page.evaluate(() => ({width: document.scrollingElement.scrollWidth,
    height: document.scrollingElement.scrollHeight}));
  assert.equal(scrolling.width, 390, 'nothing to scroll sideways');
  assert.ok(scrolling.height > 844, `the page ${scrolling.height} CSS pixels high`);
  const reference = await desktopReference(page);
  assert.equal(compareRegion(l, await screenshot(page), reference, [0, 0, 553, 432]).differing, 0, 'the picture as the desktop draws it stacked');
  // A swipe up that starts on the left switch: the page scrolls, the switch stays.
  const [x, y] = cssPoint(l, 130, 330);
  await page.touchscreen.touchStart(x, y);
  for (let step = 1; step <= 10; ++step) await page.touchscreen.touchMove(x, y - 20 * step);
  await page.touchscreen.touchEnd();
  await new Promise((r) => setTimeout(r, 600));
  await page.evaluate(() => window.scrollTo(0, 0));
  assert.deepEqual(await circuit(page), kStart, 'a swipe flips nothing');
  await page.touchscreen.tap(...cssPoint(await layout(page), 130, 330));
  await new Promise((r) => setTimeout(r, 600));
  assert.deepEqual(await circuit(page), {leftUp: true, rightUp: true, lit: true}, 'a tap on the left switch');
  // "Ende" below the picture, twice as large as beside it (206, 720 to 356, 770): a finger's
  // size, and a tap on its edge ends the program.
  assert.ok((50 * l.scale) / l.ratio >= 24, `"Ende" ${(50 * l.scale) / l.ratio} CSS pixels high`);
  await page.touchscreen.tap(...cssPoint(await layout(page), 210, 766));
  await waitFor(page, () => page.$eval('#ended', (e) => !e.hidden), 'the program to end');
  assert.deepEqual(page.messages, []);
  await page.close();
});

// The toolbar's buttons are a finger's size, named in the page's language, and do their work by
// a tap, a click and the keyboard alike.
test('the toolbar shows the truth table, presents and changes the language, by tap, click and key', async () => {
  const page = await openProgram(browser, url, {width: 1366, height: 768, touch: true});
  const sizes = await page.$$eval('#toolbar button', (buttons) => buttons.filter((b) => b.checkVisibility()).map((b) => {
    const r = b.getBoundingClientRect();
    return [b.textContent, r.width, r.height];
  }));
  assert.deepEqual(sizes.map(([text]) => text),
    ['Wahrheitstabelle', 'Vollbild', 'Vorhersage', 'Deutlich', 'Spannung', 'Spannungsprüfer', 'Verdrahten', 'Fehlersuche',
      'Arbeitsblatt (PDF)', 'Bild (PNG)', 'English']);
  for (const [text, width, height] of sizes) assert.ok(width >= 44 && height >= 44, `${text}: ${width} x ${height}`);
  // The table's row of the starting positions, on white while it is shown.
  const tableShown = async () => (await pixel(page, 760 - 157 + 10, 200 + 2 * 17 + 8)) === kWhite;
  const pressed = () => page.$eval('#truth-table-button', (b) => b.getAttribute('aria-pressed'));
  const tapOn = async (selector) => {
    const box = await (await page.$(selector)).boundingBox();
    await page.touchscreen.tap(box.x + box.width / 2, box.y + box.height / 2);
  };
  await tapOn('#truth-table-button');
  await waitFor(page, tableShown, 'the table after a tap');
  assert.equal(await pressed(), 'true');
  await page.click('#truth-table-button');
  await waitFor(page, async () => !(await tableShown()), 'the table gone after a click');
  assert.equal(await pressed(), 'false');
  await page.focus('#truth-table-button');
  await page.keyboard.press('Enter');
  await waitFor(page, tableShown, 'the table after Enter');
  // The T key in the picture and the button agree.
  await click(page, 300, 200);
  await page.keyboard.press('t');
  await waitFor(page, async () => (await pressed()) === 'false', 'the button let go by T');
  // Presenting: the picture on the whole screen, and back.
  await page.focus('#present-button');
  await page.keyboard.press('Space');
  await waitFor(page, () => page.evaluate(() => document.fullscreenElement?.id === 'stage'), 'full screen');
  // The picture has the keyboard while it presents.
  assert.equal(await page.evaluate(() => document.activeElement.id), 'canvas');
  await page.keyboard.press('Escape');
  await waitFor(page, () => page.evaluate(() => document.fullscreenElement === null), 'the page again');
  await tapOn('#present-button');
  await waitFor(page, () => page.evaluate(() => document.fullscreenElement?.id === 'stage'), 'full screen by a tap');
  // A touch screen has no Escape: a button in the screen's margin ends presenting.
  await waitFor(page, () => page.$eval('#leave-presenting', (b) => !b.hidden), 'the button that leaves');
  assert.equal(await page.$eval('#leave-presenting', (b) => b.textContent), 'Vollbild beenden');
  await tapOn('#leave-presenting');
  await waitFor(page, () => page.evaluate(() => document.fullscreenElement === null), 'the page again by a tap');
  await waitFor(page, () => page.$eval('#leave-presenting', (b) => b.hidden), 'the button gone with full screen');
  await new Promise((r) => setTimeout(r, 300));
  assert.equal(await page.evaluate(() => document.fullscreenElement), null, 'one tap leaves, and only once');
  // The other language: the page in English, its buttons named in English.
  await tapOn('#language-button');
  await waitFor(page, async () => (await page.title()) === 'Simulation of a two-way switch', 'the English page');
  const english = await page.$$eval('#toolbar button',
    (buttons) => buttons.filter((b) => b.checkVisibility()).map((b) => b.textContent));
  assert.deepEqual(english, ['Truth table', 'Full screen', 'Predict', 'Clear view', 'Voltage', 'Voltage tester', 'Wire it',
    'Find the fault', 'Worksheet (PDF)', 'Picture (PNG)', 'Deutsch']);
  assert.deepEqual(page.messages, []);
  await page.close();
});

// The language switches in place: the circuit, the levers, the modes and the score stay as the
// pupil left them, the page is not loaded anew, and its address names the language for a reload.
test('the language button switches the language and keeps everything else', async () => {
  const page = await openProgram(browser, url);
  await page.evaluate(() => { window.notLoadedAnew = true; });
  await page.select('#circuit-select', '2');
  await waitFor(page, async () => (await page.title()) === 'Simulation einer Kreuzschaltung', 'the three-place circuit');
  await click(page, 130, 330);
  await page.click('#truth-table-button');
  await page.click('#prediction-button');
  await page.keyboard.press('Enter');
  await waitFor(page, () => page.$eval('#prediction-score', (p) => p.textContent.startsWith('1 von 1') ||
    p.textContent.startsWith('0 von 1')), 'the round answered');
  const score = await page.$eval('#prediction-score', (p) => p.textContent);
  const table = await page.$eval('#truth-table-button', (b) => b.getAttribute('aria-pressed'));
  const picture = async () => {
    const l = await layout(page);
    const shot = await screenshot(page);
    const pixels = [];
    for (let y = 0; y < 369; y += 3) for (let x = 0; x < 553; x += 3) pixels.push(shot.at(...shotPoint(l, x, y)));
    return pixels;
  };
  const before = await picture();
  await page.click('#language-button');
  await waitFor(page, async () => (await page.title()) === 'Simulation of intermediate switching', 'the English window');
  assert.equal(await page.evaluate(() => window.notLoadedAnew), true, 'the page is the same');
  assert.equal(new URL(page.url()).searchParams.get('lang'), 'en');
  assert.equal(await page.$eval('html', (h) => h.lang), 'en');
  assert.equal(await page.$eval('#circuit-select', (s) => s.value), '2');
  assert.equal(await page.$eval('#circuit-select', (s) => s.selectedOptions[0].textContent), 'Intermediate switching');
  assert.equal(await page.$eval('#truth-table-button', (b) => b.getAttribute('aria-pressed')), table);
  assert.equal(await page.$eval('#prediction-button', (b) => b.getAttribute('aria-pressed')), 'true');
  assert.equal(await page.$eval('#prediction-score', (p) => p.textContent),
    score.replace(/^(\d) von (\d) richtig$/, '$1 of $2 right'));
  assert.deepEqual(await picture(), before, 'the picture as it was');
  assert.equal(await page.$eval('#language-button', (b) => b.textContent), 'Deutsch');
  assert.equal(await page.evaluate(() => document.activeElement.id), 'canvas', 'the keys the picture\'s again');
  assert.deepEqual(page.messages, []);
  await page.close();
});

// A prediction round by touch: while the lamp is covered the accessibility tree says nothing of
// it; a tap on an answer button on the picture reveals it, and the live region says the verdict.
// The tester by taps: the probes where tapped and the reading as the desktop draws them after the
// same clicks; a screen reader hears the reading, finds every terminal as a button that puts a
// probe there, and follows the focus ring onto the terminals.
// The wiring board by touch on a tablet: the toolbar's button, the first wire by a finger drawn
// from one terminal to the other, the rest by a tap on each end, the check; the page shows what
// the desktop's window shows after the same, and a screen reader has the wires and the
// terminals as buttons and hears every wire laid and taken away. The address holds the board:
// a new page opened at it shows the same board.
test('on the wiring board touch draws the wires, the check says right and a link opens the same board', async () => {
  const page = await openProgram(browser, url, {width: 1366, height: 768, touch: true});
  const tapOn = async (selector) => {
    const box = await (await page.$(selector)).boundingBox();
    await page.touchscreen.tap(box.x + box.width / 2, box.y + box.height / 2);
  };
  await tapOn('#wiring-button');
  await waitFor(page, () => page.$eval('#wiring-tools', (t) => !t.hidden), 'the board\'s buttons');
  assert.equal(await page.$eval('#wiring-button', (b) => b.getAttribute('aria-pressed')), 'true');
  const status = () => page.$eval('#lamp-status', (p) => p.textContent);
  const wires = [[[497, 210], [450, 330]], [[110, 330], [77, 190]], [[77, 110], [497, 150]], [[150, 310], [410, 310]],
    [[150, 350], [410, 350]]];
  const l = await layout(page);
  const [[fromX, fromY], [toX, toY]] = wires[0];
  await page.touchscreen.touchStart(...cssPoint(l, fromX, fromY));
  for (let step = 1; step <= 8; ++step)
    await page.touchscreen.touchMove(...cssPoint(l, fromX + (toX - fromX) * step / 8, fromY + (toY - fromY) * step / 8));
  await page.touchscreen.touchEnd();
  await waitFor(page, async () => (await status()).startsWith('Leitung von G1 Plus zu S2 L gelegt.'), 'the drag\'s wire');
  for (const ends of wires.slice(1))
    for (const [x, y] of ends) {
      await page.touchscreen.tap(...cssPoint(l, x, y));
      await new Promise((r) => setTimeout(r, 350));
    }
  assert.match(await status(), /^Leitung von S1 2 zu S2 2 gelegt\./);
  await tapOn('#check-wiring-button');
  await waitFor(page, async () => (await status()).startsWith('Richtig!'), 'the verdict said');
  const events = 'v ' + wires.flat().map(([x, y]) => `click:${x},${y}`).join(' ') + ' k';
  await waitFor(page, async () => {
    const reference = await desktopReference(page, {events});
    return compareRoom(await layout(page), await screenshot(page), reference).differing === 0;
  }, 'the board as the desktop wires it', 6000);
  // A flip after the check says the lamp, not the verdict again; and back.
  for (const lamp of ['Die Lampe leuchtet.', 'Die Lampe leuchtet nicht.']) {
    await page.touchscreen.tap(...cssPoint(l, 130, 345));
    await waitFor(page, async () => (await status()).includes(lamp) && !(await status()).startsWith('Richtig'),
                  `the flip said: ${lamp}`);
  }
  // A screen reader's way: the wires as buttons that remove them, the terminals as buttons that
  // say what they are joined to and start and place a wire.
  const buttons = (id) => page.$$eval(`#${id} button`, (all) => all.map((b) => b.textContent));
  const wireButtons = ['Leitung G1 Plus – S2 L entfernen', 'Leitung S1 L – E1 2 entfernen',
    'Leitung E1 1 – G1 Minus entfernen', 'Leitung S1 1 – S2 1 entfernen', 'Leitung S1 2 – S2 2 entfernen'];
  assert.deepEqual(await buttons('board-wires'), wireButtons);
  assert.ok((await buttons('board-terminals')).includes('S1, Anschluss L: verbunden mit E1 2'));
  await page.$eval('#board-wires button:last-child', (b) => b.click());
  await waitFor(page, async () => (await buttons('board-terminals')).includes('S2, Anschluss 2: frei'), 'S2.2 free');
  assert.match(await status(), /^Leitung von S1 2 zu S2 2 entfernt\./);
  const terminals = await buttons('board-terminals');
  const click = (name) => page.$$eval('#board-terminals button',
    (all, n) => all.find((b) => b.textContent.startsWith(n)).click(), name);
  await click('S1, Anschluss 2');
  await waitFor(page, async () => (await buttons('board-terminals')).includes('S1, Anschluss 2: Leitung beginnt hier'),
    'the wire begun');
  assert.equal(await status(), 'Leitung beginnt an S1 2. Wähle den zweiten Anschluss.');
  await click('S2, Anschluss 2');
  await waitFor(page, async () => (await buttons('board-wires')).length === 5, 'the wire placed again');
  assert.match(await status(), /^Leitung von S1 2 zu S2 2 gelegt\./);
  assert.equal(terminals.length, 10);
  // The link: the board's file in the address, as encodeURIComponent writes it.
  const address = new URL(page.url());
  assert.ok(address.hash.startsWith('#aufgabe='), address.hash);
  const text = decodeURIComponent(address.hash.slice('#aufgabe='.length));
  assert.match(text, /^wechselschalter-aufgabe 1\naufgabe wechsel\nleitung G1\.\+ S2\.L\n/);
  assert.equal(address.hash, '#aufgabe=' + encodeURIComponent(text));
  assert.deepEqual(page.messages, []);
  await page.close();
  const linked = await openProgram(browser, address.href, {width: 1366, height: 768});
  await waitFor(linked, () => linked.$eval('#wiring-tools', (t) => !t.hidden), 'the linked board');
  const folder = fs.mkdtempSync(path.join(os.tmpdir(), 'wechselschalter-board-'));
  fs.writeFileSync(path.join(folder, 'board.txt'), text);
  await waitFor(linked, async () => {
    const reference = await desktopReference(linked, {board: path.join(folder, 'board.txt')});
    return compareRoom(await layout(linked), await screenshot(linked), reference).differing === 0;
  }, 'the linked board as the desktop opens its file', 6000);
  assert.deepEqual(await linked.$$eval('#board-wires button', (all) => all.map((b) => b.textContent)), wireButtons);
  // The toolbar copies the link.
  await browser.defaultBrowserContext().overridePermissions(new URL(url).origin, ['clipboard-read', 'clipboard-write']);
  await linked.click('#copy-link-button');
  await waitFor(linked, async () => (await linked.$eval('#lamp-status', (p) => p.textContent)) === 'Link kopiert',
    'the link copied');
  assert.equal(await linked.evaluate(() => navigator.clipboard.readText()), address.href);
  // A flip goes into the address too, after the board: a reload keeps the levers where they were.
  await linked.mouse.click(...cssPoint(await layout(linked), 130, 345));
  await waitFor(linked, () => linked.evaluate(() => location.hash.endsWith('&stellung=11')), 'the levers in the address');
  await linked.reload();
  await waitFor(linked, () => linked.$eval('#wiring-tools', (t) => !t.hidden), 'the board after a reload');
  await waitFor(linked, async () => {
    const reference = await desktopReference(linked, {board: path.join(folder, 'board.txt'), positions: '11'});
    return compareRoom(await layout(linked), await screenshot(linked), reference).differing === 0;
  }, 'the reloaded board with its levers as they were', 6000);
  fs.rmSync(folder, {recursive: true});
  // Leaving the board takes it out of the address; a link that is no board says why.
  await linked.click('#wiring-button');
  await waitFor(linked, () => linked.evaluate(() => location.hash === ''), 'the address without the board');
  await linked.evaluate(() => { location.hash = '#aufgabe=' + encodeURIComponent('wechselschalter-aufgabe 1\naufgabe treppe\n'); });
  await waitFor(linked, () => linked.evaluate(() => document.querySelector('dialog[open] p')?.textContent ===
    'Die Aufgabe im Link ließ sich nicht öffnen. Zeile 2: Die Aufgabe „treppe“ gibt es nicht.'), 'the bad link said');
  assert.equal(await linked.$eval('#wiring-tools', (t) => t.hidden), true, 'no board opened');
  assert.deepEqual(linked.messages, []);
  await linked.close();
});

// The fault finding by taps, from a teacher's link that names the fault: both switches tapped,
// "Freischalten", the continuity tester across the traveller, "Markieren", a tap on the
// traveller, "Prüfen"; the live region says the verdict, the page shows
// what the desktop's window shows after the same, and a screen reader finds the settings tried
// in the table and every place as a button that marks it.
test('a fault named in the link is found by taps and the live region says so', async () => {
  const fault = 'unterbrochen-S1.1-S2.1';
  const page = await openProgram(browser, `${url}?fehlersuche=${fault}`, {width: 1366, height: 768, touch: true});
  await waitFor(page, () => page.$eval('#fault-tools', (t) => !t.hidden), 'the fault finding\'s buttons');
  const tapOn = async (selector) => {
    const box = await (await page.$(selector)).boundingBox();
    await page.touchscreen.tap(box.x + box.width / 2, box.y + box.height / 2);
  };
  const status = () => page.$eval('#lamp-status', (p) => p.textContent);
  const l = await layout(page);
  for (const [x, y] of [[130, 330], [430, 330]]) {
    await page.touchscreen.tap(...cssPoint(l, x, y));
    await new Promise((r) => setTimeout(r, 350));
  }
  // The continuity tester waits for the circuit to be switched off.
  await tapOn('#continuity-button');
  await waitFor(page, async () => (await status()) === 'Erst freischalten!', 'the refusal said');
  // Switched off, the continuity tester shows the break, which the lamp alone does not prove.
  await tapOn('#switch-off-button');
  await tapOn('#continuity-button');
  for (const [x, y] of [[150, 310], [410, 310]]) {
    await page.touchscreen.tap(...cssPoint(l, x, y));
    await new Promise((r) => setTimeout(r, 350));
  }
  await waitFor(page, async () => (await page.$eval('#tester-reading', (p) => p.textContent)).endsWith('kein Durchgang'),
                'the break measured');
  await tapOn('#mark-button');
  await waitFor(page, () => page.$eval('#mark-button', (b) => b.getAttribute('aria-pressed') === 'true'), 'marking');
  await page.touchscreen.tap(...cssPoint(l, 280, 310));
  await waitFor(page, async () => (await status()) === 'Markiert: die Leitung S1.1 – S2.1. K prüft.', 'the mark said');
  await tapOn('#check-guess-button');
  await waitFor(page, async () => (await status()).startsWith('Gefunden! Die Leitung von S1.1 zu S2.1'), 'the verdict');
  await waitFor(page, async () => {
    const reference = await desktopReference(
        page, {fault, events: 'click:130,330 click:430,330 g e g click:150,310 click:410,310 x click:280,310 k'});
    return compareRoom(await layout(page), await screenshot(page), reference).differing === 0;
  }, 'the search as the desktop shows it', 6000);
  const places = await page.$$eval('#fault-places button', (all) => all.map((b) => b.textContent));
  assert.ok(places.includes('Markieren: die Leitung S1.1 – S2.1'), places.join(' | '));
  assert.ok(places.includes('Markieren: den Anschluss G1.+'));
  const rows = await page.$$eval('#truth-table tr', (all) => all.map((r) => r.textContent));
  assert.ok(rows.some((r) => /oben.*oben.*leuchtet nicht/.test(r)), rows.join(' | '));
  assert.ok(rows.some((r) => /unten.*unten.*–/.test(r)), 'a setting not tried');
  assert.deepEqual(page.messages, []);
  await page.close();
  // A link to another circuit's fault: the three-place circuit, its middle switch's contact.
  const kreuz = await openProgram(browser, `${url}?schaltung=kreuz&fehlersuche=kontakt-S2-gekreuzt`);
  await waitFor(kreuz, () => kreuz.$eval('#fault-tools', (t) => !t.hidden), 'the three-place circuit\'s search');
  assert.equal(await kreuz.$eval('#circuit-select', (s) => s.value), '2');
  assert.deepEqual(kreuz.messages, []);
  await kreuz.close();
});

test('the tester by taps and by the screen reader\'s terminal buttons reads as the desktop does', async () => {
  const page = await openProgram(browser, url, {touch: true});
  const l = await layout(page);
  const tapOn = async (selector) => {
    const box = await (await page.$(selector)).boundingBox();
    await page.touchscreen.tap(box.x + box.width / 2, box.y + box.height / 2);
  };
  const pressed = (id) => page.$eval(id, (b) => b.getAttribute('aria-pressed'));
  await tapOn('#tester-button');
  await waitFor(page, async () => (await pressed('#tester-button')) === 'true', 'the tester pressed');
  assert.equal(await pressed('#voltage-button'), 'true', 'the voltage view comes with the tester');
  for (const [x, y] of [[110, 329], [449, 329]]) {
    await page.touchscreen.tap(...cssPoint(l, x, y));
    await new Promise((r) => setTimeout(r, 600));
  }
  const status = () => page.$eval('#lamp-status', (p) => p.textContent);
  await waitFor(page, async () => (await status()) === 'Spannungsprüfer: 4,5 V', 'the reading said');
  const shot = await screenshot(page);
  const reference = await desktopReference(page, {events: 's click:110,329 click:449,329'});
  for (const [name, region] of Object.entries({picture: [0, 0, 553, 369], reading: [560, 178, 760, 192]})) {
    const {differing, first} = compareRegion(l, shot, reference, region);
    assert.equal(differing, 0, `${name}: ${differing} pixels differ;${first}`);
  }
  const terminals = () => page.$$eval('#terminals button', (buttons) => buttons.map((b) => b.textContent));
  assert.deepEqual(await terminals(), ['G1.-', 'G1.+', 'E1.1', 'E1.2', 'S1.L, Prüfspitze 1', 'S1.1', 'S1.2',
    'S2.L, Prüfspitze 2', 'S2.1', 'S2.2']);
  // The buttons: a third probe moves the one placed first (S1.L to G1.-, against S2.L), a fourth
  // the other (S2.L to G1.+); a probe's own terminal lifts it, and the reading says so; with the
  // lamp lit the reading follows the flip.
  await page.$eval('#terminal-0', (button) => button.click());
  assert.equal(await status(), 'Spannungsprüfer: 4,5 V');
  assert.ok((await terminals()).includes('G1.-, Prüfspitze 1'));
  await page.$eval('#terminal-1', (button) => button.click());
  assert.equal(await status(), 'Spannungsprüfer: 4,5 V');
  assert.deepEqual((await terminals()).slice(0, 2), ['G1.-, Prüfspitze 1', 'G1.+, Prüfspitze 2']);
  await page.$eval('#terminal-1', (button) => button.click());
  assert.equal(await status(), 'Spannungsprüfer: Prüfspitze 2 abgenommen');
  await page.$eval('#terminal-1', (button) => button.click());
  assert.equal(await status(), 'Spannungsprüfer: 4,5 V');
  await page.$eval('#left-switch', (button) => button.click());
  assert.equal(await status(), 'Die Lampe leuchtet. Spannungsprüfer: 4,5 V');
  // Tab past the switches reaches the terminals, and the screen reader's focus with the ring.
  const cdp = await page.target().createCDPSession();
  const focused = async () => {
    const {nodes} = await cdp.send('Accessibility.getFullAXTree');
    const picture = nodes.find((n) => n.role?.value === 'application');
    const active = picture?.properties.find((p) => p.name === 'activedescendant')?.value.relatedNodes?.[0];
    return active && nodes.find((n) => n.backendDOMNodeId === active.backendDOMNodeId)?.name?.value;
  };
  await page.focus('#language-button');
  for (const name of ['Ende', 'S1 (links): Hebel an 1 (oben)', 'S2 (rechts): Hebel an 1 (oben)', 'G1.-, Prüfspitze 1']) {
    await page.keyboard.press('Tab');
    await waitFor(page, async () => (await focused()) === name, `the screen reader's focus on ${name}`);
  }
  await tapOn('#tester-button');
  await waitFor(page, () => page.$eval('#tester', (t) => t.hidden), 'the terminals gone with the tester');
  assert.equal(await pressed('#voltage-button'), 'true', 'the voltage view stays');
  assert.deepEqual(page.messages, []);
  await page.close();
});

test('predicting by taps: the lamp\'s state stays out of the tree until the answer, then is said', async () => {
  const page = await openProgram(browser, url, {width: 1366, height: 768, touch: true});
  const box = await (await page.$('#prediction-button')).boundingBox();
  await page.touchscreen.tap(box.x + box.width / 2, box.y + box.height / 2);
  await waitFor(page, async () => (await pixel(page, 55, 150)) === 0x808080, 'the covered lamp');
  const tree = JSON.stringify(await page.accessibility.snapshot({interestingOnly: false}));
  for (const words of ['Die Lampe leuchtet', 'Die Lampe leuchtet nicht']) assert.ok(!tree.includes(words), `${words} in the tree`);
  assert.ok(tree.includes('Leuchtet die Lampe?') && tree.includes('Leuchtet nicht'), 'the question and the answers');
  // The round starts aloud: its question and where the levers rest, nothing of the lamp.
  const asked = await page.$eval('#lamp-status', (p) => p.textContent);
  assert.match(asked, /^Leuchtet die Lampe\? S1 \(links\) an [12] \((oben|unten)\), S2 \(rechts\) an [12] \((oben|unten)\)$/);
  // The truth table would give the answer away: its button is marked disabled and says why.
  assert.equal(await page.$eval('#truth-table-button', (b) => b.getAttribute('aria-disabled')), 'true');
  const table = await (await page.$('#truth-table-button')).boundingBox();
  await page.touchscreen.tap(table.x + table.width / 2, table.y + table.height / 2);
  await waitFor(page, async () => (await page.$eval('#lamp-status', (p) => p.textContent)) ===
      'Die Wahrheitstabelle verriete die Antwort: Sie kommt nach der Vorhersage.', 'why the table waits');
  assert.equal(await page.$eval('#truth-table', (t) => t.hidden), true);
  // "Leuchtet", the panel's first button beside the picture.
  await page.touchscreen.tap(...cssPoint(await layout(page), 560 + 48, 204 + 22));
  await waitFor(page, async () => (await pixel(page, 55, 150)) !== 0x808080, 'the lamp revealed');
  const said = await page.$eval('#lamp-status', (p) => p.textContent);
  const lit = (await pixel(page, 55, 150)) === 0xFFFF00;
  assert.ok(said.startsWith(lit ? 'Richtig!' : 'Leider falsch.'), said);
  assert.ok(said.includes(lit ? 'Die Lampe leuchtet.' : 'Die Lampe leuchtet nicht.'), said);
  assert.ok(said.endsWith(lit ? '1 von 1 richtig' : '0 von 1 richtig'), `the score after the verdict: ${said}`);
  assert.deepEqual(page.messages, []);
  await page.close();
});

// The files from the toolbar are made in the page, with no request to a server, and are the
// Linux program's files byte for byte: the worksheet, and the picture at scale 2 in the positions
// shown.
test('the toolbar downloads the worksheet and the picture, made in the page as the desktop makes them', async () => {
  const folder = fs.mkdtempSync(path.join(os.tmpdir(), 'downloads-'));
  try {
    for (const [language, sheet, picture] of [['de', 'Arbeitsblatt Wechselschaltung.pdf', 'Wechselschaltung.png'],
      ['en', 'Worksheet two-way switching.pdf', 'Two-way switching.png']]) {
      const page = await openProgram(browser, `${url}?lang=${language}`);
      const session = await page.createCDPSession();
      await session.send('Browser.setDownloadBehavior', {behavior: 'allow', downloadPath: folder});
      // The first picture came without the files' module.
      const fetched = () => page.evaluate(() => performance.getEntriesByType('resource').map((r) => r.name));
      assert.ok(!(await fetched()).some((name) => name.includes('wechselschalter-files')), 'the module at the start');
      // The picture in other positions than at the start, flipped by a click.
      await click(page, 130, 330);
      const requests = [];
      page.on('request', (request) => requests.push(request.url()));
      const downloaded = (name) => waitFor(page, async () => fs.existsSync(path.join(folder, name)), name, 10000);
      await page.click('#worksheet-button');
      await downloaded(sheet);
      await page.click('#picture-button');
      await downloaded(picture);
      // The server is asked for the module's files at most, never for the files themselves.
      const asked = requests.filter((r) => !r.startsWith('blob:'));
      assert.ok(asked.every((r) => /\/wechselschalter-files\.(js|wasm)$/.test(new URL(r).pathname)), asked.join(', '));
      const linux = fs.mkdtempSync(path.join(os.tmpdir(), 'linux-'));
      const run = (args) => execFileSync(process.env.WECHSELSCHALTER_PROGRAM, ['--lang', language, ...args], {cwd: linux});
      // The sheet's order is chosen at random, and named on its answer page.
      const text = execFileSync('pdftotext', [path.join(folder, sheet), '-']).toString();
      const order = /(?:Reihenfolge der Bilder|Order of the pictures): (\d+)/.exec(text);
      assert.ok(order, 'the answer page names its order');
      run(['--reihenfolge', order[1], '--worksheet', 'sheet.pdf']);
      run(['--positions', '11', '--scale', '2', '--export', 'picture.png']);
      for (const [ours, theirs] of [[sheet, 'sheet.pdf'], [picture, 'picture.png']]) {
        const bytes = fs.readFileSync(path.join(folder, ours));
        assert.ok(bytes.equals(fs.readFileSync(path.join(linux, theirs))), `${ours} is the Linux program's ${theirs}`);
      }
      fs.rmSync(linux, {recursive: true});
      assert.deepEqual(page.messages, []);
      await page.close();
    }
  } finally {
    fs.rmSync(folder, {recursive: true});
  }
});

// The back-end's promises, the same table of checks as on the desktop's back-ends
// (tests/contract): each step is started with a user's gesture, as the Fullscreen API wants.
test('the back-end keeps the promises of every back-end', async () => {
  const page = await browser.newPage();
  await page.setViewport({width: 1024, height: 720});
  await page.goto(new URL('contract/index.html', url).href);
  await waitFor(page, () => page.evaluate(() => window.contractReady === true), 'the contract page');
  while (await page.evaluate(() => Module._contract_next())) {
    const wait = await page.evaluate(() => Module._contract_wait());
    const end = Date.now() + wait;
    while (!(await page.evaluate(() => Module._contract_step_done()))) {
      if (Date.now() >= end) {
        await page.evaluate(() => Module._contract_timed_out());
        break;
      }
      await new Promise((r) => setTimeout(r, 20));
    }
  }
  const table = await page.evaluate(() => window.contractTable);
  console.log(table);
  assert.ok(await page.evaluate(() => window.contractPassed), table);
  await page.close();
});

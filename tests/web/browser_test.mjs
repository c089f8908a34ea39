// The browser version: the same pictures as the desktop's export, the same click rules and keys,
// the page's own ways of ending and scrolling. Run by web_test.sh with the page's address and the
// desktop export's pictures.
import {test, before, after} from 'node:test';
import assert from 'node:assert/strict';
import {launchBrowser, openProgram, screenshot, circuit, click, waitFor, pixel, Picture, kStart, kScrollBar,
  kBlack, kFocusRing, kSilver} from './browser.mjs';

const url = process.env.WECHSELSCHALTER_URL;
const reference = process.env.WECHSELSCHALTER_REFERENCE;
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
  test(`the four pictures equal the desktop export at device pixel ratio ${ratio}`, async () => {
    const page = await openProgram(browser, url, {ratio});
    for (const step of kTour) {
      if (step.click) await click(page, ...step.click);
      const expected = Picture.load(`${reference}/positions-${step.code}-scale-${ratio}.png`);
      const shot = await screenshot(page);
      let differing = 0, first = '';
      for (let y = 0; y < expected.height; ++y)
        for (let x = 0; x < expected.width; ++x)
          if (shot.at(x, y) !== expected.at(x, y)) {
            if (!differing) first = ` first at (${x}, ${y}): ${shot.at(x, y).toString(16)} instead of ${expected.at(x, y).toString(16)}`;
            ++differing;
          }
      assert.equal(differing, 0, `positions ${step.code}: ${differing} pixels differ;${first}`);
    }
    assert.deepEqual(page.messages, []);
    await page.close();
  });
}

test('the scale follows a change of the device pixel ratio, as browser zoom makes it', async () => {
  const page = await openProgram(browser, url, {ratio: 1});
  await page.setViewport({width: 1024, height: 720, deviceScaleFactor: 2});
  page.ratio = 2;
  const expected = Picture.load(`${reference}/positions-01-scale-2.png`);
  await waitFor(page, async () => {
    const shot = await screenshot(page);
    for (let y = 0; y < expected.height; y += 7)
      for (let x = 0; x < expected.width; x += 7)
        if (shot.at(x, y) !== expected.at(x, y)) return false;
    return true;
  }, 'the picture at scale 2');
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
  await page.mouse.move(430, 330);
  await page.mouse.down();
  await page.mouse.move(600, 330);
  await page.mouse.up();
  await page.mouse.move(600, 200);
  await page.mouse.down();
  await page.mouse.move(430, 330);
  await page.mouse.up();
  await click(page, 430, 330, {button: 'right'});
  await click(page, 430, 330, {button: 'middle'});
  assert.deepEqual(await circuit(page), kStart);
  await page.mouse.click(130, 330);
  await page.mouse.click(130, 330);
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
  await page.click('#canvas', {offset: {x: 900, y: 600}});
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
  assert.deepEqual(page.messages, []);
  await page.close();
});

test('F11 presents in full screen through the Fullscreen API, and Escape comes back', async () => {
  const page = await openProgram(browser, url, {width: 1600, height: 1000});
  await page.click('#canvas', {offset: {x: 900, y: 600}});
  await page.keyboard.press('F11');
  await waitFor(page, () => page.evaluate(() => document.fullscreenElement?.id === 'canvas'), 'full screen');
  // 760 x 432 fit twice into 1600 x 1000: margins of 20 and 34 logical pixels.
  await waitFor(page, async () => (await pixel(page, (37 + 20) * 2, (150 + 34) * 2)) === kBlack, 'the picture at scale 2, centred');
  await page.keyboard.press('Escape');
  await waitFor(page, () => page.evaluate(() => document.fullscreenElement === null), 'the page again');
  await waitFor(page, async () => (await pixel(page, 37, 150)) === kBlack, 'the picture at scale 1');
  assert.deepEqual(page.messages, []);
  await page.close();
});

test('taps act as clicks, and the page neither scrolls nor zooms under them', async () => {
  const page = await openProgram(browser, url, {touch: true});
  const view = () => page.evaluate(() => [window.scrollX, window.scrollY, visualViewport.scale]);
  const before = await view();
  const tap = async (x, y) => {
    await page.touchscreen.tap(x, y);
    await new Promise((r) => setTimeout(r, 600));
  };
  await tap(130, 330);
  assert.deepEqual(await circuit(page), {leftUp: true, rightUp: true, lit: true}, 'a tap on the left switch');
  await tap(430, 330);
  assert.deepEqual(await circuit(page), {leftUp: true, rightUp: false, lit: false}, 'a tap on the right switch');
  // Pressed on the switch, slid off and lifted outside: nothing; dragged across the page: no scrolling.
  await page.touchscreen.touchStart(430, 330);
  await page.touchscreen.touchMove(600, 200);
  await page.touchscreen.touchEnd();
  await new Promise((r) => setTimeout(r, 600));
  assert.deepEqual(await circuit(page), {leftUp: true, rightUp: false, lit: false}, 'a tap lifted outside');
  // Two quick taps: a double tap flips once, as a double click does.
  await page.touchscreen.tap(130, 330);
  await page.touchscreen.tap(130, 330);
  await new Promise((r) => setTimeout(r, 600));
  assert.deepEqual(await circuit(page), {leftUp: false, rightUp: false, lit: true}, 'two quick taps');
  assert.deepEqual(await view(), before, 'the page scrolled or zoomed');
  assert.deepEqual(page.messages, []);
  await page.close();
});

test('a screen reader finds both switches with their levers, flips them, and hears the lamp', async () => {
  const page = await openProgram(browser, url);
  const tree = async () => {
    const nodes = [];
    const walk = (node) => { nodes.push(node); (node.children || []).forEach(walk); };
    walk(await page.accessibility.snapshot());
    return nodes;
  };
  const switches = async () => (await tree()).filter((n) => n.role === 'switch').map((n) => [n.name, n.checked]);
  const status = () => page.$eval('#lamp-status', (p) => p.textContent);
  assert.deepEqual(await switches(), [['Linker Schalter: unten', false], ['Rechter Schalter: oben', true]]);
  const picture = (await tree()).find((n) => n.role === 'image');
  assert.match(picture?.name ?? '', /^Schaltbild einer Wechselschaltung/);
  const texts = (await tree()).map((n) => n.name).join(' | ');
  assert.match(texts, /Klicke zum Umschalten einfach auf die Schalter/, 'the instruction line as text');

  await page.$eval('#left-switch', (button) => button.click());
  assert.deepEqual(await circuit(page), {leftUp: true, rightUp: true, lit: true}, 'the picture after the button');
  assert.deepEqual(await switches(), [['Linker Schalter: oben', true], ['Rechter Schalter: oben', true]]);
  assert.equal(await status(), 'Die Lampe leuchtet.');
  await page.focus('#right-switch');
  await page.keyboard.press('Space');
  assert.deepEqual(await circuit(page), {leftUp: true, rightUp: false, lit: false}, 'focus and Space');
  assert.equal(await status(), 'Die Lampe ist aus.');
  // A flip with the mouse reaches the screen reader's controls too.
  await click(page, 430, 330);
  assert.deepEqual(await switches(), [['Linker Schalter: oben', true], ['Rechter Schalter: oben', true]]);
  assert.equal(await status(), 'Die Lampe leuchtet.');
  assert.deepEqual(page.messages, []);
  await page.close();
});

test('the text has the desktop\'s letters, in the desktop\'s places and sizes', async () => {
  const page = await openProgram(browser, url);
  const shot = await screenshot(page);
  const desktop = Picture.load(`${reference}/window.png`);
  const regions = {instruction: [64, 408, 506, 432], credit: [624, 416, 760, 429], button: [626, 146, 697, 167]};
  for (const [name, [left, top, right, bottom]] of Object.entries(regions)) {
    const ink = (picture) => {
      const box = [Infinity, Infinity, -1, -1];
      for (let y = top; y < bottom; ++y)
        for (let x = left; x < right; ++x)
          if (picture.at(x, y) !== kSilver) box.splice(0, 4, Math.min(box[0], x), Math.min(box[1], y), Math.max(box[2], x), Math.max(box[3], y));
      return box;
    };
    assert.deepEqual(ink(shot), ink(desktop), `${name}: where the letters are`);
    // The glyphs' smoothed edges are the browser's rasteriser's, not FreeType's: they may differ a little.
    let differing = 0, most = 0;
    for (let y = top; y < bottom; ++y)
      for (let x = left; x < right; ++x) {
        const a = shot.at(x, y), b = desktop.at(x, y);
        if (a === b) continue;
        ++differing;
        for (const shift of [0, 8, 16]) most = Math.max(most, Math.abs(((a >> shift) & 255) - ((b >> shift) & 255)));
      }
    const share = differing / ((right - left) * (bottom - top));
    assert.ok(most <= 48, `${name}: a pixel differs by ${most} of 255`);
    assert.ok(share <= 0.25, `${name}: ${(share * 100).toFixed(1)} % of the pixels differ`);
  }
  await page.close();
});

test('after one visit it starts and works without a network', async () => {
  const page = await openProgram(browser, url);
  await waitFor(page, () => page.evaluate(() => navigator.serviceWorker.controller !== null), 'the service worker', 10000);
  await page.setOfflineMode(true);
  await page.reload();
  await waitFor(page, async () => (await pixel(page, 37, 150)) === kBlack, 'the picture without a network', 10000);
  await click(page, 130, 330);
  assert.deepEqual(await circuit(page), {leftUp: true, rightUp: true, lit: true});
  assert.deepEqual(page.messages, []);
  await page.setOfflineMode(false);
  await page.close();
});

test('in English by the page\'s address or by the browser\'s languages', async () => {
  const english = async (page) => {
    assert.equal(await page.title(), 'Simulation of a two-way switch');
    assert.equal(await page.evaluate(() => document.documentElement.lang), 'en');
    assert.equal(await page.$eval('#left-switch', (b) => b.getAttribute('aria-label')), 'Left switch: down');
    await page.$eval('#left-switch', (button) => button.click());
    assert.equal(await page.$eval('#lamp-status', (p) => p.textContent), 'The lamp is on.');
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
  await waitFor(page, async () => (await pixel(page, 37, 150)) === kBlack, 'the picture after the restart');
  assert.deepEqual(await circuit(page), kStart);
  assert.deepEqual(page.messages, []);
  await page.close();
});

test('a small page shows scroll bars that scroll', async () => {
  const page = await openProgram(browser, url, {width: 600, height: 400});
  // Each bar's track shows beyond its thumb.
  const shot = await screenshot(page);
  const along = (count, at) => Array.from({length: count}, (_, i) => at(i));
  assert.ok(along(400, (y) => shot.at(590, y)).includes(kScrollBar), 'vertical bar');
  assert.ok(along(600, (x) => shot.at(x, 390)).includes(kScrollBar), 'horizontal bar');
  // The wheel scrolls down until the instruction line is in view.
  await page.mouse.move(300, 200);
  for (let i = 0; i < 10; ++i) await page.mouse.wheel({deltaY: 100});
  await waitFor(page, async () => (await pixel(page, 37, 150)) !== kBlack, 'the lamp scrolling out of view');
  await page.setViewport({width: 1024, height: 720});
  await waitFor(page, async () => {
    const wide = await screenshot(page);
    return !along(400, (y) => wide.at(590, y)).includes(kScrollBar);
  }, 'the bars going');
  assert.deepEqual(page.messages, []);
  await page.close();
});

// Figures of the browser version, median of several cold loads from the loopback in headless
// Chromium: navigation start to the first picture (the page's first paint, its own picture until
// the program draws) and to the program's on the canvas, against Chromium's own time to load an
// empty page, and a click to the changed picture. Usage: node web_figures.mjs URL EMPTY_URL
import {launchBrowser, layout, cssPoint} from './browser.mjs';

const [url, emptyUrl] = process.argv.slice(2);
const kLoads = 10;

// Notes when the page first puts pixels on a canvas, and when it did last after a press.
function watchPresents() {
  window.figures = {firstPicture: null, press: null, afterPress: null};
  const put = CanvasRenderingContext2D.prototype.putImageData;
  CanvasRenderingContext2D.prototype.putImageData = function (...args) {
    put.apply(this, args);
    const now = performance.now();
    if (window.figures.firstPicture === null) window.figures.firstPicture = now;
    if (window.figures.press !== null && window.figures.afterPress === null) window.figures.afterPress = now;
  };
  addEventListener('mousedown', () => { window.figures.press = performance.now(); }, true);
}

const median = (values) => values.sort((a, b) => a - b)[Math.floor(values.length / 2)];

async function coldLoad(browser, address, measure) {
  const context = await browser.createBrowserContext();
  const page = await context.newPage();
  await page.setViewport({width: 1024, height: 720});
  await page.evaluateOnNewDocument(watchPresents);
  await page.goto(address, {waitUntil: 'load'});
  const value = await measure(page);
  await context.close();
  return value;
}

// The first picture on a repeat visit: the page and its files come from the service worker.
async function repeatVisit(browser, address) {
  const context = await browser.createBrowserContext();
  const page = await context.newPage();
  await page.setViewport({width: 1024, height: 720});
  await page.evaluateOnNewDocument(watchPresents);
  await page.goto(address, {waitUntil: 'load'});
  await page.waitForFunction(() => navigator.serviceWorker.controller !== null);
  await page.reload({waitUntil: 'load'});
  await page.waitForFunction(() => window.figures.firstPicture !== null);
  const value = await page.evaluate(() => window.figures.firstPicture);
  await context.close();
  return value;
}

const browser = await launchBrowser();
const empty = [], first = [], program = [], click = [], repeat = [];
for (let i = 0; i < kLoads; ++i) {
  empty.push(await coldLoad(browser, emptyUrl,
      (page) => page.evaluate(() => performance.getEntriesByType('navigation')[0].loadEventEnd)));
  first.push(await coldLoad(browser, url, async (page) => {
    await page.waitForFunction(() => window.figures.firstPicture !== null);
    const firstPicture = await page.evaluate(() => window.figures.firstPicture);
    program.push(firstPicture);
    // The left switch, wherever the page's room puts the picture.
    await page.mouse.click(...cssPoint(await layout(page), 130, 330));
    await page.waitForFunction(() => window.figures.afterPress !== null);
    click.push(await page.evaluate(() => window.figures.afterPress - window.figures.press));
    // The page's own first picture, which stands in for the program's until it draws.
    return page.evaluate(() => performance.getEntriesByName('first-contentful-paint')[0].startTime);
  }));
  repeat.push(await repeatVisit(browser, url));
}
await browser.close();
const ms = (v) => v.toFixed(1).padStart(7) + ' ms';
console.log(`median of ${kLoads} cold loads from 127.0.0.1 in headless Chromium`);
console.log(`  empty page, navigation to load      ${ms(median(empty))}   (the floor)`);
console.log(`  page, navigation to first picture    ${ms(median(first))}   (${(median(first) - median(empty)).toFixed(1)} ms above the floor; aim: at most 50)`);
console.log(`  program, navigation to its picture   ${ms(median(program))}`);
console.log(`  repeat visit, from the service worker ${ms(median(repeat))}`);
console.log(`  click to the changed picture         ${ms(median(click))}`);

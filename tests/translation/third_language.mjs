// The page of a build with a made-up third language, XX, whose texts are the English ones in
// capitals: it speaks it when asked, draws the window as the desktop does in it, and its
// language button goes round all three.
import {test, before, after} from 'node:test';
import assert from 'node:assert/strict';
import {launchBrowser, openProgram, layout, screenshot, desktopReference, compareRoom, waitForProgram} from './browser.mjs';

const url = process.env.WECHSELSCHALTER_URL;
let browser;
before(async () => { browser = await launchBrowser(); });
after(async () => { await browser.close(); });

const language = (page) => page.evaluate(() => document.documentElement.lang);
const text = (page, id) => page.$eval('#' + id, (e) => e.textContent);

test('the page speaks the third language when the address or the browser asks for it', async () => {
  const page = await openProgram(browser, url + '?lang=xx');
  assert.equal(await language(page), 'xx');
  assert.equal(await page.title(), 'SIMULATION OF A TWO-WAY SWITCH');
  assert.equal(await text(page, 'truth-table-button'), 'TRUTH TABLE');
  const l = await layout(page);
  const {differing, first} = compareRoom(l, await screenshot(page), await desktopReference(page, {language: 'xx'}));
  assert.equal(differing, 0, `the page differs from the window in XX:${first}`);
  assert.deepEqual(page.messages, []);
  await page.close();
  const asking = await launchBrowser('xx,en');
  const byBrowser = await openProgram(asking, url);
  assert.equal(await language(byBrowser), 'xx');
  await asking.close();
});

test('the language button offers each language in turn, and after the last the first', async () => {
  const page = await openProgram(browser, url);
  const seen = [];
  for (let step = 0; step < 3; ++step) {
    seen.push([await language(page), await text(page, 'language-button')]);
    await Promise.all([page.waitForNavigation(), page.click('#language-button')]);
    await waitForProgram(page);
  }
  assert.deepEqual(seen, [['de', 'English'], ['en', 'XX'], ['xx', 'Deutsch']]);
  assert.equal(await language(page), 'de');
  await page.close();
});

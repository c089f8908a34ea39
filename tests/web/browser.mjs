// The browser page in Debian's headless Chromium, driven as a person would: what it shows is read
// from screenshots, pixel by pixel.
import puppeteer from 'puppeteer-core';
import {PNG} from 'pngjs';
import {readFileSync} from 'node:fs';

// Chromium as root on a machine without a network to ask: no sandbox, no GPU, nothing in the
// background.
const kChromiumFlags = ['--no-sandbox', '--disable-gpu', '--disable-quic', '--no-first-run',
  '--disable-background-networking', '--disable-component-update', '--disable-sync'];

// A browser whose user reads German, the program's source language, unless told otherwise.
export async function launchBrowser(languages = 'de-DE') {
  return puppeteer.launch({executablePath: '/usr/bin/chromium', headless: true,
    args: [...kChromiumFlags, `--accept-lang=${languages}`]});
}

export class Picture {
  constructor(png) {
    this.width = png.width;
    this.height = png.height;
    this.data = png.data;
  }
  static fromPng(bytes) { return new Picture(PNG.sync.read(Buffer.from(bytes))); }
  static load(path) { return Picture.fromPng(readFileSync(path)); }
  // As 0xRRGGBB.
  at(x, y) {
    const i = (y * this.width + x) * 4;
    return (this.data[i] << 16) | (this.data[i + 1] << 8) | this.data[i + 2];
  }
}

export const kSilver = 0xC0C0C0, kYellow = 0xFFFF00, kBlack = 0x000000, kRed = 0xFF0000, kScrollBar = 0xE0E0E0;
export const kFocusRing = 0x0066FF;

// The page with the program started, its first picture on the canvas.
export async function openProgram(browser, url, {width = 1024, height = 720, ratio = 1, touch = false} = {}) {
  const page = await browser.newPage();
  page.messages = [];
  page.on('console', (m) => { if (m.type() === 'error' || m.type() === 'warn') page.messages.push(m.text()); });
  page.on('pageerror', (e) => page.messages.push(e.message));
  await page.setViewport({width, height, deviceScaleFactor: ratio, hasTouch: touch, isMobile: touch});
  await page.goto(url);
  await waitFor(page, async () => (await pixel(page, 37, 150, ratio)) === kBlack, 'the first picture');
  page.ratio = ratio;
  return page;
}

export async function screenshot(page) {
  return Picture.fromPng(await page.screenshot({type: 'png'}));
}

// One pixel of the page at a logical point: that many device pixels apart as the ratio says.
export async function pixel(page, x, y, ratio = page.ratio ?? 1) {
  const shot = await screenshot(page);
  return shot.at(x * ratio, y * ratio);
}

export async function waitFor(page, condition, what, timeout = 3000) {
  const end = Date.now() + timeout;
  while (Date.now() < end) {
    if (await condition()) return;
    await new Promise((r) => setTimeout(r, 25));
  }
  if (!(await condition())) throw new Error('waited in vain for ' + what);
}

// What the picture shows of the circuit, as the desktop's tests read it.
export async function circuit(page) {
  const shot = await screenshot(page);
  const r = page.ratio ?? 1;
  return {leftUp: shot.at(130 * r, 320 * r) !== kSilver, rightUp: shot.at(430 * r, 320 * r) !== kSilver,
    lit: shot.at(77 * r, 130 * r) === kYellow};
}

export const kStart = {leftUp: false, rightUp: true, lit: false};

// A click as a person makes it, with a pause that keeps it apart from the next one.
export async function click(page, x, y, options = {}) {
  await page.mouse.click(x, y, options);
  await new Promise((r) => setTimeout(r, 600));
}

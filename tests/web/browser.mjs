// The browser page in Debian's headless Chromium, driven as a person would: what it shows is read
// from screenshots, pixel by pixel, at the places where the page fits the program's picture.
import puppeteer from 'puppeteer-core';
import {PNG} from 'pngjs';
import {readFileSync, mkdtempSync, rmSync} from 'node:fs';
import {execFileSync} from 'node:child_process';
import {tmpdir} from 'node:os';
import {join} from 'node:path';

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

export const kSilver = 0xC0C0C0, kYellow = 0xFFFF00, kBlack = 0x000000, kRed = 0xFF0000, kWhite = 0xFFFFFF;
export const kFocusRing = 0x2040FF;
// The program's layout: every control lies within these logical pixels.
export const kLayout = {width: 760, height: 432};

// The program's rule for logical and device pixels (platform/base/Scaling.h).
export const deviceEdge = (logical, scale) => Math.floor(logical * scale + 0.5);
function logicalPixel(device, scale) {
  let logical = Math.floor((device + 0.5) / scale);
  while (deviceEdge(logical, scale) > device) --logical;
  while (deviceEdge(logical + 1, scale) <= device) ++logical;
  return logical;
}
const logicalExtent = (device, scale) => (device <= 0 ? 0 : logicalPixel(device - 1, scale) + 1);

// Where the page shows the program: the room it gives the window (the stage from its first whole
// device pixel, as the program takes it) in CSS pixels and its device pixels, the scale at which
// the layout fits them, and the layout's origin in logical pixels of the room, centred as the
// program centres it. The canvas within holds the picture, the room's colour is around it.
export async function layout(page) {
  const g = await page.evaluate(() => {
    const stage = document.getElementById('stage');
    const box = stage.getBoundingClientRect();
    const shift = (window.Module && Module.canvasShift) || {x: 0, y: 0};
    const ratio = window.devicePixelRatio;
    const stacked = getComputedStyle(document.documentElement).getPropertyValue('--stacked-aspect').split('/').map(Number);
    return {left: box.left + shift.x, top: box.top + shift.y, ratio, presenting: document.fullscreenElement !== null,
      stacked: stacked.length === 2 ? {width: stacked[0], height: stacked[1]} : null,
      width: Math.max(0, Math.floor((stage.clientWidth - shift.x) * ratio)),
      height: Math.max(0, Math.floor((stage.clientHeight - shift.y) * ratio))};
  });
  // Presenting, the program keeps a twentieth of the screen free on each side (kPresentingMargin).
  const safe = (edge) => (g.presenting ? edge - 2 * Math.floor(edge * 0.05) : edge);
  // A room taller than wide has the controls below the picture, in a layout of the shape the
  // program gave the page.
  const extent = g.height > g.width && g.stacked ? g.stacked : kLayout;
  const scale = Math.min(safe(g.width) / extent.width, safe(g.height) / extent.height);
  const origin = {x: Math.max(0, Math.floor((logicalExtent(g.width, scale) - extent.width) / 2)),
    y: Math.max(0, Math.floor((logicalExtent(g.height, scale) - extent.height) / 2))};
  return {...g, scale, origin, extent};
}

// The canvas's place in device pixels of the room and its size: the part of the room that the
// program keeps pixels for.
export async function canvasInRoom(page) {
  const l = await layout(page);
  const c = await page.evaluate(() => {
    const canvas = document.getElementById('canvas');
    const box = canvas.getBoundingClientRect();
    return {left: box.left, top: box.top, width: canvas.width, height: canvas.height};
  });
  return {left: Math.round((c.left - l.left) * l.ratio), top: Math.round((c.top - l.top) * l.ratio), width: c.width,
    height: c.height};
}

// The CSS point in the middle of a logical pixel of the layout, for the mouse and touch.
export function cssPoint(l, x, y) {
  return [l.left + ((x + l.origin.x + 0.5) * l.scale) / l.ratio, l.top + ((y + l.origin.y + 0.5) * l.scale) / l.ratio];
}

// The screenshot's pixel in the middle of a logical pixel of the layout.
export function shotPoint(l, x, y) {
  return [Math.round(l.left * l.ratio) + Math.floor((x + l.origin.x + 0.5) * l.scale),
    Math.round(l.top * l.ratio) + Math.floor((y + l.origin.y + 0.5) * l.scale)];
}

// The page with the program started, its first picture on the canvas.
export async function openProgram(browser, url, {width = 1024, height = 720, ratio = 1, touch = false} = {}) {
  const page = await browser.newPage();
  page.messages = [];
  page.on('console', (m) => { if (m.type() === 'error' || m.type() === 'warn') page.messages.push(m.text()); });
  page.on('pageerror', (e) => page.messages.push(e.message));
  await page.setViewport({width, height, deviceScaleFactor: ratio, hasTouch: touch, isMobile: touch});
  await page.goto(url);
  await waitForProgram(page);
  return page;
}

// Until the program has drawn: the page's own first picture, shown while it loads, has gone and
// the canvas shows the window.
export async function waitForProgram(page, timeout = 3000) {
  await waitFor(page, () => page.evaluate(() => document.getElementById('first-picture') === null),
      'the program to draw', timeout);
  await waitFor(page, async () => (await pixel(page, 37, 150)) === kBlack, 'the first picture', timeout);
}

export async function screenshot(page) {
  return Picture.fromPng(await page.screenshot({type: 'png'}));
}

// One pixel of the screen in the middle of a logical pixel of the layout.
export async function pixel(page, x, y) {
  const l = await layout(page);
  if (l.width === 0) return -1;
  const shot = await screenshot(page);
  return shot.at(...shotPoint(l, x, y));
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
  const l = await layout(page);
  const shot = await screenshot(page);
  const at = (x, y) => shot.at(...shotPoint(l, x, y));
  return {leftUp: at(130, 320) !== kSilver, rightUp: at(430, 320) !== kSilver, lit: at(77, 130) === kYellow};
}

export const kStart = {leftUp: false, rightUp: true, lit: false};

// A click as a person makes it at a logical point of the layout, with a pause that keeps it apart
// from the next one.
export async function click(page, x, y, options = {}) {
  await page.mouse.click(...cssPoint(await layout(page), x, y), options);
  await new Promise((r) => setTimeout(r, 600));
}

// What the desktop's window shows off-screen at the room's device size, fitted as the page fits
// it: the reference for the page's pixels.
// Events, as desktop_window_png takes them, are then delivered to it as a person's keys and clicks.
export async function desktopReference(page, {positions = '01', language = 'de', circuit = 'wechsel', events = '',
  board = '', fault = ''} = {}) {
  const l = await layout(page);
  const folder = mkdtempSync(join(tmpdir(), 'wechselschalter-reference-'));
  const file = join(folder, 'window.png');
  execFileSync(process.env.DESKTOP_WINDOW_PNG, [file, String(l.width), String(l.height), language, '--fit',
    '--schaltung', circuit, '--positions', positions, ...(board ? ['--board', board] : []),
    ...(fault ? ['--fault', fault] : []), '--events', events], {env: {...process.env, ASAN_OPTIONS: 'detect_leaks=0'}});
  const picture = Picture.load(file);
  rmSync(folder, {recursive: true});
  return picture;
}

// Every pixel of the room that the screen shows against the desktop reference of the room's
// size: how many differ, and the first.
export function compareRoom(l, shot, reference) {
  const x0 = Math.round(l.left * l.ratio), y0 = Math.round(l.top * l.ratio);
  let differing = 0, first = '';
  for (let y = Math.max(0, -y0); y < Math.min(l.height, shot.height - y0); ++y)
    for (let x = Math.max(0, -x0); x < Math.min(l.width, shot.width - x0); ++x) {
      const a = shot.at(x0 + x, y0 + y), b = reference.at(x, y);
      if (a === b) continue;
      if (!differing) first = ` first at (${x}, ${y}): ${a.toString(16)} instead of ${b.toString(16)}`;
      ++differing;
    }
  return {differing, first};
}

// The pixels of the screenshot where the room shows the logical rectangle, as far as the screen
// shows it, against the same pixels of a desktop reference of the room's size: how many differ,
// and the first.
export function compareRegion(l, shot, reference, [left, top, right, bottom]) {
  const x0 = Math.round(l.left * l.ratio), y0 = Math.round(l.top * l.ratio);
  let differing = 0, first = '';
  const yEnd = Math.min(deviceEdge(bottom + l.origin.y, l.scale), shot.height - y0);
  const xEnd = Math.min(deviceEdge(right + l.origin.x, l.scale), shot.width - x0);
  for (let y = deviceEdge(top + l.origin.y, l.scale); y < yEnd; ++y)
    for (let x = deviceEdge(left + l.origin.x, l.scale); x < xEnd; ++x) {
      const a = shot.at(x0 + x, y0 + y), b = reference.at(x, y);
      if (a === b) continue;
      if (!differing) first = ` first at (${x}, ${y}): ${a.toString(16)} instead of ${b.toString(16)}`;
      ++differing;
    }
  return {differing, first};
}

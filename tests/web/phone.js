import fs from 'node:fs';
import path from 'node:path';
import {chromium} from 'playwright-core';

import {serve} from '../../tools/web/static_server.js';
import {controlPage} from './controlled_page.js';
import {build} from './native.js';

const viewport = {width: 844, height: 390};
export const stage = {width: 1200, height: 720};
const gravity = 9.80665;

function findChromium() {
  const found = process.env.CHROMIUM ?? process.env.PATH.split(path.delimiter)
      .map(folder => path.join(folder, 'chromium')).find(fs.existsSync);
  if (!found) throw new Error('chromium is not on PATH, and CHROMIUM does not name it');
  return found;
}

/** Chromium, and a server on which the site is not at the root. */
export async function openLab() {
  const server = await serve(path.join(build, 'web'), 0, '127.0.0.1');
  const browser = await chromium.launch({
    executablePath: findChromium(),
    args: ['--disable-quic', '--autoplay-policy=document-user-activation-required'],
  });
  const site = `http://127.0.0.1:${server.address().port}/site/`;
  return {
    async phone({pixelRatio = 2} = {}) {
      const context = await browser.newContext(
          {viewport, deviceScaleFactor: pixelRatio, isMobile: true, hasTouch: true});
      await context.addInitScript(controlPage, {seed: 1, framesPerSecond: 60});
      const page = await context.newPage();
      return new Phone(site, page, await context.newCDPSession(page));
    },
    async close() {
      await browser.close();
      server.closeAllConnections();
      server.close();
    },
  };
}

/** A touch phone that knows the game only from outside. Places are in stage units. */
export class Phone {
  requests = [];  // Relative to the site, where they are within it.
  errors = [];
  #fingers = new Map();
  #lastFinger = 0;
  #held = null;  // The finger a script holds down, which may still be down when a replay ends.

  constructor(site, page, devtools) {
    Object.assign(this, {site, page, devtools});
    page.context().on('request', request => this.requests.push(request.url().replace(site, '')));
    page.on('pageerror', error => this.errors.push(error.stack ?? String(error)));
    page.on('console', message => message.type() === 'error' && this.errors.push(message.text()));
  }

  async start() {
    this.#held = null;
    await (this.page.url() === this.site ? this.page.reload() : this.page.goto(this.site));
    await this.page.evaluate(() => clock.started());
  }

  wait(milliseconds) {
    return this.page.evaluate(time => clock.wait(time), milliseconds);
  }

  /** Returns the finger's id, which is never the same twice. */
  async down(x, y) {
    const id = this.#lastFinger += 7;
    this.#fingers.set(id, this.#place(id, x, y));
    await this.#touch('touchStart', [...this.#fingers.values()]);
    return id;
  }

  async move(id, x, y) {
    this.#fingers.set(id, this.#place(id, x, y));
    await this.#touch('touchMove', [...this.#fingers.values()]);
  }

  async up(id) {
    const lifted = this.#fingers.get(id);
    this.#fingers.delete(id);
    await this.#touch('touchEnd', [lifted]);
  }

  async tap(x, y) {
    await this.up(await this.down(x, y));
  }

  async cancel() {
    this.#fingers.clear();
    await this.#touch('touchCancel', []);
  }

  back() {
    return this.page.evaluate(() => new Promise(resolve => {
      addEventListener('popstate', ({state}) => state && resolve());
      history.back();
    }));
  }

  setHidden(hidden) {
    return this.page.evaluate(value => {
      Object.defineProperty(document, 'hidden', {value, configurable: true});
      document.dispatchEvent(new Event('visibilitychange'));
    }, hidden);
  }

  /** One reading only, which an emulated sensor cannot give. The phone lies on its left side. */
  tilt(x, y, z) {
    return this.page.evaluate(accelerationIncludingGravity => {
      dispatchEvent(new DeviceMotionEvent('devicemotion', {accelerationIncludingGravity}));
    }, {x: y * gravity, y: -x * gravity, z: z * gravity});
  }

  /** Plays playtest commands. */
  async replay(script) {
    for (const line of script) {
      const [verb, ...words] = line.split(' ');
      const numbers = words.map(Number);
      if (verb === 'down') {
        this.#held = await this.down(...numbers);
      } else if (verb === 'move') {
        const {x, y} = this.#place(0, ...numbers);
        const held = this.#held;
        await (held === null ? this.page.mouse.move(x, y) : this.move(held, ...numbers));
      } else if (verb === 'up') {
        if (this.#held === null) continue;
        await this.move(this.#held, ...numbers);
        await this.up(this.#held);
        this.#held = null;
      } else if (verb === 'activate' || verb === 'deactivate') {
        await this.setHidden(verb === 'deactivate');
      } else if (['tap', 'wait', 'back', 'tilt'].includes(verb)) {
        await this[verb](...numbers);
      } else {
        throw new Error(`cannot replay "${line}"`);
      }
    }
  }

  async store() {
    return JSON.parse(await this.page.evaluate(() => localStorage.getItem('Vestry')));
  }

  /** The share of the screen, 0 to 1, that clearly differs from a PNG of the stage. */
  async differenceFrom(png) {
    const shot = await this.page.screenshot();
    return this.page.evaluate(async pictures => {
      // Mean colours of cells, which forgives the two renderers their different edges.
      const [columns, rows, samples, clearly] = [60, 36, 20, 16];
      const [width, height] = [columns * samples, rows * samples];
      const [a, b] = await Promise.all(pictures.map(async base64 => {
        const blob = new Blob([Uint8Array.from(atob(base64), each => each.charCodeAt(0))]);
        const context = new OffscreenCanvas(width, height).getContext('2d');
        context.drawImage(await createImageBitmap(blob), 0, 0, width, height);
        return context.getImageData(0, 0, width, height).data;
      }));
      const cells = Array.from({length: columns * rows}, () => [0, 0, 0]);
      for (let pixel = 0; pixel < width * height; ++pixel) {
        const [column, row] = [pixel % width / samples, pixel / width / samples].map(Math.floor);
        const cell = cells[row * columns + column];
        for (let i = 0; i < cell.length; ++i) cell[i] += a[4 * pixel + i] - b[4 * pixel + i];
      }
      const differs = cell => cell.some(sum => Math.abs(sum) > clearly * samples ** 2);
      return cells.filter(differs).length / cells.length;
    }, [shot.toString('base64'), png.toString('base64')]);
  }

  close() {
    return this.page.context().close();
  }

  #place(id, x, y) {
    return {id, x: x / stage.width * viewport.width, y: y / stage.height * viewport.height};
  }

  #touch(type, touchPoints) {
    return this.devtools.send('Input.dispatchTouchEvent', {type, touchPoints});
  }
}

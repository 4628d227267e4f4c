// node tests/web/browser.test.js [--all]: the site in Chromium, held to what playtest does with the
// same input. With --all every level is played, and not only the first.

import assert from 'node:assert/strict';
import {after, test} from 'node:test';

import {builtLevels, play, record} from './native.js';
import {openLab} from './phone.js';

const lab = await openLab();
after(() => lab.close());

const toTitle = ['wait 4000'];
const title = play(toTitle);
const playButton = title.pointOn('play_btn');
const toLevels = [...toTitle, `tap ${playButton.join(' ')}`, 'wait 1000'];
const levelSelect = play(toLevels);
const firstTile = levelSelect.pointOn('coml.comlevel.levl1');

function phoneTest(name, body, {expectedErrors = /^$/} = {}) {
  test(name, {timeout: 180_000}, async () => {
    const phone = await lab.phone();
    try {
      await body(phone);
    } finally {
      await phone.close();
      assert.deepEqual(phone.errors.filter(error => !expectedErrors.test(error)), []);
    }
    assert.deepEqual(phone.requests.filter(address => /^(https?|wss?):/.test(address)), []);
  });
}

async function assertShows(phone, native, what) {
  const difference = await phone.differenceFrom(native.png);
  assert.ok(difference < 0.005, `${what}: ${(100 * difference).toFixed(1)}% of the screen differs`);
}

const packsOf = phone => phone.requests.flatMap(name => /^packs\/(.*)\.pack/.exec(name)?.[1] ?? []);

for (const level of process.argv.includes('--all') ? builtLevels() : [1]) {
  phoneTest(`level ${level} is played by touch, and language and score are kept`, async phone => {
    const language = level + 1;
    const script = record(level, language);
    await phone.start();
    const stops = [0.3, 0.5, 0.7, 0.9, 1].map(share => Math.round(share * script.length));
    let [played, native] = [0];
    for (let stop of stops) {
      // A picture is due only once time has passed.
      while (stop < script.length && !script[stop - 1].startsWith('wait')) ++stop;
      await phone.replay(script.slice(played, stop));
      played = stop;
      native = play(script.slice(0, stop));
      await assertShows(phone, native, `after ${stop} commands`);
    }
    assert.equal(native.store.strloc, language);
    assert.ok(native.store[`gameScore${level}`] > 0);
    assert.deepEqual(await phone.store(), native.store);
    assert.deepEqual(packsOf(phone).sort(), [`level${level}`, 'preloader', 'shell']);

    await phone.start();
    await phone.replay(toTitle);
    await assertShows(phone, play(toTitle, native.store), 'the title after a reload');
    assert.deepEqual(await phone.store(), native.store);
  });
}

phoneTest('only a first finger that is lifted clicks, once, even if it drifts', async phone => {
  await phone.page.addInitScript(() => {
    const {open} = window;
    window.opened = [];
    window.open = (...args) => (opened.push(args[0]), open(...args));
  });
  const opened = () => phone.page.evaluate(() => opened);
  const [x, y] = title.pointOn('Rate_mc');  // It opens a link at a click, and not at a press.
  await phone.start();
  await phone.replay(toTitle);
  assert.equal(await phone.page.evaluate(() => document.querySelector('canvas').width), 2 * 844);

  await phone.down(x, y);
  await phone.cancel();
  assert.deepEqual(await opened(), []);

  const first = await phone.down(5, 360);
  const second = await phone.down(...playButton);
  await phone.move(second, 1150, 360);  // A pinch.
  await phone.up(second);
  await phone.up(first);
  await phone.wait(1000);
  await assertShows(phone, title, 'after a second finger');

  const finger = await phone.down(x, y);
  await phone.move(finger, x + 6, y - 6);
  const [tab] = await Promise.all([phone.page.context().waitForEvent('page'), phone.up(finger)]);
  await tab.waitForURL(`${phone.site}pages/store.html`);
  assert.deepEqual(await opened(), ['pages/store.html']);
});

phoneTest('back asks before it leaves the page, time after time', async phone => {
  const asking = play([...toTitle, 'back', 'wait 100']);
  await phone.page.goto(`${phone.site}small-files.txt`);
  await phone.start();
  await phone.replay([...toTitle, 'back', 'wait 100']);
  await assertShows(phone, asking, 'the question');
  await phone.tap(...asking.pointOn('gamesClose_mc.no_btn'));
  await phone.wait(1000);
  await assertShows(phone, title, 'after no');

  await phone.start();
  await phone.replay([...toTitle, 'back', 'wait 100']);
  await phone.down(...asking.pointOn('gamesClose_mc.yes_btn'));
  await phone.page.waitForURL(`${phone.site}small-files.txt`);
}, {expectedErrors: /404/});  // The icon of the page before.

phoneTest('music waits for the title, and sounds from the first touch while in front', async phone => {
  await phone.page.addInitScript(() => {
    const {start} = AudioBufferSourceNode.prototype;
    AudioBufferSourceNode.prototype.start = function() {
      window.playing = this;
      start.call(this);
    };
  });
  const audio = async state => {
    while (await phone.page.evaluate(() => window.playing?.context.state) !== state);
  };
  await phone.start();
  assert.ok(!phone.requests.some(name => name.startsWith('music/')));
  await phone.replay([...toTitle, 'tap 5 360']);
  await audio('running');
  assert.ok(await phone.page.evaluate(() => playing.loop && playing.buffer.duration >= 60));
  await phone.setHidden(true);
  await audio('suspended');
  await phone.setHidden(false);
  await audio('running');
});

phoneTest('failed downloads are tried again, and blocked storage stops nothing', async phone => {
  await phone.page.addInitScript(() => Object.defineProperty(window, 'localStorage', {
    get() {
      throw new DOMException('blocked', 'SecurityError');
    },
  }));
  const faults = [
    route => route.abort(),
    route => route.fulfill({status: 503}),
    route => route.fulfill({body: 'Please sign in'}),
  ];
  await phone.page.route('**/level1.pack', route => (faults.shift() ?? (() => route.continue()))(route));
  const toRoom = [`tap ${firstTile.join(' ')}`, 'wait 10000'];
  await phone.start();
  await phone.replay([...toLevels, ...toRoom]);
  assert.equal(faults.length, 0);
  await assertShows(phone, play([...toLevels, ...toRoom]), 'the room');
}, {expectedErrors: /Failed to load resource/});

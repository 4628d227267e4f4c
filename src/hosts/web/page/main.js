// Joins the compiled game to the browser. Nothing in this folder knows what the game is about.

import {BackKey} from './back_key.js';
import {keepAwake, stayFullScreen} from './display.js';
import {download} from './download.js';
import {Files} from './files.js';
import {Loop} from './loop.js';
import {Music} from './music.js';
import {watchPointer} from './pointer.js';
import {Screen} from './screen.js';
import {store} from './store.js';
import {watchTilt} from './tilt.js';
import instantiate from './vestry.js';

const canvas = document.querySelector('canvas');
const [{App, stageWidth, stageHeight}, files] = await Promise.all([
  download('code/vestry.wasm').then(wasmBinary => instantiate({wasmBinary})),
  Files.open(),
]);
const stage = {width: stageWidth, height: stageHeight};
const screen = new Screen(canvas, stage);
const music = new Music(files);
const loop = new Loop(screen);
const backKey = new BackKey(() => loop.send(app => app.backKey()));

function stop() {
  loop.stop();
  music.stop();
}

function fail(reason) {
  console.error(reason);
  stop();
  document.querySelector('#restart').hidden = false;
}

// What `WebHost` and `CanvasPainter` call.
const page = {
  files,
  store,
  music,
  screen,
  seed: crypto.getRandomValues(new Uint32Array(1))[0],
  // The browser may refuse a tab that no touch asked for. The game plays on either way.
  open: link => window.open(link, '_blank', 'noopener'),
  log: line => console.info(line),
  exit() {
    stop();
    backKey.leavePage();
  },
  fail,
};

screen.firstFrame.then(() => document.querySelector('#waiting').remove());
loop.start(new App(page), fail);

watchPointer(canvas, stage, loop);
watchTilt(({x, y, z}) => loop.send(app => app.tilt(x, y, z)));
document.addEventListener('visibilitychange', () => {
  loop.send(app => (document.hidden ? app.deactivate() : app.activate()));
});
addEventListener('pageshow', event => {
  if (event.persisted && loop.stopped) location.reload();
});
stayFullScreen();
keepAwake();

// The time that a frame spends in the game while an item panel opens, on a phone-like CPU.

import {record, statesAlong} from './native.js';
import {openLab} from './phone.js';

const slowdown = 4;
const framesToOpen = 30;

// Level 1, the model, and level 6, the largest pack, whose camera moves the whole room.
const levels = process.argv.length > 2 ? process.argv.slice(2).map(Number) : [1, 6];
const stageHeight = 720;  // Shut panels are parked below it.
const panelShows = ({clips}) =>
  clips.some(({path, box}) => /\.panel\d+$/.test(path) && box[1] < stageHeight);

async function panelOpening(level) {
  const script = record(level);
  const opening = statesAlong(script).findIndex(panelShows);
  if (opening < 0) throw new Error(`the walkthrough of level ${level} opens no panel`);

  const lab = await openLab();
  const phone = await lab.phone({pixelRatio: 3});
  await phone.start();
  await phone.replay(script.slice(0, opening));
  await phone.devtools.send('Emulation.setCPUThrottlingRate', {rate: slowdown});
  await phone.replay([script[opening]]);
  const times = await phone.page.evaluate(async frames => {
    clock.frameTimes.length = 0;
    for (let frame = 0; frame < frames; ++frame) {
      await clock.wait(1000 / 60);
      // Lets the browser rasterise, as it would between two real frames.
      await document.body.animate([], 1).finished;
    }
    return clock.frameTimes;
  }, framesToOpen);
  await lab.close();

  times.sort((a, b) => a - b);
  const [median, worst] = [times[times.length >> 1], times.at(-1)].map(time => time.toFixed(1));
  console.log(`Browser, level ${level}, ${times.length} frames of a panel opening, CPU slowed ` +
              `${slowdown} x: median ${median} ms, worst ${worst} ms (aim 8 ms)`);
}

for (const level of levels) await panelOpening(level);

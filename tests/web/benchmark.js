// The time that a frame spends in the game while an item panel opens, on a phone-like CPU.

import {record, statesAlong} from './native.js';
import {openLab, stage} from './phone.js';

const slowdown = 4;
const framesToOpen = 30;

// Level 1, the model, and level 6, the largest pack, whose camera moves the whole room.
const levels = process.argv.length > 2 ? process.argv.slice(2).map(Number) : [1, 6];
// Shut panels are parked off the stage, below it or (where the camera moves the room) beside it.
const onStage = ([x, y, width, height]) =>
  x <= stage.width && x + width >= 0 && y <= stage.height && y + height >= 0;
const panelShows = ({clips}) => clips.some(({path, box}) => /\.panel\d+$/.test(path) && onStage(box));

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
  const frames = await phone.page.evaluate(async frames => {
    const canvas = document.querySelector('canvas').getContext('2d');
    const drawn = [];
    clock.frameTimes.length = 0;
    for (let frame = 0; frame < frames; ++frame) {
      const painted = clock.frameTimes.length;
      await clock.wait(1000 / 60);
      if (clock.frameTimes.length === painted) continue;
      // A canvas may keep the drawing back until the screen needs it: reading a pixel has it done
      // now, so that the frame is charged with all of its work.
      const began = Date.now();
      canvas.getImageData(0, 0, 1, 1);
      drawn.push({game: clock.frameTimes.at(-1), raster: Date.now() - began});
      await document.body.animate([], 1).finished;
    }
    return drawn;
  }, framesToOpen);
  await lab.close();
  if (frames.length === 0) throw new Error(`level ${level}: the panel opened without a frame`);

  const times = frames.map(({game, raster}) => game + raster).sort((a, b) => a - b);
  const inGame = frames.map(({game}) => game).sort((a, b) => a - b);
  const [median, worst, gameMedian] =
      [times[times.length >> 1], times.at(-1), inGame[inGame.length >> 1]].map(ms => ms.toFixed(1));
  console.log(`Browser, level ${level}, ${times.length} frames of a panel opening, CPU slowed ` +
              `${slowdown} x: median ${median} ms, worst ${worst} ms (aim 8 ms); ` +
              `median ${gameMedian} ms before the canvas is drawn out`);
}

for (const level of levels) await panelOpening(level);

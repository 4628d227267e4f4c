// The time that a frame spends in the game while an item panel opens, on a phone-like CPU.

import {record, statesAlong} from './native.js';
import {openLab} from './phone.js';

const slowdown = 4;
const framesToOpen = 30;

const script = record(1);
const panelShows = ({clips}) => clips.some(({path}) => /\.panel\d+$/.test(path));
const states = statesAlong(script);
let opening = states.findIndex((state, i) => i > 0 && panelShows(state) && !panelShows(states[i - 1]));
if (opening < 0) throw new Error('the walkthrough opens no panel');
while (script[opening].startsWith('wait')) --opening;

const lab = await openLab();
const phone = await lab.phone({pixelRatio: 3});
await phone.start();
await phone.replay(script.slice(0, opening));
await phone.devtools.send('Performance.enable');
await phone.devtools.send('Emulation.setCPUThrottlingRate', {rate: slowdown});
await phone.replay([script[opening]]);

const scriptTime = async () => {
  const {metrics} = await phone.devtools.send('Performance.getMetrics');
  return 1000 * metrics.find(({name}) => name === 'ScriptDuration').value;
};
const times = [];
for (let frame = 0; frame < framesToOpen; ++frame) {
  const before = await scriptTime();
  await phone.wait(1000 / 60);
  times.push(await scriptTime() - before);
}
await lab.close();

times.sort((a, b) => a - b);
const [median, worst] = [times[times.length >> 1], times.at(-1)].map(time => time.toFixed(1));
console.log(`Browser frame while a panel opens, CPU slowed ${slowdown} x: ` +
            `median ${median} ms, worst ${worst} ms (aim 8 ms)`);

// The native game, which is what the browser is held to.

import {execFileSync} from 'node:child_process';
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import {fileURLToPath} from 'node:url';

export const build = fileURLToPath(new URL('../../build', import.meta.url));

function run(program, args, input) {
  const options = {input, encoding: 'utf8', maxBuffer: Infinity};
  return execFileSync(path.join(build, program), args, options).trim().split('\n');
}

export function builtLevels() {
  return fs.readdirSync(fileURLToPath(new URL('../walkthroughs', import.meta.url)))
      .flatMap(name => /^level(\d+)\.cpp$/.exec(name)?.[1] ?? [])
      .map(Number).sort((a, b) => a - b);
}

/** Playtest commands from start-up, through a level's walkthrough, to its completion page. */
export function record(level, language) {
  return run('tests/record', [level, ...(language ? ['--language', language] : [])].map(String));
}

/** The state after each command. */
export function statesAlong(script) {
  const answers = run('playtest', ['--seed', '1'], script.map(line => `${line}\nstate\n`).join(''));
  return answers.filter((answer, index) => index % 2 === 1).map(answer => JSON.parse(answer));
}

/** Where a script leads, from a fresh install or from a store: `{state, png, store, pointOn}`. */
export function play(script, store) {
  const folder = fs.mkdtempSync(path.join(os.tmpdir(), 'vestry-'));
  const [shot, storeFile] = ['shot.png', 'store.json'].map(name => path.join(folder, name));
  try {
    if (store) fs.writeFileSync(storeFile, JSON.stringify(store));
    const commands = [...script, `shot ${shot}`, 'state', ''].join('\n');
    const state = JSON.parse(run('playtest', ['--seed', '1', '--store', folder], commands).at(-1));
    return {
      state,
      png: fs.readFileSync(shot),
      store: fs.existsSync(storeFile) ? JSON.parse(fs.readFileSync(storeFile)) : null,
      pointOn: name => state.clips.find(clip => clip.path === name).point,
    };
  } finally {
    fs.rmSync(folder, {recursive: true});
  }
}

// assemble.js CODE DATA SITE: gathers the page, the compiled game in CODE and the game's files in
// DATA into a static site, and prints what a player downloads.

import fs from 'node:fs';
import path from 'node:path';
import {fileURLToPath} from 'node:url';
import {gzipSync} from 'node:zlib';

const [code, data, site] = process.argv.slice(2);
const page = fileURLToPath(new URL('../../src/hosts/web/page', import.meta.url));
const firstPacks = ['packs/preloader.pack', 'packs/shell.pack'];

const filesIn = (folder, prefix = '') =>
  fs.readdirSync(path.join(folder, prefix), {withFileTypes: true}).flatMap(({name}) => {
    const file = path.posix.join(prefix, name);
    return fs.statSync(path.join(folder, file)).isDirectory() ? filesIn(folder, file) : [file];
  });

function copy(folder, name, as = name) {
  fs.mkdirSync(path.dirname(path.join(site, as)), {recursive: true});
  fs.copyFileSync(path.join(folder, name), path.join(site, as));
}

function assemble() {
  fs.rmSync(site, {recursive: true, force: true});
  for (const name of filesIn(page)) copy(page, name, name.endsWith('.js') ? `code/${name}` : name);
  for (const name of ['vestry.js', 'vestry.wasm']) copy(code, name, `code/${name}`);

  const names = filesIn(data);
  const small = ['settings.json', ...names.filter(name => name.startsWith('languages/'))];
  const fetched = names.filter(name => /^packs\/.*\.pack$|^music\//.test(name));
  const linked = names.filter(name => /^(pages|videos)\//.test(name));
  for (const name of [...fetched, ...linked]) copy(data, name);

  const sizes = fetched.map(name => [name, fs.statSync(path.join(data, name)).size]);
  const texts = small.map(name => [name, fs.readFileSync(path.join(data, name), 'utf8')]);
  texts.push(['sizes.json', JSON.stringify(Object.fromEntries(sizes), null, 2)]);
  fs.writeFileSync(path.join(site, 'small-files.txt'),
      'The settings below may be edited in place.\n' +
      texts.map(([name, text]) => `==> ${name} <==\n${text.trimEnd()}\n`).join(''));
}

function report() {
  const names = filesIn(site).filter(name => !name.startsWith('videos/'));
  const plain = name => fs.statSync(path.join(site, name)).size;
  const gzipped = name => gzipSync(fs.readFileSync(path.join(site, name))).length;
  const sum = (list, measure) => list.reduce((total, name) => total + measure(name), 0);
  const line = (label, bytes, aim) => {
    const size = `${Math.ceil(bytes / 1000)} kB`.padStart(9);
    console.log(`  ${label.padEnd(26)}${size}  (aim ${aim} kB)${bytes > aim * 1000 ? '  OVER' : ''}`);
  };

  const program = sum(names.filter(name => /^code\/|^index\.html$/.test(name)), gzipped);
  line('code, gzipped', program, 600);
  line('before the title screen',
       program + gzipped('small-files.txt') + sum(firstPacks, plain), 1200);
  const levels = names.filter(name => name.startsWith('packs/level'));
  for (const name of levels.sort(new Intl.Collator('en', {numeric: true}).compare)) {
    line(path.basename(name, '.pack'), plain(name), 4000);
  }
  line('all, without the videos', sum(names, plain), 45000);
}

const missing = ['settings.json', ...firstPacks].find(name => !fs.existsSync(path.join(data, name)));
if (missing) {
  console.error(`${data} lacks ${missing}: build the targets packs and assets first.`);
  process.exit(1);
}
assemble();
report();

// serve.js SITE [--host]: serves the site to this computer or, with --host, to its network.

import os from 'node:os';

import {serve} from './static_server.js';

// Progress is kept by address, so the port should be the same every time.
const usualPort = 8417;

const [site, option] = process.argv.slice(2);
const address = option === '--host' ? '0.0.0.0' : '127.0.0.1';
const server = await serve(site, usualPort, address).catch(() => serve(site, 0, address));
const {port} = server.address();

console.log(`Vestry is at http://localhost:${port}/`);
if (option === '--host') {
  for (const each of Object.values(os.networkInterfaces()).flat()) {
    if (each.family !== 'IPv4' || each.internal) continue;
    console.log(`On a phone in this network: http://${each.address}:${port}/`);
  }
  console.log('Phones give tilt and the wake lock only to https; the game plays without them.');
}
console.log('Ctrl+C stops it.');

// The page's parts that need no browser.

import assert from 'node:assert/strict';
import {test} from 'node:test';

import {PictureCache} from '../../src/hosts/web/page/picture_cache.js';
import {inPictureAxes} from '../../src/hosts/web/page/tilt.js';

test('tilt is in g and in the axes of the picture, whichever way the device is held', () => {
  const g = 9.80665;
  for (const [degrees, top, right] of [
    [0, {x: 0, y: g}, {x: g, y: 0}],
    [90, {x: g, y: 0}, {x: 0, y: -g}],
    [180, {x: 0, y: -g}, {x: -g, y: 0}],
    [270, {x: -g, y: 0}, {x: 0, y: g}],
    [-90, {x: -g, y: 0}, {x: 0, y: g}],
  ]) {
    const read = up => Object.values(inPictureAxes({...up, z: g / 2}, degrees)).map(n => n + 0);
    assert.deepEqual(read(top), [0, 1, 0.5], `top edge up at ${degrees}`);
    assert.deepEqual(read(right), [1, 0, 0.5], `right edge up at ${degrees}`);
  }
});

test('the picture cache drops the stalest first, and never what is on screen', () => {
  const open = new Set();
  const cache = new PictureCache(3 * 400);
  const frame = (...keys) => {
    for (const key of keys) {
      cache.get(key, () => (open.add(key), {width: 10, height: 10, close: () => open.delete(key)}));
    }
    cache.endFrame();
    return [...open].sort().join('');
  };
  assert.equal(frame('a', 'b', 'c'), 'abc');
  assert.equal(frame('a'), 'abc');
  assert.equal(frame('d'), 'acd');
  assert.equal(frame('e', 'f', 'g'), 'defg');
  assert.equal(frame('h'), 'efgh');
  assert.equal(frame('h'), 'fgh');
});

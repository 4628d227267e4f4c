/**
 * Runs in the page before the game does. It takes over the browser's clock and chance, so that a
 * run equals a native one with the same seed and input, and leaves `window.clock` to move time on.
 */
export function controlPage({seed, framesPerSecond}) {
  const realTimeout = setTimeout.bind(window);
  const realNow = performance.now.bind(performance);
  const pause = () => new Promise(resolve => realTimeout(resolve));

  crypto.getRandomValues = array => array.fill(seed);

  let now = 0;  // In microseconds.
  let lastId = 0;
  const timers = new Map();
  const frames = new Map();
  performance.now = () => now / 1000;
  window.requestAnimationFrame = action => (frames.set(++lastId, action), lastId);
  window.clearTimeout = id => timers.delete(id);
  window.setTimeout = (action, delay = 0) => {
    timers.set(++lastId, {action, due: now + delay * 1000});
    return lastId;
  };

  // Downloads and decoding take no time on this clock: it waits for them.
  let busy = 0;
  let packsAsked = 0;
  const awaited = promise => {
    ++busy;
    return promise.finally(() => pause().then(() => --busy));
  };
  const {fetch, createImageBitmap} = window;
  window.createImageBitmap = (...args) => awaited(createImageBitmap(...args));
  window.fetch = (address, options) => {
    if (address.endsWith('.pack')) ++packsAsked;
    return awaited(fetch(address, options).then(async response => {
      return new Response(new Uint8Array(await response.arrayBuffer()), response);
    }));
  };

  async function settle() {
    while (busy > 0) await pause();
  }

  async function frame(length) {
    now += length;
    for (const [id, {action, due}] of [...timers]) {
      if (due <= now && timers.delete(id)) action();
    }
    const actions = [...frames.values()];
    frames.clear();
    const began = realNow();
    for (const action of actions) action(performance.now());
    if (actions.length > 0) clock.frameTimes.push(realNow() - began);
    await settle();
  }

  window.clock = {
    frameTimes: [],  // In real milliseconds.

    async started() {
      while (packsAsked === 0) await pause();
      await settle();
    },

    async wait(milliseconds) {
      const total = Math.round(milliseconds * 1000);
      let [passed, count] = [0, 0];
      do {
        const length = Math.min(Math.ceil(++count * 1e6 / framesPerSecond), total) - passed;
        const asked = packsAsked;
        await frame(length);
        if (packsAsked > asked) {
          // A native pack is there at once. Hand this one over, and give its level the same frame.
          await frame(0);
          await frame(length);
        }
        passed += length;
      } while (passed < total);
    },
  };
}

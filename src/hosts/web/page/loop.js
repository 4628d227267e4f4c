const microseconds = milliseconds => Math.round(milliseconds * 1000);

/** Gives the game its time and input, paints it when it has changed, and otherwise sleeps. */
export class Loop {
  stopped = false;
  #screen;
  #app;
  #fail;
  #time;  // Up to when the game has been advanced.
  #frame = null;
  #alarm = null;
  #decoding = false;

  constructor(screen) {
    this.#screen = screen;
  }

  /** `fail` hears of anything that the game cannot go on from. */
  start(app, fail) {
    this.#app = app;
    this.#fail = fail;
    this.#time = microseconds(performance.now());
    this.#run(() => {});
  }

  stop() {
    this.stopped = true;
  }

  /** Input goes straight in, so a press and release between two frames both count. */
  send(input) {
    // A game that slept is behind the clock, and would date what the input starts too early.
    this.#run(app => {
      if (!this.#decoding && app.idleFor() > 0) this.#advanceTo(performance.now());
    });
    this.#run(input);
  }

  #run(action) {
    if (this.stopped) return;
    try {
      action(this.#app);
      if (!this.stopped) this.#plan();
    } catch (error) {
      this.#fail(error);
    }
  }

  #advanceTo(now) {
    const elapsed = Math.max(0, microseconds(now) - this.#time);
    this.#time += elapsed;
    this.#app.advance(elapsed);
  }

  #plan() {
    clearTimeout(this.#alarm);
    if (this.#frame !== null || this.#decoding) return;
    const idle = this.#app.needsPaint() ? 0 : this.#app.idleFor();
    if (idle === 0) {
      this.#requestFrame();
    } else if (idle !== Infinity) {
      this.#alarm = setTimeout(() => this.#requestFrame(), Math.floor(idle / 1000));
    }
  }

  #requestFrame() {
    this.#frame = requestAnimationFrame(now => {
      this.#frame = null;
      this.#run(app => {
        this.#advanceTo(now);
        if (app.needsPaint()) this.#paint();
      });
    });
  }

  #paint() {
    this.#app.paint();
    const shown = this.#screen.present();
    if (!shown) return;

    // Game time stands still until the frame is on screen: no animation loses its first steps, and
    // no level's clock runs on a room that the player cannot see yet.
    const since = performance.now();
    this.#decoding = true;
    shown.then(() => this.#run(() => {
      this.#decoding = false;
      this.#time += microseconds(performance.now() - since);
    }), this.#fail);
  }
}

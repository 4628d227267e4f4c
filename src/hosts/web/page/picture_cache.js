const bytesPerPixel = 4;

/** Decoded pictures within a budget. The one that was used longest ago goes first. */
export class PictureCache {
  #budget;
  #bytes = 0;
  #entries = new Map();  // In order of use.
  #frame = 0;

  constructor(budget) {
    this.#budget = budget;
  }

  /** The entry under `key`, which `make` supplies if need be: `{width, height, close()}`. */
  get(key, make) {
    let entry = this.#entries.get(key);
    if (!entry) {
      const picture = make();
      entry = {picture, bytes: picture.width * picture.height * bytesPerPixel};
      this.#bytes += entry.bytes;
    }
    entry.frame = this.#frame;
    this.#entries.delete(key);
    this.#entries.set(key, entry);
    return entry.picture;
  }

  /** Makes room, but not from this frame or the one before, which may still be on screen. */
  endFrame() {
    for (const [key, {picture, bytes, frame}] of this.#entries) {
      if (this.#bytes <= this.#budget || frame >= this.#frame - 1) break;
      this.#entries.delete(key);
      this.#bytes -= bytes;
      picture.close();
    }
    ++this.#frame;
  }
}

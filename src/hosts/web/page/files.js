import {download} from './download.js';

/** The game's data folder, over the network. */
export class Files {
  #texts = new Map();
  #sizes;
  #arriving = new Map();

  /** The small files come as one text, each under a line "==> name <==". */
  static async open() {
    return new Files(new TextDecoder().decode(await download('small-files.txt')));
  }

  constructor(bundle) {
    const [, ...parts] = bundle.split(/^==> (.+) <==\r?\n/m);
    for (let i = 0; i < parts.length; i += 2) this.#texts.set(parts[i], parts[i + 1]);
    // A server that compresses cannot tell how long a file is, so the build does.
    this.#sizes = JSON.parse(this.read('sizes.json'));
  }

  read(name) {
    return this.#texts.get(name);
  }

  download(name, onProgress) {
    return download(name, {size: this.#sizes[name], onProgress});
  }

  /** `{loaded, total}` of a file, which this starts to fetch, and at last, once, its `bytes`. */
  poll(name) {
    if (!this.#arriving.has(name)) this.#start(name);
    const progress = this.#arriving.get(name);
    if (progress.bytes) this.#arriving.delete(name);
    return progress;
  }

  #start(name) {
    // What has arrived and was not collected is of a level that the player did not wait for.
    for (const [other, {bytes}] of this.#arriving) {
      if (bytes) this.#arriving.delete(other);
    }
    const progress = {loaded: 0, total: this.#sizes[name] ?? 0};
    this.#arriving.set(name, progress);
    this.download(name, loaded => (progress.loaded = Math.min(loaded, progress.total)))
        .then(bytes => (progress.bytes = bytes));
  }
}

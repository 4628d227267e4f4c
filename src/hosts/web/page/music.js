import {ifAllowed, onGesture} from './gesture.js';

/** One looping track. It is decoded whole, because an <audio> element leaves a gap at the seam. */
export class Music {
  #files;
  #context = null;
  #tracks = new Map();
  #source = null;

  constructor(files) {
    this.#files = files;
    // Where autoplay is refused, the track waits at its start in a suspended context.
    onGesture(() => this.#resume());
  }

  async loop(name) {
    this.stop();
    try {
      this.#context ??= new AudioContext({latencyHint: 'playback'});
      const source = new AudioBufferSourceNode(this.#context, {loop: true});
      this.#source = source;
      this.#resume();
      source.buffer = await this.#track(name);
      if (this.#source !== source) return;
      source.connect(this.#context.destination);
      source.start();
    } catch (error) {
      console.info(`No music: ${error.message}`);
    }
  }

  stop() {
    if (!this.#source) return;
    this.#source.disconnect();
    this.#source = null;
    ifAllowed(() => this.#context.suspend());  // A running context drains the battery, even silent.
  }

  #resume() {
    if (this.#source) ifAllowed(() => this.#context.resume());
  }

  #track(name) {
    if (!this.#tracks.has(name)) {
      const decode = bytes => this.#context.decodeAudioData(bytes.buffer);
      this.#tracks.set(name, this.#files.download(name).then(decode));
    }
    return this.#tracks.get(name);
  }
}

import {cssColor} from './color.js';

/** The blurred, strengthened silhouette of a picture. It is drawn when first shown. */
export class Halo {
  #picture;
  #glow;
  #canvas = null;

  /** `scale` is the halo's pixels to one of the picture's; `glow.blur` is in the halo's pixels. */
  constructor(picture, scale, glow) {
    this.#picture = picture;
    this.#glow = glow;
    this.scale = scale;
    this.margin = Math.ceil(glow.blur) + 1;
    this.width = Math.ceil(picture.width * scale) + 2 * this.margin;
    this.height = Math.ceil(picture.height * scale) + 2 * this.margin;
  }

  get canvas() {
    return this.#canvas ??= this.#draw();
  }

  close() {
    if (this.#canvas) this.#canvas.width = 0;
  }

  #draw() {
    const {width, height, margin, scale} = this;
    const canvas = Object.assign(document.createElement('canvas'), {width, height});
    const context = canvas.getContext('2d');
    const {bitmap} = this.#picture;

    // A shadow is the one blur that every browser has: the picture lies outside and casts it in.
    context.save();
    context.shadowColor = 'white';
    context.shadowBlur = this.#glow.blur * 2 / 3;  // It counts two deviations; a glow reaches three.
    context.shadowOffsetX = width;
    context.globalCompositeOperation = 'lighter';
    for (let left = this.#glow.strength; left > 0; --left) {
      context.globalAlpha = Math.min(left, 1);
      context.drawImage(bitmap, margin - width, margin, bitmap.width * scale, bitmap.height * scale);
    }
    context.restore();

    context.globalCompositeOperation = 'source-in';
    context.fillStyle = cssColor(this.#glow.rgb);
    context.fillRect(0, 0, width, height);
    return canvas;
  }
}

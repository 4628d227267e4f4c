import {cssColor} from './color.js';
import {Halo} from './halo.js';
import {PictureCache} from './picture_cache.js';
import {fillLine} from './text.js';

const decodedBudget = 128 * 1024 * 1024;

/**
 * Mipmaps only for a picture drawn smaller than its pixels (icons, a panel as it opens): for one
 * drawn larger they add nothing but cost a software canvas three times the plain filter's time.
 */
function smoothFor(context) {
  const {a, b, c, d} = context.getTransform();
  context.imageSmoothingQuality = Math.hypot(a, b) < 1 || Math.hypot(c, d) < 1 ? 'medium' : 'low';
}

/**
 * The canvas. A frame is noted down step by step and drawn only once all its pictures are decoded,
 * so the one before stays up until then.
 */
export class Screen {
  #canvas;
  #context;
  #stage;
  #cache = new PictureCache(decodedBudget);
  #steps = [];
  #decodes = [];
  #shown = [];
  #onShown;
  firstFrame = new Promise(resolve => (this.#onShown = resolve));

  constructor(canvas, stage) {
    this.#canvas = canvas;
    this.#context = canvas.getContext('2d', {alpha: false});
    this.#stage = stage;
    this.#fit();
    new ResizeObserver(() => this.#fit()).observe(canvas);
    addEventListener('resize', () => this.#fit());  // The pixel ratio may change alone.
    canvas.addEventListener('contextrestored', () => this.#draw());
  }

  /** Ends the frame. Returns nothing if it is on screen now, or else a promise of that. */
  present() {
    const steps = this.#steps.splice(0);
    const decodes = this.#decodes.splice(0);
    this.#cache.endFrame();
    const show = () => {
      this.#shown = steps;
      this.#draw();
      if (steps.length > 0) this.#onShown();
    };
    return decodes.length === 0 ? show() : Promise.all(decodes).then(show);
  }

  picture(key, width, height, webp) {
    return this.#cache.get(key, () => {
      const picture = {key, width, height, bitmap: null, close: () => picture.bitmap.close()};
      const decode = createImageBitmap(new Blob([webp], {type: 'image/webp'}));
      this.#decodes.push(decode.then(bitmap => (picture.bitmap = bitmap)));
      return picture;
    });
  }

  /** Where on the stage, and how opaque, the next thing is drawn. */
  place(a, b, c, d, tx, ty, alpha) {
    this.#steps.push((context, x, y) => {
      context.setTransform(a * x, b * y, c * x, d * y, tx * x, ty * y);
      context.globalAlpha = Math.min(alpha, 1);
    });
  }

  drawImage(picture) {
    this.#steps.push(context => {
      smoothFor(context);
      context.drawImage(picture.bitmap, 0, 0);
    });
  }

  drawGlow(picture, magnification, rgb, blur, strength) {
    // About a pixel to the stage unit, in steps, so that a growing picture needs only a few halos.
    const stepsPerDoubling = 4;
    const scale = 2 ** (Math.round(Math.log2(magnification) * stepsPerDoubling) / stepsPerDoubling);
    const halo = this.#cache.get([picture.key, scale, rgb, blur, strength].join(),
                                 () => new Halo(picture, scale, {rgb, blur, strength}));
    this.#steps.push(context => {
      context.scale(1 / scale, 1 / scale);
      smoothFor(context);
      context.drawImage(halo.canvas, -halo.margin, -halo.margin);
    });
  }

  drawText(text, width, size, rgb, align, bold, serif) {
    this.#steps.push(context => fillLine(context, text, width, {size, rgb, align, bold, serif}));
  }

  drawLine(fromX, fromY, toX, toY, width, rgb) {
    this.#steps.push(context => {
      context.strokeStyle = cssColor(rgb);
      context.lineWidth = width;
      context.lineCap = 'round';
      context.beginPath();
      context.moveTo(fromX, fromY);
      context.lineTo(toX, toY);
      context.stroke();
    });
  }

  pushWindow(left, top, right, bottom) {
    this.#steps.push((context, x, y) => {
      // On whole pixels, or a seam would show between windows that touch.
      const [x0, y0, x1, y1] = [left * x, top * y, right * x, bottom * y].map(Math.round);
      context.save();
      context.resetTransform();
      context.beginPath();
      context.rect(x0, y0, x1 - x0, y1 - y0);
      context.clip();
    });
  }

  popWindow() {
    this.#steps.push(context => context.restore());
  }

  #fit() {
    const box = this.#canvas.getBoundingClientRect();
    const width = Math.round(box.width * devicePixelRatio);
    const height = Math.round(box.height * devicePixelRatio);
    if (width === this.#canvas.width && height === this.#canvas.height) return;
    Object.assign(this.#canvas, {width, height});
    this.#draw();
  }

  #draw() {
    const context = this.#context;
    const {width, height} = this.#canvas;
    context.resetTransform();
    context.clearRect(0, 0, width, height);
    const [x, y] = [width / this.#stage.width, height / this.#stage.height];
    for (const step of this.#shown) step(context, x, y);
  }
}

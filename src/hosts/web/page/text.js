import {cssColor} from './color.js';

const startsRightToLeft = /^\P{Letter}*[\p{Script=Arabic}\p{Script=Hebrew}]/u;
const anchors = {left: 0, center: 0.5, right: 1};
// Half the height of a capital, in ems. One baseline for all scripts keeps a row of captions level.
const baselineBelowMiddle = 0.357;

/** One line in a box of that width, whose left edge has its middle at the origin. */
export function fillLine(context, text, width, {size, rgb, align, bold, serif}) {
  const family = serif ? '"Noto Serif", serif' : '"Noto Sans", sans-serif';
  context.font = `${bold ? 'bold' : 'normal'} ${size}px ${family}`;
  context.direction = startsRightToLeft.test(text) ? 'rtl' : 'ltr';
  context.textAlign = align;
  context.fillStyle = cssColor(rgb);

  const fit = Math.min(1, width / context.measureText(text).width);
  context.transform(fit, 0, 0, fit, width * anchors[align], 0);
  context.fillText(text, 0, baselineBelowMiddle * size);
}

import {cssColor} from './color.js';

const startsRightToLeft = /^\P{Letter}*[\p{Script=Arabic}\p{Script=Hebrew}]/u;
const anchors = {left: 0, center: 0.5, right: 1};
// Chinese and Japanese share characters but draw them differently; kana tell which it is.
const hasKana = /[\p{Script=Hiragana}\p{Script=Katakana}]/u;
// Half the height of a capital, in ems. One baseline for all scripts keeps a row of captions level.
const baselineBelowMiddle = 0.357;

/** The fonts of the native hosts, in their order, so that no script falls to another face. */
function familiesFor(text, serif) {
  const noto = serif ? 'Noto Serif' : 'Noto Sans';
  const scripts = ['Hebrew', 'Devanagari', 'Thai', 'Khmer', hasKana.test(text) ? 'CJK JP' : 'CJK SC'];
  return [noto, serif ? 'Noto Naskh Arabic' : 'Noto Sans Arabic', ...scripts.map(script => `${noto} ${script}`)]
      .map(family => `"${family}"`)
      .concat(serif ? 'serif' : 'sans-serif')
      .join(', ');
}

/** One line in a box of that width, whose left edge has its middle at the origin. */
export function fillLine(context, text, width, {size, rgb, align, bold, serif}) {
  context.font = `${bold ? 'bold' : 'normal'} ${size}px ${familiesFor(text, serif)}`;
  context.direction = startsRightToLeft.test(text) ? 'rtl' : 'ltr';
  context.textAlign = align;
  context.fillStyle = cssColor(rgb);

  const fit = Math.min(1, width / context.measureText(text).width);
  context.transform(fit, 0, 0, fit, width * anchors[align], 0);
  context.fillText(text, 0, baselineBelowMiddle * size);
}

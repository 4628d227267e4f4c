/** Makes the stage's one pointer out of a mouse, a pen or the first finger on the glass. */
export function watchPointer(canvas, stage, loop) {
  let pressing = null;  // The id of the pointer that is down.

  const send = (verb, event) => {
    const box = canvas.getBoundingClientRect();
    const x = (event.clientX - box.left) / box.width * stage.width;
    const y = (event.clientY - box.top) / box.height * stage.height;
    loop.send(app => {
      app[verb](x, y);
      if (event.pointerType === 'mouse') canvas.style.cursor = app.showsHand() ? 'pointer' : '';
    });
  };
  const cancel = () => {
    if (pressing === null) return;
    pressing = null;
    loop.send(app => app.cancel());
  };

  canvas.addEventListener('pointerdown', event => {
    // A primary pointer has no finger before it, so it also takes over from one whose end got lost.
    if (event.button !== 0 || (pressing !== null && !event.isPrimary)) return;
    pressing = event.pointerId;
    send('down', event);
  });
  addEventListener('pointermove', event => {
    const hovers = pressing === null && event.pointerType !== 'touch';
    if (hovers || event.pointerId === pressing) send('move', event);
  });
  addEventListener('pointerup', event => {
    if (event.pointerId !== pressing) return;
    pressing = null;
    send('up', event);
  });
  addEventListener('pointercancel', event => {
    if (event.pointerId === pressing) cancel();
  });
  addEventListener('blur', cancel);

  // Style alone does not stop every browser's magnifier, double-tap zoom and long-press menu.
  for (const type of ['touchstart', 'contextmenu', 'gesturestart']) {
    canvas.addEventListener(type, event => event.preventDefault(), {passive: false});
  }
}

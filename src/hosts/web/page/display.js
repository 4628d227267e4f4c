import {ifAllowed, onGesture} from './gesture.js';

/** At every touch, because a link or a switch of apps ends full screen. A mouse keeps its window. */
export function stayFullScreen() {
  addEventListener('touchend', () => ifAllowed(async () => {
    if (document.fullscreenElement || navigator.userActivation?.isActive === false) return;
    await document.documentElement.requestFullscreen({navigationUI: 'hide'});
    await screen.orientation.lock('landscape');
  }));
}

/** The browser takes the lock back whenever the page is hidden, and some want a gesture for it. */
export function keepAwake() {
  let held = false;
  const hold = async () => {
    if (held || document.hidden) return;
    held = true;
    const lock = await ifAllowed(() => navigator.wakeLock.request('screen'));
    held = lock !== undefined;
    lock?.addEventListener('release', () => (held = false));
  };
  hold();
  onGesture(hold);
  document.addEventListener('visibilitychange', hold);
}

/**
 * The browser's back as a key. The game sits on a history entry of its own, on top of the one that
 * it was opened with, and steps forward again whenever it finds itself on the lower one.
 */
export class BackKey {
  #hasPageBefore;

  constructor(onPress) {
    // After a reload the entry is there already.
    if (!history.state) history.pushState({hasPageBefore: history.length > 1}, '');
    this.#hasPageBefore = history.state.hasPageBefore;

    addEventListener('popstate', ({state}) => {
      if (state) return;
      history.forward();
      onPress();
    });
  }

  leavePage() {
    if (this.#hasPageBefore) {
      history.go(-2);
    } else {
      location.replace('about:blank');
    }
  }
}

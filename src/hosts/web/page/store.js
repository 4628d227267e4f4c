const key = 'Vestry';

/** Where storage is blocked, even naming `localStorage` throws; where it is full, writing does. */
function attempt(action, otherwise) {
  try {
    return action();
  } catch {
    return otherwise;
  }
}

export const store = {
  load: () => attempt(() => localStorage.getItem(key), null),

  save: text => attempt(() => {
    localStorage.setItem(key, text);
    return true;
  }, false),

  setAside: () => attempt(() => {
    localStorage.setItem(`${key}.damaged`, localStorage.getItem(key));
    localStorage.removeItem(key);
  }),
};

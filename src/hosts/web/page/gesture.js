/**
 * Calls `action` at each moment at which a browser grants what it keeps for a user's gesture. The
 * game has had the same touch by then, so a link that it opens gets the first claim.
 */
export function onGesture(action) {
  addEventListener('touchend', action);
  addEventListener('mouseup', action);
}

/** Asks the browser for something that it may lack or refuse. Neither stops play. */
export async function ifAllowed(request) {
  try {
    return await request();
  } catch {
    return undefined;
  }
}

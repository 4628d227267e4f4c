const firstPause = 500;
const longestPause = 5000;
const stallLimit = 20000;

/**
 * The bytes of one of the site's files, however many tries that takes. With `size`, anything of
 * another length is a failure too, such as the sign-in page of a public network.
 */
export async function download(address, {size, onProgress = () => {}} = {}) {
  for (let pause = firstPause; ; pause = Math.min(2 * pause, longestPause)) {
    try {
      const bytes = await tryOnce(address, onProgress);
      if (size === undefined || bytes.length === size) return bytes;
      throw new Error(`${bytes.length} bytes in place of ${size}`);
    } catch (error) {
      console.info(`${address} will be tried again: ${error.message}`);
      await new Promise(resolve => setTimeout(resolve, pause));
    }
  }
}

async function tryOnce(address, onProgress) {
  const stall = new AbortController();
  let watchdog;
  const watch = () => {
    clearTimeout(watchdog);
    watchdog = setTimeout(() => stall.abort(), stallLimit);
  };

  try {
    watch();
    // Checked with the server each time, so that new code never meets an old pack.
    const response = await fetch(address, {cache: 'no-cache', signal: stall.signal});
    if (!response.ok) throw new Error(`status ${response.status}`);

    const reader = response.body.getReader();
    const chunks = [];
    let loaded = 0;
    for (let next = await reader.read(); !next.done; next = await reader.read()) {
      watch();
      chunks.push(next.value);
      loaded += next.value.length;
      onProgress(loaded);
    }
    return joined(chunks, loaded);
  } finally {
    clearTimeout(watchdog);
  }
}

function joined(chunks, length) {
  const bytes = new Uint8Array(length);
  let offset = 0;
  for (const chunk of chunks) {
    bytes.set(chunk, offset);
    offset += chunk.length;
  }
  return bytes;
}

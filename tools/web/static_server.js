import fs from 'node:fs/promises';
import http from 'node:http';
import path from 'node:path';
import {gzipSync} from 'node:zlib';

const types = {
  '.css': 'text/css',
  '.html': 'text/html; charset=utf-8',
  '.js': 'text/javascript',
  '.ogg': 'audio/ogg',
  '.svg': 'image/svg+xml',
  '.txt': 'text/plain; charset=utf-8',
  '.wasm': 'application/wasm',
  '.webm': 'video/webm',
};

async function answer(folder, request, response) {
  // Normalised from the root, so that no ".." leads out of the folder.
  const name = path.posix.normalize(`/${decodeURIComponent(request.url.split('?')[0])}`);
  const file = path.join(folder, name, name.endsWith('/') ? 'index.html' : '');
  const {mtimeMs, size} = await fs.stat(file);
  const type = types[path.extname(file)] ?? 'application/octet-stream';
  const headers = {'content-type': type, 'cache-control': 'no-cache', etag: `"${mtimeMs}-${size}"`};
  if (request.headers['if-none-match'] === headers.etag) return response.writeHead(304, headers).end();

  const body = await fs.readFile(file);
  const range = /^bytes=(\d+)-(\d*)$/.exec(request.headers.range);  // For seeking in a video.
  if (range) {
    const [first, last] = [Number(range[1]), Math.min(Number(range[2] || size), size - 1)];
    if (first > last) return response.writeHead(416).end();
    response.writeHead(206, {...headers, 'content-range': `bytes ${first}-${last}/${size}`});
    response.end(body.subarray(first, last + 1));
  } else if (/^text|wasm$/.test(type) && /gzip/.test(request.headers['accept-encoding'])) {
    response.writeHead(200, {...headers, 'content-encoding': 'gzip'}).end(gzipSync(body));
  } else {
    response.writeHead(200, {...headers, 'accept-ranges': 'bytes'}).end(body);
  }
}

/** Resolves to the listening server. Port 0 is any free one. */
export function serve(folder, port, address) {
  const server = http.createServer((request, response) => {
    answer(folder, request, response).catch(() => response.writeHead(404).end('Not found\n'));
  });
  return new Promise((resolve, reject) => {
    server.once('error', reject).listen(port, address, () => resolve(server));
  });
}

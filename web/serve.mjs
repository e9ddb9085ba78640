#!/usr/bin/env node
// Serves the web build's folder on 127.0.0.1, compressed as a web host would serve it
// (brotli or gzip, whichever the browser takes: the build's .br and .gz copies where
// they exist, else compressed here), and prints the address.
//   node web/serve.mjs [FOLDER] [--port N]     (port 0, the default in tests, picks a free one)
import { createServer } from 'node:http';
import { readFile, stat } from 'node:fs/promises';
import { extname, join, normalize, resolve } from 'node:path';
import { brotliCompressSync, gzipSync, constants } from 'node:zlib';
import { pathToFileURL } from 'node:url';

const TYPES = {
  '.html': 'text/html; charset=utf-8', '.js': 'text/javascript; charset=utf-8', '.mjs': 'text/javascript',
  '.wasm': 'application/wasm', '.data': 'application/octet-stream', '.json': 'application/json',
  '.webmanifest': 'application/manifest+json', '.svg': 'image/svg+xml', '.png': 'image/png',
  '.txt': 'text/plain; charset=utf-8',
};

// The build's compressed copy when it is as new as the file, else one made here (and kept).
const compressed = new Map();
async function compress(path, info, body, encoding) {
  try {
    const copy = `${path}.${encoding === 'br' ? 'br' : 'gz'}`;
    if ((await stat(copy)).mtimeMs >= info.mtimeMs) return await readFile(copy);
  } catch {
    // no copy of the build's
  }
  const key = `${path}\0${info.mtimeMs}\0${encoding}`;
  if (!compressed.has(key)) {
    compressed.set(key, encoding === 'br'
      ? brotliCompressSync(body, { params: { [constants.BROTLI_PARAM_QUALITY]: 5 } })
      : gzipSync(body, { level: 9 }));
  }
  return compressed.get(key);
}

export function serve(folder, port = 0) {
  const root = resolve(folder);
  const server = createServer(async (request, response) => {
    try {
      const url = new URL(request.url, 'http://127.0.0.1');
      let path = normalize(join(root, decodeURIComponent(url.pathname)));
      if (!path.startsWith(root)) throw Object.assign(new Error('outside'), { code: 'ENOENT' });
      let info = await stat(path);
      if (info.isDirectory()) {
        path = join(path, 'index.html');
        info = await stat(path);
      }
      // Browsers check back every time (no-cache) and are told when their copy is still good.
      const etag = `"${info.size.toString(36)}-${Math.floor(info.mtimeMs).toString(36)}"`;
      const headers = {
        'Content-Type': TYPES[extname(path)] || 'application/octet-stream', 'Cache-Control': 'no-cache', ETag: etag,
      };
      if (request.headers['if-none-match'] === etag) {
        response.writeHead(304, headers);
        response.end();
        return;
      }
      let body = await readFile(path);
      const accepted = request.headers['accept-encoding'] || '';
      const encoding = /\bbr\b/.test(accepted) ? 'br' : /\bgzip\b/.test(accepted) ? 'gzip' : null;
      if (encoding && headers['Content-Type'] !== 'image/png') {
        body = await compress(path, info, body, encoding);
        headers['Content-Encoding'] = encoding;
        headers.Vary = 'Accept-Encoding';
      }
      headers['Content-Length'] = body.length;
      server.bytesSent.set(url.pathname, (server.bytesSent.get(url.pathname) || 0) + body.length);
      response.writeHead(200, headers);
      response.end(request.method === 'HEAD' ? undefined : body);
    } catch (error) {
      response.writeHead(error.code === 'ENOENT' ? 404 : 500, { 'Content-Type': 'text/plain' });
      response.end(error.code === 'ENOENT' ? 'not found' : String(error));
    }
  });
  // The bodies sent, by path, as they went over the wire (compressed): what visits fetched.
  server.bytesSent = new Map();
  return new Promise((ready) => server.listen(port, '127.0.0.1', () => ready(server)));
}

if (import.meta.url === pathToFileURL(process.argv[1]).href) {
  const args = process.argv.slice(2);
  const portAt = args.indexOf('--port');
  const port = portAt >= 0 ? Number(args.splice(portAt, 2)[1]) : 8080;
  const folder = args[0] || 'build/wasm/web';
  const server = await serve(folder, port);
  console.log(`Stackora is served at http://127.0.0.1:${server.address().port}/ (Ctrl+C stops)`);
}

// The single file's decoder of its compressed WebAssembly (site/inflate.js)
// against Node's zlib, over what a compressor writes: stored, fixed and
// dynamic blocks, of text, of runs and of noise, at every length of interest.
//   node tests/web/inflate_test.mjs SITE   (the built site, for its files)
import assert from "node:assert/strict";
import fs from "node:fs";
import path from "node:path";
import zlib from "node:zlib";

const here = path.dirname(new URL(import.meta.url).pathname);
const { inflate } = await import(path.join(here, "..", "..", "src", "web", "site", "inflate.js"));

// A generator of its own, so that a failure comes back the same.
let seed = 12345;
const random = () => (seed = (seed * 1103515245 + 12345) % 2147483648) / 2147483648;
const noise = (n, symbols) => Buffer.from(Array.from({ length: n }, () => Math.floor(random() * symbols)));

const site = process.argv[2];
const inputs = [Buffer.alloc(0), Buffer.from("a"), Buffer.alloc(70000, 7),
  fs.readFileSync(path.join(site, "optica.js")), fs.readFileSync(path.join(site, "app.js"))];
for (const n of [1, 255, 258, 32768, 32769, 65535, 65536, 100000]) {
  inputs.push(noise(n, 4), noise(n, 256));
}
const strategies = [zlib.constants.Z_DEFAULT_STRATEGY, zlib.constants.Z_FIXED,
  zlib.constants.Z_HUFFMAN_ONLY, zlib.constants.Z_RLE];
for (const input of inputs) {
  for (const level of [0, 1, 9]) {
    for (const strategy of strategies) {
      const packed = zlib.deflateRawSync(input, { level, strategy });
      assert.ok(Buffer.from(inflate(new Uint8Array(packed))).equals(input),
                `${input.length} bytes, level ${level}, strategy ${strategy}`);
    }
  }
}
// A stream cut short is an error, never a short program.
assert.throws(() => inflate(new Uint8Array(zlib.deflateRawSync(inputs[3]).subarray(0, 1000))));
console.log(`${inputs.length * 12} streams decoded as zlib wrote them`);

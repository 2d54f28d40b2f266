// A raw DEFLATE stream (RFC 1951) decoded: the single file carries the
// WebAssembly compressed, half its size, and every browser that runs the
// page can decode it this way, old ones too.

// Lengths and distances: their base values and extra bits, by code.
const LENGTH_BASE = [3, 4, 5, 6, 7, 8, 9, 10, 11, 13, 15, 17, 19, 23, 27, 31, 35, 43, 51, 59, 67, 83,
  99, 115, 131, 163, 195, 227, 258];
const LENGTH_EXTRA = [0, 0, 0, 0, 0, 0, 0, 0, 1, 1, 1, 1, 2, 2, 2, 2, 3, 3, 3, 3, 4, 4, 4, 4, 5, 5, 5,
  5, 0];
const DISTANCE_BASE = [1, 2, 3, 4, 5, 7, 9, 13, 17, 25, 33, 49, 65, 97, 129, 193, 257, 385, 513, 769,
  1025, 1537, 2049, 3073, 4097, 6145, 8193, 12289, 16385, 24577];
const DISTANCE_EXTRA = [0, 0, 0, 0, 1, 1, 2, 2, 3, 3, 4, 4, 5, 5, 6, 6, 7, 7, 8, 8, 9, 9, 10, 10, 11,
  11, 12, 12, 13, 13];
// The order in which a dynamic block gives its code lengths' code lengths.
const CLEN_ORDER = [16, 17, 18, 0, 8, 7, 9, 6, 10, 5, 11, 4, 12, 3, 13, 2, 14, 1, 15];

// A canonical Huffman code from its symbols' lengths: how many codes of each
// length, and the symbols in code order.
function huffman(lengths) {
  const counts = new Uint16Array(16), offsets = new Uint16Array(16);
  for (const l of lengths) counts[l]++;
  counts[0] = 0;
  for (let i = 1; i < 16; i++) offsets[i] = offsets[i - 1] + counts[i - 1];
  const symbols = new Uint16Array(lengths.length);
  lengths.forEach((l, s) => { if (l) symbols[offsets[l]++] = s; });
  return { counts, symbols };
}

export function inflate(input) {
  let out = new Uint8Array(input.length * 4), size = 0;
  let at = 0, bitBuffer = 0, bitCount = 0;
  const bits = (n) => {
    while (bitCount < n) {
      if (at >= input.length) throw new Error("compressed program cut short");
      bitBuffer |= input[at++] << bitCount;
      bitCount += 8;
    }
    const v = bitBuffer & ((1 << n) - 1);
    bitBuffer >>>= n;
    bitCount -= n;
    return v;
  };
  const decode = ({ counts, symbols }) => {
    let code = 0, first = 0, index = 0;
    for (let len = 1; len < 16; len++) {
      code |= bits(1);
      const count = counts[len];
      if (code - first < count) return symbols[index + code - first];
      index += count;
      first = (first + count) << 1;
      code <<= 1;
    }
    throw new Error("bad code in the compressed program");
  };
  const put = (byte) => {
    if (size === out.length) {
      const bigger = new Uint8Array(out.length * 2);
      bigger.set(out);
      out = bigger;
    }
    out[size++] = byte;
  };
  let last = 0;
  while (!last) {
    last = bits(1);
    const type = bits(2);
    if (type === 0) {
      bitBuffer = bitCount = 0;
      const length = input[at] | (input[at + 1] << 8);
      at += 4;
      for (let i = 0; i < length; i++) put(input[at++]);
      continue;
    }
    let literals, distances;
    if (type === 1) {
      const l = new Uint8Array(288).fill(8, 0, 144).fill(9, 144, 256).fill(7, 256, 280).fill(8, 280);
      literals = huffman(l);
      distances = huffman(new Uint8Array(30).fill(5));
    } else if (type === 2) {
      const nLiterals = bits(5) + 257, nDistances = bits(5) + 1, nClen = bits(4) + 4;
      const clen = new Uint8Array(19);
      for (let i = 0; i < nClen; i++) clen[CLEN_ORDER[i]] = bits(3);
      const clenCode = huffman(clen);
      const lengths = new Uint8Array(nLiterals + nDistances);
      for (let i = 0; i < lengths.length;) {
        const sym = decode(clenCode);
        if (sym < 16) {
          lengths[i++] = sym;
        } else {
          const [repeat, value] = sym === 16 ? [3 + bits(2), lengths[i - 1]]
            : sym === 17 ? [3 + bits(3), 0] : [11 + bits(7), 0];
          lengths.fill(value, i, i + repeat);
          i += repeat;
        }
      }
      literals = huffman(lengths.subarray(0, nLiterals));
      distances = huffman(lengths.subarray(nLiterals));
    } else {
      throw new Error("bad block in the compressed program");
    }
    for (let sym = decode(literals); sym !== 256; sym = decode(literals)) {
      if (sym < 256) {
        put(sym);
        continue;
      }
      sym -= 257;
      const length = LENGTH_BASE[sym] + bits(LENGTH_EXTRA[sym]);
      const d = decode(distances);
      const distance = DISTANCE_BASE[d] + bits(DISTANCE_EXTRA[d]);
      for (let i = 0; i < length; i++) put(out[size - distance]);
    }
  }
  return out.subarray(0, size);
}

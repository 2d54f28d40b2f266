// node pack_program.js PROGRAM OUT: the program (optica.js, its WebAssembly
// inlined) for the single file, with the WebAssembly compressed: OUT starts
// with `var opticaPackedProgram = "..."`, the raw DEFLATE stream in base64,
// which the page decodes (site/inflate.js) and hands the program as its
// binary, and goes on with the program, its own inlined copy left empty.
"use strict";
const fs = require("fs");
const zlib = require("zlib");

const [program, out] = process.argv.slice(2);
const text = fs.readFileSync(program, "utf8");
const uri = /(data:application\/octet-stream;base64,)([A-Za-z0-9+/=]{100,})/;
const found = text.match(uri);
if (!found) {
  console.error("pack_program: no inlined WebAssembly in " + program);
  process.exit(1);
}
const packed = zlib.deflateRawSync(Buffer.from(found[2], "base64"), { level: 9 }).toString("base64");
fs.writeFileSync(out, "var opticaPackedProgram = \"" + packed + "\";\n" +
  text.replace(uri, (_, prefix) => prefix));

// read_adif.mjs FILE [NODE_DIR]: an ADIF file as adif-parser-ts reads it, printed as JSON:
// {"header": {...}, "records": [{...}, ...]}, the field names in lower case. NODE_DIR is
// where tools/install-npm-deps installed the parser, build-node/ of the source tree unless
// given.
import { readFileSync } from 'node:fs';
import { createRequire } from 'node:module';
import { dirname, join, resolve } from 'node:path';
import { fileURLToPath } from 'node:url';

const [file, nodeDir] = process.argv.slice(2);
if (!file) {
  console.error('usage: read_adif.mjs FILE [NODE_DIR]');
  process.exit(2);
}
const here = dirname(fileURLToPath(import.meta.url));
const require = createRequire(join(resolve(nodeDir ?? join(here, '../../build-node')), 'x.js'));
const { AdifParser } = require('adif-parser-ts');

// ADIF counts a value's length in bytes, the parser in the characters of the string it is
// given: read as Latin-1, every byte is one character, and each value is decoded from UTF-8
// afterwards. A length that cuts a character in two fails here instead of passing unseen.
const utf8 = new TextDecoder('utf-8', { fatal: true });
const decoded = (fields) =>
  Object.fromEntries(
    Object.entries(fields).map(([name, value]) => [name, utf8.decode(Buffer.from(value, 'latin1'))])
  );

const adif = AdifParser.parseAdi(readFileSync(file, 'latin1'));
console.log(
  JSON.stringify(
    { header: decoded(adif.header ?? {}), records: (adif.records ?? []).map(decoded) },
    null,
    2
  )
);

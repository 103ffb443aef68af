// Writes tools/words/frequency_de.txt: the German common-word list of @zxcvbn-ts/language-de,
// most frequent first, one word a line. The level generator reads this file, so it needs no
// node at generation time. Run from tools/: `npm run words`.
import { writeFileSync } from 'node:fs';
import { dirname, join } from 'node:path';
import { fileURLToPath } from 'node:url';
import { dictionary } from '@zxcvbn-ts/language-de';

const words = dictionary['commonWords-de'];
if (!Array.isArray(words) || words.length === 0) {
  console.error('commonWords-de is missing from @zxcvbn-ts/language-de');
  process.exit(1);
}
const header = [
  '# German words by frequency, most frequent first.',
  '# Source: commonWords-de of the npm package @zxcvbn-ts/language-de (MIT; the word data is',
  '# derived from OpenSubtitles via OPUS, ODC-BY). Made by tools/words/extract_frequency.mjs.',
];
const out = join(dirname(fileURLToPath(import.meta.url)), 'frequency_de.txt');
writeFileSync(out, header.concat(words).join('\n') + '\n');
console.log(`wrote ${words.length} words to ${out}`);

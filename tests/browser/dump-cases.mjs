// Writes the browser table's cases that run on the test's clock as JSON, for the tab preview's
// simulation test: node dump-cases.mjs OUTPUT
import { writeFileSync } from 'node:fs';

import { CASES } from './cases.mjs';

const onTheClock = CASES.filter((c) => (c.kind ?? 'clock') === 'clock');
writeFileSync(process.argv[2], `${JSON.stringify(onTheClock, null, 1)}\n`);

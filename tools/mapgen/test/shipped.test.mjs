// The committed map data must be exactly what the generator makes now: a
// rerun into a scratch directory gives the same bytes.

import assert from 'node:assert/strict';
import { execFileSync } from 'node:child_process';
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import { test } from 'node:test';
import { fileURLToPath } from 'node:url';

const here = path.dirname(fileURLToPath(import.meta.url));
const shipped = path.join(here, '..', '..', '..', 'data');

test('regenerating gives the shipped files byte for byte', () => {
  const scratch = fs.mkdtempSync(path.join(os.tmpdir(), 'mapgen-'));
  try {
    const report = execFileSync(process.execPath, [path.join(here, '..', 'generate.mjs'), scratch], { encoding: 'utf8' });
    assert.match(report, /worst position error/);
    for (const name of ['ERDE_0.BIN', 'grenze_1.bin', 'CITY.DAT', 'CITYNAME.DAT']) {
      const made = fs.readFileSync(path.join(scratch, name));
      assert.ok(made.equals(fs.readFileSync(path.join(shipped, name))), `${name} differs from the shipped file`);
    }
  } finally {
    fs.rmSync(scratch, { recursive: true, force: true });
  }
});

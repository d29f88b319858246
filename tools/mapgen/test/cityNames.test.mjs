import assert from 'node:assert/strict';
import { test } from 'node:test';

import { nameFileText, otherNames, readCatalogue } from '../src/cityNames.mjs';
import { decodeCp1252, encodeCp1252 } from '../src/cities.mjs';

// A little-endian GNU gettext catalogue of the pairs, as msgfmt lays it out.
function catalogueBytes(pairs) {
  const encoder = new TextEncoder();
  const ids = pairs.map(([id]) => encoder.encode(id));
  const texts = pairs.map(([, text]) => encoder.encode(text));
  const header = 28;
  let at = header + 16 * pairs.length;
  const place = (strings) =>
    strings.map((s) => {
      const entry = [s.length, at];
      at += s.length + 1;
      return entry;
    });
  const idTable = place(ids);
  const textTable = place(texts);
  const bytes = new Uint8Array(at);
  const view = new DataView(bytes.buffer);
  [0x950412de, 0, pairs.length, header, header + 8 * pairs.length, 0, 0].forEach((w, i) => view.setUint32(4 * i, w, true));
  [idTable, textTable].forEach((table, t) =>
    table.forEach(([length, offset], i) => {
      view.setUint32(header + 8 * (t * pairs.length + i), length, true);
      view.setUint32(header + 8 * (t * pairs.length + i) + 4, offset, true);
    }),
  );
  [...ids, ...texts].forEach((s, i) => bytes.set(s, [...idTable, ...textTable][i][1]));
  return bytes;
}

test('a gettext catalogue reads back as its pairs', () => {
  const catalogue = readCatalogue(catalogueBytes([['2867714', 'München'], ['AT.09', 'Wien']]));
  assert.deepEqual([...catalogue], [['2867714', 'München'], ['AT.09', 'Wien']]);
  assert.throws(() => readCatalogue(new Uint8Array(28)), /not a gettext catalogue/);
});

test('names: German first, own names of the city file and names two cities share left out', () => {
  const places = [
    { name: 'Bogotá', cityId: 1, country: 'CO', at: [-74.08, 4.61], inCityFile: true },
    { name: 'Warsaw', cityId: 2, country: 'PL', at: [21.01, 52.23], inCityFile: true },
    { name: 'Munich', cityId: 3, country: 'DE', at: [11.58, 48.14], inCityFile: false },
    { name: 'Frankfurt', cityId: 4, country: 'DE', at: [8.68, 50.11], inCityFile: false },
    { name: 'Frankfurt', cityId: 5, country: 'DE', at: [14.55, 52.35], inCityFile: false },
  ];
  const catalogues = {
    de: new Map([['1', 'Bogota'], ['2', 'Warschau'], ['3', 'München']]),
    en: new Map([['2', 'WARSAW']]),
    pl: new Map([['2', 'Warszawa']]),
  };
  const names = otherNames(places, (language) => catalogues[language] ?? new Map());
  assert.deepEqual(names.map((e) => e.name), ['Warschau', 'Warszawa', 'München', 'Munich']);
  assert.deepEqual(names.find((e) => e.name === 'Warszawa').at, [21.01, 52.23]);

  const text = decodeCp1252(encodeCp1252(nameFileText(names, 'libgeonames-common 0')));
  assert.match(text, /\nName,Breite,Länge\nWarschau,52\.2300,21\.0100\n/);
  assert.match(text, /\nMünchen,48\.1400,11\.5800\nMunich,48\.1400,11\.5800\n/);
});

// Other names of cities, as people type them: the German and English names
// and the name in the language of the country, of the cities of CITY.DAT and
// of the large cities beyond it, from the GeoNames translations of Debian's
// package libgeonames-common (gettext catalogues keyed by the GeoNames id).
// The file CITYNAME.DAT has the layout of CITY.DAT: comment lines with the
// attribution, a header line, then one "name,latitude,longitude" line per
// name, in Windows-1252 bytes.

import fs from 'node:fs';
import path from 'node:path';

import { displayName, isCandidate } from './cities.mjs';

export const CATALOGUE_FOLDER = '/usr/share/locale';
export const CATALOGUE_PACKAGE = 'libgeonames-common';

// Besides German and English, the names a German user may type are those in
// the language of the city's own country where it is written in Latin
// letters (other scripts cannot be typed into Windows-1252 anyway).
export const COUNTRY_LANGUAGES = {
  AT: 'de', BR: 'pt_BR', CH: 'de', CZ: 'cs', DK: 'da', ES: 'es', FI: 'fi', FR: 'fr', HR: 'hr', HU: 'hu',
  ID: 'id', IT: 'it', MY: 'ms', NL: 'nl', NO: 'nb', PH: 'fil', PL: 'pl', PT: 'pt', RO: 'ro', SE: 'sv',
  SK: 'sk', TR: 'tr', VN: 'vi',
};

// German names in everyday use that the GeoNames catalogue lacks (it has
// the English names there), by GeoNames id; from the list of German exonyms
// of the Standing Committee on Geographical Names (StAGN), "Liste
// deutschsprachiger Exonyme".
export const GERMAN_SUPPLEMENT = new Map([
  [1816670, 'Peking'],
  [703448, 'Kiew'],
  [1880252, 'Singapur'],
]);

// A GNU gettext catalogue (.mo) as a Map from message id to translation.
export function readCatalogue(bytes) {
  const view = new DataView(bytes.buffer, bytes.byteOffset, bytes.byteLength);
  const magic = view.getUint32(0, true);
  const little = magic === 0x950412de;
  if (!little && view.getUint32(0, false) !== 0x950412de) throw new Error('not a gettext catalogue');
  const word = (at) => view.getUint32(at, little);
  const count = word(8);
  const ids = word(12);
  const texts = word(16);
  const decoder = new TextDecoder('utf-8', { fatal: true });
  const string = (table, i) => {
    const length = word(table + 8 * i);
    const offset = word(table + 8 * i + 4);
    if (offset + length > bytes.byteLength) throw new Error('gettext catalogue cut short');
    return decoder.decode(bytes.subarray(offset, offset + length));
  };
  const catalogue = new Map();
  for (let i = 0; i < count; i++) catalogue.set(string(ids, i), string(texts, i));
  return catalogue;
}

export function loadCatalogue(language, folder = CATALOGUE_FOLDER) {
  const file = path.join(folder, language, 'LC_MESSAGES', 'geonames.mo');
  if (!fs.existsSync(file)) throw new Error(`${file} is missing; install the Debian package ${CATALOGUE_PACKAGE}`);
  return readCatalogue(new Uint8Array(fs.readFileSync(file)));
}

// Lower case without accents: names that differ only in that are found by the
// program's own comparison or suggestion and need no line.
export const folded = (name) => name.normalize('NFD').replace(/[\u0300-\u036f]/g, '').toLowerCase();

// Cities beyond CITY.DAT that are still found by name: those of at least this
// many people (München and Wien lie too close to Prague and Budapest for the
// globe's spacing of cities).
export const NAMED_CITY_MIN_POPULATION = 1000000;

// The places behind the names: the chosen cities, then the large GeoNames
// cities that are not among them, each as { name, cityId, country, at }.
export function namedPlaces(chosen, all) {
  const ids = new Set(chosen.map((c) => c.cityId));
  const large = all
    .filter((c) => (isCandidate(c) || c.featureCode === 'PPLC') && c.population >= NAMED_CITY_MIN_POPULATION)
    .filter((c) => !ids.has(c.cityId))
    .sort((a, b) => b.population - a.population || a.cityId - b.cityId)
    .map((c) => ({ name: displayName(c.name), cityId: c.cityId, country: c.country, at: c.loc.coordinates }));
  return [...chosen.map((c) => ({ ...c, inCityFile: true })), ...large.filter((c) => c.name !== null)];
}

// The names of the places that CITY.DAT does not hold as { name, at }: the
// German names, the own name of a place beyond CITY.DAT, the English and
// the local names, given a function from language to catalogue. A name is
// left out when it folds to a name of CITY.DAT (that city is meant) or when
// two places share it. The names come place by place in the order of the
// places, the German name first, as the program names a place beyond
// CITY.DAT by the first name of the nearest one.
export function otherNames(places, catalogueOf) {
  const own = new Set(places.filter((p) => p.inCityFile).map((p) => folded(p.name)));
  const named = (place, language) => {
    const translation = catalogueOf(language).get(String(place.cityId));
    return translation === undefined ? null : displayName(translation);
  };
  const found = new Map(); // folded name -> { name, at, cityId }, or null when shared
  for (const place of places) {
    const local = COUNTRY_LANGUAGES[place.country];
    const names = [
      named(place, 'de'),
      GERMAN_SUPPLEMENT.get(place.cityId) ?? null,
      place.inCityFile ? null : place.name,
      named(place, 'en'),
      local && local !== 'de' ? named(place, local) : null,
    ];
    for (const name of names) {
      if (name === null || own.has(folded(name))) continue;
      const key = folded(name);
      const before = found.get(key);
      if (before === undefined) found.set(key, { name, at: place.at, cityId: place.cityId });
      else if (before !== null && before.cityId !== place.cityId) found.set(key, null);
    }
  }
  return [...found.values()].filter((entry) => entry !== null).map(({ name, at }) => ({ name, at }));
}

export const nameLine = (e) => `${e.name},${e.at[1].toFixed(4)},${e.at[0].toFixed(4)}`;

export const NAME_FILE_HEADER = 'Name,Breite,Länge';

export function nameFileText(entries, sourcePackage) {
  const lines = [
    '% Other names of cities: name, latitude, longitude (degrees, north and east positive).',
    `% Data: GeoNames (https://www.geonames.org/), taken from the Debian package ${sourcePackage}:`,
    '% the German and English names of the cities of CITY.DAT and of all cities of a million',
    '% people or more, and those of the city\'s own language where it is written in Latin letters.',
    '% Peking, Kiew and Singapur from the StAGN list of German exonyms.',
    '% Licence: Creative Commons Attribution 4.0 International (CC BY 4.0,',
    '% https://creativecommons.org/licenses/by/4.0/). Changed: names converted to Windows-1252,',
    '% names shared by two cities left out, coordinates rounded to 0.0001 degree.',
    '% Generated by tools/mapgen; do not edit.',
    NAME_FILE_HEADER,
    ...entries.map(nameLine),
  ];
  return `${lines.join('\n')}\n`;
}

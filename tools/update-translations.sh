#!/usr/bin/env bash
# Brings the English catalogue up to date with the texts in the code: new
# German source texts come in unfinished, vanished ones go. Translate the
# unfinished entries in i18n/venusschatten_en.ts (by hand or with linguist)
# and run it again. Without line numbers, so that moving code leaves the
# catalogue alone. VENUS_CATALOGUE names another file to update instead (a
# copy, as tools/check-translations.sh uses it).
set -euo pipefail
cd "$(dirname "$0")/.."
lupdate=$(command -v lupdate || echo /usr/lib/qt6/bin/lupdate)
sources=(base files vecmath astro graphics gif earthmap transit observer texts places expeditions exports views
         simulation app language)
existing=()
for folder in "${sources[@]}"; do
  [ -d "$folder" ] && existing+=("$folder")
done
"$lupdate" -silent -no-obsolete -locations none -extensions cpp,h \
  -tr-function-alias translate+=Tr,translate+=TrUtf8 \
  "${existing[@]}" -ts "${VENUS_CATALOGUE:-i18n/venusschatten_en.ts}" "$@"

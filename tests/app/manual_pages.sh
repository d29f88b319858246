#!/usr/bin/env bash
# The built manual pages, German and English: groff reads both without a
# warning (as man does, through preconv), each is in its language, and both
# hold the same entries. Usage: manual_pages.sh PAGE_FOLDER (with de/ and en/).
set -euo pipefail
pages=$1
for language in de en; do
  page="$pages/$language/venusschatten.1.gz"
  warnings=$(zcat "$page" | preconv | groff -man -Tutf8 -ww -z 2>&1)
  [ -z "$warnings" ] || { echo "$language: $warnings" >&2; exit 1; }
done
zgrep -qx '\.SH OPTIONEN' "$pages/de/venusschatten.1.gz" || { echo "the German page has no OPTIONEN" >&2; exit 1; }
zgrep -qx '\.SH OPTIONS' "$pages/en/venusschatten.1.gz" || { echo "the English page has no OPTIONS" >&2; exit 1; }
german=$(zgrep -c '^\.\(TP\|SH\|EX\)' "$pages/de/venusschatten.1.gz")
english=$(zgrep -c '^\.\(TP\|SH\|EX\)' "$pages/en/venusschatten.1.gz")
[ "$german" = "$english" ] || { echo "entries: German $german, English $english" >&2; exit 1; }
echo "both manual pages well-formed, $german entries each"

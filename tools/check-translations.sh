#!/usr/bin/env bash
# Whether the English catalogue is in step with the code and complete: lupdate
# (tools/update-translations.sh), run on a copy, would neither add an entry (a
# text in the code without one) nor drop one (an entry whose text is gone) nor
# change anything else, and every entry has its English text. Names each
# entry that is wrong; the tree's catalogue is never written.
set -euo pipefail
cd "$(dirname "$0")/.."
catalogue=i18n/venusschatten_en.ts
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
cp "$catalogue" "$scratch/catalogue.ts"
VENUS_CATALOGUE="$scratch/catalogue.ts" bash tools/update-translations.sh
python3 - "$catalogue" "$scratch/catalogue.ts" <<'PYTHON'
import sys
import xml.etree.ElementTree as ET


def entries(path):
    found = {}
    for context in ET.parse(path).getroot().iter('context'):
        name = context.findtext('name')
        for message in context.iter('message'):
            found[(name, message.findtext('source'))] = message.find('translation')
    return found


kept, updated = entries(sys.argv[1]), entries(sys.argv[2])
problems = []
for context, source in sorted(set(updated) - set(kept)):
    problems.append('no entry for the text of the code: %s: %r' % (context, source))
for context, source in sorted(set(kept) - set(updated)):
    problems.append('entry without its text in the code: %s: %r' % (context, source))
for (context, source), translation in sorted(updated.items()):
    if (context, source) not in kept:
        continue
    if translation is None or translation.get('type') in ('unfinished', 'vanished', 'obsolete'):
        problems.append('unfinished: %s: %r' % (context, source))
    elif not (translation.text or '').strip():
        problems.append('empty translation: %s: %r' % (context, source))
for line in problems:
    print(line, file=sys.stderr)
sys.exit(1 if problems else 0)
PYTHON
if ! cmp -s "$catalogue" "$scratch/catalogue.ts"; then
  echo "tools/update-translations.sh would change $catalogue:" >&2
  diff -u "$catalogue" "$scratch/catalogue.ts" | head -40 >&2
  exit 1
fi
echo "the English catalogue is complete and in step with the code"

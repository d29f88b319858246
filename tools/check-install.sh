#!/usr/bin/env bash
# Checks a build as a user and a packager meet it: installs it into a scratch
# prefix, validates the desktop entry, the AppStream metadata, the manual page
# and the icons, runs the installed program from an empty folder (batch, an
# offscreen window start, on Xvfb a decorated window driven by key presses,
# a place and the city table by name) and from a read-only one, then builds
# the Debian package, checks it with lintian, lists its dependencies,
# installs it (dpkg -i in CI as root, else unpacked into a scratch root) and
# runs it.
# Usage: check-install.sh BUILD_DIR
set -euo pipefail
cd "$(dirname "$0")/.."
build=$(realpath "$1")
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT

# Runs the installed program in a fresh empty folder: a batch run must write
# the report and the picture there and nothing else.
check_batch_from_empty_folder() {
  local program=$1 folder
  folder=$(mktemp -d "$scratch/empty-XXXXXX")
  (cd "$folder" && "$program" --batch >/dev/null)
  [ "$(ls "$folder" | tr '\n' ' ')" = "Transitprotokoll.txt venusschatten01.gif " ] || {
    echo "unexpected files after the batch run of $program: $(ls "$folder")" >&2
    exit 1
  }
  echo "batch run from an empty folder: ok ($program)"
}

# Started in a folder it may not write into (as from a desktop menu), the
# program writes into the pictures folder and names the files it wrote. Root
# may write anywhere, so as root the run is made as the user nobody.
check_read_only_start() {
  local program=$1 home=$scratch/home folder=$scratch/readonly as=()
  mkdir -p "$home" "$folder"
  chmod 755 "$scratch"
  chmod 555 "$folder"
  if [ "$(id -u)" -eq 0 ]; then
    chown nobody "$home"
    as=(runuser -u nobody --)
  fi
  (cd "$folder" && "${as[@]}" env HOME="$home" XDG_CONFIG_HOME="$home/.config" "$program" --batch) \
    > "$scratch/readonly.log"
  grep -qx "Protokoll: $home/Pictures/venusschatten/Transitprotokoll.txt" "$scratch/readonly.log" &&
    [ -s "$home/Pictures/venusschatten/venusschatten01.gif" ] || {
    echo "a start in a read-only folder did not write into the pictures folder:" >&2
    cat "$scratch/readonly.log" >&2
    exit 1
  }
  echo "start in a read-only folder: ok (output in $home/Pictures/venusschatten)"
}

# From an empty folder the installed program finds its cities in its data
# folder: by their CITY.DAT name, by their German name, and all of them in
# the city table.
check_cities_from_empty_folder() {
  local program=$1 folder
  folder=$(mktemp -d "$scratch/empty-XXXXXX")
  (cd "$folder" &&
    "$program" --batch --place Berlin --snapshot /dev/null > "$scratch/berlin.log" &&
    "$program" --batch --place München --snapshot /dev/null > "$scratch/muenchen.log" &&
    "$program" --cities > "$scratch/cities.csv") || {
    echo "the cities are not found from an empty folder ($program)" >&2
    exit 1
  }
  grep -qx "Ort Berlin, 52.5244 N 13.4105 O" "$scratch/berlin.log" &&
    grep -qx "Ort .*48.1374 N 11.5755 O" "$scratch/muenchen.log" &&
    grep -q "^Berlin,52.5244,13.4105," "$scratch/cities.csv" &&
    [ "$(wc -l < "$scratch/cities.csv")" -gt 100 ] || {
    echo "wrong places or city table from an empty folder ($program):" >&2
    cat "$scratch/berlin.log" "$scratch/muenchen.log" >&2
    head -3 "$scratch/cities.csv" >&2
    exit 1
  }
  echo "--place Berlin, --place München, --cities from an empty folder: ok ($program)"
}

echo "== install into a scratch prefix"
prefix=$scratch/prefix
cmake --install "$build" --prefix "$prefix" >/dev/null
for f in bin/venusschatten \
         share/venusschatten/{ERDE_0.BIN,grenze_1.bin,CITY.DAT,CITYNAME.DAT,venusschatten.txt,venusschatten_en.txt,NOTICE,ZONES.BIN,venusschatten_en.qm} \
         share/applications/venusschatten.desktop \
         share/metainfo/de.venusschatten.venusschatten.metainfo.xml \
         share/icons/hicolor/scalable/apps/venusschatten.svg \
         share/icons/hicolor/{48x48,128x128,256x256}/apps/venusschatten.png \
         share/man/man1/venusschatten.1.gz share/man/en/man1/venusschatten.1.gz \
         share/doc/venusschatten/{LICENSE,copyright,changelog.gz} share/lintian/overrides/venusschatten; do
  [ -f "$prefix/$f" ] || { echo "not installed: $f" >&2; exit 1; }
done

echo "== validators"
desktop-file-validate "$prefix/share/applications/venusschatten.desktop"
appstreamcli validate --no-net "$prefix/share/metainfo/de.venusschatten.venusschatten.metainfo.xml"
# groff's warnings (-ww) about the manual pages, read as man reads them
# (preconv); the English page beside the German one is English.
for page in man/man1 man/en/man1; do
  warnings=$(zcat "$prefix/share/$page/venusschatten.1.gz" | preconv | groff -man -Tutf8 -ww -z 2>&1)
  [ -z "$warnings" ] || { echo "$page: $warnings" >&2; exit 1; }
done
zgrep -q '^\.SH OPTIONS$' "$prefix/share/man/en/man1/venusschatten.1.gz" ||
  { echo "the English manual page is not English" >&2; exit 1; }
for size in 48 128 256; do
  got=$(identify -format '%wx%h' "$prefix/share/icons/hicolor/${size}x$size/apps/venusschatten.png")
  [ "$got" = "${size}x$size" ] || { echo "icon ${size}x$size is $got" >&2; exit 1; }
done
bash tools/render-icons.sh --check

echo "== the installed program"
check_batch_from_empty_folder "$prefix/bin/venusschatten"
check_read_only_start "$prefix/bin/venusschatten"
check_cities_from_empty_folder "$prefix/bin/venusschatten"
# An offscreen window start shows the title and waits in the input dialog: it
# must still be running after a few seconds, with nothing on standard error
# (a runtime folder of its own keeps Qt from noting a missing one; the
# offscreen platform's note that it keeps no size limits is no fault).
folder=$(mktemp -d "$scratch/empty-XXXXXX")
mkdir -m 700 "$scratch/runtime"
status=0
(cd "$folder" && XDG_RUNTIME_DIR=$scratch/runtime QT_QPA_PLATFORM=offscreen   timeout 5 "$prefix/bin/venusschatten" --window 2>"$scratch/offscreen.log") || status=$?
sed -i '/^This plugin does not support propagateSizeHints()$/d' "$scratch/offscreen.log"
if [ "$status" -ne 124 ] || [ -s "$scratch/offscreen.log" ]; then
  echo "the offscreen window start ended with $status:" >&2
  cat "$scratch/offscreen.log" >&2
  exit 1
fi
echo "offscreen window start: ok"
bash tests/app/x11_smoke.sh "$prefix/bin/venusschatten" - 800x600

echo "== Debian package"
(cd "$build" && cpack -G DEB -B "$scratch/package" >/dev/null)
deb=$(ls "$scratch"/package/venusschatten_*.deb)
dpkg-deb --field "$deb" Package Version Architecture Depends
# What a Debian packager would be told: no error and no warning is accepted
# (the overrides the package ships give their reasons).
lintian --fail-on error,warning "$deb" 2>"$scratch/lintian.log" || {
  cat "$scratch/lintian.log" >&2
  echo "lintian finds errors or warnings in $deb" >&2
  exit 1
}
echo "lintian: ok"
depends=$(dpkg-deb --field "$deb" Depends)
for needed in libqt6widgets6 libc6 fonts-liberation; do
  [[ "$depends" == *"$needed"* ]] || { echo "the package does not depend on $needed" >&2; exit 1; }
done
if [ -n "${CI:-}" ] && [ "$(id -u)" -eq 0 ]; then
  dpkg -i "$deb"
  check_batch_from_empty_folder /usr/bin/venusschatten
  check_cities_from_empty_folder /usr/bin/venusschatten
  dpkg -r venusschatten >/dev/null
else
  dpkg-deb -x "$deb" "$scratch/unpacked"
  check_batch_from_empty_folder "$scratch/unpacked/usr/bin/venusschatten"
  check_cities_from_empty_folder "$scratch/unpacked/usr/bin/venusschatten"
fi

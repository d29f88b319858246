#!/usr/bin/env bash
# Installs what venusschatten needs on Debian 12 (apt-get, through sudo when
# not root). Usage: setup-debian.sh [run|test]
#   run   building and running the program (tools/run.sh)
#   test  besides, what the test script needs: test libraries, clang for the
#         fuzzers, an X server for the smoke test, the validators of the
#         desktop files, the tools for the Debian package (tools/test.sh)
set -euo pipefail
mode=${1:-test}
run_packages=(
  build-essential cmake pkg-config
  qt6-base-dev fonts-liberation
  liberfa-dev libnova-dev
  tzdata                    # the zones' offsets, read through QTimeZone
  qt6-tools-dev qt6-l10n-tools  # lupdate and lrelease: the English catalogue
  qt6-translations-l10n         # Qt's own texts (dialog buttons) in German
)
test_packages=(
  libgtest-dev libgmock-dev libbenchmark-dev
  libgif-dev
  clang libclang-rt-14-dev clang-format
  xvfb xauth xdotool
  desktop-file-utils appstream
  imagemagick librsvg2-bin
  groff-base dpkg-dev file  # file: CPack finds the programs for dpkg-shlibdeps with it
  lintian                   # checks the Debian package
  libgeonames-common        # the city names tools/mapgen makes CITYNAME.DAT from
  gdal-bin python3-gdal python3-shapely  # read the GeoJSON and KML exports as GIS programs do
  python3-icalendar                      # reads the calendar export as calendar programs do
)
case "$mode" in
  run) packages=("${run_packages[@]}") ;;
  test) packages=("${run_packages[@]}" "${test_packages[@]}") ;;
  *) echo "usage: $0 [run|test]" >&2; exit 2 ;;
esac
missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if ((${#missing[@]})); then
  sudo=""
  [ "$(id -u)" -eq 0 ] || sudo="sudo"
  $sudo apt-get update -qq
  # Without recommends: ImageMagick's would pull in fonts that change what
  # "Courier" resolves to.
  DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi

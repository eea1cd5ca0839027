#!/usr/bin/env bash
# Installs what is missing, builds, and starts 碁丸 in the user's data folder.
set -euo pipefail
cd "$(dirname "$0")"
./scripts/setup.sh
./scripts/build.sh

data="${XDG_DATA_HOME:-$HOME/.local/share}/gomaru"
mkdir -p "$data/kifu"
# Refresh pictures, sound, knowledge files and Readme.txt; saved records in kifu/ stay.
if [ -d build/run ]; then
  (cd build/run && find . -path ./kifu -prune -o -type f -print0 | \
     while IFS= read -r -d '' f; do mkdir -p "$data/$(dirname "$f")"; cp -f "$f" "$data/$f"; done)
fi
if [ ! -x build/app/gomaru ]; then
  echo "The window is not built yet; the core and its tests are: run ./test.sh."
  exit 0
fi
cd "$data"
exec "$OLDPWD/build/app/gomaru" "$@"

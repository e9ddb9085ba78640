#!/usr/bin/env bash
# Installs the build into a staging folder, as a packager does, and plays the installed
# program headless from an unrelated folder: it must find its own assets, not the
# build tree's, and place the desktop entry and the icons where desktops look.
#   staged_install.sh BUILD_DIR WORK_DIR
set -euo pipefail
build=$1
work=$2
rm -rf "$work"
mkdir -p "$work/elsewhere"
DESTDIR="$work/stage" cmake --install "$build" --prefix /usr > "$work/install.log"
root="$work/stage/usr"
for f in bin/stackora share/applications/stackora.desktop share/icons/hicolor/scalable/apps/stackora.svg \
         share/icons/hicolor/48x48/apps/stackora.png share/icons/hicolor/256x256/apps/stackora.png \
         share/stackora/assets/prefabs/startup.json share/stackora/assets/sound/click.wav; do
  [ -s "$root/$f" ] || { echo "missing from the install: $f"; exit 1; }
done
cd "$work/elsewhere"
"$root/bin/stackora" --headless --verbose --autoplay --frames 900 --seed 2 --data-dir "$work/data" \
  --dump-state state.json > run.log 2>&1 || { echo "the installed program failed:"; tail -5 run.log; exit 1; }
grep -q "assets from $root/share/stackora/assets" run.log || { echo "assets not found beside the program:"; grep "assets from" run.log; exit 1; }
grep -q '"score"' state.json || { echo "no state dump"; exit 1; }
echo "installed program played from $PWD with the assets of $root/share/stackora/assets"

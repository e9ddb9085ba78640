#!/usr/bin/env bash
# Regenerates tests/fixtures/legacy/*.secret, and dotnet_dates.txt beside them with the
# binary date values that tests/game/dotnet_date_time_test.cpp pins. Needs Mono (mono-mcs, mono-runtime), which
# the game itself does not: install it by hand on the machine that runs this.
# Neither the build nor the tests run this script; its output is committed.
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
out="$here/../../tests/fixtures/legacy"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT

# Both builds are one assembly named like the game, as a shipped save would name it.
mkdir -p "$work/current" "$work/early"
mcs -nologo -out:"$work/current/Stackora.exe" "$here/GameInfoFixtures.cs"
mcs -nologo -define:EARLY_RECORD -out:"$work/early/Stackora.exe" "$here/GameInfoFixtures.cs"

mkdir -p "$out"
# Local dates in the files are written as Berlin wall-clock time (one of them in the
# repeated hour of the autumn change), so the files do not depend on this machine.
TZ=Europe/Berlin mono "$work/current/Stackora.exe" fixtures "$out"
TZ=Europe/Berlin mono "$work/early/Stackora.exe" fixtures "$out"

for zone in Europe/Berlin UTC; do
  TZ=$zone mono "$work/current/Stackora.exe" dates
done | tee "$out/dotnet_dates.txt"

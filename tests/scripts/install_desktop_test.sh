#!/usr/bin/env bash
# scripts/install-desktop.sh into a scratch XDG folder: the entry starts the given program (a
# path with a space, a quote and a dollar sign survives the Exec quoting), the icon is the 256 px
# PNG, a second install replaces the first, and --uninstall leaves nothing behind.
set -euo pipefail
root="$(cd "$(dirname "$0")/../.." && pwd)"
scratch="$(mktemp -d)"
trap 'rm -rf "$scratch"' EXIT
export XDG_DATA_HOME="$scratch/share"
odd="$scratch/my \"games\" \$HOME"
mkdir -p "$odd"
printf '#!/bin/sh\necho started\n' >"$odd/lettrova"
chmod +x "$odd/lettrova"

fail() { echo "FAIL: $*" >&2; exit 1; }

"$root/scripts/install-desktop.sh" --game "$odd/lettrova" >/dev/null
"$root/scripts/install-desktop.sh" --game "$odd/lettrova" >/dev/null
entry="$XDG_DATA_HOME/applications/lettrova.desktop"
icon="$XDG_DATA_HOME/icons/hicolor/256x256/apps/lettrova.png"
[ -f "$entry" ] || fail "no entry"
[ -f "$icon" ] || fail "no icon"
[ "$(od -An -tx1 -j16 -N8 "$icon" | tr -d ' \n')" = "0000010000000100" ] || fail "the icon is not 256 x 256"
grep -qx 'Icon=lettrova' "$entry" || fail "entry names no icon"
grep -qx 'Exec="'"$scratch"'/my \\"games\\" \\$HOME/lettrova"' "$entry" || fail "Exec is not the quoted path: $(grep Exec "$entry")"
if command -v desktop-file-validate >/dev/null; then desktop-file-validate "$entry" || fail "entry does not validate"; fi
[ "$(ls "$XDG_DATA_HOME/applications" | wc -l)" -eq 1 ] || fail "left a temporary file"

if "$root/scripts/install-desktop.sh" --game "$scratch/missing" 2>/dev/null; then fail "installed a missing program"; fi

"$root/scripts/install-desktop.sh" --uninstall >/dev/null
[ -z "$(find "$XDG_DATA_HOME" -type f)" ] || fail "files left after --uninstall: $(find "$XDG_DATA_HOME" -type f)"
echo "install-desktop: entry and icon installed and removed"

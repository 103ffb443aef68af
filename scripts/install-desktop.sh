#!/usr/bin/env bash
# Puts Lettrova into the desktop's application menu for the current user: a .desktop entry and
# the 256 px icon in the user's XDG folders (nothing system-wide, no root needed).
#   scripts/install-desktop.sh               builds the game when needed, then installs the entry
#   scripts/install-desktop.sh --uninstall   removes the entry and the icon again
# Options: --game PATH   the game program the entry starts (default: build/app/lettrova here)
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
data_home="${XDG_DATA_HOME:-$HOME/.local/share}"
entry="$data_home/applications/lettrova.desktop"
icon="$data_home/icons/hicolor/256x256/apps/lettrova.png"
game="$root/build/app/lettrova"
uninstall=0

while [ $# -gt 0 ]; do
  case "$1" in
    --uninstall) uninstall=1 ;;
    --game) shift; game="${1:?--game needs a path}" ;;
    -h|--help) sed -n '2,6p' "$0" | sed 's/^# \{0,1\}//'; exit 0 ;;
    *) echo "unknown option: $1 (try --help)" >&2; exit 2 ;;
  esac
  shift
done

if [ "$uninstall" -eq 1 ]; then
  rm -f "$entry" "$icon"
  echo "Removed $entry and $icon"
  exit 0
fi

if [ ! -x "$game" ]; then
  if [ "$game" != "$root/build/app/lettrova" ]; then
    echo "no game program at $game" >&2
    exit 1
  fi
  "$root/scripts/install-deps.sh"
  cmake -S "$root" -B "$root/build" -DCMAKE_BUILD_TYPE=Release >/dev/null
  cmake --build "$root/build" -j"$(nproc)" --target lettrova
fi
game="$(cd "$(dirname "$game")" && pwd)/$(basename "$game")"

# The Exec key quotes the path; inside quotes ", `, $ and \ are escaped with a backslash, and a
# literal % is written %%.
quoted="$(printf '%s' "$game" | sed -e 's/[\\"`$]/\\&/g' -e 's/%/%%/g')"

mkdir -p "$(dirname "$entry")" "$(dirname "$icon")"
install -m 644 "$root/assets/Icons/lettrova.png" "$icon"
tmp="$(mktemp "$entry.XXXXXX")"
cat >"$tmp" <<DESKTOP
[Desktop Entry]
Type=Application
Version=1.5
Name=Lettrova
GenericName=Word puzzle
GenericName[de]=Worträtsel
Comment=Spell German words on a ring of letters to fill the crossword
Comment[de]=Wörter aus einem Buchstabenkreis bilden und das Kreuzworträtsel füllen
Exec="$quoted"
Icon=lettrova
Terminal=false
Categories=Game;LogicGame;
Keywords=words;puzzle;crossword;German;Wörter;Rätsel;
StartupWMClass=lettrova
DESKTOP
chmod 644 "$tmp"
mv "$tmp" "$entry"  # menus watch these folders and pick the entry up by themselves
echo "Installed $entry and $icon"

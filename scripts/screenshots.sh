#!/usr/bin/env bash
# Makes the README's screenshots (docs/screenshots/) through the scripted driver: the loading
# scene, a level in play, the end-of-level popup, the main screen and the reward box (without ad
# fill), then the ads: the consent question, the banner, an interstitial and a rewarded video.
set -euo pipefail
cd "$(dirname "$0")/.."
cmake -S . -B build -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build build -j"$(nproc)" --target lettrova >/dev/null
out=docs/screenshots
mkdir -p "$out"
data=$(mktemp -d)
trap 'rm -rf "$data"' EXIT
shot() { printf '{"cmd":"screenshot","path":"%s/%s.png"}\n' "$PWD/$out" "$1"; }
{
  echo '{"cmd":"clock","local":"2026-03-02T10:00:00"}'
  echo '{"cmd":"step","frames":50}'
  shot loading
  echo '{"cmd":"advance","seconds":2.5}'
  echo '{"cmd":"ads","consent":true}'
  echo '{"cmd":"swipe","word":"EIS"}'  # the first-level tutorial asks for this word first
  echo '{"cmd":"advance","seconds":1.5}'
  shot level
  echo '{"cmd":"swipe","word":"SEI"}'
  echo '{"cmd":"swipe","word":"SIE"}'
  echo '{"cmd":"advance","seconds":3}'
  shot end_of_level
  echo '{"cmd":"advance","seconds":9}'
  shot main_screen
  echo '{"cmd":"start_level","number":25}'
  echo '{"cmd":"advance","seconds":1}'
  echo '{"cmd":"complete_level"}'
  echo '{"cmd":"advance","seconds":2.2}'
  shot reward_box
  echo '{"cmd":"quit"}'
} | build/app/lettrova --headless --driver --seed 7 --size 540x960 --ads nofill --data-dir "$data" 2>/dev/null \
  | grep -v '"ok":true' || true
rm -rf "${data:?}"/*
{
  echo '{"cmd":"clock","local":"2026-03-02T10:00:00"}'
  echo '{"cmd":"advance","seconds":2.5}'
  shot ad_consent
  echo '{"cmd":"ads","consent":true}'
  echo '{"cmd":"advance","seconds":2}'
  echo '{"cmd":"start_level","number":25}'
  echo '{"cmd":"advance","seconds":1.5}'
  shot ad_banner
  echo '{"cmd":"ads","show":"rewarded"}'
  echo '{"cmd":"advance","seconds":5.2}'
  shot ad_rewarded
  echo '{"cmd":"ads","close":true}'
  echo '{"cmd":"advance","seconds":1.5}'
  echo '{"cmd":"complete_level"}'  # level 25 is past the first ad level: an interstitial follows
  echo '{"cmd":"advance","seconds":2.3}'
  shot ad_interstitial
  echo '{"cmd":"quit"}'
} | build/app/lettrova --headless --driver --seed 7 --size 540x960 --data-dir "$data" 2>/dev/null \
  | grep -v '"ok":true' || true
ls -1 "$out"

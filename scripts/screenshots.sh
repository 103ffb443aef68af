#!/usr/bin/env bash
# Makes the README's screenshots (docs/screenshots/) through the scripted driver: the loading
# scene, a level in play, the end-of-level popup, the main screen, the store with its test-purchase
# confirmation, bonus words in play with the first bonus word's spotlight, a word being typed, the
# reward box, the question before a paid hint, the settings, the level list of a player who has
# played 30 levels, the random hint's introduction at level 5 and the level-13 and 222-word gifts
# (these without ad fill), then the ads: the consent question, the banner, a rewarded video and an
# interstitial, and the quest button and the chest a won quest opens.
set -euo pipefail
cd "$(dirname "$0")/.."
cmake -S . -B build -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build build -j3 --target lettrova >/dev/null
out=docs/screenshots
mkdir -p "$out"
data=$(mktemp -d)
played=$(mktemp -d)
intro=$(mktemp -d)
trap 'rm -rf "$data" "$played" "$intro"' EXIT
shot() { printf '{"cmd":"screenshot","path":"%s/%s.png"}\n' "$PWD/$out" "$1"; }
# Runs the driver commands read from standard input on the data folder $1 (further arguments go
# to the game), showing only failures.
drive() {
  local dir=$1
  shift
  build/app/lettrova --headless --driver --seed 7 --size 540x960 --data-dir "$dir" "$@" 2>/dev/null \
    | grep -v '"ok":true' || true
}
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
  echo '{"cmd":"tap_node","name":"CoinContainer"}'  # the coin counter opens the store
  echo '{"cmd":"advance","seconds":1}'
  shot store
  echo '{"cmd":"tap_node","name":"quarnix.lettrova.sparpaket"}'
  echo '{"cmd":"step","frames":2}'
  shot store_confirm
  echo '{"cmd":"tap_node","name":"SandboxCancel"}'
  echo '{"cmd":"tap_node","name":"CloseButton"}'
  echo '{"cmd":"advance","seconds":1}'
  echo '{"cmd":"start_level","number":100}'  # RNEIH: HIER, RHEIN and IHR are bonus words there
  echo '{"cmd":"advance","seconds":1}'
  echo '{"cmd":"wait_dictionary"}'
  echo '{"cmd":"swipe","word":"HIER"}'
  echo '{"cmd":"advance","seconds":1}'
  shot tutorial_spotlight  # the first bonus word points at the bonus-word button
  echo '{"cmd":"tap_node","name":"ButtonOK"}'
  echo '{"cmd":"advance","seconds":0.5}'
  echo '{"cmd":"swipe","word":"RHEIN"}'
  echo '{"cmd":"swipe","word":"IHR"}'
  echo '{"cmd":"advance","seconds":3}'
  shot bonus_words
  echo '{"cmd":"type","text":"rei"}'  # a word being typed: the same line and tiles as a swipe
  echo '{"cmd":"advance","seconds":0.5}'
  shot typing
  echo '{"cmd":"type","keys":["escape"]}'
  echo '{"cmd":"start_level","number":25}'
  echo '{"cmd":"advance","seconds":1}'
  echo '{"cmd":"complete_level"}'
  echo '{"cmd":"advance","seconds":2.2}'
  shot reward_box
  echo '{"cmd":"advance","seconds":12}'
  echo '{"cmd":"key","key":"back"}'  # the promotion, due at the first full-screen ad past level 13
  echo '{"cmd":"advance","seconds":1}'
  echo '{"cmd":"start_level","number":26}'
  echo '{"cmd":"advance","seconds":1}'
  echo '{"cmd":"tap_node","name":"ButtonOK"}'  # the running quest's card at the level start
  echo '{"cmd":"advance","seconds":0.5}'
  echo '{"cmd":"hint","kind":"random"}'  # the free hints: one of the start, one of the reward box
  echo '{"cmd":"hint","kind":"random"}'
  echo '{"cmd":"hint","kind":"random"}'  # a paid one asks first
  echo '{"cmd":"advance","seconds":0.5}'
  shot hint_bought
  echo '{"cmd":"key","key":"back"}'
  echo '{"cmd":"advance","seconds":0.5}'
  echo '{"cmd":"tap_node","name":"SettingsButton"}'  # the gear beside the back arrow
  echo '{"cmd":"advance","seconds":0.5}'
  echo '{"cmd":"tap_node","name":"SoundToggle"}'
  echo '{"cmd":"advance","seconds":0.5}'
  shot settings
  echo '{"cmd":"quit"}'
} | drive "$data" --ads nofill
# The level list opens at the player's pack: play 30 levels first, then open it from home.
build/app/lettrova --headless --autoplay 30 --seed 7 --ads nofill --data-dir "$played" >/dev/null 2>&1
{
  echo '{"cmd":"clock","local":"2026-03-02T10:00:00"}'
  echo '{"cmd":"advance","seconds":4}'
  echo '{"cmd":"tap_node","name":"LevelListButton"}'
  echo '{"cmd":"advance","seconds":1}'
  shot level_list
  echo '{"cmd":"quit"}'
} | drive "$played" --ads nofill
# The random hint is introduced as level 5 starts: play three levels, then the fourth by hand.
build/app/lettrova --headless --autoplay 3 --seed 7 --ads nofill --data-dir "$intro" >/dev/null 2>&1
{
  echo '{"cmd":"clock","local":"2026-03-02T10:00:00"}'
  echo '{"cmd":"advance","seconds":4}'
  echo '{"cmd":"start_level","number":4}'
  echo '{"cmd":"advance","seconds":1}'
  echo '{"cmd":"complete_level"}'
  echo '{"cmd":"advance","seconds":12}'
  echo '{"cmd":"start_level","number":5}'
  echo '{"cmd":"advance","seconds":1}'
  shot intro_hint
  echo '{"cmd":"quit"}'
} | drive "$intro" --ads nofill
# The gifts: level 13 reached after twelve levels (its shipped hint form), then 222 found words
# (the word gift switched on for the run) acted upon at the next level start.
gifts=$(mktemp -d)
trap 'rm -rf "$data" "$played" "$intro" "$gifts"' EXIT
build/app/lettrova --headless --autoplay 11 --seed 7 --ads nofill --data-dir "$gifts" >/dev/null 2>&1
{
  echo '{"cmd":"clock","local":"2026-03-02T10:00:00"}'
  echo '{"cmd":"advance","seconds":4}'
  echo '{"cmd":"start_level","number":12}'
  echo '{"cmd":"advance","seconds":1}'
  echo '{"cmd":"complete_level"}'
  echo '{"cmd":"advance","seconds":8}'
  echo '{"cmd":"start_level","number":13}'  # the twelfth level done: the gift opens at once
  echo '{"cmd":"advance","seconds":1}'
  shot gift_level13
  echo '{"cmd":"tap_node","name":"ButtonOK"}'
  echo '{"cmd":"advance","seconds":2}'
  echo '{"cmd":"config","set":{"RewardWhenFound222Word":1}}'
  echo '{"cmd":"prefs","set":{"KEY_COUNT_222_Word":222}}'
  echo '{"cmd":"key","key":"back"}'
  echo '{"cmd":"advance","seconds":2}'
  echo '{"cmd":"start_level","number":13}'
  echo '{"cmd":"advance","seconds":1}'
  shot gift_222
  echo '{"cmd":"quit"}'
} | drive "$gifts" --ads nofill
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
} | drive "$data"
# The daily game opens after 31 levels: once against the clock (A), once collecting items (B).
build/app/lettrova --headless --autoplay 1 --seed 7 --ads nofill --data-dir "$played" >/dev/null 2>&1
daily_shot() {  # variant, screenshot name: today's daily game with its first two words found
  local variant=$1 name=$2 dir words
  dir=$(mktemp -d)
  cp -r "$played"/. "$dir"
  local start='{"cmd":"clock","local":"2026-03-02T10:00:00"}
{"cmd":"advance","seconds":4}
{"cmd":"start_daily"}
{"cmd":"advance","seconds":1.5}'
  words=$(printf '%s\n{"cmd":"state"}\n{"cmd":"quit"}\n' "$start" \
    | build/app/lettrova --headless --driver --seed 7 --size 540x960 --data-dir "$(cp -r "$dir" "$dir.probe" && echo "$dir.probe")" \
        --ads nofill --daily-variant "$variant" 2>/dev/null \
    | python3 -c 'import json,sys
for line in sys.stdin:
    s = json.loads(line)
    if "daily" in s and s.get("level"):
        print(" ".join(s["level"]["words"][:2]))')
  rm -rf "$dir.probe"
  {
    printf '%s\n' "$start"
    echo '{"cmd":"wait_dictionary"}'
    for word in $words; do printf '{"cmd":"swipe","word":"%s"}\n' "$word"; done
    echo '{"cmd":"advance","seconds":0.4}'
    shot "$name"
    echo '{"cmd":"quit"}'
  } | drive "$dir" --ads nofill --daily-variant "$variant"
  rm -rf "$dir"
}
daily_shot A daily_a
daily_shot B daily_b
# A returning player at level 25 with 5 coins: the notice before a hint they cannot pay, then the
# promotion once it is due (eight full-screen ads after the day's countdown started).
poor=$(mktemp -d)
printf '%s\n' '{"cmd":"advance","seconds":2.5}' '{"cmd":"quit"}' | drive "$poor"
echo '{"save":{"version":2,"coins":5,"levels":[],"last_completed_level_number":24}}' > "$poor/save.json"
{
  echo '{"cmd":"clock","local":"2026-03-02T23:59:50"}'
  echo '{"cmd":"advance","seconds":3}'
  echo '{"cmd":"ads","consent":true}'
  echo '{"cmd":"hint","kind":"multi"}'
  echo '{"cmd":"advance","seconds":0.6}'
  shot not_enough_coins
  echo '{"cmd":"key","key":"back"}'
  echo '{"cmd":"advance","seconds":10}'
  echo '{"cmd":"prefs","set":{"Key_Count_Number_To_Show_Promotion_Popup":8}}'
  echo '{"cmd":"advance","seconds":2}'
  shot promotion
  echo '{"cmd":"quit"}'
} | drive "$poor"
rm -rf "$poor"
# The first quest starts after 16 levels: its button on the home page, then the chest it pays.
quest=$(mktemp -d)
trap 'rm -rf "$data" "$played" "$gifts" "$quest"' EXIT
build/app/lettrova --headless --autoplay 16 --seed 7 --ads nofill --data-dir "$quest" >/dev/null 2>&1
{
  echo '{"cmd":"clock","local":"2026-03-02T10:00:00"}'
  echo '{"cmd":"advance","seconds":4}'
  shot quest_button
  echo '{"cmd":"tap_node","name":"MiniQuestButton"}'
  echo '{"cmd":"advance","seconds":1}'
  echo '{"cmd":"tap_node","name":"ButtonOK"}'  # plays the next level
  echo '{"cmd":"advance","seconds":1.5}'
  echo '{"cmd":"quest","progress":12}'
  echo '{"cmd":"complete_level"}'
  echo '{"cmd":"advance","seconds":3}'
  echo '{"cmd":"tap_node","name":"ButtonOK"}'  # the won quest's chest
  echo '{"cmd":"advance","seconds":0.6}'
  echo '{"cmd":"tap_node","name":"TapArea"}'
  echo '{"cmd":"advance","seconds":2.6}'
  shot quest_chest
  echo '{"cmd":"quit"}'
} | drive "$quest" --ads nofill
ls -1 "$out"

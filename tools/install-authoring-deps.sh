#!/usr/bin/env bash
# Installs what the content tools need to rebuild the words and levels:
#   - the Debian word lists wngerman and hunspell-de-de (only when missing),
#   - the npm packages of tools/package.json (the German frequency list).
# Then: `cd tools && npm run words` refreshes tools/words/frequency_de.txt, and
# build-*/tools/levelgen/lettrova_levelgen rebuilds the assets.
set -euo pipefail
cd "$(dirname "$0")"

packages=(wngerman hunspell-de-de)
missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$p")
  fi
done
if [ ${#missing[@]} -gt 0 ]; then
  sudo_cmd=()
  if [ "$(id -u)" -ne 0 ]; then sudo_cmd=(sudo); fi
  echo "Installing missing packages: ${missing[*]}"
  export DEBIAN_FRONTEND=noninteractive
  "${sudo_cmd[@]}" apt-get update -q
  "${sudo_cmd[@]}" apt-get install -y -q --no-install-recommends "${missing[@]}"
fi

if ! command -v npm >/dev/null 2>&1; then
  echo "npm is missing: install Debian's nodejs and npm packages first" >&2
  exit 1
fi
if [ -f package-lock.json ]; then
  npm ci --no-audit --no-fund
else
  npm install --no-audit --no-fund
fi

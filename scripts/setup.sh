#!/usr/bin/env bash
# Installs the Debian packages the build, the tests and the program need, when missing.
# A second run on a ready machine installs nothing.
set -euo pipefail

packages=(
  cmake g++ ninja-build pkg-config
  googletest libgtest-dev libgmock-dev
  qt6-base-dev qt6-multimedia-dev libqt6svg6 qt6-translations-l10n
  fonts-ipafont-mincho fonts-ipafont-gothic
  xvfb xauth gnugo poppler-utils
)

missing=()
for p in "${packages[@]}"; do
  dpkg -s "$p" >/dev/null 2>&1 || missing+=("$p")
done

if ((${#missing[@]})); then
  echo "Installing: ${missing[*]}"
  sudo_cmd=()
  [ "$(id -u)" -ne 0 ] && sudo_cmd=(sudo)
  "${sudo_cmd[@]}" apt-get update -qq
  DEBIAN_FRONTEND=noninteractive "${sudo_cmd[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi

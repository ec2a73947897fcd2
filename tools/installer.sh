#!/usr/bin/env bash
# Installs the Debian 12 packages that the build, the program and the tests
# need, when they are missing.
set -euo pipefail
paquets=(
  g++ cmake ninja-build pkg-config clang-format
  qt6-base-dev qt6-base-dev-tools qt6-translations-l10n libqt6printsupport6
  libsdl2-dev libgtest-dev libgmock-dev
  fonts-liberation
  poppler-utils printer-driver-cups-pdf cups-client
  python3 hunspell-fr-comprehensive
)
manquants=()
for p in "${paquets[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed'; then
    manquants+=("$p")
  fi
done
if ((${#manquants[@]})); then
  echo "Installation de : ${manquants[*]}"
  sudo=""
  if [ "$(id -u)" -ne 0 ]; then sudo="sudo"; fi
  $sudo apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends "${manquants[@]}" >/dev/null
fi

#!/usr/bin/env bash
# Installs what is missing, builds, and starts Tempira in its data folder
# (TEMPIRA_DONNEES, by default ~/Tempira), which receives the delivered verb
# lists; the teacher's settings file is delivered only once, so a password the
# teacher has changed is kept.
set -euo pipefail
racine="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
bash "$racine/tools/installer.sh"
bash "$racine/tools/construire.sh"
donnees="${TEMPIRA_DONNEES:-$HOME/Tempira}"
mkdir -p "$donnees"
for f in "$racine"/app/donnees/*.txt; do
  nom="$(basename "$f")"
  if [ "$nom" = "REGLAGES.txt" ]; then
    [ -e "$donnees/$nom" ] || cp "$f" "$donnees/$nom"
  else
    cp "$f" "$donnees/$nom"
  fi
done
cd "$donnees"
exec "$racine/build/app/tempira" "$@"

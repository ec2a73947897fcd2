#!/usr/bin/env bash
# Installs what is missing, builds the program (the tests are built by
# tools/tester.sh), and starts Tempira in its data folder (TEMPIRA_DONNEES, by
# default ~/Tempira), which receives the delivered data files.
set -euo pipefail
racine="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
bash "$racine/tools/installer.sh"
# The program, and the teacher's password tool that the README points to.
bash "$racine/tools/construire.sh" tempira tempira-motdepasse
donnees="${TEMPIRA_DONNEES:-$HOME/Tempira}"
bash "$racine/tools/livrer_donnees.sh" "$donnees"
cd "$donnees"
exec "$racine/build/app/tempira" "$@"

#!/usr/bin/env bash
# Sets the teacher's password of the data folder that tools/lancer.sh uses
# (TEMPIRA_DONNEES, by default ~/Tempira): installs what is missing, builds
# the password tool, gives the folder the delivered data files as a start
# does (a password already set is kept until this one replaces it), then
# asks for the new password twice, or reads two lines from a pipe.
set -euo pipefail
racine="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
bash "$racine/tools/installer.sh"
bash "$racine/tools/construire.sh" tempira-motdepasse >&2
donnees="${TEMPIRA_DONNEES:-$HOME/Tempira}"
bash "$racine/tools/livrer_donnees.sh" "$donnees" >&2
cd "$donnees"
exec "$racine/build/tools/motdepasse/tempira-motdepasse"

#!/usr/bin/env bash
# Puts the delivered data files of app/donnees/ into the data folder given as
# the only argument: the verb lists at every start, the teacher's settings
# file only when the folder has none, so that a password the teacher has
# changed is kept. A file is delivered as a fresh copy renamed over its name:
# a symbolic link of that name is replaced, never written through, and a file
# that cannot be delivered is reported and passed over. On a FAT key or a
# share that keeps no permissions, chmod fails: the copy is delivered all the
# same.
set -euo pipefail
racine="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
donnees="$1"
mkdir -p -- "$donnees"

livrer() {
  local source="$1" cible="$2" copie
  copie="$(mktemp -- "$donnees/.tempira-XXXXXX")" || return 1
  if cp -- "$source" "$copie" && { chmod a+r -- "$copie" 2>/dev/null || true; } &&
    mv -fT -- "$copie" "$cible" 2>/dev/null; then
    return 0
  fi
  rm -f -- "$copie"
  return 1
}

for f in "$racine"/app/donnees/*.txt; do
  nom="$(basename "$f")"
  cible="$donnees/$nom"
  if [ "$nom" = "REGLAGES.txt" ]; then
    # Settings the folder already has, here or behind a link, are the teacher's.
    [ -e "$cible" ] && continue
    if [ -L "$cible" ]; then
      echo "$nom est un lien vers un fichier absent : le fichier livré le remplace." >&2
    fi
  elif [ -f "$cible" ] && [ ! -L "$cible" ] && cmp -s -- "$f" "$cible"; then
    continue
  fi
  livrer "$f" "$cible" || echo "Attention : $nom n'a pas pu être mis dans $donnees ; il est laissé tel quel." >&2
done
exit 0

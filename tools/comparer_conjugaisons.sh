#!/usr/bin/env bash
# Compares, byte for byte, what two builds of the conjuguer tool print for
# every infinitive of the delivered verb lists (app/donnees/conjug_vb_*.txt
# and verbes_non_conj.txt), for the verbs that exist only as pronominal
# verbs bare and after "se " and "s'", and for a few odd inputs (empty, one
# letter, "se ", very long words, words that are no verbs). The inputs go
# through once in the lists' order and once shuffled, since the window's
# fields live on from one infinitive to the next.
#
#   bash tools/comparer_conjugaisons.sh AVANT/tools/conjuguer/conjuguer APRES/tools/conjuguer/conjuguer
#
# It says which runs differ and exits 1 when one does.
set -euo pipefail
if [ $# -ne 2 ]; then
  echo "usage : $0 conjuguer-avant conjuguer-après" >&2
  exit 2
fi
avant="$1"
apres="$2"
racine="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
dossier="$(mktemp -d)"
trap 'rm -rf "$dossier"' EXIT

lire() { iconv -f CP1252 -t UTF-8 "$1" | tr -d '\r'; }
{
  for f in "$racine"/app/donnees/conjug_vb_*.txt "$racine"/app/donnees/verbes_non_conj.txt; do lire "$f"; done
  lire "$racine/conjugation/donnees/verbes_pronominaux.txt" >"$dossier/pronominaux"
  cat "$dossier/pronominaux"
  sed 's/^/se /' "$dossier/pronominaux"
  sed "s/^/s'/" "$dossier/pronominaux"
  printf '%s\n' "" "a" "é" "er" "ir" "re" "oir" "se " "s'" "s'en " "se" "  Finir  " "ÊTRE" "S'EN ALLER" \
    "s’en aller" "se se lever" "table" "123" "j'aime" "ai mer" "😀er" "haïr" "ouïr" "choir" "seoir"
  for n in 50 300 1001 5000; do
    longueur="$(printf "%${n}s" '' | tr ' ' a)"
    for fin in er ir re oir indre ttre aître ire venir cevoir valoir quérir; do echo "$longueur$fin"; done
    echo "se $longueur""er"
    echo "$longueur"
  done
} >"$dossier/entrées"
shuf --random-source=<(yes) "$dossier/entrées" >"$dossier/mélangées"

ecart=0
for liste in entrées mélangées; do
  "$avant" <"$dossier/$liste" >"$dossier/avant"
  "$apres" <"$dossier/$liste" >"$dossier/après"
  if cmp -s "$dossier/avant" "$dossier/après"; then
    echo "$liste ($(wc -l <"$dossier/$liste") lignes) : identiques, $(wc -c <"$dossier/après") octets"
  else
    echo "$liste : différentes" >&2
    cmp "$dossier/avant" "$dossier/après" >&2 || true
    ecart=1
  fi
done
exit $ecart

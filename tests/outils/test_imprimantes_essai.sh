#!/usr/bin/env bash
# tools/imprimantes_essai.sh against fake CUPS commands (lpstat, lpadmin,
# cupsreject, cupsd) that keep their printers as files of a temporary folder.
set -euo pipefail
script="$1"
faux="$(mktemp -d)"
trap 'kill $(cat "$faux/pid" 2>/dev/null) 2>/dev/null || true; rm -rf "$faux"' EXIT
mkdir -p "$faux/bin" "$faux/imprimantes" "$faux/etat"
export FAUX="$faux" TEMPIRA_ETAT_IMPRIMANTES="$faux/etat" TEMPIRA_PID_CUPSD="$faux/pid" PATH="$faux/bin:$PATH"

cat >"$faux/bin/lpstat" <<'FIN'
#!/usr/bin/env bash
if [ "$1" = -r ]; then
  if [ -e "$FAUX/en_marche" ]; then echo "scheduler is running"; else echo "scheduler is not running"; fi
  exit 0
fi
[ "$1" = -l ] && shift
[ -e "$FAUX/imprimantes/$2" ] || exit 1
echo "printer $2 is idle."
printf '\tDescription: %s\n' "$(cat "$FAUX/imprimantes/$2")"
FIN
cat >"$faux/bin/lpadmin" <<'FIN'
#!/usr/bin/env bash
if [ "$1" = -x ]; then rm "$FAUX/imprimantes/$2"; echo "$2" >>"$FAUX/retirées"; exit 0; fi
nom="$2" description="$2"
while [ $# -gt 0 ]; do [ "$1" = -D ] && description="$2"; shift; done
echo "$description" >"$FAUX/imprimantes/$nom"
FIN
cat >"$faux/bin/cupsreject" <<'FIN'
#!/usr/bin/env bash
[ -e "$FAUX/imprimantes/$1" ]
FIN
cat >"$faux/bin/cupsd" <<'FIN'
#!/bin/bash
if [ "${1:-}" = -f ]; then
  trap 'rm -f "$FAUX/en_marche"; exit 0' TERM
  touch "$FAUX/en_marche"
  while :; do sleep 0.05; done
fi
"$0" -f </dev/null >/dev/null 2>&1 &
echo $! >"$FAUX/pid"
for _ in $(seq 50); do [ -e "$FAUX/en_marche" ] && break; sleep 0.05; done
FIN
chmod +x "$faux/bin/"*

echecs=0
verifier() {  # message, then the command that must hold
  local message="$1"
  shift
  if ! "$@"; then
    echo "ÉCHEC : $message"
    echecs=$((echecs + 1))
  fi
}
imprimantes() { ls "$faux/imprimantes" | tr '\n' ' '; }

# A run that holds the printers until the file "fin_$1" appears.
execution() {
  (
    source "$script"
    imprimantes_preparer
    touch "$faux/prête_$1"
    while [ ! -e "$faux/fin_$1" ]; do sleep 0.05; done
  ) &
  for _ in $(seq 100); do [ -e "$faux/prête_$1" ] && break; sleep 0.05; done
}
finir() {
  touch "$faux/fin_$1"
  wait "$2"
}

# CUPS stopped, no printer: the first run starts CUPS and adds both, marked.
execution a
pid_a=$!
verifier "CUPS démarré" test -e "$faux/en_marche"
verifier "les deux imprimantes ajoutées" test "$(imprimantes)" = "TempiraPDF TempiraRefus "
verifier "marquées comme ajoutées" test "$(cat "$faux/imprimantes/TempiraPDF")" = "Imprimante d'essai de Tempira"
# A second run beside it finds them; ending first, it leaves them to the first.
execution b
pid_b=$!
finir b "$pid_b"
verifier "gardées tant que la première tourne" test "$(imprimantes)" = "TempiraPDF TempiraRefus "
verifier "CUPS gardé tant que la première tourne" test -e "$faux/en_marche"
# The last run out removes them and stops the CUPS the runs started.
finir a "$pid_a"
verifier "imprimantes retirées" test -z "$(imprimantes)"
verifier "CUPS arrêté" test ! -e "$faux/en_marche"

# CUPS running and a TempiraPDF of the machine's own: a run adds only
# TempiraRefus, removes only it, and leaves CUPS running.
rm -f "$faux/prête_"* "$faux/fin_"* "$faux/retirées"
"$faux/bin/cupsd"
echo "Imprimante du bureau" >"$faux/imprimantes/TempiraPDF"
execution c
pid_c=$!
verifier "seule l'imprimante manquante ajoutée" test "$(cat "$faux/imprimantes/TempiraRefus")" = "Imprimante d'essai de Tempira"
finir c "$pid_c"
verifier "l'imprimante de la machine reste" test "$(imprimantes)" = "TempiraPDF "
verifier "seule TempiraRefus retirée" test "$(cat "$faux/retirées")" = "TempiraRefus"
verifier "le CUPS de la machine tourne encore" test -e "$faux/en_marche"

if [ "$echecs" -eq 0 ]; then echo "imprimantes d'essai : tout est juste"; fi
exit "$echecs"

# The two CUPS printers of the tests, sourced by tools/tester.sh: a PDF
# printer, TempiraPDF, the tests' default printer, and TempiraRefus, which
# refuses every job. imprimantes_preparer adds the ones that are missing (and
# starts CUPS when it is not running); imprimantes_retirer, when the run ends,
# removes what the test runs added and stops the CUPS they started.
#
# Several runs may share the machine: each holds a shared lock on a file of
# TEMPIRA_ETAT_IMPRIMANTES (by default /run/tempira-imprimantes) while it
# runs, and only the last one out (the one that gets that lock alone) removes
# the printers, so no run loses them in the middle of its tests. A printer the
# runs added carries the description below; one that was on the machine
# before, without it, is never removed. The CUPS a run started is named by its
# process number (read from TEMPIRA_PID_CUPSD, by default CUPS's own
# /run/cups/cupsd.pid) in the file "cupsd" beside the lock.

readonly DESCRIPTION_IMPRIMANTE_ESSAI="Imprimante d'essai de Tempira"

_etat_imprimantes() { echo "${TEMPIRA_ETAT_IMPRIMANTES:-/run/tempira-imprimantes}"; }
_pid_cupsd() { echo "${TEMPIRA_PID_CUPSD:-/run/cups/cupsd.pid}"; }

_cups_tourne() { lpstat -r 2>/dev/null | grep -q 'is running'; }

# Adds the printer $1 when it is missing, marked as added by the tests.
_ajouter_imprimante() {
  lpstat -p "$1" >/dev/null 2>&1 && return 0
  lpadmin -p "$1" -D "$DESCRIPTION_IMPRIMANTE_ESSAI" -v cups-pdf:/ \
    -P /usr/share/ppd/cups-pdf/CUPS-PDF_opt.ppd -E >/dev/null 2>&1 || true
}

imprimantes_preparer() {
  local etat
  etat="$(_etat_imprimantes)"
  mkdir -p "$etat"
  # One run at a time adds or removes; each holds the other lock, shared,
  # from the moment the printers are there for it until it ends.
  exec {VERROU_PREPARATION}>>"$etat/preparation"
  flock -x "$VERROU_PREPARATION"
  exec {VERROU_IMPRIMANTES}>>"$etat/verrou"
  flock -s "$VERROU_IMPRIMANTES"
  if ! _cups_tourne; then
    # CUPS outlives the run: it must not hold the run's locks.
    if cupsd {VERROU_PREPARATION}>&- {VERROU_IMPRIMANTES}>&-; then
      for _ in $(seq 50); do
        _cups_tourne && break
        sleep 0.1
      done
      if [ -s "$(_pid_cupsd)" ]; then cp "$(_pid_cupsd)" "$etat/cupsd"; fi
    fi
  fi
  _ajouter_imprimante TempiraPDF
  _ajouter_imprimante TempiraRefus
  cupsreject TempiraRefus >/dev/null 2>&1 || true
  exec {VERROU_PREPARATION}>&-
  trap imprimantes_retirer EXIT
}

imprimantes_retirer() {
  local etat nom pid
  etat="$(_etat_imprimantes)"
  [ -n "${VERROU_IMPRIMANTES:-}" ] || return 0
  exec {VERROU_PREPARATION}>>"$etat/preparation"
  flock -x "$VERROU_PREPARATION"
  # Another run still holds the lock: it removes them when it ends.
  if flock -xn "$VERROU_IMPRIMANTES"; then
    for nom in TempiraPDF TempiraRefus; do
      if lpstat -l -p "$nom" 2>/dev/null | grep -qxF "	Description: $DESCRIPTION_IMPRIMANTE_ESSAI"; then
        lpadmin -x "$nom" >/dev/null 2>&1 || true
      fi
    done
    if [ -s "$etat/cupsd" ]; then
      pid="$(cat "$etat/cupsd")"
      if [ "$(cat "/proc/$pid/comm" 2>/dev/null)" = cupsd ]; then
        kill "$pid" 2>/dev/null || true
        for _ in $(seq 50); do
          grep -qs '^State:[[:space:]]*[^Z]' "/proc/$pid/status" || break
          sleep 0.1
        done
      fi
      rm -f "$etat/cupsd"
    fi
  fi
  exec {VERROU_IMPRIMANTES}>&-
  exec {VERROU_PREPARATION}>&-
  VERROU_IMPRIMANTES=""
}

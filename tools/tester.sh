#!/usr/bin/env bash
# Installs what is missing, builds, and runs every test (headless).
set -euo pipefail
racine="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
bash "$racine/tools/installer.sh"
bash "$racine/tools/construire.sh"
# A CUPS printer that writes PDF files, as the default printer of the tests,
# for the test of the real printer path; where the machine cannot have one
# (not root, no CUPS, no cups-pdf) that test says so and is skipped.
if [ "$(id -u)" -eq 0 ] && command -v cupsd >/dev/null && [ -x /usr/lib/cups/backend/cups-pdf ] &&
  grep -qs '^Out ${HOME}/PDF' /etc/cups/cups-pdf.conf; then
  lpstat -r 2>/dev/null | grep -q 'is running' || cupsd || true
  for _ in $(seq 50); do
    lpstat -r 2>/dev/null | grep -q 'is running' && break
    sleep 0.1
  done
  lpstat -p TempiraPDF >/dev/null 2>&1 ||
    lpadmin -p TempiraPDF -v cups-pdf:/ -P /usr/share/ppd/cups-pdf/CUPS-PDF_opt.ppd -E >/dev/null 2>&1 || true
  if lpstat -p TempiraPDF >/dev/null 2>&1; then
    export PRINTER=TempiraPDF
    TEMPIRA_CUPS_PDF="$(getent passwd "$(id -un)" | cut -d: -f6)/PDF"
    export TEMPIRA_CUPS_PDF
  fi
  # A second one that refuses every job, for the test of a failed print.
  lpstat -p TempiraRefus >/dev/null 2>&1 ||
    lpadmin -p TempiraRefus -v cups-pdf:/ -P /usr/share/ppd/cups-pdf/CUPS-PDF_opt.ppd -E >/dev/null 2>&1 || true
  if cupsreject TempiraRefus >/dev/null 2>&1; then export TEMPIRA_CUPS_REFUS=TempiraRefus; fi
fi
cd "$racine/build"
QT_QPA_PLATFORM=offscreen ctest --output-on-failure --parallel "${CMAKE_BUILD_PARALLEL_LEVEL:-$(nproc)}" --timeout 300

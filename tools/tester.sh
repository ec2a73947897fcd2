#!/usr/bin/env bash
# Installs what is missing, builds, and runs every test (headless).
set -euo pipefail
racine="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
bash "$racine/tools/installer.sh"
bash "$racine/tools/construire.sh"
# A CUPS printer that writes PDF files, as the default printer of the tests,
# for the test of the real printer path, and one that refuses every job;
# where the machine cannot have them (not root, no CUPS, no cups-pdf) those
# tests say so and are skipped. What the runs add is removed when the last
# of them ends (tools/imprimantes_essai.sh).
if [ "$(id -u)" -eq 0 ] && command -v cupsd >/dev/null && [ -x /usr/lib/cups/backend/cups-pdf ] &&
  grep -qs '^Out ${HOME}/PDF' /etc/cups/cups-pdf.conf; then
  source "$racine/tools/imprimantes_essai.sh"
  imprimantes_preparer
  if lpstat -p TempiraPDF >/dev/null 2>&1; then
    export PRINTER=TempiraPDF
    TEMPIRA_CUPS_PDF="$(getent passwd "$(id -un)" | cut -d: -f6)/PDF"
    export TEMPIRA_CUPS_PDF
  fi
  if lpstat -p TempiraRefus >/dev/null 2>&1; then export TEMPIRA_CUPS_REFUS=TempiraRefus; fi
fi
cd "$racine/build"
QT_QPA_PLATFORM=offscreen ctest --output-on-failure --parallel "${CMAKE_BUILD_PARALLEL_LEVEL:-$(nproc)}" --timeout 300

#!/usr/bin/env bash
# Builds the program's tools and writes app/donnees/verbes_non_conj.txt anew:
# the infinitives of the delivered lists that the conjugation table does not
# conjugate. Run it after a change to the conjugation engine; a test fails
# while the delivered list is not current.
set -euo pipefail
racine="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
bash "$racine/tools/construire.sh" >/dev/null
"$racine/build/tools/verbes_non_conj/verbes_non_conj" "$racine/app/donnees"

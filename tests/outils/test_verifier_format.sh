#!/usr/bin/env bash
# tools/verifier_format.sh on a folder of its own: a source laid out as the
# project's .clang-format says passes, one that is not is named, and the
# check fails; build folders are left out.
set -euo pipefail
verifier="$1"
projet="$2"
dossier="$(mktemp -d)"
trap 'rm -rf "$dossier"' EXIT
cp "$projet/.clang-format" "$dossier/"
mkdir -p "$dossier/src" "$dossier/build"
printf 'int f() { return 1; }\n' >"$dossier/src/bon.cpp"
printf 'int  f( ){return 1;}\n' >"$dossier/build/ignoré.cpp"
bash "$verifier" "$dossier" >/dev/null
printf 'int  g( ){return 2;}\n' >"$dossier/src/mal.h"
if bash "$verifier" "$dossier" >/dev/null 2>"$dossier/erreurs"; then
  echo "un source mal disposé est passé" >&2
  exit 1
fi
attendu="Ces sources ne suivent pas .clang-format (clang-format -i les met en forme) :
  src/mal.h"
if [ "$(cat "$dossier/erreurs")" != "$attendu" ]; then
  echo "message inattendu :" >&2
  cat "$dossier/erreurs" >&2
  exit 1
fi

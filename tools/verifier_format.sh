#!/usr/bin/env bash
# Checks that every C++ source of the project (or of the folder given) is
# laid out as its .clang-format says, and names those that are not;
# `clang-format -i FILE` lays a file out. Build folders are left out.
set -euo pipefail
racine="${1:-$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)}"
if ! command -v clang-format >/dev/null; then
  echo "clang-format n'est pas installé (bash tools/installer.sh l'installe)" >&2
  exit 1
fi
cd "$racine"
mapfile -d '' fichiers < <(find . \( -path './build*' -o -path './_build*' -o -path ./.git \) -prune -o \
  -type f \( -name '*.cpp' -o -name '*.h' \) -print0 | sort -z)
if ((${#fichiers[@]} == 0)); then
  echo "aucun source dans $racine" >&2
  exit 1
fi
mal=()
for f in "${fichiers[@]}"; do
  # The text clang-format gives, compared with the file (its --dry-run also
  # flags the closing comment of a namespace with an accented name, which
  # it leaves as it is).
  clang-format "$f" | cmp -s - "$f" || mal+=("${f#./}")
done
if ((${#mal[@]})); then
  echo "Ces sources ne suivent pas .clang-format (clang-format -i les met en forme) :" >&2
  printf '  %s\n' "${mal[@]}" >&2
  exit 1
fi
echo "${#fichiers[@]} sources suivent .clang-format"

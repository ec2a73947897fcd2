#!/usr/bin/env python3
"""Builds the delivered verb lists "conjug_vb_" + initial + ".txt" from the verb
entries of Debian's French Hunspell dictionary (package
hunspell-fr-comprehensive, MPL-2.0).

Every entry whose morphological field says it is a verb (po:v0 to po:v3) and
that ends like an infinitive is kept, lower case, one a line, sorted, in
Windows-1252 with CR LF, one file per initial that occurs.

Usage: generer_listes.py [fr.dic] [output folder]
"""
import collections
import locale
import os
import re
import sys

DIC = sys.argv[1] if len(sys.argv) > 1 else "/usr/share/hunspell/fr.dic"
SORTIE = sys.argv[2] if len(sys.argv) > 2 else os.path.join(
    os.path.dirname(os.path.abspath(__file__)), "..", "..", "app", "donnees")

VERBE = re.compile(r"\bpo:v[0-3]")
INFINITIF = re.compile(r"^[a-zàâäéèêëîïôöùûüÿçœæ'-]+(er|ir|re|ïr)$")


def main():
    verbes = set()
    with open(DIC, encoding="utf-8") as f:
        next(f)  # the entry count
        for ligne in f:
            champs = ligne.split()
            if not champs or not any(VERBE.search(c) for c in champs[1:]):
                continue
            mot = champs[0].split("/")[0]
            if INFINITIF.match(mot):
                verbes.add(mot)
    par_initiale = collections.defaultdict(list)
    for v in verbes:
        par_initiale[v[0]].append(v)
    os.makedirs(SORTIE, exist_ok=True)
    for ancien in os.listdir(SORTIE):
        if ancien.startswith("conjug_vb_") and ancien.endswith(".txt"):
            os.remove(os.path.join(SORTIE, ancien))
    locale.setlocale(locale.LC_COLLATE, "C.UTF-8")
    for initiale, liste in sorted(par_initiale.items()):
        liste.sort()
        octets = b"".join(v.encode("cp1252") + b"\r\n" for v in liste)
        with open(os.path.join(SORTIE, "conjug_vb_" + initiale + ".txt"), "wb") as f:
            f.write(octets)
    print(f"{len(verbes)} infinitifs, {len(par_initiale)} fichiers", file=sys.stderr)


if __name__ == "__main__":
    main()

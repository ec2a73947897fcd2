#!/usr/bin/env python3
"""Builds the delivered verb lists from the verb entries of Debian's French
Hunspell dictionary (package hunspell-fr-comprehensive, MPL-2.0):

- app/donnees/conjug_vb_ + initial + .txt: every entry whose morphological
  field says it is a verb (po:v0 to po:v3) and that ends like an infinitive,
  one file per initial that occurs;
- conjugation/donnees/verbes_pronominaux.txt: those of them that exist only
  as pronominal verbs (se souvenir, s'abstenir, s'entraider), that is whose
  every verb field marks them pronominal only (p) or reciprocal only (r).

Each list is lower case, one infinitive a line, sorted, in Windows-1252 with
CR LF.

Usage: generer_listes.py [--verifier] [fr.dic]
With --verifier nothing is written: the delivered lists are compared with the
ones the dictionary gives, and the exit status is 1 when one differs.
"""
import collections
import os
import re
import sys

RACINE = os.path.normpath(os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", ".."))
DONNEES = os.path.join(RACINE, "app", "donnees")
PRONOMINAUX = os.path.join(RACINE, "conjugation", "donnees", "verbes_pronominaux.txt")

# The verb field: po:v, the group, then one character per use; the fifth of
# them says how the verb is pronominal (q: it may be, p: it is only
# pronominal, r: only reciprocal).
VERBE = re.compile(r"^po:v[0-3](.{8})")
INFINITIF = re.compile(r"^[a-zàâäéèêëîïôöùûüÿçœæ'-]+(er|ir|re|ïr)$")


def lire(dic):
    """The infinitives of the dictionary, each with the uses of its verb fields."""
    emplois = collections.defaultdict(list)
    with open(dic, encoding="utf-8") as f:
        next(f)  # the entry count
        for ligne in f:
            champs = ligne.split()
            if not champs:
                continue
            mot = champs[0].split("/")[0]
            if not INFINITIF.match(mot):
                continue
            for c in champs[1:]:
                m = VERBE.match(c)
                if m:
                    emplois[mot].append(m.group(1))
    return emplois


def octets(liste):
    return b"".join(v.encode("cp1252") + b"\r\n" for v in sorted(liste))


def listes(dic):
    """The bytes of every list, by path."""
    emplois = lire(dic)
    par_initiale = collections.defaultdict(list)
    for v in emplois:
        par_initiale[v[0]].append(v)
    fichiers = {os.path.join(DONNEES, "conjug_vb_" + i + ".txt"): octets(l) for i, l in par_initiale.items()}
    seuls = [v for v, e in emplois.items() if all(u[4] in "pr" for u in e)]
    fichiers[PRONOMINAUX] = octets(seuls)
    print(f"{len(emplois)} infinitifs, {len(par_initiale)} fichiers, {len(seuls)} verbes pronominaux seulement",
          file=sys.stderr)
    return fichiers


def main():
    args = sys.argv[1:]
    verifier = "--verifier" in args
    args = [a for a in args if a != "--verifier"]
    dic = args[0] if args else "/usr/share/hunspell/fr.dic"
    if not os.path.exists(dic):
        print(f"{dic} manque : installer le paquet hunspell-fr-comprehensive", file=sys.stderr)
        return 1
    fichiers = listes(dic)
    if len(fichiers) == 1:
        print(f"{dic} ne donne aucun verbe", file=sys.stderr)
        return 1
    anciens = [os.path.join(DONNEES, n) for n in os.listdir(DONNEES)
               if n.startswith("conjug_vb_") and n.endswith(".txt")]
    if verifier:
        perimes = [c for c, o in fichiers.items() if not os.path.exists(c) or open(c, "rb").read() != o]
        perimes += [c for c in anciens if c not in fichiers]
        for c in sorted(perimes):
            print(f"{os.path.relpath(c, RACINE)} n'est plus à jour : lancer tools/listes_verbes/generer_listes.py",
                  file=sys.stderr)
        return 1 if perimes else 0
    for c in anciens:
        os.remove(c)
    for c, o in fichiers.items():
        os.makedirs(os.path.dirname(c), exist_ok=True)
        with open(c, "wb") as f:
            f.write(o)
    return 0


if __name__ == "__main__":
    sys.exit(main())

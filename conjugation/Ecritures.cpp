#include "Ecritures.h"

namespace écritures {

QString moins(const QString& mot, qsizetype k) {
  return mot.left(qMax<qsizetype>(0, mot.size() - k));
}

QString fin(const QString& mot, qsizetype k) { return mot.right(qMax<qsizetype>(0, k)); }

Six formes(const QString& radical, const Terminaisons& terminaisons) {
  Six six;
  for (int i = 0; i < 6; ++i) six[i] = Forme{radical, terminaisons[i]};
  return six;
}

Six formes(const RadicauxParPersonne& radicaux, const Terminaisons& terminaisons) {
  Six six;
  for (int i = 0; i < 6; ++i) six[i] = Forme{radicaux[i], terminaisons[i]};
  return six;
}

RadicauxParPersonne radicaux(const QString& singulier, const QString& pluriel, const QString& troisièmePluriel) {
  return {singulier, singulier, singulier, pluriel, pluriel, troisièmePluriel};
}

Six formesFutur(const QString& radical, const QString& marque, const Terminaisons& terminaisons) {
  Six six;
  for (int i = 0; i < 6; ++i) six[i] = Forme{radical, terminaisons[i], marque};
  return six;
}

std::array<QString, 6> préfixesSimples(const QString& pronomJe) {
  return {pronomJe, "tu ", "il, elle, on ", "nous ", "vous ", "ils, elles "};
}

std::array<QString, 6> préfixesSubjonctif(const QString& pronomJe) {
  return {"que " + pronomJe, "que tu ", "qu'il, elle, on ", "que nous ", "que vous ", "qu'ils, elles "};
}

namespace {

const std::array<QString, 6> kPronomsAvoir = {"j'", "tu ", "il, elle, on ", "nous ", "vous ", "ils, elles "};

// Auxiliary words by box (RTB5..RTB8) and person.
const std::array<std::array<QString, 6>, 4> kAvoir = {{
    {"ai", "as", "a", "avons", "avez", "ont"},
    {"aurai", "auras", "aura", "aurons", "aurez", "auront"},
    {"avais", "avais", "avait", "avions", "aviez", "avaient"},
    {"eus", "eus", "eut", "eûmes", "eûtes", "eurent"},
}};
const std::array<std::array<QString, 6>, 4> kÊtre = {{
    {"suis", "es", "est", "sommes", "êtes", "sont"},
    {"serai", "seras", "sera", "serons", "serez", "seront"},
    {"étais", "étais", "était", "étions", "étiez", "étaient"},
    {"fus", "fus", "fut", "fûmes", "fûtes", "furent"},
}};

void écrireForme(Écriture& é, const Forme& f) {
  é.noir(f.radical).ajouter(f.marque, f.couleurMarque).rouge(f.terminaison);
}

}  // namespace

PréfixeComposé préfixeComposé(Auxiliaire aux, int numéro, int personne) {
  const int b = qBound(5, numéro, 8) - 5;
  const int p = qBound(0, personne, 5);
  if (aux == Auxiliaire::Avoir) return {kPronomsAvoir[p], kAvoir[b][p]};
  // With être the first person is elided only before étais.
  QString pronom = kPronomsAvoir[p];
  if (p == 0) pronom = b == 2 ? QStringLiteral("j'") : QStringLiteral("je ");
  return {pronom, kÊtre[b][p]};
}

QString accord(Auxiliaire aux, int personne) {
  if (aux == Auxiliaire::Avoir) return QString();
  return personne < 3 ? QStringLiteral("(e)") : QStringLiteral("(e)s");
}

void écrireLignes(Boîte& boîte, const std::array<QString, 6>& préfixes, const Six& formes, Fin fin) {
  Écriture é;
  for (int i = 0; i < 6; ++i) {
    if (i > 0) é.ligne();
    é.noir(préfixes[i]);
    écrireForme(é, formes[i]);
  }
  if (fin == Fin::AvecSautFinal) é.ligne();
  é.dans(boîte);
}

void écrireSimple(Boîte& boîte, const QString& pronomJe, const Six& formes, Fin fin) {
  écrireLignes(boîte, préfixesSimples(pronomJe), formes, fin);
}

void écrireSubjonctif(Boîte& boîte, const QString& pronomJe, const Six& formes, Fin fin) {
  écrireLignes(boîte, préfixesSubjonctif(pronomJe), formes, fin);
}

void écrireComposé(Boîte& boîte, int numéro, Auxiliaire aux, const QString& radicalParticipe,
                   const QString& finParticipe, Fin fin) {
  Écriture é;
  for (int i = 0; i < 6; ++i) {
    if (i > 0) é.ligne();
    const PréfixeComposé p = préfixeComposé(aux, numéro, i);
    é.noir(p.pronom).magenta(p.auxiliaire).noir(" ").noir(radicalParticipe).rouge(finParticipe + accord(aux, i));
  }
  if (fin == Fin::AvecSautFinal) é.ligne();
  é.dans(boîte);
}

void écrireComposés(ÉtatConjugaison& é, Auxiliaire aux, const QString& radicalParticipe,
                    const QString& finParticipe, int seuil, const std::array<Fin, 4>& fins) {
  for (int n = 5; n <= 8; ++n) {
    if (n >= 6) TaillePoliceComposés(é.boîte(n), é.Infinitif, seuil);
    écrireComposé(é.boîte(n), n, aux, radicalParticipe, finParticipe, fins[n - 5]);
  }
}

void écrireImpératif(Boîte& boîte, const Forme& tu, const Forme& nous, const Forme& vous, Fin fin) {
  Écriture é;
  é.ligne();
  écrireForme(é, tu);
  é.ligne().ligne();
  écrireForme(é, nous);
  é.ligne();
  écrireForme(é, vous);
  if (fin == Fin::AvecSautFinal) é.ligne();
  é.dans(boîte);
}

void écrireInusité(Boîte& boîte, const QString& texte, Fin fin) {
  Écriture é;
  é.ligne().ligne().noir(texte);
  if (fin == Fin::AvecSautFinal) é.ligne();
  é.dans(boîte);
}

}  // namespace écritures

void TaillePoliceComposés(Boîte& boîte, const QString& infinitif, int seuil) {
  boîte.taille = infinitif.size() > seuil ? 10 : 11;
}

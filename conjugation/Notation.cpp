#include "Notation.h"

namespace {

QString ouvrante(Couleur c) {
  switch (c) {
    case Couleur::Terminaison: return QStringLiteral("[");
    case Couleur::MarqueFutur: return QStringLiteral("{");
    case Couleur::Auxiliaire: return QStringLiteral("⟨");
    case Couleur::Noir: break;
  }
  return QString();
}

QString fermante(Couleur c) {
  switch (c) {
    case Couleur::Terminaison: return QStringLiteral("]");
    case Couleur::MarqueFutur: return QStringLiteral("}");
    case Couleur::Auxiliaire: return QStringLiteral("⟩");
    case Couleur::Noir: break;
  }
  return QString();
}

}  // namespace

QString notationBoîte(const Boîte& b, int numéro) {
  QString sortie = QStringLiteral("RTB%1 %2\n").arg(numéro).arg(QString::number(b.taille));
  QString ligne;
  Couleur courante = Couleur::Noir;
  QStringList lignes;
  auto fermer = [&] {
    ligne += fermante(courante);
    courante = Couleur::Noir;
  };
  const QString& t = b.texte;
  for (qsizetype i = 0; i < t.size(); ++i) {
    if (t[i] == u'\r' && i + 1 < t.size() && t[i + 1] == u'\n') {
      fermer();
      lignes << ligne;
      ligne.clear();
      ++i;
      continue;
    }
    const Couleur c = i < b.couleurs.size() ? b.couleurs[i] : Couleur::Noir;
    if (c != courante) {
      fermer();
      ligne += ouvrante(c);
      courante = c;
    }
    ligne += t[i];
  }
  fermer();
  // Every line is shown, so a text that ends with CR LF shows an empty last
  // line; an empty box shows no line at all.
  if (!t.isEmpty()) lignes << ligne;
  for (const QString& l : lignes) sortie += l + '\n';
  return sortie;
}

QString notationTableau(const Tableau& boîtes) {
  QString sortie;
  for (int i = 0; i < 11; ++i) sortie += notationBoîte(boîtes[i], i + 1);
  return sortie;
}

void ajouterNotationBoîte(QString& sortie, const Boîte& boîte, int numéro) { sortie += notationBoîte(boîte, numéro); }
void ajouterNotationTableau(QString& sortie, const Tableau& boîtes) { sortie += notationTableau(boîtes); }

Ouverture ouvrirSur(const QString& ligne, ÉtatConjugaison& état) {
  Ouverture o;
  état.boîtesDeDépart();
  o.enTête.lblInfinitif = ligne;
  AnalyserVerbe(état, o.enTête);
  o.boîtes = état.RTB;
  return o;
}

Tableau conjuguerLigne(const QString& ligne) {
  ÉtatConjugaison état;
  return ouvrirSur(ligne, état).boîtes;
}

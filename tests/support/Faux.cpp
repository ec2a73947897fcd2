/*
 * Calls are logged in public lists, and replies are taken from the front of queues a test fills.
 * An empty queue gives a fixed reply. The printer stamps its current font on each piece, then
 * files the pieces as one document at the end.
 */
#include "Faux.h"

MessageVu erreurVue(const QString& texte) { return {texte, QStringLiteral("Erreur"), Icône::Critique, Boutons::OK}; }
MessageVu confirmationVue(const QString& texte) {
  return {texte, QStringLiteral("Confirmation"), Icône::Aucune, Boutons::OKAnnuler};
}
MessageVu avisVu(const QString& texte) { return {texte, QStringLiteral("Tempira"), Icône::Aucune, Boutons::OK}; }

Réponse FauxMessages::message(const QString& texte, const QString& titre, Icône icône, Boutons boutons) {
  MessageVu vu{texte, titre, icône, boutons};
  vus.append(vu);
  // The box is logged before this runs and the reply is picked after, so the callback can still
  // queue the answer to this very box.
  if (pendant) pendant(vu);
  if (réponses.empty()) return Réponse::OK;
  Réponse r = réponses.front();
  réponses.pop_front();
  return r;
}

std::optional<QString> FausseSaisie::demander(const QString& invite, const QString& titre) {
  demandes.append({invite, titre});
  if (réponses.empty()) return std::nullopt;
  std::optional<QString> r = réponses.front();
  réponses.pop_front();
  return r;
}

double FauxHasard::tirer() {
  if (tirages.empty()) return 0.0;
  double t = tirages.front();
  tirages.pop_front();
  return t;
}

void FausseImprimante::police(const QString& nom, double taillePoints, bool gras, bool italique, bool souligné) {
  police_ = nom;
  taille_ = taillePoints;
  gras_ = gras;
  italique_ = italique;
  souligné_ = souligné;
}

void FausseImprimante::imprimer(const QString& texte, bool finDeLigne) {
  enCours.append({texte, finDeLigne, police_, taille_, gras_, italique_, souligné_});
}

bool FausseImprimante::finDocument() {
  // Filed even when réussit is false; the font carries over to the next document.
  documents.append(enCours);
  enCours.clear();
  return réussit;
}

QStringList FausseImprimante::lignes(const QList<Morceau>& document) {
  QStringList sortie;
  QString ligne;
  // Tells an unfinished last line from none: pieces "a", "b" (ending the line), "" give "ab", then
  // an empty line.
  bool ouverte = false;
  for (const Morceau& m : document) {
    ligne += m.texte;
    ouverte = true;
    if (m.finDeLigne) {
      sortie.append(ligne);
      ligne.clear();
      ouverte = false;
    }
  }
  if (ouverte) sortie.append(ligne);
  return sortie;
}

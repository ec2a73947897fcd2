#pragma once
// Scripted fakes of the platform services: each records what the program asked
// of it and answers from a script.
#include <QDate>
#include <QList>
#include <QString>
#include <QStringList>
#include <deque>
#include <functional>
#include <memory>

#include "Programme.h"
#include "Services.h"

struct MessageVu {
  QString texte;
  QString titre;
  Icône icône;
  Boutons boutons;
  bool operator==(const MessageVu&) const = default;
};
// Shorthands for the program's three kinds of box.
MessageVu erreurVue(const QString& texte);
MessageVu confirmationVue(const QString& texte);
MessageVu avisVu(const QString& texte);

class FauxMessages : public IMessages {
 public:
  Réponse message(const QString& texte, const QString& titre, Icône icône, Boutons boutons) override;
  QList<MessageVu> vus;
  std::deque<Réponse> réponses;  // answers in order; OK once the script runs out
  // Runs while a box is up (a test can look at the windows then).
  std::function<void(const MessageVu&)> pendant;
};

class FausseSaisie : public ISaisie {
 public:
  std::optional<QString> demander(const QString& invite, const QString& titre) override;
  struct Demande {
    QString invite;
    QString titre;
    bool operator==(const Demande&) const = default;
  };
  QList<Demande> demandes;
  // Answers in order, nothing standing for a box that is left (Annuler, Esc,
  // its close box); the box is left once the script runs out.
  std::deque<std::optional<QString>> réponses;
};

class FausseHorloge : public IHorloge {
 public:
  QDate aujourdhui() override { return date; }
  QDate date{2026, 12, 21};
};

class FauxHasard : public IHasard {
 public:
  void initialiser() override { ++initialisations; }
  double tirer() override;
  std::deque<double> tirages;  // 0 once the script runs out
  int initialisations = 0;
};

class FausseImprimante : public IImprimante {
 public:
  struct Morceau {
    QString texte;
    bool finDeLigne;
    QString police;
    double taille;
    bool gras, italique, souligné;
    bool operator==(const Morceau&) const = default;
  };
  void police(const QString& nom, double taillePoints, bool gras, bool italique, bool souligné) override;
  void imprimer(const QString& texte, bool finDeLigne) override;
  bool finDocument() override;
  // The document being written and those already sent.
  QList<Morceau> enCours;
  QList<QList<Morceau>> documents;
  bool réussit = true;  // what finDocument answers
  // The text of a document, a line each.
  static QStringList lignes(const QList<Morceau>& document);

 private:
  QString police_ = QStringLiteral("Times New Roman");
  double taille_ = 12;
  bool gras_ = false, italique_ = false, souligné_ = false;
};

class FauxSons : public ISons {
 public:
  void jouer(Son son) override { joués.append(son); }
  QList<Son> joués;
};

// All fakes, and the Services and Programme built on them.
struct Fakes {
  FauxMessages messages;
  FausseSaisie saisie;
  FausseHorloge horloge;
  FauxHasard hasard;
  FausseImprimante imprimante;
  FauxSons sons;
  Services services{messages, saisie, horloge, hasard, imprimante, sons};
};

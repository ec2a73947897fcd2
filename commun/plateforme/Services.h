#pragma once
// The platform services the windows use: message boxes, input box, clock,
// random draw, printer and sounds. Each has a Qt implementation (ServicesQt.h)
// and a scripted fake for headless tests (tests/support).
#include <QDate>
#include <QString>
#include <optional>

enum class Icône { Aucune,
                   Critique,
                   Information,
                   Exclamation,
                   Question };
enum class Boutons { OK,
                     OKAnnuler };
enum class Réponse { OK,
                     Annuler };

class IMessages {
 public:
  virtual ~IMessages() = default;
  // A modal message box; returns the button pressed (Esc gives Annuler when
  // there is a Cancel button, else OK).
  virtual Réponse message(const QString& texte, const QString& titre, Icône icône,
                          Boutons boutons) = 0;

  // Conventions of the program.
  void erreur(const QString& texte) { message(texte, QStringLiteral("Erreur"), Icône::Critique, Boutons::OK); }
  bool confirmer(const QString& texte) {
    return message(texte, QStringLiteral("Confirmation"), Icône::Aucune, Boutons::OKAnnuler) == Réponse::OK;
  }
  void avis(const QString& texte) { message(texte, QStringLiteral("Tempira"), Icône::Aucune, Boutons::OK); }
};

class ISaisie {
 public:
  virtual ~ISaisie() = default;
  // A modal input box with an empty default: the text confirmed with OK, or
  // nothing when the box is left (Annuler, Esc, its close box).
  virtual std::optional<QString> demander(const QString& invite, const QString& titre) = 0;
  // The same box where leaving it gives the empty text.
  QString saisir(const QString& invite, const QString& titre) { return demander(invite, titre).value_or(QString()); }
};

class IHorloge {
 public:
  virtual ~IHorloge() = default;
  virtual QDate aujourdhui() = 0;
};

class IHasard {
 public:
  virtual ~IHasard() = default;
  // Seeds the draw from the clock.
  virtual void initialiser() = 0;
  // A number in [0, 1).
  virtual double tirer() = 0;
};

class IImprimante {
 public:
  virtual ~IImprimante() = default;
  // Starts a document on the default printer (or the PDF file of the
  // TEMPIRA_PDF setting); the font applies to the text printed after it.
  virtual void police(const QString& nom, double taillePoints, bool gras, bool italique,
                      bool souligné) = 0;
  // Prints the text; with finDeLigne false the next text continues the line.
  virtual void imprimer(const QString& texte, bool finDeLigne = true) = 0;
  // Ends the document and sends it; false when no printer could be used or
  // printing failed.
  virtual bool finDocument() = 0;
};

enum class Son { Réponse,
                 Bravo,
                 Fin };

class ISons {
 public:
  virtual ~ISons() = default;
  // Plays the clip without waiting; a machine without sound plays nothing.
  virtual void jouer(Son son) = 0;
};

// What every window receives.
struct Services {
  IMessages& messages;
  ISaisie& saisie;
  IHorloge& horloge;
  IHasard& hasard;
  IImprimante& imprimante;
  ISons& sons;
};

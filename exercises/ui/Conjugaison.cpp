/*
 * Sends a verb to the conjugation table after two checks and a file write, each of which can stop
 * it with an error box, and unloads windows through the event loop.
 */
#include "Conjugaison.h"

#include <QCoreApplication>
#include <QPointer>
#include <QTimer>
#include <QWidget>

#include "Couverture.h"
#include "Cp1252.h"
#include "NomsFenetres.h"
#include "Programme.h"
#include "RemiseInfinitif.h"

namespace renvoi {

bool montrerConjugaison(Programme& programme, const QString& infinitif) {
  if (!cp1252::encodable(infinitif)) {
    programme.services.messages.erreur(remise::kMessageNonVerbe);
    return false;
  }
  // A verb the table leaves unconjugated gets a word, not a blank table.
  if (couverture::sansTable(infinitif)) {
    programme.services.messages.erreur(remise::kMessageNonConjugué);
    return false;
  }
  if (!remise::écrireInfinitif(infinitif)) {
    programme.services.messages.erreur(QStringLiteral("Le verbe n'a pas pu être transmis à la table de conjugaison !"));
    return false;
  }
  programme.montrer(nomsFenêtres::kConjug, {infinitif});
  return true;
}

void déchargerPlusTard(Programme& programme, QWidget* fenêtre, const QString& nom) {
  QPointer<QWidget> garde(fenêtre);
  Programme* p = &programme;
  QTimer::singleShot(0, QCoreApplication::instance(), [garde, p, nom] {
    // By the time the queued call runs, the window may be gone or another may be loaded under the
    // same name; the guard and the pointer comparison leave both cases alone.
    if (garde && p->chargée(nom) == garde.data()) p->décharger(nom);
  });
}

}  // namespace renvoi

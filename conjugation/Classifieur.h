#pragma once
// The classifier AnalyserVerbe: cleans the text of the header's infinitive,
// rejects what is not a verb, recognises pronominal input, sets the
// conjugation state and the header, and has exactly one model (or the
// router) write the boxes.
#include <QSet>
#include <QString>
#include <QStringList>

#include "Etat.h"

// The header of the conjugation-table window as the classifier leaves it:
// captions and visibility, in their design state.
struct EnTêteConjug {
  QString lblVpron = QStringLiteral("se transformer ");
  QString lblVerbe = QStringLiteral("verbe");
  QString lblInfinitif = QStringLiteral("se laver");
  QString cmdVerbe = QStringLiteral("Transformer");
  bool lblVpronVisible = true;
  bool label1Visible = true;  // "se conjugue comme"
  bool lblVerbeVisible = true;
  bool label2Visible = true;  // "Conjuguer"
  bool cmdVerbeVisible = true;
};

// Infinitives beginning with a mute h, which take "j'".
const QStringList& MotsHMuet();

// Infinitives that end like a verb but get no table: every box stays empty,
// and "verbes_non_conj.txt" names them.
const QStringList& VerbesSansTable();

// The verbs that exist only as pronominal verbs (souvenir for se souvenir,
// abstenir for s'abstenir): such a verb typed without its pronoun is
// conjugated as if it had been typed with it, and the header offers no button
// to the bare verb, which has no table of its own.
const QSet<QString>& VerbesPronominauxSeuls();

// Whether the input (cleaned) goes to the third-group router.
bool testTroisièmeGroupe(const QString& infinitif);

// Reads enTête.lblInfinitif; writes the state, the header and the boxes.
void AnalyserVerbe(ÉtatConjugaison& état, EnTêteConjug& enTête);

/*
 * Turns a password into a salted hash kept as one line of a settings file, and checks typed text
 * by deriving the hash again with the salt and count read from that line. ligneRéglage builds the
 * format that analyser takes apart, so the two must change together. Both directions go through
 * pbkdf2, where nearly all the time is spent.
 */
#include "MotDePasse.h"

#include <QCryptographicHash>
#include <QFileInfo>
#include <QMessageAuthenticationCode>
#include <QRandomGenerator>
#include <QStringList>

#include "FichierTexte.h"

namespace motdepasse {

namespace {

const QString kClé = QStringLiteral("MotDePasse=");
const QString kSchéma = QStringLiteral("pbkdf2-sha256");
constexpr int kLongueurSel = 16;
constexpr int kLongueurEmpreinte = 32;

// HMAC-SHA256 with the key's two padded blocks prepared once.
class Hmac {
 public:
  explicit Hmac(QByteArray clé) {
    // SHA-256 works on blocks of 64 bytes: a longer key is replaced by its 32-byte hash, and what
    // is shorter is filled up with zero bytes.
    if (clé.size() > 64) clé = QCryptographicHash::hash(clé, QCryptographicHash::Sha256);
    clé = clé.leftJustified(64, '\0');
    intérieur_ = clé;
    extérieur_ = clé;
    for (int i = 0; i < 64; ++i) {
      intérieur_[i] = char(intérieur_[i] ^ 0x36);
      extérieur_[i] = char(extérieur_[i] ^ 0x5c);
    }
  }
  // Leaves the two blocks untouched, so one object serves all the rounds of pbkdf2.
  QByteArray calculer(const QByteArray& message) const {
    QCryptographicHash h(QCryptographicHash::Sha256);
    h.addData(intérieur_);
    h.addData(message);
    const QByteArray dedans = h.result();
    h.reset();
    h.addData(extérieur_);
    h.addData(dedans);
    return h.result();
  }

 private:
  QByteArray intérieur_, extérieur_;
};

// Compares without stopping at the first difference.
bool égauxEnTempsConstant(const QByteArray& a, const QByteArray& b) {
  if (a.size() != b.size()) return false;
  unsigned char diff = 0;
  // A differing bit stays set in diff: 0x41 against 0x43 leaves 0x02, and no later byte can clear
  // it.
  for (qsizetype i = 0; i < a.size(); ++i) diff |= static_cast<unsigned char>(a[i] ^ b[i]);
  return diff == 0;
}

struct Réglage {
  int itérations = 0;
  QByteArray sel, empreinte;
};

std::optional<Réglage> analyser(const QString& ligne) {
  if (!ligne.startsWith(kClé)) return std::nullopt;
  const QStringList champs = ligne.mid(kClé.size()).split(QLatin1Char('$'));
  // split keeps empty fields, so a separator too many or too few changes the count and the line is
  // refused.
  if (champs.size() != 4 || champs[0] != kSchéma) return std::nullopt;
  bool ok = false;
  Réglage r;
  r.itérations = champs[1].toInt(&ok);
  if (!ok || r.itérations < kItérationsMin || r.itérations > kItérationsMax) return std::nullopt;
  r.sel = QByteArray::fromHex(champs[2].toLatin1());
  r.empreinte = QByteArray::fromHex(champs[3].toLatin1());
  // A hash cut short decodes to fewer than 32 bytes and stops here; the salt may have any length
  // but zero.
  if (r.sel.isEmpty() || r.empreinte.size() != kLongueurEmpreinte) return std::nullopt;
  return r;
}

}  // namespace

QByteArray pbkdf2(const QByteArray& motDePasse, const QByteArray& sel, int itérations, int longueur) {
  const Hmac hmac(motDePasse);
  QByteArray clé;
  for (quint32 bloc = 1; clé.size() < longueur; ++bloc) {
    QByteArray u = sel;
    // The block number follows the salt with its high byte first: block 1 adds 00 00 00 01.
    u.append(char(bloc >> 24)).append(char(bloc >> 16)).append(char(bloc >> 8)).append(char(bloc));
    u = hmac.calculer(u);
    QByteArray t = u;
    // Starts at 1 because the HMAC above was the first round. Each round feeds the next, and t
    // gathers the XOR of them all.
    for (int i = 1; i < itérations; ++i) {
      u = hmac.calculer(u);
      for (qsizetype j = 0; j < t.size(); ++j) t[j] = char(t[j] ^ u[j]);
    }
    clé.append(t);
  }
  // Each block gives 32 bytes: a length of 40 takes two blocks, 64 bytes, cut to 40.
  return clé.left(longueur);
}

QString ligneRéglage(const QString& motDePasse) {
  const int itérations = kItérations;
  QByteArray sel(kLongueurSel, '\0');
  // system() draws from the operating system's generator, not from a seeded sequence.
  for (char& c : sel) c = char(QRandomGenerator::system()->bounded(256));
  const QByteArray empreinte = pbkdf2(motDePasse.toUtf8(), sel, itérations, kLongueurEmpreinte);
  return kClé + kSchéma + QLatin1Char('$') + QString::number(itérations) + QLatin1Char('$') +
         QString::fromLatin1(sel.toHex()) + QLatin1Char('$') + QString::fromLatin1(empreinte.toHex());
}

bool correspond(const QString& ligne, const QString& saisi) {
  const auto r = analyser(ligne);
  if (!r) return false;
  return égauxEnTempsConstant(pbkdf2(saisi.toUtf8(), r->sel, r->itérations, kLongueurEmpreinte), r->empreinte);
}

Vérification vérifier(const QString& saisi, const QString& fichierRéglages) {
  if (!QFileInfo::exists(fichierRéglages)) return Vérification::RéglagesAbsents;
  // A line too long for the file is damage, not a line to pass over.
  const auto lignes = fichier::lireLignes(fichierRéglages, fichier::LigneLongue::Refusée);
  if (!lignes) return Vérification::RéglagesEndommagés;
  for (const QString& ligne : *lignes) {
    if (!ligne.startsWith(kClé)) continue;
    // Analysed here first because correspond answers false for a damaged line and a wrong password
    // alike. The first line with the key decides.
    if (!analyser(ligne)) return Vérification::RéglagesEndommagés;
    return correspond(ligne, saisi) ? Vérification::Bon : Vérification::Faux;
  }
  return Vérification::RéglagesEndommagés;
}

bool enregistrer(const QString& motDePasse, const QString& fichierRéglages) {
  // Derived before the file is touched, so the slow rounds do not run inside the change.
  const QString ligne = ligneRéglage(motDePasse);
  const auto issue = fichier::changerLignes(fichierRéglages, [&](const std::optional<QStringList>& lues) {
    QStringList lignes = lues.value_or(QStringList());
    // Every old password line goes, not just the first, and the new one is put where vérifier
    // meets it first.
    lignes.removeIf([](const QString& l) { return l.startsWith(kClé); });
    lignes.prepend(ligne);
    return fichier::Changement{fichier::Changement::Action::Ecrire, lignes};
  });
  return issue == fichier::Issue::Faite;
}

}  // namespace motdepasse

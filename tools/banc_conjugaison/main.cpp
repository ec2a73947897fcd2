// banc_conjugaison [dossier]: conjugates every infinitive of the verb lists
// "conjug_vb_*.txt" (and "verbes_non_conj.txt" when present) found in the
// folder (by default the delivered data of the source tree) and prints the
// number of verbs, the time per verb of the engine alone (the classifier and
// the model writing the 11 boxes of one state kept from verb to verb, as the
// window's fields are) and of the engine followed by the notation of the
// boxes, as tools/conjuguer writes it, and the heap allocations per verb,
// counted. A benchmark, not a test: each time is the best of several runs
// over the whole list, after one run that warms up.
#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QTextStream>
#include <algorithm>
#include <limits>

#include "Compteur.h"
#include "FichierTexte.h"
#include "NomsFichiers.h"
#include "Notation.h"

namespace {

constexpr int kPassages = 15;

struct Banc {
  ÉtatConjugaison état;
  QString sortie;            // the notation of one verb
  qsizetype caractères = 0;  // keeps the work from being optimised away

  void moteur(const QString& infinitif) {
    état.boîtesDeDépart();
    EnTêteConjug enTête;
    enTête.lblInfinitif = infinitif;
    AnalyserVerbe(état, enTête);
    caractères += état.RTB[0].texte.size();
  }
  void moteurEtNotation(const QString& infinitif) {
    moteur(infinitif);
    sortie.resize(0);
    sortie += QStringLiteral("### ");
    sortie += infinitif;
    sortie += u'\n';
    ajouterNotationTableau(sortie, état.RTB);
    caractères += sortie.size();
  }
};

// The best time of kPassages runs over the whole list, in µs per verb.
template <typename F>
double meilleurTemps(const QStringList& infinitifs, F&& f) {
  for (const QString& i : infinitifs) f(i);
  qint64 meilleur = std::numeric_limits<qint64>::max();
  for (int p = 0; p < kPassages; ++p) {
    QElapsedTimer chrono;
    chrono.start();
    for (const QString& i : infinitifs) f(i);
    meilleur = std::min(meilleur, chrono.nsecsElapsed());
  }
  return meilleur / 1e3 / infinitifs.size();
}

struct Allocations {
  double parVerbe = 0;
  std::uint64_t auPlus = 0;
  QString verbe;  // one that makes the most
};

// Allocations of one warm run over the list, verb by verb.
template <typename F>
Allocations compterAllocations(const QStringList& infinitifs, F&& f) {
  for (const QString& i : infinitifs) f(i);
  Allocations a;
  const std::uint64_t départ = allocationsFaites();
  for (const QString& i : infinitifs) {
    const std::uint64_t avant = allocationsFaites();
    f(i);
    const std::uint64_t n = allocationsFaites() - avant;
    if (n > a.auPlus) a.auPlus = n, a.verbe = i;
  }
  a.parVerbe = double(allocationsFaites() - départ) / infinitifs.size();
  return a;
}

QString chiffres(double x, int décimales) { return QString::number(x, 'f', décimales); }

}  // namespace

int main(int argc, char** argv) {
  QCoreApplication app(argc, argv);
  QTextStream sortie(stdout);
  const QStringList args = app.arguments();
  const QString dossier = args.size() > 1 ? args[1] : QStringLiteral(TEMPIRA_DONNEES);
  const QDir d(dossier);
  QStringList infinitifs;
  QStringList fichiers = d.entryList({nomsFichiers::filtreListesVerbes()}, QDir::Files, QDir::Name);
  if (d.exists(nomsFichiers::kVerbesExclus)) fichiers << nomsFichiers::kVerbesExclus;
  for (const QString& f : fichiers)
    if (const auto lignes = fichier::lireLignes(d.filePath(f))) infinitifs << *lignes;
  if (infinitifs.isEmpty()) {
    QTextStream(stderr) << "Aucune liste de verbes dans " << dossier << '\n';
    return 1;
  }

  Banc banc;
  const auto moteur = [&](const QString& i) { banc.moteur(i); };
  const auto moteurEtNotation = [&](const QString& i) { banc.moteurEtNotation(i); };
  const double µsMoteur = meilleurTemps(infinitifs, moteur);
  const double µsNotation = meilleurTemps(infinitifs, moteurEtNotation);
  const Allocations aMoteur = compterAllocations(infinitifs, moteur);
  const Allocations aNotation = compterAllocations(infinitifs, moteurEtNotation);

  sortie << infinitifs.size() << " verbes (" << fichiers.size() << " listes de " << dossier << "), meilleur de "
         << kPassages << " passages\n";
  const auto ligne = [&](const char* quoi, double µs, const Allocations& a) {
    sortie << quoi << chiffres(µs, 2) << " µs par verbe, " << chiffres(a.parVerbe, 2)
           << " allocations par verbe (au plus " << a.auPlus << " : " << a.verbe << ")\n";
  };
  ligne("moteur seul :         ", µsMoteur, aMoteur);
  ligne("moteur et notation :  ", µsNotation, aNotation);
  if (banc.caractères < 0) sortie << banc.caractères;
  return 0;
}

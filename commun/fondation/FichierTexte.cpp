#include "FichierTexte.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include "Cp1252.h"

namespace fichier {

bool existe(const QString& nom) {
  const QFileInfo info(nom);
  return info.exists() && info.isFile();
}

std::optional<QStringList> lireLignes(const QString& nom) {
  QFile f(nom);
  if (!f.open(QIODevice::ReadOnly)) return std::nullopt;
  const QByteArray tout = f.readAll();
  if (f.error() != QFileDevice::NoError) return std::nullopt;
  QStringList lignes;
  qsizetype début = 0;
  while (début < tout.size()) {
    qsizetype fin = tout.indexOf('\n', début);
    const bool dernière = fin < 0;
    if (dernière) fin = tout.size();
    qsizetype longueur = fin - début;
    if (!dernière && longueur > 0 && tout.at(fin - 1) == '\r') --longueur;
    lignes.append(cp1252::décoder(tout.mid(début, longueur)));
    début = fin + 1;
  }
  return lignes;
}

std::optional<QString> lirePremièreLigne(const QString& nom) {
  const auto lignes = lireLignes(nom);
  if (!lignes || lignes->isEmpty()) return std::nullopt;
  return lignes->first();
}

QByteArray octetsDe(const QStringList& lignes, bool* ok) {
  QByteArray octets;
  for (const QString& ligne : lignes) {
    bool bon = false;
    octets.append(cp1252::encoder(ligne, &bon));
    if (!bon) {
      if (ok) *ok = false;
      return {};
    }
    octets.append("\r\n");
  }
  if (ok) *ok = true;
  return octets;
}

bool écrireLignes(const QString& nom, const QStringList& lignes) {
  bool ok = false;
  const QByteArray octets = octetsDe(lignes, &ok);
  if (!ok) return false;
  QSaveFile f(nom);
  if (!f.open(QIODevice::WriteOnly)) return false;
  if (f.write(octets) != octets.size()) {
    f.cancelWriting();
    return false;
  }
  return f.commit();
}

bool ajouterLignes(const QString& nom, const QStringList& lignes) {
  bool ok = false;
  const QByteArray octets = octetsDe(lignes, &ok);
  if (!ok) return false;
  QFile f(nom);
  if (!f.open(QIODevice::WriteOnly | QIODevice::Append | QIODevice::Unbuffered)) return false;
  const qint64 avant = f.size();
  if (f.write(octets) == octets.size() && f.flush()) return true;
  // A record written in part is taken back, so the file keeps whole records.
  f.resize(avant);
  return false;
}

bool supprimer(const QString& nom) {
  if (!QFileInfo::exists(nom)) return true;
  return QFile::remove(nom);
}

}  // namespace fichier

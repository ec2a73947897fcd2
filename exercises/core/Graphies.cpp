#include "Graphies.h"

#include <QRegularExpression>

#include "RemiseInfinitif.h"

namespace exercice {

namespace {

// The verb without its reflexive pronoun, in lower case.
QString verbeSeul(const QString& infinitif) {
  return remise::verbeNu(remise::apostropheDroite(infinitif).toLower());
}

// The -ayer verbs: ay and ai before a mute e, the e that ends the form
// (paye, payes, payent) or comes before the r of the future and the
// conditional (payerez).
QString graphieAyer(const QString& verbe, const QString& mot) {
  if (!verbe.endsWith(QStringLiteral("ayer"))) return {};
  const QString radical = verbe.chopped(4) + QLatin1Char('a');
  if (!mot.startsWith(radical) || mot.size() < radical.size() + 2) return {};
  const QChar lettre = mot.at(radical.size());
  if (lettre != QLatin1Char('y') && lettre != QLatin1Char('i')) return {};
  const QString fin = mot.mid(radical.size() + 1);
  static const QRegularExpression eMuet(QStringLiteral("^e(s|nt|r\\w*)?$"), QRegularExpression::UseUnicodePropertiesOption);
  if (!eMuet.match(fin).hasMatch()) return {};
  return radical + (lettre == QLatin1Char('y') ? QLatin1Char('i') : QLatin1Char('y')) + fin;
}

// asseoir and rasseoir: each form of one series and the same form of the
// other, written after "ass".
QString graphieAsseoir(const QString& verbe, const QString& mot) {
  if (verbe != QStringLiteral("asseoir") && verbe != QStringLiteral("rasseoir")) return {};
  const QString radical = verbe.chopped(4);
  if (!mot.startsWith(radical)) return {};
  const QString fin = mot.mid(radical.size());
  static const QList<QPair<QString, QString>> paires = {
      {QStringLiteral("ieds"), QStringLiteral("ois")},
      {QStringLiteral("ied"), QStringLiteral("oit")},
      {QStringLiteral("eyent"), QStringLiteral("oient")},
      {QStringLiteral("eye"), QStringLiteral("oie")},
      {QStringLiteral("eyes"), QStringLiteral("oies")},
  };
  for (const auto& [a, b] : paires) {
    if (fin == a) return radical + b;
    if (fin == b) return radical + a;
  }
  // The y forms: asseyons / assoyons, asseyais / assoyais, asseyiez / assoyiez.
  static const QStringList finsY = {QStringLiteral("ons"), QStringLiteral("ez"), QStringLiteral("ais"),
                                    QStringLiteral("ait"), QStringLiteral("ions"), QStringLiteral("iez"),
                                    QStringLiteral("aient")};
  if (fin.startsWith(QStringLiteral("ey")) && finsY.contains(fin.mid(2))) return radical + QStringLiteral("oy") + fin.mid(2);
  if (fin.startsWith(QStringLiteral("oy")) && finsY.contains(fin.mid(2))) return radical + QStringLiteral("ey") + fin.mid(2);
  // The future and the conditional: assiérai / assoirai.
  if (fin.startsWith(QStringLiteral("iér")) && fin.size() > 3) return radical + QStringLiteral("oir") + fin.mid(3);
  if (fin.startsWith(QStringLiteral("oir")) && fin.size() > 3) return radical + QStringLiteral("iér") + fin.mid(3);
  return {};
}

// The -eler and -eter verbs that double their consonant before a mute e
// (épelle, décachettera) may write è and one consonant instead (épèle,
// décachètera); appeler, jeter and their compounds keep the double consonant.
QString graphieEler(const QString& verbe, const QString& mot) {
  if (!verbe.endsWith(QStringLiteral("eler")) && !verbe.endsWith(QStringLiteral("eter"))) return {};
  if (verbe.endsWith(QStringLiteral("appeler")) || verbe.endsWith(QStringLiteral("jeter"))) return {};
  const QString radical = verbe.chopped(4);
  const QChar consonne = verbe.at(verbe.size() - 3);
  if (!mot.startsWith(radical + QLatin1Char('e') + consonne + consonne)) return {};
  return radical + QStringLiteral("è") + consonne + mot.mid(radical.size() + 3);
}

// The 1990 spelling of î and û: i and u for the circumflex of the verb's own
// stem, the î or û that the infinitive has in the same place (muriront,
// connait, goutes), and for the î of plaît and gît. A circumflex the
// infinitive has not is an ending's (finîmes, connûmes, eûtes) or another
// word's (dû) and stays; so do those of jeûner, and those of croître and
// recroître, except before the tr of the future and the conditional (croitra),
// since crois, croit, crus or cru would read as forms of croire.
QString graphieCirconflexe(const QString& verbe, const QString& mot) {
  if (verbe == QStringLiteral("jeûner")) return {};
  if ((verbe.endsWith(QStringLiteral("plaire")) && mot == verbe.chopped(3) + QStringLiteral("ît")) ||
      (verbe == QStringLiteral("gésir") && mot == QStringLiteral("gît")))
    return mot.chopped(2) + QStringLiteral("it");
  const bool croître = verbe == QStringLiteral("croître") || verbe == QStringLiteral("recroître");
  QString autre = mot;
  for (qsizetype i = 0; i < mot.size() && i < verbe.size() && mot.at(i) == verbe.at(i); ++i) {
    if (croître && mot.mid(i + 1, 2) != QStringLiteral("tr")) continue;
    if (mot.at(i) == u'î') autre[i] = QLatin1Char('i');
    if (mot.at(i) == u'û') autre[i] = QLatin1Char('u');
  }
  return autre == mot ? QString() : autre;
}

// The verbs like céder, whose last stem vowel is é: è in the future and the
// conditional (accéderiez / accèderiez), where a mute syllable follows it.
QString graphieCéder(const QString& verbe, const QString& mot) {
  static const QRegularExpression modèle(QStringLiteral("^(.*)é([^aeiouyàâäéèêëîïôöûüù]+u?er)$"),
                                         QRegularExpression::UseUnicodePropertiesOption);
  const auto m = modèle.match(verbe);
  if (!m.hasMatch()) return {};
  const QString radical = m.captured(1), fin = m.captured(2);
  if (!mot.startsWith(radical + QStringLiteral("é") + fin) || mot.size() == verbe.size()) return {};
  return radical + QStringLiteral("è") + mot.mid(radical.size() + 1);
}

// The other spellings of one word of an answer, its capital kept.
QStringList autresGraphies(const QString& verbe, const QString& mot) {
  const bool capitale = mot.at(0).isUpper();
  const QString bas = mot.toLower();
  QStringList autres;
  for (auto règle : {graphieAyer, graphieAsseoir, graphieEler, graphieCirconflexe, graphieCéder}) {
    QString autre = règle(verbe, bas);
    if (autre.isEmpty()) continue;
    if (capitale) autre[0] = autre.at(0).toUpper();
    autres << autre;
  }
  return autres;
}

}  // namespace

QString texteComparé(const QString& tapé, bool impératif) {
  const QString texte = remise::apostropheDroite(tapé).trimmed();
  return impératif ? texte : texte.toLower();
}

QStringList graphiesAdmises(const QString& réponse, const QString& infinitif) {
  const QString verbe = verbeSeul(infinitif);
  // Every spelling of the answer's beginning, extended piece by piece: the
  // text between two words as it stands, each word ("me", "paierais",
  // "Asseyez", "vous") in each of its spellings.
  QStringList graphies{QString()};
  auto ajouter = [&graphies](const QStringList& pièces) {
    QStringList suite;
    for (const QString& pièce : pièces)
      for (const QString& début : graphies) suite << début + pièce;
    graphies = suite;
  };
  static const QRegularExpression mot(QStringLiteral("\\w+"), QRegularExpression::UseUnicodePropertiesOption);
  qsizetype fin = 0;
  for (auto it = mot.globalMatch(réponse); it.hasNext();) {
    const auto m = it.next();
    ajouter({réponse.mid(fin, m.capturedStart() - fin)});
    ajouter(QStringList{m.captured()} + autresGraphies(verbe, m.captured()));
    fin = m.capturedEnd();
  }
  ajouter({réponse.mid(fin)});
  return graphies;
}

}  // namespace exercice

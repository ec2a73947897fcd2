#include "Ecritures.h"

#include <cstring>
#include <string>
#include <unordered_map>

const QString& littéral(const char* texte) {
  static const QString vide;
  if (!texte) return vide;
  // The literals of the models, by address; the bytes are kept and compared,
  // so that a buffer whose text changed is converted again. A program has a
  // bounded number of literals: past that bound, texts are not kept.
  struct Connu {
    std::string octets;
    QString texte;
  };
  thread_local std::unordered_map<const char*, Connu> connus;
  const auto it = connus.find(texte);
  if (it != connus.end() && std::strcmp(it->second.octets.c_str(), texte) == 0) return it->second.texte;
  thread_local QString horsLimite;
  if (it == connus.end() && connus.size() >= 4096) return horsLimite = QString::fromUtf8(texte);
  Connu& c = connus[texte];
  c.octets = texte;
  c.texte = QString::fromUtf8(texte);
  return c.texte;
}

namespace écritures {

QString moins(const QString& mot, qsizetype k) {
  return mot.left(qMax<qsizetype>(0, mot.size() - k));
}

QString fin(const QString& mot, qsizetype k) { return mot.right(qMax<qsizetype>(0, k)); }

Six formes(const QString& radical, const Terminaisons& terminaisons) {
  Six six;
  for (int i = 0; i < 6; ++i) six[i] = Forme{radical, terminaisons[i]};
  return six;
}

Six formes(const RadicauxParPersonne& radicaux, const Terminaisons& terminaisons) {
  Six six;
  for (int i = 0; i < 6; ++i) six[i] = Forme{radicaux[i], terminaisons[i]};
  return six;
}

RadicauxParPersonne radicaux(const QString& singulier, const QString& pluriel, const QString& troisièmePluriel) {
  return {singulier, singulier, singulier, pluriel, pluriel, troisièmePluriel};
}

SixVues vuesFutur(QStringView radical, QStringView marque, const Terminaisons& terminaisons) {
  SixVues six;
  for (int i = 0; i < 6; ++i) six[i] = VueForme{radical, terminaisons[i], marque};
  return six;
}

Six formesFutur(const QString& radical, const QString& marque, const Terminaisons& terminaisons) {
  Six six;
  for (int i = 0; i < 6; ++i) six[i] = Forme{radical, terminaisons[i], marque};
  return six;
}

namespace {

using Préfixes = std::array<QString, 6>;

const Préfixes kSimplesJe = {QStringLiteral("je "), QStringLiteral("tu "), QStringLiteral("il, elle, on "),
                             QStringLiteral("nous "), QStringLiteral("vous "), QStringLiteral("ils, elles ")};
const Préfixes kSimplesJ = {QStringLiteral("j'"), kSimplesJe[1], kSimplesJe[2],
                            kSimplesJe[3], kSimplesJe[4], kSimplesJe[5]};
const Préfixes kSubjonctifJe = {QStringLiteral("que je "),   QStringLiteral("que tu "),
                                QStringLiteral("qu'il, elle, on "), QStringLiteral("que nous "),
                                QStringLiteral("que vous "), QStringLiteral("qu'ils, elles ")};
const Préfixes kSubjonctifJ = {QStringLiteral("que j'"), kSubjonctifJe[1], kSubjonctifJe[2],
                               kSubjonctifJe[3], kSubjonctifJe[4], kSubjonctifJe[5]};

// The prefixes of the two usual pronouns are written once; another pronoun
// gets its own first prefix.
Préfixes préfixes(const Préfixes& je, const Préfixes& j, QStringView début, const QString& pronomJe) {
  if (QStringView(je[0]).sliced(début.size()) == pronomJe) return je;
  if (QStringView(j[0]).sliced(début.size()) == pronomJe) return j;
  Préfixes p = je;
  p[0] = début.toString() + pronomJe;
  return p;
}

}  // namespace

std::array<QString, 6> préfixesSimples(const QString& pronomJe) {
  return préfixes(kSimplesJe, kSimplesJ, u"", pronomJe);
}

std::array<QString, 6> préfixesSubjonctif(const QString& pronomJe) {
  return préfixes(kSubjonctifJe, kSubjonctifJ, u"que ", pronomJe);
}

namespace {

const std::array<QString, 6> kPronomsAvoir = {"j'", "tu ", "il, elle, on ", "nous ", "vous ", "ils, elles "};

// Auxiliary words by box (RTB5..RTB8) and person.
const std::array<std::array<QString, 6>, 4> kAvoir = {{
    {"ai", "as", "a", "avons", "avez", "ont"},
    {"aurai", "auras", "aura", "aurons", "aurez", "auront"},
    {"avais", "avais", "avait", "avions", "aviez", "avaient"},
    {"eus", "eus", "eut", "eûmes", "eûtes", "eurent"},
}};
const std::array<std::array<QString, 6>, 4> kÊtre = {{
    {"suis", "es", "est", "sommes", "êtes", "sont"},
    {"serai", "seras", "sera", "serons", "serez", "seront"},
    {"étais", "étais", "était", "étions", "étiez", "étaient"},
    {"fus", "fus", "fut", "fûmes", "fûtes", "furent"},
}};

const QString kPronomJeÊtre = QStringLiteral("je ");
const QString kAccordSingulier = QStringLiteral("(e)");
const QString kAccordPluriel = QStringLiteral("(e)s");
const QString kBlanc = QStringLiteral(" ");

const QString& pronomComposé(Auxiliaire aux, int b, int p) {
  // With être the first person is elided only before étais.
  if (aux == Auxiliaire::Être && p == 0 && b != 2) return kPronomJeÊtre;
  return kPronomsAvoir[p];
}

const QString& accordComposé(Auxiliaire aux, int personne) {
  static const QString aucun;
  if (aux == Auxiliaire::Avoir) return aucun;
  return personne < 3 ? kAccordSingulier : kAccordPluriel;
}

// Writes a box in place: the pieces are gathered, then the box's text and
// colours are set to them in one go, in its own buffers, which keep their
// room from one verb to the next. The pieces must outlive the pen.
class Plume {
 public:
  explicit Plume(Boîte& boîte) : b_(boîte) { b_.vider(); }
  ~Plume() { écrire(); }
  Plume(const Plume&) = delete;
  Plume& operator=(const Plume&) = delete;

  Plume& noir(QStringView s) { return ajouter(s, Couleur::Noir); }
  Plume& rouge(QStringView s) { return ajouter(s, Couleur::Terminaison); }
  Plume& magenta(QStringView s) { return ajouter(s, Couleur::Auxiliaire); }
  Plume& ligne() { return noir(kFinLigne); }
  Plume& ajouter(QStringView s, Couleur c) {
    if (s.isEmpty()) return *this;
    if (n_ == kMorceaux) écrire();
    morceaux_[n_++] = {s, c};
    return *this;
  }
  Plume& forme(const VueForme& f) { return noir(f.radical).ajouter(f.marque, f.couleurMarque).rouge(f.terminaison); }
  Plume& fin(Fin f) { return f == Fin::AvecSautFinal ? ligne() : *this; }

 private:
  // Appends the pieces gathered so far to the box. The colours are filled
  // 16 at a time into room made past the end, which the next piece and the
  // final cut take back.
  void écrire() {
    constexpr qsizetype kBloc = 16;
    qsizetype position = b_.texte.size();
    qsizetype taille = position;
    for (int i = 0; i < n_; ++i) taille += morceaux_[i].texte.size();
    b_.texte.resize(taille);
    b_.couleurs.resize(taille + kBloc);
    char16_t* __restrict texte = reinterpret_cast<char16_t*>(b_.texte.data()) + position;
    Couleur* __restrict couleurs = b_.couleurs.data() + position;
    for (int i = 0; i < n_; ++i) {
      const qsizetype n = morceaux_[i].texte.size();
      copierCourt(texte, morceaux_[i].texte.utf16(), n);
      Couleur bloc[kBloc];
      std::memset(bloc, int(morceaux_[i].couleur), kBloc);
      for (qsizetype k = 0; k < n; k += kBloc) std::memcpy(couleurs + k, bloc, kBloc);
      texte += n;
      couleurs += n;
    }
    b_.couleurs.resize(taille);
    n_ = 0;
  }

  struct Morceau {
    QStringView texte;
    Couleur couleur = Couleur::Noir;
  };
  static constexpr int kMorceaux = 48;
  Boîte& b_;
  std::array<Morceau, kMorceaux> morceaux_;
  int n_ = 0;
};

}  // namespace

PréfixeComposé préfixeComposé(Auxiliaire aux, int numéro, int personne) {
  const int b = qBound(5, numéro, 8) - 5;
  const int p = qBound(0, personne, 5);
  return {pronomComposé(aux, b, p), (aux == Auxiliaire::Avoir ? kAvoir : kÊtre)[b][p]};
}

QString accord(Auxiliaire aux, int personne) { return accordComposé(aux, personne); }

void écrireLignes(Boîte& boîte, const std::array<QString, 6>& préfixes, const Six& formes, Fin fin) {
  SixVues vues;
  for (int i = 0; i < 6; ++i) vues[i] = vue(formes[i]);
  écrireVues(boîte, préfixes, vues, fin);
}

void écrireVues(Boîte& boîte, const std::array<QString, 6>& préfixes, const SixVues& formes, Fin fin) {
  Plume p(boîte);
  for (int i = 0; i < 6; ++i) {
    if (i > 0) p.ligne();
    p.noir(préfixes[i]).forme(formes[i]);
  }
  p.fin(fin);
}

void écrireSimple(Boîte& boîte, const QString& pronomJe, const Six& formes, Fin fin) {
  écrireLignes(boîte, préfixesSimples(pronomJe), formes, fin);
}

void écrireSubjonctif(Boîte& boîte, const QString& pronomJe, const Six& formes, Fin fin) {
  écrireLignes(boîte, préfixesSubjonctif(pronomJe), formes, fin);
}

void écrireComposé(Boîte& boîte, int numéro, Auxiliaire aux, const QString& radicalParticipe,
                   const QString& finParticipe, Fin fin) {
  const int b = qBound(5, numéro, 8) - 5;
  const auto& auxiliaires = (aux == Auxiliaire::Avoir ? kAvoir : kÊtre)[b];
  Plume p(boîte);
  for (int i = 0; i < 6; ++i) {
    if (i > 0) p.ligne();
    p.noir(pronomComposé(aux, b, i)).magenta(auxiliaires[i]).noir(kBlanc).noir(radicalParticipe);
    p.rouge(finParticipe).rouge(accordComposé(aux, i));
  }
  p.fin(fin);
}

void écrireComposés(ÉtatConjugaison& é, Auxiliaire aux, const QString& radicalParticipe,
                    const QString& finParticipe, const Seuils& seuils, const std::array<Fin, 4>& fins) {
  for (int n = 5; n <= 8; ++n) {
    if (n >= 6) TaillePoliceComposés(é.boîte(n), é.Infinitif, seuils[n - 6]);
    écrireComposé(é.boîte(n), n, aux, radicalParticipe, finParticipe, fins[n - 5]);
  }
}

void écrireComposésInusités(ÉtatConjugaison& é, int seuil, Fin fin) {
  for (int n = 5; n <= 8; ++n) {
    if (n >= 6) TaillePoliceComposés(é.boîte(n), é.Infinitif, seuil);
    écrireInusité(é.boîte(n), kInusité21, fin);
  }
}

void écrireImpératif(Boîte& boîte, const Forme& tu, const Forme& nous, const Forme& vous, Fin fin) {
  écrireImpératifVues(boîte, vue(tu), vue(nous), vue(vous), fin);
}

void écrireImpératifVues(Boîte& boîte, const VueForme& tu, const VueForme& nous, const VueForme& vous, Fin fin) {
  Plume p(boîte);
  p.ligne().forme(tu).ligne().ligne().forme(nous).ligne().forme(vous).fin(fin);
}

void écrireInusité(Boîte& boîte, const QString& texte, Fin fin) {
  Plume(boîte).ligne().ligne().noir(texte).fin(fin);
}

}  // namespace écritures

void TaillePoliceComposés(Boîte& boîte, const QString& infinitif, int seuil) {
  boîte.taille = infinitif.size() > seuil ? 10 : 11;
}

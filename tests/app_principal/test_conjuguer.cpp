// "Conjuguer" on the main window: the input box, the two list checks, the
// hand-off file and the conjugation table it shows.
#include <QDir>
#include <QFile>

#include "Principal.h"

namespace {

class Conjuguer : public Principal {
 protected:
  void SetUp() override {
    Principal::SetUp();
    // Before démarrer(), so that the lists are in place whenever the program reads them.
    écrireListesDeVerbes();
    démarrer();
  }
  // Types the answer into the input box of "Conjuguer".
  void conjuguer(const QString& réponse) {
    // Queued first, because trigger() runs the menu's handler before it returns.
    f_.saisie.réponses.push_back(réponse);
    menu("mnuConjuguer")->trigger();
  }
  int démarragesTable() {
    // The table is not loaded until a first verb is handed over; that counts as 0 starts.
    FenêtreTémoin* t = témoin("frmConjug");
    return t ? t->démarrages : 0;
  }
};

const QString kExclu = QStringLiteral("Ce verbe existe, mais n'est pas conjugué par ce logiciel. ");
const QString kInconnu = QStringLiteral("Ce mot n'est pas un verbe !");

}  // namespace

TEST_F(Conjuguer, VerdictEtRemise) {
  struct Cas {
    QString tapé;
    QByteArray remis;  // empty: nothing handed over
    QString message;   // empty: none
  };
  // The exclusion list wins over the letter lists: "clore" is in both and is refused. A first
  // character without a list passes unchecked ("zozoter", "1 2 3", " aimer"), except "ŝ", which
  // has no cp1252 code. The look-up skips "se", "s'" and "s'en", but the file keeps them: "S'en
  // aller" is found as "aller" in the list for a and handed over as "s'en aller". Blanks at the
  // end are not dropped, so "aimer " is unknown.
  for (const Cas& c : {
           Cas{"", "", ""},
           Cas{"Aimer", "aimer\r\n", ""},
           Cas{"CLORE", "", kExclu},
           Cas{"avoir", "", kInconnu},
           Cas{"aimer ", "", kInconnu},
           Cas{" aimer", " aimer\r\n", ""},
           Cas{"1 2 3", "1 2 3\r\n", ""},
           Cas{"zozoter", "zozoter\r\n", ""},
           Cas{"ÉMOUVOIR", "\xe9mouvoir\r\n", ""},
           Cas{"Éclore", "", kExclu},
           Cas{"Se clore", "", kExclu},
           Cas{"s'éclore", "", kExclu},
           Cas{"Se laver", "se laver\r\n", ""},
           Cas{"s'aimer", "s'aimer\r\n", ""},
           Cas{"S\u2019aimer", "s'aimer\r\n", ""},
           Cas{"se lavez", "", kInconnu},
           Cas{"S'en aller", "s'en aller\r\n", ""},
           Cas{"s\u2019en aller", "s'en aller\r\n", ""},
           Cas{"s'en éclore", "", kExclu},
           Cas{"s'en allez", "", kInconnu},
           Cas{"\u015dao", "", kInconnu},
       }) {
    SCOPED_TRACE(c.tapé.toStdString());
    QFile::remove("Infinitif.txt");
    f_.messages.vus.clear();
    // The count of starts runs on through the cases, unlike the file and the messages, so each
    // case compares with the count before it.
    const int avant = démarragesTable();
    conjuguer(c.tapé);
    EXPECT_EQ(octets("Infinitif.txt"), c.remis);
    // Empty expected bytes could also mean an empty file; this makes sure there is none.
    EXPECT_EQ(existe("Infinitif.txt"), !c.remis.isEmpty());
    EXPECT_EQ(démarragesTable(), avant + (c.remis.isEmpty() ? 0 : 1));
    EXPECT_EQ(f_.messages.vus, c.message.isEmpty() ? QList<MessageVu>{} : QList<MessageVu>{erreurVue(c.message)});
  }
  // One request for each case above, the empty answer included; a new case changes this number.
  EXPECT_EQ(f_.saisie.demandes.size(), 21);
  EXPECT_EQ(f_.saisie.demandes.first(),
            (FausseSaisie::Demande{"Tapez l'infinitif du verbe.", "Choix de l'infinitif"}));
}

TEST_F(Conjuguer, DeuxDemandesDeSuiteMontrentLaSeconde) {
  conjuguer("aimer");
  conjuguer("chanter");
  EXPECT_EQ(octets("Infinitif.txt"), QByteArray("chanter\r\n"));
  EXPECT_EQ(démarragesTable(), 2);
  EXPECT_TRUE(témoin("frmConjug")->isVisible());
  EXPECT_TRUE(début_->isEnabled());
}

TEST_F(Conjuguer, SansListeDExclusionLeVerdictNeDépendPasDeLaFoisPrécédente) {
  ASSERT_TRUE(QFile::remove("verbes_non_conj.txt"));
  conjuguer("aimer");  // the very first use
  EXPECT_EQ(octets("Infinitif.txt"), QByteArray("aimer\r\n"));
  conjuguer("avoir");
  EXPECT_EQ(f_.messages.vus, (QList<MessageVu>{erreurVue(kInconnu)}));
  conjuguer("1abc");  // after a refusal
  EXPECT_EQ(octets("Infinitif.txt"), QByteArray("1abc\r\n"));
  // "aimer" and "1abc" each started the table; the refused "avoir" did not.
  EXPECT_EQ(démarragesTable(), 2);
}

TEST_F(Conjuguer, UneRemiseImpossibleEstSignalée) {
  // A folder bearing the file's name makes the write fail whatever rights the user has.
  ASSERT_TRUE(QDir().mkdir("Infinitif.txt"));
  conjuguer("aimer");
  EXPECT_EQ(f_.messages.vus, (QList<MessageVu>{erreurVue("Le fichier Infinitif.txt n'a pas pu être écrit !")}));
  EXPECT_EQ(démarragesTable(), 0);
}

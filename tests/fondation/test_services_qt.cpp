// The Qt message box and input box, driven offscreen: their title, text, icon
// and French buttons, and what each button answers.
#include <QAbstractButton>
#include <QApplication>
#include <QDialogButtonBox>
#include <QInputDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QStyle>
#include <QTest>
#include <QTimer>
#include <functional>
#include <optional>
#include <vector>
#include <gtest/gtest.h>

#include "Apparence.h"
#include "ServicesQt.h"

namespace {

// Runs the action on the first modal dialog once it is up.
void quandDialogue(std::function<void(QWidget*)> action) {
  // The message and input boxes block their caller in an event loop of their own, so a test arms
  // this before the call that opens the box. The timer ticks inside that loop, every 5 ms, until a
  // modal window is found. Armed after the call, it would never get to act, as the call returns
  // only once the box is closed.
  auto* essai = new QTimer;
  essai->setInterval(5);
  // The timer and the action are captured by copy because this function returns long before the
  // first useful tick. What the action itself captures by reference must live until the box
  // closes.
  QObject::connect(essai, &QTimer::timeout, [essai, action] {
    if (QWidget* w = QApplication::activeModalWidget()) {
      // Stopped before the action runs, so that events handled while the box closes cannot start
      // the action twice. The deletion is deferred because this lambda, and the action it holds,
      // belong to the timer's connection.
      essai->stop();
      essai->deleteLater();
      action(w);
    }
  });
  essai->start();
}

QStringList textesBoutons(QWidget* w) {
  QStringList textes;
  for (auto* b : w->findChildren<QPushButton*>()) textes << b->text();
  // Sorted, so that the result does not depend on the order in which the box holds its buttons: OK
  // and Annuler give "Annuler|OK" either way.
  textes.sort();
  return textes;
}

}  // namespace

TEST(MessagesQt, ErreurCritiqueAvecOK) {
  MessagesQt messages;
  QString titre, texte, boutons;
  // Starts at another value than the one expected, so the check below passes only if the action
  // has read the box.
  QMessageBox::Icon icône = QMessageBox::NoIcon;
  quandDialogue([&](QWidget* w) {
    auto* boîte = qobject_cast<QMessageBox*>(w);
    ASSERT_NE(boîte, nullptr);
    // Copied out while the box is open; the checks come after the call, when the box may be gone.
    titre = boîte->windowTitle();
    texte = boîte->text();
    icône = boîte->icon();
    boutons = textesBoutons(boîte).join('|');
    // Ends the box's loop; without a click the call below would not return.
    for (auto* b : boîte->findChildren<QPushButton*>()) b->click();
  });
  messages.erreur(QStringLiteral("Tu n'as pas cliqué sur ton nom !"));
  EXPECT_EQ(titre, "Erreur");
  EXPECT_EQ(texte, QStringLiteral("Tu n'as pas cliqué sur ton nom !"));
  EXPECT_EQ(icône, QMessageBox::Critical);
  EXPECT_EQ(boutons, "OK");
}

TEST(MessagesQt, ConfirmationOKOuAnnuler) {
  MessagesQt messages;
  for (const QString choix : {"OK", "Annuler"}) {
    QString boutons;
    QMessageBox::Icon icône = QMessageBox::Critical;
    // The choice is copied, the results are written through references to this turn's variables.
    quandDialogue([&, choix](QWidget* w) {
      auto* boîte = qobject_cast<QMessageBox*>(w);
      ASSERT_NE(boîte, nullptr);
      boutons = textesBoutons(boîte).join('|');
      icône = boîte->icon();
      for (auto* b : boîte->findChildren<QPushButton*>())
        if (b->text() == choix) b->click();
    });
    const bool ok = messages.confirmer(QStringLiteral("Voulez-vous supprimer ?"));
    EXPECT_EQ(ok, choix == "OK");
    EXPECT_EQ(boutons, "Annuler|OK");
    EXPECT_EQ(icône, QMessageBox::NoIcon);
  }
}

TEST(SaisieQt, RendLeTexteTapéOuRienSurAnnuler) {
  SaisieQt saisie;
  QString titre, invite;
  quandDialogue([&](QWidget* w) {
    auto* boîte = qobject_cast<QInputDialog*>(w);
    ASSERT_NE(boîte, nullptr);
    titre = boîte->windowTitle();
    invite = boîte->labelText();
    // The field opens empty, with no text left for the pupil to erase.
    EXPECT_TRUE(boîte->textValue().isEmpty());
    boîte->findChild<QLineEdit*>()->setText(QStringLiteral("été"));
    boîte->accept();
  });
  EXPECT_EQ(saisie.saisir(QStringLiteral("Tapez l'infinitif du verbe."), QStringLiteral("Choix de l'infinitif")),
            QStringLiteral("été"));
  EXPECT_EQ(titre, QStringLiteral("Choix de l'infinitif"));
  EXPECT_EQ(invite, QStringLiteral("Tapez l'infinitif du verbe."));

  QString boutons;
  quandDialogue([&](QWidget* w) {
    boutons = textesBoutons(w).join('|');
    // Text typed before Annuler must not come back: saisir gives an empty string, which cannot be
    // told from OK on an empty field. demander, tested next, keeps the two apart.
    w->findChild<QLineEdit*>()->setText(QStringLiteral("perdu"));
    for (auto* b : w->findChildren<QPushButton*>())
      if (b->text() == "Annuler") b->click();
  });
  EXPECT_EQ(saisie.saisir("a", "b"), QString());
  EXPECT_EQ(boutons, "Annuler|OK");
}

// Annuler, Esc and the close box leave the box: nothing is answered, unlike
// OK on an empty box, which answers the empty text.
TEST(SaisieQt, QuitterLaBoîteNeRendRienEtOKRendLeTexte) {
  SaisieQt saisie;
  const std::vector<std::function<void(QWidget*)>> quitter{
      [](QWidget* w) {
        for (auto* b : w->findChildren<QPushButton*>())
          if (b->text() == "Annuler") b->click();
      },
      [](QWidget* w) { QTest::keyClick(w->findChild<QLineEdit*>(), Qt::Key_Escape); },
      [](QWidget* w) { w->close(); }};
  for (size_t i = 0; i < quitter.size(); ++i) {
    quandDialogue([&, i](QWidget* w) {
      // The field is filled before each way out, so an answer of nothing cannot come from an empty
      // field.
      w->findChild<QLineEdit*>()->setText(QStringLiteral("1.4"));
      quitter[i](w);
    });
    EXPECT_EQ(saisie.demander("a", "b"), std::nullopt) << i;
  }
  quandDialogue([](QWidget* w) { qobject_cast<QInputDialog*>(w)->accept(); });
  // An optional that holds an empty string differs from nullopt; this is the whole difference
  // between OK and leaving.
  EXPECT_EQ(saisie.demander("a", "b"), std::optional<QString>(QString()));
}

// The window manager writes the title in a bar of its own, in a bold font
// beside its buttons: the box is wide enough for the whole title there, a
// bold title a quarter larger than the text of the box and room for an icon
// and three buttons as high as the bar.
TEST(SaisieQt, LaBoîteEstAssezLargePourSonTitre) {
  SaisieQt saisie;
  for (const QString titre : {"Choix de l'infinitif", "Choix du niveau", "Un titre bien plus long que les autres"}) {
    int largeur = 0, voulue = 0;
    // Measured inside the action because the font, the style and the frame are those of the open
    // box.
    quandDialogue([&](QWidget* w) {
      QFont gras = w->font();
      gras.setBold(true);
      gras.setPointSizeF(gras.pointSizeF() * 1.25);
      voulue = QFontMetrics(gras).horizontalAdvance(titre) +
               4 * w->style()->pixelMetric(QStyle::PM_TitleBarHeight, nullptr, w);
      largeur = w->frameGeometry().width();
      // The answer does not matter here; rejecting only lets demander return.
      qobject_cast<QInputDialog*>(w)->reject();
    });
    saisie.demander(QStringLiteral("Tapez l'infinitif du verbe."), titre);
    EXPECT_GE(largeur, voulue) << titre.toStdString();
  }
}

TEST(HasardQt, TireDansLIntervalleUnité) {
  HasardQt hasard;
  hasard.initialiser();
  // A sample, not a proof: a thousand draws, stopping at the first one out of range. 0 is allowed,
  // 1 is not.
  for (int i = 0; i < 1000; ++i) {
    const double t = hasard.tirer();
    ASSERT_GE(t, 0.0);
    ASSERT_LT(t, 1.0);
  }
}

TEST(Apparence, TwipsCouleursEtPolices) {
  // Fifteen twips make a pixel: 11850 / 15 = 790.
  EXPECT_EQ(apparence::pixels(11850), 790);
  // Rounded, not cut: 3368 / 15 = 224.53 gives 225. The others divide exactly: 360 gives 24, 5115
  // gives 341 and 885 gives 59.
  EXPECT_EQ(apparence::rect(3368, 360, 5115, 885), QRect(225, 24, 341, 59));
  // Red is in the lowest byte and blue in the highest, the reverse of the usual RRGGBB: 0x0000FF
  // is red, and 0x00C0C0 has red and green at 0xC0 and no blue.
  EXPECT_EQ(apparence::couleur(0x0000FF), QColor(255, 0, 0));
  EXPECT_EQ(apparence::couleur(0xFF0000), QColor(0, 0, 255));
  EXPECT_EQ(apparence::couleur(0x00C0C0), QColor(0xC0, 0xC0, 0));
  const QFont f = apparence::police("Times New Roman", 18.75, true);
  // The design's font names are replaced by Liberation families; the size and the weight pass
  // through unchanged.
  EXPECT_EQ(f.family(), "Liberation Serif");
  EXPECT_DOUBLE_EQ(f.pointSizeF(), 18.75);
  EXPECT_TRUE(f.bold());
  EXPECT_EQ(apparence::familleInstallée("Courier New"), "Liberation Mono");
  EXPECT_EQ(apparence::familleInstallée("MS Sans Serif"), "Liberation Sans");
}

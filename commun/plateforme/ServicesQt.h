#pragma once
// Qt implementations of the platform services (the printer and sounds have
// their own files, beside the code that specifies them).
#include <QRandomGenerator>
#include <QWidget>
#include <functional>

#include "Services.h"

class MessagesQt : public IMessages {
 public:
  // The parent is asked for at every message, so that boxes centre on the
  // window in front.
  explicit MessagesQt(std::function<QWidget*()> parent = {}) : parent_(std::move(parent)) {}
  Réponse message(const QString& texte, const QString& titre, Icône icône, Boutons boutons) override;

 private:
  std::function<QWidget*()> parent_;
};

class SaisieQt : public ISaisie {
 public:
  explicit SaisieQt(std::function<QWidget*()> parent = {}) : parent_(std::move(parent)) {}
  std::optional<QString> demander(const QString& invite, const QString& titre) override;

 private:
  std::function<QWidget*()> parent_;
};

class HorlogeQt : public IHorloge {
 public:
  QDate aujourdhui() override;
};

class HasardQt : public IHasard {
 public:
  void initialiser() override;
  double tirer() override;

 private:
  QRandomGenerator générateur_{1u};
};

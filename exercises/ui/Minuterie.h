#pragma once
// A window timer: a QTimer whose tick handler can also be run directly, so
// that tests step through the ticks without waiting.
#include <QTimer>
#include <functional>

class Minuterie {
 public:
  explicit Minuterie(int millisecondes) {
    minuterie_.setInterval(millisecondes);
    QObject::connect(&minuterie_, &QTimer::timeout, [this] { top(); });
  }
  void surTop(std::function<void()> action) { action_ = std::move(action); }
  void démarrer() { minuterie_.start(); }
  void arrêter() { minuterie_.stop(); }
  bool active() const { return minuterie_.isActive(); }
  int intervalle() const { return minuterie_.interval(); }
  // One tick, as the timer would give it.
  void top() {
    if (action_) action_();
  }

 private:
  QTimer minuterie_;
  std::function<void()> action_;
};

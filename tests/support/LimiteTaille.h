#pragma once
// A write failure made by the system itself: while it lives, no file of the
// process may grow past the given size (a write beyond it fails as on a full
// disk, and the signal it raises is ignored). Children started meanwhile
// inherit the limit.
#include <sys/resource.h>

#include <csignal>

class LimiteTaille {
 public:
  explicit LimiteTaille(rlim_t octets) {
    getrlimit(RLIMIT_FSIZE, &ancienne_);
    ancienSignal_ = signal(SIGXFSZ, SIG_IGN);
    struct rlimit limite = ancienne_;
    limite.rlim_cur = octets;
    active_ = setrlimit(RLIMIT_FSIZE, &limite) == 0;
  }
  ~LimiteTaille() {
    setrlimit(RLIMIT_FSIZE, &ancienne_);
    signal(SIGXFSZ, ancienSignal_);
  }
  LimiteTaille(const LimiteTaille&) = delete;
  LimiteTaille& operator=(const LimiteTaille&) = delete;
  bool active() const { return active_; }

 private:
  struct rlimit ancienne_ {};
  void (*ancienSignal_)(int) = nullptr;
  bool active_ = false;
};

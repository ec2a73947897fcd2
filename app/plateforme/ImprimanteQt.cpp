#include "ImprimanteQt.h"

namespace {
// Interim: printing is not wired yet, so every document reports failure.
class ImprimanteAbsente : public IImprimante {
 public:
  void police(const QString&, double, bool, bool, bool) override {}
  void imprimer(const QString&, bool) override {}
  bool finDocument() override { return false; }
};
}  // namespace

std::unique_ptr<IImprimante> créerImprimanteQt() { return std::make_unique<ImprimanteAbsente>(); }

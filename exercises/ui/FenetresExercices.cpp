#include "FenetresExercices.h"

#include "Programme.h"
#include "Services.h"

void enregistrerFenêtresExercices(Programme&) {}

namespace {
class SonsMuets : public ISons {
 public:
  void jouer(Son) override {}
};
}  // namespace

std::unique_ptr<ISons> créerSonsSdl() { return std::make_unique<SonsMuets>(); }

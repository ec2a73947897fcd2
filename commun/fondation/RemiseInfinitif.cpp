#include "RemiseInfinitif.h"

#include "FichierTexte.h"
#include "NomsFichiers.h"

namespace remise {

bool écrireInfinitif(const QString& infinitif) { return fichier::écrireLignes(nomsFichiers::kInfinitif, {infinitif}); }

}  // namespace remise

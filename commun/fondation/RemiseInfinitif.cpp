/*
 * Leaves encoding, line end and replacement of the file to écrireLignes.
 */
#include "RemiseInfinitif.h"

#include "FichierTexte.h"

namespace remise {

bool écrireInfinitif(const QString& infinitif) { return fichier::écrireLignes(kFichierInfinitif, {infinitif}); }

}  // namespace remise

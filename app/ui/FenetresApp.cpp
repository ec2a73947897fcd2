#include "FenetresApp.h"

#include "Programme.h"
#include "Rapports.h"

void enregistrerFenêtresApp(Programme& programme) { enregistrerRapports(programme); }

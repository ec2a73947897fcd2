#include "Rapports.h"

#include "Programme.h"

void enregistrerRapports(Programme&) {}

#include "FenetresApp.h"

#include "Programme.h"

void enregistrerFenêtresApp(Programme&) {}

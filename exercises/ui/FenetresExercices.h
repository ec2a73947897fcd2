#pragma once
#include <memory>

#include "PagesTemps.h"

class Programme;
class ISons;
// Registers the tense pages, the exercise window and the end screens; the
// pages take their exercises from the embedded catalogue.
void enregistrerFenêtresExercices(Programme& programme);
// The same with the pages' exercises taken from another source.
void enregistrerFenêtresExercices(Programme& programme, SourceExercices source);
// The three recorded clips, played through SDL2.
std::unique_ptr<ISons> créerSonsSdl();

#pragma once
#include <memory>

class Programme;
class ISons;
// Registers the tense pages, the exercise window and the end screens.
void enregistrerFenêtresExercices(Programme& programme);
// The three recorded clips, played through SDL2.
std::unique_ptr<ISons> créerSonsSdl();

// Items that stand word for word in the catalogue.
#pragma once

// Each entry pins one catalogue item: a test reads the file named by the level and compares its
// five fields with these, exactly and in order. Imperative items listed here are also skipped by
// the check that only one person fits the sentence.
struct ExempleAttendu {
  const char* niveau;
  // Counts from 1 to 15; the tests subtract 1 to index the items read.
  int item;
  const char* champs[5];  // Gauche, Verbe1, Réponse, InfinitifPhrase, Droite
};

// The three 11.x rows account for the "75 - 3" in test_structure_catalogue.cpp, so adding or
// removing one changes that count.
inline const ExempleAttendu kExemples[] = {
    {"1.1", 1, {"Les feuilles mortes", "tomberont", "tombent", "tomber", "en automne."}},
    {"2.1", 2, {"Je", "taillais", "taillerai", "tailler", "mon crayon à papier."}},
    {"5.1", 3, {"Tu", "mangeras", "as mangé", "manger", "de la confiture."}},
    {"6.1", 1, {"Quand j'", "(apprendre)", "aurai appris", "apprendre", "mes leçons, j'irai jouer dehors."}},
    {"10.5", 8, {"Il faut que nous", "(écrire)", "écrivions", "écrire", "une lettre à nos grands-parents."}},
    {"10.5", 14, {"Il faut qu'on", "(se tenir)", "se tienne", "se tenir", "convenablement."}},
    {"6.3", 1, {"Dès que j'", "(terminer)", "ai terminé", "terminer", "mon repas, je fais la vaisselle."}},
    {"6.3", 2, {"Dès que j'", "(terminer)", "aurai terminé", "terminer", "mon repas, je ferai la vaisselle."}},
    {"9.5", 2, {"Si l'orage menaçait, je", "(se dépêcher)", "me dépêcherais", "se dépêcher", "de rentrer à la maison."}},
    {"11.1", 1, {"", "(parler)", "Parle", "parler", "moins fort, s'il te plaît."}},
    {"11.1", 11, {"", "(se lever)", "Levez-vous", "se lever", "maintenant si vous ne voulez pas être en retard."}},
    {"11.2", 3, {"N'", "(avoir)", "ayez", "avoir", "pas peur de vous tromper, c'est en essayant qu'on apprend."}},
};

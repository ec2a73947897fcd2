#pragma once
// The teacher's print and delete commands of the main window's menus.
class Programme;

namespace rapports {

// The whole results file of the current pupil, on the printer.
void imprimerRésultatsElèveChoisi(Programme& programme);
// One level's lines for every pupil of the current class, on the printer.
void imprimerRésultatsElèves(Programme& programme);
// Deletes the current pupil's results and takes the pupil off the class list.
void supprimerRésultatsElèveChoisi(Programme& programme);
// Deletes the results of every pupil of the current class, and the class.
void supprimerRésultatsElèves(Programme& programme);

}  // namespace rapports

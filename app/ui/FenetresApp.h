#pragma once
class Programme;
// Registers the windows and commands of the main window and pupil records.
void enregistrerFenêtresApp(Programme& programme);

#pragma once
class Programme;
// Registers the teacher's reports: the two results viewers, the two print
// commands and the two delete commands, as the commands named after their
// menus (NomsMenus.h), and the viewer windows "frmLecRésElCh" and
// "frmLectRésultElèves".
void enregistrerRapports(Programme& programme);

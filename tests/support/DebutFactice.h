#pragma once
// A stand-in for the main window's controls that the other windows read and
// set (header only: the tools that drive the reports headless use it too).
#include <QAction>
#include <QLabel>
#include <QPushButton>
#include <QWidget>

#include "Programme.h"

struct DébutFactice {
  QWidget fenêtre;
  QLabel lblClasse, lblNomElève;
  QAction mnuSons{nullptr}, mnuLectRésultElève{nullptr};
  QAction menus[7];
  QPushButton cmd[11];

  void remplir(ContrôlesDébut& c) {
    c.fenêtre = &fenêtre;
    c.lblClasse = &lblClasse;
    c.lblNomElève = &lblNomElève;
    c.mnuSons = &mnuSons;
    c.mnuLectRésultElève = &mnuLectRésultElève;
    c.mnuLectRésultElèves = &menus[0];
    c.mnuImpRésultElèveChoisi = &menus[1];
    c.mnuImpRésultatsElèves = &menus[2];
    c.mnuSupRésultElevChoisi = &menus[3];
    c.mnuSuppRésultatsElèves = &menus[4];
    c.mnuEleveDefaut = &menus[5];
    c.mnuEnleverEleveDefaut = &menus[6];
    for (int i = 0; i < 11; ++i) c.cmd[i] = &cmd[i];
  }
};

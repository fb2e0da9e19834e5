// The dialog "Staal initialisatie gegevens" (template 148): the initial data of new steel elements.
#pragma once

#include "StaalRecords.h"

class QWidget;

// Runs the dialog on `geg`; 1 for OK (geg holds the values), anything else leaves geg as it was. "Opslaan std."
// writes the values shown into the settings as the defaults of new projects.
int StaalInitGegevens_Dialoog(QWidget* parent, StlInitGeg& geg);
// The menu command: the dialog on the project's initial data; OK confirms them (every steel list emptied, the
// next entry initialises anew) and enters the current steel page again. 1 for OK.
int StaalInitGegevens_Commando(QWidget* frame);

// The settings commands of the main frame: the settings dialog on each of its pages (21003-21007 and the
// toolbar's 14021); the work folder (21013); the toolbar and the status bar shown or hidden (59392, 59393).
#pragma once

#include "LmtBelastingCommandos.h"

class CMainFrame;

void RegistreerInstellingCommandos(CMainFrame* frame, const LmtZetCommando& zet);

// GrafCommandos.h - the frame commands of the graphic windows: zoom in, out and all (15206, 15207, 15208),
// the free zoom of the toolbar (15209, handled by the window itself) and pan (15210), and the grid
// toggles (6403 grid on and off, 6404 snap to the grid), the figure text larger (6401) and smaller (6402).
#pragma once

#include <initializer_list>

inline constexpr std::initializer_list<int> kGrafCommandos = {15206, 15207, 15208, 15209, 15210, 6401, 6402, 6403, 6404};

// Carries out one of the commands on the current graphic window; false for another identifier.
bool GrafCommandoUitvoeren(int id);

// Stores the groups "VenInstAlg" and "TekInstTsel" of the graphic settings, makes the default fonts
// again from them and redraws both graphic windows.
void BewaarTekenInstellingenEnVernieuw();
// The figure-text height of the graphic settings 1.1 times larger (step 1) or smaller (step -1), stored
// and shown; 1, or 0 (nothing changed) for another step.
int SchaalFiguurTekst(int stap);

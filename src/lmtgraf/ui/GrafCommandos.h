// GrafCommandos.h - the frame commands of the graphic windows: zoom in, out and all (15206, 15207, 15208),
// the free zoom of the toolbar (15209, handled by the window itself) and pan (15210), and the grid
// toggles (6403 grid on and off, 6404 snap to the grid).
#pragma once

#include <initializer_list>

inline constexpr std::initializer_list<int> kGrafCommandos = {15206, 15207, 15208, 15209, 15210, 6403, 6404};

// Carries out one of the commands on the current graphic window; false for another identifier.
bool GrafCommandoUitvoeren(int id);

// The prescribed-reinforcement commands of the main frame: "Voorgeschreven wapening" (work mode 13, whose
// toolbox page carries the other commands), the dialog of the current beam at the current position, and a new
// design of all beams.
#pragma once

#include <cstdint>
#include <functional>

#include "LmtCommandoRegels.h"

class QWidget;

using LmtZetCommando = std::function<void(uint32_t id, std::function<void()> handler)>;

// Registers 21143 through `zetOp` (the command rule decides its state) and the toolbox commands 20810, 20811 (the
// cutting mode 26) and 20813 through `zetGereedschap`; `werkModus` switches the frame's work mode. Installs the
// view window's picture of the mode.
void VwapCommandos_Registreer(QWidget* frame, const LmtZetCommando& zetOp, const LmtZetCommando& zetGereedschap,
                              std::function<int()> huidigeWerkModus, std::function<void(int)> werkModus);
// Entering work mode 13: the mode switched on with its checks and the current beam prepared; false (after its
// message) when it cannot start.
bool VwapWerkModusStarten(QWidget* frame);
// Leaving work mode 13: the mode switched off.
void VwapWerkModusVerlaten();
// The state the command rule reads: whether the mode is on and how many reinforced sections there are.
void VwapVulToestand(LmtCommandoToestand& t);
// The item (1-based) the dialog opens at for the current beam.
int VwapHuidigePositie();

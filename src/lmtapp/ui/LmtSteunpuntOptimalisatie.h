// The support optimisation in the main frame: work mode 7 with its toolbox page, the values at the supports in
// both graphic windows while the mode is on (reactions or support moments of the governing combination of type
// 1, from an analysis of the model as it is now), the settings dialog "Steunpunt optimaal" and the run behind it
// (KpSteunpuntOptimalisatie.h) with its stop window, question per iteration and undo step.
#pragma once

#include <cstdint>
#include <functional>

#include "LmtCommandoRegels.h"

class QWidget;

using LmtZetCommando = std::function<void(uint32_t id, std::function<void()> handler)>;

// Registers 21120 (the work mode, through `zetOp`) and the tools of its page through `zetGereedschap`: 21125
// (reactions / support moments shown), 21126 (the analysis again), 21127 (fixing supports: graphic input 23),
// 21128 (the dialog and the run) and 21129 (help).
void StpOptCommandos_Registreer(QWidget* frame, const LmtZetCommando& zetOp, const LmtZetCommando& zetGereedschap,
                                std::function<int()> huidigeWerkModus, std::function<void(int)> werkModus);
// Entering and leaving work mode 7.
bool StpOptWerkModusStarten(QWidget* frame);
void StpOptWerkModusVerlaten();
bool StpOptIsActief();
// The display while the mode is on: 1 reactions, 2 support moments (0 when the mode is off).
int StpOptWeergave();
void StpOptZetWeergave(int weergave);
void StpOptVulToestand(LmtCommandoToestand& t);

// The settings dialog (143); on OK the settings are stored in the project and the optimisation runs. 1 when it
// ran, 0 cancelled, -1 when it was refused (with its message; the project is unchanged).
int SteunpuntOptimalisatieDialoog(QWidget* parent);
// The run with the project's settings: an undo step when supports moved, the tables and windows refreshed.
// 1 when it ran, -1 refused (with its message).
int SteunpuntOptimalisatieUitvoeren(QWidget* parent);

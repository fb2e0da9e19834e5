// The support optimisation in the main frame: work mode 7 with its toolbox page, the values at the supports in
// both graphic windows while the mode is on (reactions or support moments of the governing combination of type
// 1, from an analysis of the model as it is now), the settings dialog "Steunpunt optimaal" and the run behind it
// (KpSteunpuntOptimalisatie.h) with its stop window, question per iteration and undo step.
#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "LmtCommandoRegels.h"

class QWidget;
struct AanzichtOpties;
struct BenodigdeWapening;
struct OverzichtOpties;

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
// What the graphic windows show while the mode is on (nothing is filled while it is off): the reactions of the
// governing combination of the model as it is now, the display and its values.
void StpOptVulOpties(AanzichtOpties& o);
void StpOptVulOpties(OverzichtOpties& o);
// The display while the mode is on: 1 reactions, 2 support moments, 256 the required reinforcement of the
// concrete design (0 when the mode is off).
int StpOptWeergave();
// 256 only in a project with a concrete check and reinforced sections: otherwise a message says what is missing,
// the mode ends and the general-data dialog (no concrete check) or the profile dialog opens; without an analysis
// of the combinations the display stays as it was.
void StpOptZetWeergave(int weergave);
bool StpOptWapeningWeergave(QWidget* frame);
// The project's calculation type includes the concrete check.
bool StpOptBetonToetsing();
// Per beam the result cross-sections of the concrete design of the model as it is now (designed again after any
// change of the model); empty lists for beams without concrete results.
const std::vector<std::vector<BenodigdeWapening>>& StpOptBenodigdeWapening(QWidget* venster);
void StpOptVulToestand(LmtCommandoToestand& t);

// The settings dialog (143); on OK the settings are stored in the project and the optimisation runs. 1 when it
// ran, 0 cancelled, -1 when it was refused (with its message; the project is unchanged).
int SteunpuntOptimalisatieDialoog(QWidget* parent);
// The run with the project's settings: an undo step when supports moved, the tables and windows refreshed.
// 1 when it ran, -1 refused (with its message).
int SteunpuntOptimalisatieUitvoeren(QWidget* parent);

// The load situations of a project handed to the load-case loop: checkerboard load cases applied field by
// field in their series of patterns, and the psi or momentary factors of the combination terms.  Built from
// the project (load cases, combinations, norm) and its analysis model (fields, bars, loads).
#pragma once

#include <array>
#include <vector>

#include "KpBelSituaties.h"
#include "KpModel.h"
#include "KpRekKern.h"
#include "rek_analyse.h"
#include "rek_model.h"

namespace kprekdrv {

class KpRekBelSituaties {
public:
    KpRekBelSituaties(KpModel& project, kprek::RekenModel& m);
    KpRekBelSituaties(const KpRekBelSituaties&) = delete;
    KpRekBelSituaties& operator=(const KpRekBelSituaties&) = delete;

    // Whether a case is loaded otherwise than fully with the loads' own factors: a checkerboard load case
    // (more than one situation), or a combination term whose psi or momentary factor is not 1.  Not under
    // the older Dutch standard (norm code 1), which has one situation per case and no such factors.
    bool Nodig() const { return m_nodig; }
    // Hands the situation generator, the next situation and the factor functions to the loop and the kernel.
    void Installeer(kprek::RekAnalyse& an, KpRekSituaties& sit);
    // The fields of the situations (tests).
    const KpSituatieModel& Model() const { return m_sm; }
    // The partial results of the extended patterns: the moments of bar `staaf` (start, end, middle; model signs)
    // under the self weight of bar `kolom` alone, read from the analysis model's table (mode -30 of the
    // load-case loop); none unless these situations made them.
    bool HeeftDeelResultaten() const { return m_deelGebouwd; }
    std::array<double, 3> DeelResultaat(int kolom, int staaf) const;

private:
    kprek::RekenModel& m_m;
    // Runs the model in mode -30, once per bar under that bar's self weight alone (the table of DeelResultaat).
    int BouwDeelResultaten();

    KpSituatieModel m_sm;
    bool m_deelGebouwd = false;
    KpBelSituaties m_sit;
    bool m_nodig = false;
};

}  // namespace kprekdrv

// The load situations of a project handed to the load-case loop: checkerboard load cases applied field by
// field in their series of patterns, and the psi or momentary factors of the combination terms.  Built from
// the project (load cases, combinations, norm) and its analysis model (fields, bars, loads).
#pragma once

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

private:
    kprek::RekenModel& m_m;
    KpSituatieModel m_sm;
    KpBelSituaties m_sit;
    bool m_nodig = false;
};

}  // namespace kprekdrv

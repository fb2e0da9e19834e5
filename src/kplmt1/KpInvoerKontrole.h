// Input check before analysis: every input error of the model collected in one message list ("INV_KONTR",
// numbers from 130 "KPDGR_MELDINGEN"), the warnings that do not stop the analysis, and the corrections the
// check makes to the model before the conversion sees it (beam coordinates and spans, default section,
// span loads cut back to the beam end within 0.001 m, crane-runway load cases).
#pragma once

#include "KpModel.h"
#include "MeldingenLijst.h"

// Kind of every input-check message (6 and above count as errors).
inline constexpr int kInvKontrSoort = 9;

// The global list of the input checks.
MeldingenLijst& GetInvKontrMeldingen();
// Adds message `nummer` (text of "INV_KONTR", from 130 on of "KPDGR_MELDINGEN") formatted with the printf
// arguments; equal messages are listed once.
bool InvKontrMelding(void* venster, MeldingenLijst* lijst, int soort, int nummer, ...);
// Empties the global list (unless the common library keeps the input-check messages).
void VrijInvKontrTeksten();
// Shows one message at once (caption line 0 of "INV_KONTR").
void ToonInvKontrMelding(void* venster, int nummer, ...);

// The whole check; true when the model may be analysed.  On errors the list is shown (caption line 0),
// the model's calculation message holds the caption, and the list is emptied.
bool InvoerKontrole(void* venster, KpModel& m);
// The prerequisites of an input command (20305 sectors, 20313 beams, 20517 supports, 20420 grid-line
// generator, ...): true when the command may go on.
bool InvoerKontroleVoorCommando(void* venster, KpModel& m, int commando);
// The check before a drawing: no beams (3), the supports (19, 20, 21, 22), beams shorter than 0.01 m (36) and
// sector sections outside the table (34; section 0 passes here).  The concrete bundle check is not part of it.
bool TekeningKontrole(void* venster, KpModel& m);
// The warnings that never fail the check (overlapping beams, more than one 'Blijvend' combination); skipped
// in the automatic self-test.  Messages go to the warnings window.
void InvoerKontroleWaarschuwingen(void* venster, KpModel& m);

// Whether two supports stand too close: d between their eccentric positions against the larger of their
// minimum distances (d < 0.999 limit), else the larger axis offset against 0.1.  Gives the d and the limit
// that decided.
struct KpSteunpuntPositie {
    double x = 0, y = 0;       // with eccentricity
    double minAfstand = 0.15;  // of its type, at least 0.15 (0.5 for an unknown type)
    double xAs = 0, yAs = 0;   // on the beam axis
};
bool SteunpuntenTeDicht(const KpSteunpuntPositie& a, const KpSteunpuntPositie& b, double& d, double& grens);

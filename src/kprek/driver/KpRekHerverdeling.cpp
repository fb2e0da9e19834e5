// Moment redistribution and the accidental-fixity step after the all-combination runs.
#include "KpRekHerverdeling.h"

#include <algorithm>
#include <cstring>
#include <new>
#include <string>
#include <vector>

#include "KpAlgGegDialoog.h"
#include "KpRekAlleCombinaties.h"
#include "KpRekWerkbestand.h"
#include "KpRekenen.h"
#include "VrGArray.h"
#include "VrResMessage.h"
#include "kplib_msgbox.h"
#include "kplib_texts.h"
#include "rek_lijsten.h"
#include "rek_naverwerking.h"
#include "rek_veldextremen.h"

namespace kprekdrv {

using namespace kprek;

namespace {

constexpr int kBetonBits = 0x01 | 0x20 | 0x80;

// The state of one redistribution run: the limits per field and the kept lists of the -5 run, which the first
// call of the hook hands to the model.
struct HerverdelingsRun {
    bool actief = false;
    std::vector<RekHerverdelingGrens> tabel;
    std::array<RekLijstArrayPtr, 12> bewaard;
    bool bewaardGehouden = false;
};
HerverdelingsRun& Run() {
    static HerverdelingsRun r;
    return r;
}

std::vector<std::array<double, 4>>& RandMomenten() {
    static std::vector<std::array<double, 4>> r;
    return r;
}

// Clears the run state on every way out of the redistribution run.
struct RunEinde {
    ~RunEinde() {
        HerverdelingsRun& r = Run();
        r.actief = false;
        r.tabel.clear();
        r.tabel.shrink_to_fit();
        for (RekLijstArrayPtr& p : r.bewaard) p.reset();
        r.bewaardGehouden = false;
    }
};

bool HeeftSoort1Lijsten(const RekenModel& r) {
    for (const RekLijstArrayPtr& p : r.lijsten.soort1.slot)
        if (p) return true;
    return false;
}

void RunMeldingen(KpRekenStaat& s) {
    if (!s.ctx) return;
    for (const RekMelding& r : s.ctx->meldingen) s.meldingen.push_back(r.onderwerp + ": " + r.tekst);
    s.ctx->meldingen.clear();
}

}  // namespace

bool RekHerverdelingAan(const KpModel& m) {
    return BetInt(m.proj.betonAlgGeg, kBetRedistributionOfMoments) != 0 && (m.g_AlgGeg.CalculationType & kBetonBits) != 0;
}

bool RekHerverdelingsRunActief() { return Run().actief; }

int RekPrepareConcreteRun(void* venster, KpModel& m) {
    if (!RekHerverdelingAan(m)) return 1;
    if (m.g_AlgGeg.Status[1] == 3 && KpHuidigRekenModel() && HeeftSoort1Lijsten(*KpHuidigRekenModel())) return 1;
    KpRekenStaat& s = KpRekenToestand();
    // A fresh start: no results held, the work file empty.
    KpRekWerkbestandVanProces().Reset();
    if (RekenModel* r = KpHuidigRekenModel()) RekResetModel(r, 1);
    if (!RekenenFnBasic(venster, m, -5)) return 0;
    RekenModel* r = KpHuidigRekenModel();
    if (!r || !s.ctx) return 0;
    RunEinde einde;
    HerverdelingsRun& run = Run();
    try {
        RekCopyListArrays(run.bewaard.data(), r->lijsten.blok[1].slot.data(), 12);
        run.bewaardGehouden = true;
        RekCalcIntermediateResults(*s.ctx, r, 1);
        run.tabel = RekBouwHerverdelingTabel(*r);
    } catch (const std::bad_alloc&) {
        VrOutOfMemory();
        return 0;
    }
    run.actief = true;
    const int ok = RekAlleCombinatiesMetDialoog(venster, m, false);
    run.actief = false;
    if (!ok) return 0;
    m.g_AlgGeg.Status[1] = 3;
    return 1;
}

int RekPasHerverdelingToe(RekenModel& m, int type, int vlag) {
    HerverdelingsRun& run = Run();
    if (!run.actief || type != 1 || vlag != 0) return 1;
    if (run.bewaardGehouden) {
        RekFreeBlock(m.lijsten.soort1);
        for (int i = 0; i < 12; ++i) m.lijsten.soort1.slot[static_cast<std::size_t>(i)] = std::move(run.bewaard[static_cast<std::size_t>(i)]);
        run.bewaardGehouden = false;
    }
    RekHerverdeelMomenten(m, run.tabel);
    return 1;
}

void RekVerwerkToevalligeInklemming(void* venster, KpModel& m, int modus) {
    if (modus != -3 && modus != -5) return;
    if (m.g_AlgGeg.Standard == 0 || (m.g_AlgGeg.CalculationType & kBetonBits) == 0) return;
    KpRekenStaat& s = KpRekenToestand();
    RekenModel* r = KpHuidigRekenModel();
    if (!r || !s.ctx) return;
    const int n = std::min(GetAantalBalken(m), static_cast<int>(r->balken.size()));
    std::vector<RekInklemmingBalk> balken(static_cast<std::size_t>(std::max(0, n)));
    for (int b = 0; b < n; ++b) {
        const BalkRecord& rec = GetBalk(m, b)->rec;
        RekInklemmingBalk& ib = balken[static_cast<std::size_t>(b)];
        ib.factor[0] = rec.PartialFixityFactorStart;
        ib.factor[1] = rec.PartialFixityFactorEnd;
        ib.factor[2] = rec.PartialFixityFactorBetween;
    }
    const int rc = RekVerwerkToevalligeInklemmingBalken(*s.ctx, *r, balken);
    std::vector<std::array<double, 4>>& rand = RandMomenten();
    rand.assign(balken.size(), {0, 0, 0, 0});
    for (std::size_t b = 0; b < balken.size(); ++b) {
        for (int k = 0; k < 4; ++k) rand[b][static_cast<std::size_t>(k)] = balken[b].randMomenten[k];
        if (balken[b].uitgeschakeld) {
            const char* naam = GetBalk(m, static_cast<int>(b))->rec.Description;
            const std::string label = naam[0] ? std::string(naam, strnlen(naam, sizeof GetBalk(m, 0)->rec.Description))
                                              : std::to_string(b + 1);
            VrResMessageBox(venster, KPLIB_GetTxtLib(), "REK_GEEN_TOEVINKL_ERR1", MB_OK, label.c_str());
        }
    }
    if (rc == 0) s.ctx->melding(0, "Korvane mechanica", "Te weinig geheugen voor de toevallige inklemming.");
    else if (rc != 1) RekShowAlgError(venster, rc);
    RunMeldingen(s);
}

std::array<double, 4> RekToevalligeInklemmingMomenten(int balk) {
    const std::vector<std::array<double, 4>>& r = RandMomenten();
    if (balk < 0 || balk >= static_cast<int>(r.size())) return {0, 0, 0, 0};
    return r[static_cast<std::size_t>(balk)];
}

void RekToevalligeInklemmingWis() { RandMomenten().clear(); }

}  // namespace kprekdrv

// Steel module initialisation (see StaalInit.h).
#include "StaalInit.h"

#include <functional>

#include "KpModelGewijzigd.h"
#include "KpRekenen.h"
#include "KpUndo.h"
#include "KpVeldLasten.h"
#include "StaalBuffers.h"
#include "StaalHerinit.h"
#include "StaalStandaard.h"
#include "StaalVelden.h"
#include "kpbel_norm.h"
#include "kpbet_norm.h"
#include "kplib_msgbox.h"
#include "kplib_selftest.h"
#include "kplib_texts.h"
#include "kpstb_norm.h"
#include "kpstl_norm.h"
#include "rek_model.h"

namespace {

constexpr int kUndoTekstInitialisatie = 15;

// The steel data (the initial data, the cross-sections' steel records, the elements and their lists) are no input of
// the analysis model: neither its conversion nor the input check reads them. While the initialisation changes only
// them, the analysis model converted before it stays the project's (its status word 1 is given back after each change
// notice), so that the preparation and the check run that follow do not convert and check the unchanged model again.
class OmzettingBlijft {
public:
    explicit OmzettingBlijft(KpModel& m) : m_(m), status_(m.g_AlgGeg.Status[1]) {}
    ~OmzettingBlijft() {
        if (status_ != 0 && m_.g_pRekenModel != nullptr && m_.g_pRekenModel == kprekdrv::KpHuidigRekenModel())
            m_.g_AlgGeg.Status[1] = status_;
    }
    OmzettingBlijft(const OmzettingBlijft&) = delete;
    OmzettingBlijft& operator=(const OmzettingBlijft&) = delete;

private:
    KpModel& m_;
    const int16_t status_;
};

void MeldWijziging(const StaalContext& c, int soort) {
    if (&c.m != &g_Model) return;
    const OmzettingBlijft blijft(c.m);
    ModelGewijzigd(soort, 1);
}

bool IsKraanbaanGeval(KpModel& m, int g) {
    for (int b = 0; b < GetAantalBalken(m); ++b) {
        Balk* balk = GetBalk(m, b);
        if (!balk->veldlastLijsten || g >= balk->veldlastLijsten->capacity) continue;
        const VrDynArray* l = balk->veldlastLijsten->At<VrDynArray>(g);
        for (int i = 0; i < l->count; ++i) {
            const int type = l->At<VeldLast>(i)->Type;
            if (type >= kVlastKraanEerste && type <= kVlastKraanLaatste) return true;
        }
    }
    return false;
}

bool Afgebroken() { return StaalGegHaken().afgebroken && StaalGegHaken().afgebroken(); }

void AlleIntLig(StaalContext& c) {
    const ToetsGegevens t = Toets_GetGegevens(c.m, c.soort);
    const std::size_t n = t.velden ? t.velden->size() : 0;
    c.m.proj.stlIntLig.resize(n);
    for (std::size_t i = 0; i < n; ++i) {
        StaalIntLig r = StaalLees<StaalIntLig>(c.m.proj.stlIntLig[i]);
        r.SteelElementID = static_cast<int32_t>(i) + 1;
        StaalSchrijf(c.m.proj.stlIntLig[i], r);
        GeintegreerdeBalk_Init(c, static_cast<int>(i));
    }
}

void AlleKipsteunen(StaalContext& c, bool alleenNieuw) {
    const std::vector<StaalElement> lijst = Staalvelden_Lees(c);
    for (int b = 0; b < GetAantalBalken(c.m); ++b) Balk_BepaalKipsteunen(c, lijst, b, alleenNieuw);
}

int Initialiseer(StaalContext& c, const std::function<bool()>& omzetten) {
    KpProjectData* p = GetStaalAlgGeg(c.m, 0);
    if (!p) {
        StaalMelding(c.venster, "STL_GEEN_STAALGEGEVENS", MB_OK | MB_ICONEXCLAMATION);
        return 0;
    }
    // (the check buffers belong to each check run: nothing of them is kept here)
    // 2. the kind of initialisation
    StlInitGeg init = StlInitGeg_Uit(*p);
    bool volledig = false;
    if (init.Bevestigd == 0) {
        StlInitGeg kopie = init;
        const StaalHaken& h = StaalGegHaken();
        int antwoord = 1;
        if (h.initDialoog) antwoord = h.initDialoog(c.venster, kopie);
        else StlInitGeg_Lees(kopie);
        if (antwoord != 1) return 0;
        kopie.Bevestigd = 1;
        StlInitGeg_Naar(*p, kopie);
        MeldWijziging(c, 3);
        c.m.g_AlgGeg.Status[3] = static_cast<int16_t>(kVlagAlles);
        StaalGeg_MaakLeeg(*p);
        KraanbaanWaarschuwing(c);
        volledig = true;
    } else if (!p->stlMat.empty()) {
        volledig = static_cast<uint16_t>(c.m.g_AlgGeg.Status[3]) == kVlagAlles;
        KraanbaanWaarschuwing(c);
    }
    // 3. the analysis model and the norm libraries
    if (!omzetten() || !c.rek) return 0;
    const OmzettingBlijft blijft(c.m);
    if (!InitNormDlls(c.venster, c.m.g_AlgGeg.Standard)) return 0;
    // 4. one undo step for all of it
    if (&c.m == &g_Model) UndoRegistreerSnapshotGlobaal(kUndoTekstInitialisatie);
    // 5. complete
    if (volledig) {
        StaalProfielen_Bijwerken(c);
        const int r = StaalGeg_Herinitialiseer(c, 1);
        AlleIntLig(c);
        // new elements take their supports and lateral supports from the connections
        if (r) AlleKipsteunen(c, true);
        StaalGeg_NaInit(c.m);
        return r;
    }
    // 6. stepwise
    StaalHaken& h = StaalGegHaken();
    if (h.invoerTabellen) h.invoerTabellen(false);
    if (h.afbreekStart) h.afbreekStart(GetResTekst(nullptr, 20704, 0), GetResTekst(nullptr, 20704, 1));
    StaalProfielen_Bijwerken(c);
    bool verder = true;
    if (!Afgebroken()) {
        const int vlaggen = static_cast<uint16_t>(c.m.g_AlgGeg.Status[3]);
        if ((vlaggen & kVlagIndeling) && vlaggen != kVlagAlles) {
            verder = StaalGeg_Herinitialiseer(c, 1) != 0;
        } else {
            Staalvelden_Opbouwen(c, true);
        }
    }
    if (verder && !Afgebroken()) {
        const int onthouden = static_cast<uint16_t>(c.m.g_AlgGeg.Status[3]);
        if (onthouden == 0) {
            AlleIntLig(c);
        } else {
            const std::function<void()> stappen[] = {
                [&] { KnikGeg_VulAlles(c, 1); },          [&] { KipGeg_VulAlles(c, 1); },
                [&] { DoorbEis_VulAlles(c, 1, true); },   [&] { StaalGeg_HerinitKrachtSets(c); },
                [&] { StaalGeg_HerinitOplegSets(c); },    [&] { StaalGeg_HerinitGeintegreerd(c); }};
            for (const auto& stap : stappen) {
                if (Afgebroken() || c.m.g_AlgGeg.Status[3] == 0) break;
                stap();
            }
            if ((onthouden & kVlagIndeling) && !Afgebroken()) AlleKipsteunen(c, false);
            if (!Afgebroken()) c.m.g_AlgGeg.Status[3] = 0;
        }
        MeldWijziging(c, 8);
        if (h.herteken) h.herteken();
    }
    StaalGeg_NaInit(c.m);
    if (Afgebroken()) StaalMelding(c.venster, 20723, MB_OK | MB_ICONEXCLAMATION);
    if (h.afbreekEinde) h.afbreekEinde();
    if (h.invoerTabellen) h.invoerTabellen(true);
    return 1;
}

}  // namespace

int InitNormDlls(void* venster, int norm) {
    KpbelNormRecord* last = KPBEL_GetNormRecord();
    KpstlNormRecord* staal = KPSTL_GetNormRecord();
    KpbetNormRecord* beton = KPBET_GetNormRecord();
    KpstbNormRecord* samen = KPSTB_GetNormRecord();
    if (KPLIB_GetVexoTestAuto()) last->isUnitTesting = staal->isUnitTesting = beton->isUnitTesting = samen->isUnitTesting = 1;
    if (KPBEL_GetNormLast() == norm && KPLIB_GetNormStaal() == norm && KPLIB_GetNormStaalBeton() == norm &&
        KPLIB_GetNormBeton() == norm)
        return 1;
    Init_Last_Dlls(venster, norm, last);
    if (!Init_Staal_Dlls(venster, norm, staal)) return 0;
    Init_Beton_Dlls(venster, norm, beton);
    return Init_StaalBeton_Dlls(venster, norm, samen, beton, staal) ? 1 : 0;
}

void DeselNormDlls() {
    Desel_Beton_Dlls(KPBET_GetNormRecord());
    Desel_Last_Dlls(KPBEL_GetNormRecord());
    Desel_Staal_Dlls(KPSTL_GetNormRecord());
    Desel_StaalBeton_Dlls(KPSTB_GetNormRecord());
}

void KraanbaanWaarschuwing(StaalContext& c) {
    bool lageKlasse = false;
    for (const KpBytes& b : c.m.proj.stlMat)
        if (StaalLees<StaalDoorsnedeGeg>(b).KlasseKeuze < 3) lageKlasse = true;
    if (!lageKlasse) return;
    const int n = c.m.g_pBelGevallen ? c.m.g_pBelGevallen->count : 0;
    for (int g = 0; g < n; ++g)
        if (IsKraanbaanGeval(c.m, g)) {
            StaalMelding(c.venster, "STL_KRAANBAAN_WAARSCHUWING", MB_OK | MB_ICONEXCLAMATION);
            return;
        }
}

int StaalGeg_Initialiseer(StaalContext& c) {
    return Initialiseer(c, [&] {
        if (!kprekdrv::RekConvertModel(c.venster, c.m)) return false;
        c.rek = kprekdrv::KpHuidigRekenModel();
        return c.rek != nullptr;
    });
}

int StaalGeg_InitialiseerMet(StaalContext& c) {
    return Initialiseer(c, [&] { return c.rek != nullptr; });
}

// The steel input state (see StaalInvoer.h).
#include "StaalInvoer.h"

#include "KpBelastingData.h"
#include "KpRekenen.h"
#include "StaalGeg.h"
#include "StaalHerinit.h"
#include "StaalInit.h"
#include "StaalStandaard.h"
#include "StaalVelden.h"
#include "kplib_msgbox.h"

namespace {

struct StaalInvoerToestand {
    int pagina = 0, laatste = 2;
};
StaalInvoerToestand& Toestand() {
    static StaalInvoerToestand t;
    return t;
}

int Mislukt(void* venster, bool sluit) {
    if (sluit && Toestand().pagina != 0) StaalInvoer_Sluit(venster);
    return 0;
}

// The page made current through the windows' hook (without windows: only the state); 999 and the current page
// change nothing.
int SelecteerPagina(void* venster, int pagina) {
    if (pagina == kStaalPaginaHoud || pagina == Toestand().pagina) return 1;
    if (StaalInvoerHakenVan().selecteerPagina) return StaalInvoerHakenVan().selecteerPagina(venster, pagina) ? 1 : 0;
    StaalInvoer_ZetPagina(pagina);
    return 1;
}

}  // namespace

int StaalInvoer_GetPagina() { return Toestand().pagina; }
int StaalInvoer_GetLaatstePagina() { return Toestand().laatste; }

void StaalInvoer_ZetPagina(int pagina) {
    StaalInvoerToestand& t = Toestand();
    if (t.pagina >= 2 && t.pagina != kStaalPaginaHoud) t.laatste = t.pagina;
    t.pagina = pagina;
}

StaalInvoerHaken& StaalInvoerHakenVan() {
    static StaalInvoerHaken h;
    return h;
}

void StaalInvoer_Sluit(void* venster) {
    StaalInvoer_ZetPagina(0);
    if (StaalInvoerHakenVan().sluit) StaalInvoerHakenVan().sluit(venster);
}

int StaalInvoer_Activeer(void* venster, KpModel& m, int pagina, bool sluit, bool geenWissel) {
    // the steel data block exists only for a calculation type with steel or connections
    if (GetStaalAlgGeg(m, 0) == nullptr) return Mislukt(venster, sluit);
    if (!InitNormDlls(venster, m.g_AlgGeg.Standard)) return 0;
    if (!kprekdrv::RekConvertModel(venster, m)) return Mislukt(venster, sluit);
    StaalContext c{m, kprekdrv::KpHuidigRekenModel(), kStaalSoort, venster};
    if (c.rek == nullptr) return Mislukt(venster, sluit);
    Staalvelden_MaakBalkIndex(c);
    // The profile and material page needs neither the combinations nor the input check: while the materials are
    // unchanged and the cross-sections have their records, the element data are only carried over to the model
    // as it is now and the page opens.
    if (pagina == 2 && !(static_cast<uint16_t>(m.g_AlgGeg.Status[3]) & kVlagMaterialen) && !m.proj.stlMat.empty()) {
        StaalGeg_Herinitialiseer(c, 1);
        StaalGeg_BijwerkenGeintegreerd(c);
        StaalGeg_NaInit(m);
        if (geenWissel) return 1;
        return SelecteerPagina(venster, pagina);
    }
    // generated combinations follow changed load cases (the generator works on the open project)
    if (&m == &g_Model && !GenereerCombinatiesIndienNodig(venster, true)) return Mislukt(venster, sluit);
    // the load case whose buckling mode gives the sway buckling lengths: a warning, the input goes on
    if (KpProjectData* p = GetStaalAlgGeg(m, 0)) {
        const StaalAlgGegRec alg = StaalAlgGeg_Lees(*p);
        const int nBG = m.g_pBelGevallen != nullptr ? m.g_pBelGevallen->count : 0;
        const int k = alg.SwayBucklingLoadCaseID;
        if (k < 0)
            StaalMelding(venster, "STL_INVSTLALG", MB_OK | MB_ICONEXCLAMATION);
        else if (k > nBG || (alg.FrameType == 1 && k < 1))
            StaalMelding(venster, "STLALG_SELKNIK", MB_OK | MB_ICONEXCLAMATION);
    }
    const int paginaBij = Toestand().pagina;
    bool afgeleid = false;
    if (m.g_AlgGeg.Status[3] == 0) {
        // nothing changed since the last initialisation: only what is missing is made
        const ToetsGegevens tg = Toets_GetGegevens(m, kStaalSoort);
        if (tg.velden == nullptr || tg.velden->empty()) {
            Staalvelden_Afleiden(c, true);
            afgeleid = true;
        }
        if (tg.knik != nullptr && tg.velden != nullptr && tg.knik->size() != tg.velden->size()) KnikGeg_VulAlles(c, 1);
    } else if (!StaalGeg_Initialiseer(c)) {
        return Mislukt(venster, sluit);
    }
    const bool gewijzigd = afgeleid || (pagina != kStaalPaginaHoud && pagina != paginaBij);
    if (gewijzigd && StaalInvoerHakenVan().herteken) StaalInvoerHakenVan().herteken();
    if (geenWissel) return 1;
    return SelecteerPagina(venster, pagina);
}

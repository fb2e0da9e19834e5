#include "ProfDlgToestand.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdio>
#include <cstring>

#include "KpDoorsnedeGeg.h"
#include "KpDoorsnedeMateriaal.h"
#include "KpModelGewijzigd.h"
#include "KpUndo.h"
#include "KpUtilBet.h"
#include "VrSmallQueries.h"
#include "kplib_msgbox.h"
#include "kpprf.h"
#include "kpzeblib_profielnaam.h"
#include "kpzeblib_verlopend.h"
#include "ProfDlgVelden.h"

namespace {

constexpr int kRefBeton = 370;  // RefNumberConcreteID, i32, 0-based

bool Gelijk(double a, double b)
{
    if (a == b) return true;
    const double m = std::max(std::fabs(a), std::fabs(b));
    return std::fabs(a - b) <= 0.001 * m;
}

std::string Naam(const char* s, std::size_t n)
{
    std::size_t l = 0;
    while (l < n && s[l] != 0) ++l;
    while (l > 0 && s[l - 1] == ' ') --l;
    return std::string(s, l);
}

bool NaamGelijk(const char* a, const char* b, std::size_t n)
{
    const std::string x = Naam(a, n), y = Naam(b, n);
    return x.size() == y.size() && std::equal(x.begin(), x.end(), y.begin(), [](unsigned char p, unsigned char q) {
               return std::tolower(p) == std::tolower(q);
           });
}

void Melding(const char* tabel, const std::string& tekst)
{
    const std::string kop = ProfDlg_Tekst(tabel, 0);
    VrMessageBoxRegular(ProfDlg_Toestand().venster, tekst.c_str(), kop.c_str(), MB_OK | MB_ICONEXCLAMATION);
}

std::string Formatteer(const std::string& f, int a)
{
    char b[512];
    std::snprintf(b, sizeof b, f.c_str(), a);
    return b;
}

void MaxDimMelding(const ProfDlgToestand& t) { Melding("PROFTDLG_MAXDIM", Formatteer(ProfDlg_Tekst("PROFTDLG_MAXDIM", 1), t.maximum)); }

int32_t RefVan(const KpDoorsnede& s) { return KpImgI32(s.img.data(), kRefBeton); }
void ZetRef(KpDoorsnede& s, int32_t r) { KpImgZetI32(s.img.data(), kRefBeton, r); }

// The section a fresh table starts with.
KpDoorsnede NieuweDoorsnede()
{
    DoorsnedeWerk w;
    w.d.CalculationAxisLiesAutomaticallyInCentreOfGravity = 1;
    w.d.CalculateFictionalHeightAutomatically = 1;
    w.d.RefNumberConcreteID = 0;
    w.d.WidthPrecastConcretePanel = 2.4f;
    return w.NaarImage();
}

void BoomProjectItem(ProfDlgToestand& t, int i, bool invoegen)
{
    const KpDoorsnede& s = t.model->proj.doorsneden[static_cast<std::size_t>(i)];
    const ProfDlgItem g = ProfDlg_ItemGegevens(s, i, ProfDlg_MateriaalSoortVan(*t.model, s), t.HoutToets());
    if (invoegen) t.boom.VoegProjectItemIn(i, g);
    else t.boom.ZetProjectItem(i, g);
}

void BoomTekstenVanaf(ProfDlgToestand& t, int van)
{
    for (int i = std::max(0, van); i < t.Aantal() && i < t.boom.AantalProjectItems(); ++i) BoomProjectItem(t, i, false);
}

// Whether a beam or a sector uses section a (0-based); the message names it.
bool DoorsnedeInGebruik(KpModel& m, int a)
{
    for (int b = 0; b < GetAantalBalken(m); ++b) {
        Balk* balk = GetBalk(m, b);
        if (balk->rec.DefaultSectionID == a + 1) {
            char t[256];
            std::snprintf(t, sizeof t, ProfDlg_Tekst("PROFGEG_VERW_ERR1", 1).c_str(), a + 1, b + 1);
            Melding("PROFGEG_VERW_ERR1", t);
            return true;
        }
        if (balk->sectoren)
            for (int s = 0; s < balk->sectoren->count; ++s) {
                const Sector* sc = balk->sectoren->At<Sector>(s);
                if (sc->SectionStartID == a + 1 || sc->SectionEndID == a + 1) {
                    char t[256];
                    std::snprintf(t, sizeof t, ProfDlg_Tekst("PROFGEG_VERW_ERR2", 1).c_str(), a + 1, b + 1);
                    Melding("PROFGEG_VERW_ERR2", t);
                    return true;
                }
            }
    }
    return false;
}

// Moves every beam's and sector's section number n (1-based) with n > a to n + stap.
void HernummerBalken(KpModel& m, int a, int stap)
{
    auto zet = [&](int16_t& n) {
        if (n > a) n = static_cast<int16_t>(n + stap);
    };
    for (int b = 0; b < GetAantalBalken(m); ++b) {
        Balk* balk = GetBalk(m, b);
        zet(balk->rec.DefaultSectionID);
        if (balk->sectoren)
            for (int s = 0; s < balk->sectoren->count; ++s) {
                Sector* sc = balk->sectoren->At<Sector>(s);
                zet(sc->SectionStartID);
                zet(sc->SectionEndID);
            }
    }
}

}  // namespace

// ---- DoorsnedeWerk ----------------------------------------------------------------------------------

DoorsnedeWerk::DoorsnedeWerk() : d{} {}
DoorsnedeWerk::DoorsnedeWerk(const KpDoorsnede& s) : d{} { DoorsnedeGeg_UitImage(s, &d); }
DoorsnedeWerk::DoorsnedeWerk(const DoorsnedeWerk& o) : d(o.d)
{
    d.StackedParts = nullptr;
    d.NumberStackedParts = 0;
    DoorsnedeGeg_ZetDelen(&d, o.d.StackedParts, o.d.NumberStackedParts);
}
DoorsnedeWerk& DoorsnedeWerk::operator=(const DoorsnedeWerk& o)
{
    if (this == &o) return *this;
    DoorsnedeGeg_VrijDelen(&d);
    d = o.d;
    d.StackedParts = nullptr;
    d.NumberStackedParts = 0;
    DoorsnedeGeg_ZetDelen(&d, o.d.StackedParts, o.d.NumberStackedParts);
    return *this;
}
DoorsnedeWerk::~DoorsnedeWerk() { DoorsnedeGeg_VrijDelen(&d); }
KpDoorsnede DoorsnedeWerk::NaarImage() const
{
    KpDoorsnede s;
    DoorsnedeGeg_NaarImage(d, &s);
    return s;
}

ProfDlgToestand& ProfDlg_Toestand()
{
    static ProfDlgToestand t;
    return t;
}

bool ProfDlgToestand::BetonToets() const { return IsNormBits0xE1(berekeningsType); }

// ---- change detection -----------------------------------------------------------------------------

bool GestapeldeDelen_IsGelijk(const DoorsnedeGeg& a, const DoorsnedeGeg& b)
{
    const int na = a.StackedParts ? a.NumberStackedParts : 0, nb = b.StackedParts ? b.NumberStackedParts : 0;
    if (na != nb) return false;
    for (int i = 0; i < na; ++i) {
        const GestapeldDeel &p = a.StackedParts[i], &q = b.StackedParts[i];
        if (p.WithTopLayer != q.WithTopLayer || p.MaterialID != q.MaterialID) return false;
        if (!Gelijk(p.ZcoordBottom, q.ZcoordBottom) || !Gelijk(p.Height, q.Height) || !Gelijk(p.BottomWidth, q.BottomWidth) ||
            !Gelijk(p.TopWidth, q.TopWidth) || !Gelijk(p.XpositionBottom, q.XpositionBottom) ||
            !Gelijk(p.XpositionTop, q.XpositionTop))
            return false;
    }
    return true;
}

bool DoorsnedeGeg_IsGelijk(const DoorsnedeGeg& a, const DoorsnedeGeg& b)
{
    if (a.Type != b.Type || !NaamGelijk(a.DescriptionSize24, b.DescriptionSize24, 24)) return false;
    const double DoorsnedeGeg::*getallen[] = {
        &DoorsnedeGeg::Height, &DoorsnedeGeg::Width, &DoorsnedeGeg::Area, &DoorsnedeGeg::Torsion,
        &DoorsnedeGeg::InertiaY, &DoorsnedeGeg::InertiaZ, &DoorsnedeGeg::ShearDeformationY,
        &DoorsnedeGeg::ShearDeformationZ, &DoorsnedeGeg::GapWidthLowerLeft, &DoorsnedeGeg::GapHeightLowerLeft,
        &DoorsnedeGeg::GapWidthUpperLeft, &DoorsnedeGeg::GapHeightUpperLeft, &DoorsnedeGeg::GapWidthUpperRight,
        &DoorsnedeGeg::GapHeightUpperRight, &DoorsnedeGeg::GapWidthLowerRight, &DoorsnedeGeg::GapHeightLowerRight,
        &DoorsnedeGeg::ThicknessFlange, &DoorsnedeGeg::ThicknessWeb, &DoorsnedeGeg::RootRadius,
        &DoorsnedeGeg::NeutralAxisVertical, &DoorsnedeGeg::NeutralAxisHorizontal, &DoorsnedeGeg::ElementLength,
        &DoorsnedeGeg::TopLayerHeight, &DoorsnedeGeg::SectionModulus, &DoorsnedeGeg::FactorBetaD,
        &DoorsnedeGeg::FactorBetaB, &DoorsnedeGeg::EccentricityCalculationAxis, &DoorsnedeGeg::EccentricityInputY,
        &DoorsnedeGeg::EccentricityInputZ, &DoorsnedeGeg::AreaWeightCalculation, &DoorsnedeGeg::TopLayerWidth,
        &DoorsnedeGeg::FictionalHeight, &DoorsnedeGeg::SteelConcreteReinforcementQuality,
        &DoorsnedeGeg::SteelConcreteCoverage, &DoorsnedeGeg::SteelConcreteReinforcementPercentage,
        &DoorsnedeGeg::SteelConcreteReinforcementDiameter, &DoorsnedeGeg::SteelConcreteSideReinforcementDiameter,
        &DoorsnedeGeg::WorkingWidth, &DoorsnedeGeg::CorrectionFactorBerlinerWall, &DoorsnedeGeg::AreaWithoutTopLayer,
        &DoorsnedeGeg::WorkingWidthHollowCoreSlab, &DoorsnedeGeg::HeightWithoutTopLayer, &DoorsnedeGeg::CalculationWidth};
    for (auto p : getallen)
        if (!Gelijk(a.*p, b.*p)) return false;
    if (a.RecordNumberSectionLibrary != b.RecordNumberSectionLibrary || a.MaterialID != b.MaterialID ||
        a.ShapeType != b.ShapeType || a.BarType != b.BarType || a.ElementType != b.ElementType)
        return false;
    if (!NaamGelijk(a.ElementDescription, b.ElementDescription, 24) || !NaamGelijk(a.Description, b.Description, 48))
        return false;
    const int32_t DoorsnedeGeg::*gehelen[] = {
        &DoorsnedeGeg::TopLayerMaterialID, &DoorsnedeGeg::Interface, &DoorsnedeGeg::ReferenceAxis,
        &DoorsnedeGeg::RefNumberConcreteID, &DoorsnedeGeg::CalculateFictionalHeightAutomatically,
        &DoorsnedeGeg::SteelConcreteMaterialID, &DoorsnedeGeg::SteelConcreteReinforcementType,
        &DoorsnedeGeg::SteelConcreteReinforcementNumber, &DoorsnedeGeg::SteelConcreteSideReinforcementNumber,
        &DoorsnedeGeg::TypeReinforcementBars, &DoorsnedeGeg::WorkingWidthBiggerThanWidth,
        &DoorsnedeGeg::ElementsStackedSectionWorkTogether};
    for (auto p : gehelen)
        if (a.*p != b.*p) return false;
    if (a.CalculationAxisLiesAutomaticallyInCentreOfGravity != b.CalculationAxisLiesAutomaticallyInCentreOfGravity)
        return false;
    if (!GestapeldeDelen_IsGelijk(a, b)) return false;
    if (!Gelijk(a.WidthPrecastConcretePanel, b.WidthPrecastConcretePanel)) return false;
    // The slim-floor blocks: every value.
    if (std::memcmp(&a.Deltabeam, &b.Deltabeam, sizeof a.Deltabeam) != 0) {
        const double* p = &a.Deltabeam.width;
        const double* q = &b.Deltabeam.width;
        for (int i = 0; i < 13; ++i)
            if (!Gelijk(p[i], q[i])) return false;
    }
    const SigmabeamGeg &s = a.Sigmabeam, &u = b.Sigmabeam;
    const double SigmabeamGeg::*sg[] = {
        &SigmabeamGeg::heightFloor, &SigmabeamGeg::thicknessWeb, &SigmabeamGeg::widthBottomFlange,
        &SigmabeamGeg::thicknessBottomFlange, &SigmabeamGeg::widthTopFlange, &SigmabeamGeg::thicknessTopFlange,
        &SigmabeamGeg::distanceSheetPile, &SigmabeamGeg::widthSheetPile, &SigmabeamGeg::widthSlottedHoleFlange,
        &SigmabeamGeg::lengthSlottedHoleFlange, &SigmabeamGeg::spaceSlottedHoleFlange,
        &SigmabeamGeg::widthSlottedHoleWeb, &SigmabeamGeg::lengthSlottedHoleWeb, &SigmabeamGeg::spaceSlottedHoleWeb,
        &SigmabeamGeg::verticalPositionSlottedHoleWeb, &SigmabeamGeg::heightSidePlate, &SigmabeamGeg::sidePlateHeight,
        &SigmabeamGeg::sidePlateThickness};
    for (auto p : sg)
        if (!Gelijk(s.*p, u.*p)) return false;
    return s.useSidePlate == u.useSidePlate && s.topHoleInCalculation == u.topHoleInCalculation &&
           s.numberOfAnchorRailsForFire == u.numberOfAnchorRailsForFire &&
           s.numberOfConcreteSteelDiametersForFire == u.numberOfConcreteSteelDiametersForFire;
}

bool ProfDlg_IsGewijzigd(const ProfDlgToestand& t) { return !DoorsnedeGeg_IsGelijk(t.vergelijkkopie.d, t.werkkopie.d); }

// ---- opening and selecting ------------------------------------------------------------------------

void ProfDlg_Voorbereiden(ProfDlgToestand& t, KpModel& m, int index, int32_t berekeningsType)
{
    t.model = &m;
    t.berekeningsType = berekeningsType;
    t.breed = false;
    t.melding.clear();
    auto& ds = m.proj.doorsneden;
    if (ds.empty()) ds.push_back(NieuweDoorsnede());
    t.huidig = std::clamp(index, 0, static_cast<int>(ds.size()) - 1);
    t.werkkopie = DoorsnedeWerk(ds[static_cast<std::size_t>(t.huidig)]);
    ProfDlg_SelecteerProfiel(t, t.huidig, false);
    t.boom.Opbouwen(m, t.HoutToets());
    t.zoekMarker = t.huidig + 1;
}

bool ProfDlg_SelecteerProfiel(ProfDlgToestand& t, int n, bool eerstBewaren)
{
    if (!t.model) return false;
    if (eerstBewaren) ProfDlg_Bewaar(t);
    auto& ds = t.model->proj.doorsneden;
    const int aantal = static_cast<int>(ds.size());
    if (n < 0 || n >= t.maximum || n > aantal) return false;
    if (n < aantal) {
        t.werkkopie = DoorsnedeWerk(ds[static_cast<std::size_t>(n)]);
    } else {
        // A new profile behind the last: a copy of the one shown, recorded as one added record.
        t.werkkopie.d.CalculateFictionalHeightAutomatically = 1;
        t.werkkopie.d.RefNumberConcreteID = n;
        KpDoorsnede s = t.werkkopie.NaarImage();
        ds.push_back(s);
        const std::vector<uint8_t> b = Doorsnede_NaarBytes(s);
        UndoRegistreerWijzigingGlobaal(1, kUndoProfiel, 0, n, 0, static_cast<int>(b.size()), b.data());
        ModelGewijzigd(0, 0);
        if (t.boom.AantalProjectItems() < n + 1 && !t.boom.items.empty()) BoomProjectItem(t, n, true);
    }
    t.huidig = n;
    t.vergelijkkopie = t.werkkopie;
    t.naamGewijzigd = false;
    // What follows from the profile: edge beam, composite values, direction, production method.
    ProfDlg_BepaalAfgeleiden(t);
    t.richting = ProfDlg_BepaalRichting(t.werkkopie.d);
    return true;
}

bool ProfDlg_Bewaar(ProfDlgToestand& t)
{
    if (!t.model || t.huidig < 0 || t.huidig >= t.Aantal()) return false;
    if (!ProfDlg_IsGewijzigd(t)) return false;
    DoorsnedeGeg& d = t.werkkopie.d;
    // Only concrete and timber sections keep an element description.
    if (d.ElementDescription[0] != 0 && d.MaterialID > 0) {
        const int16_t soort = ProfDlg_MateriaalSoortVan(*t.model, t.werkkopie.NaarImage());
        if (soort != 2 && soort != 11 && soort != 3) std::memset(d.ElementDescription, 0, sizeof d.ElementDescription);
    }
    if (d.Type == 2 && d.ShapeType == 27) {
        d.TopLayerMaterialID = std::max(d.TopLayerMaterialID, 1);
        d.ReferenceAxis = 0;
    } else {
        DoorsnedeGeg_VrijDelen(&d);
    }
    KpDoorsnede& s = t.model->proj.doorsneden[static_cast<std::size_t>(t.huidig)];
    const std::vector<uint8_t> voor = Doorsnede_NaarBytes(s);
    UndoRegistreerWijzigingGlobaal(2, kUndoProfiel, 0, t.huidig, 0, static_cast<int>(voor.size()), voor.data());
    KpDoorsnede nieuw = s;  // bytes that are no field of the record stay as they were
    DoorsnedeGeg_NaarImage(d, &nieuw);
    s = std::move(nieuw);
    ModelGewijzigd(0, 0);
    t.vergelijkkopie = DoorsnedeWerk(s);
    if (!t.boom.items.empty()) BoomProjectItem(t, t.huidig, false);
    return true;
}

// ---- inserting and deleting -----------------------------------------------------------------------

int ProfDlg_InvoegenProfiel(ProfDlgToestand& t, int a)
{
    if (!t.model) return 0;
    ProfDlg_Bewaar(t);
    auto& ds = t.model->proj.doorsneden;
    const int aantal = static_cast<int>(ds.size());
    if (aantal >= t.maximum) {
        MaxDimMelding(t);
        return 0;
    }
    a = std::clamp(a, 0, aantal);
    UndoRegistreerSnapshotGlobaal(7);
    HernummerBalken(*t.model, a, 1);
    auto& wap = t.model->proj.wapDoorsneden;
    if (a < aantal) {
        const KpDoorsnede kopie = ds[static_cast<std::size_t>(a)];
        ds.insert(ds.begin() + a, kopie);
        if (a < static_cast<int>(wap.size())) {
            const KpWapDoorsnede w = wap[static_cast<std::size_t>(a)];
            wap.insert(wap.begin() + a, w);
        }
    } else {
        ds.push_back(t.werkkopie.NaarImage());
        if (t.huidig < static_cast<int>(wap.size()) && static_cast<int>(wap.size()) == a)
            wap.push_back(wap[static_cast<std::size_t>(t.huidig)]);
    }
    for (int i = 0; i < aantal + 1; ++i) {
        KpDoorsnede& s = ds[static_cast<std::size_t>(i)];
        if (i != a && RefVan(s) >= a) ZetRef(s, RefVan(s) + 1);
    }
    ZetRef(ds[static_cast<std::size_t>(a)], a);
    ModelGewijzigd(4, 0);
    if (!t.boom.items.empty()) {
        BoomProjectItem(t, a, true);
        BoomTekstenVanaf(t, a);
    }
    const int kies = a < aantal ? std::min(t.huidig, aantal) : a;
    t.huidig = kies;
    ProfDlg_SelecteerProfiel(t, kies, false);
    return 1;
}

int ProfDlg_ControleerVerwijzingen(const ProfDlgToestand& t, int a)
{
    if (!t.model) return 0;
    const auto& ds = t.model->proj.doorsneden;
    std::string tekst;
    for (int r = 1; r < 8; ++r) {
        const std::string regel = ProfDlg_Tekst("PROF_WAPVERWERR", r);
        if (regel.empty()) break;
        tekst += regel + "\n";
    }
    bool gevonden = false;
    bool eerste = true;
    for (int i = 0; i < static_cast<int>(ds.size()); ++i) {
        if (i == a || RefVan(ds[static_cast<std::size_t>(i)]) != a) continue;
        if (!ruzer1::UtilBet_IsBetonDoorsnede(ds[static_cast<std::size_t>(i)], *t.model)) continue;
        if (tekst.size() > 1014) {
            tekst += ",...";
            gevonden = true;
            break;
        }
        if (!eerste) tekst += ", ";
        tekst += std::to_string(i + 1);
        eerste = false;
        gevonden = true;
    }
    if (!gevonden) return 1;
    Melding("PROF_WAPVERWERR", tekst);
    return 0;
}

int ProfDlg_VerwijderProfiel(ProfDlgToestand& t, int a)
{
    if (!t.model) return 0;
    auto& ds = t.model->proj.doorsneden;
    if (a < 0 || a >= static_cast<int>(ds.size())) return 0;
    if (!ProfDlg_ControleerVerwijzingen(t, a)) return 0;
    if (DoorsnedeInGebruik(*t.model, a)) return 0;
    UndoRegistreerSnapshotGlobaal(7);
    HernummerBalken(*t.model, a + 1, -1);
    auto& wap = t.model->proj.wapDoorsneden;
    if (a < static_cast<int>(wap.size())) wap.erase(wap.begin() + a);
    ds.erase(ds.begin() + a);
    for (KpDoorsnede& s : ds)
        if (RefVan(s) >= a && RefVan(s) > 0) ZetRef(s, RefVan(s) - 1);
    ModelGewijzigd(4, 0);
    if (ds.empty()) ds.push_back(NieuweDoorsnede());
    if (!t.boom.items.empty()) {
        t.boom.VerwijderProjectItem(a);
        BoomTekstenVanaf(t, a);
    }
    t.huidig = std::clamp(t.huidig, 0, static_cast<int>(ds.size()) - 1);
    ProfDlg_SelecteerProfiel(t, t.huidig, false);
    return 1;
}

// ---- texts ----------------------------------------------------------------------------------------

std::vector<std::string> ProfDlg_ProfielNummers(const ProfDlgToestand& t, bool metNamen)
{
    std::vector<std::string> r;
    if (!t.model) return r;
    const auto& ds = t.model->proj.doorsneden;
    for (std::size_t i = 0; i < ds.size(); ++i) {
        char b[96];
        if (!metNamen) {
            std::snprintf(b, sizeof b, "%d", static_cast<int>(i) + 1);
        } else {
            const uint8_t* img = ds[i].img.data();
            const std::string naam = Naam(reinterpret_cast<const char*>(img + kDoorsnedeOmschrijving), 48);
            const std::string element = Naam(reinterpret_cast<const char*>(img + 212), 24);
            if (element.empty()) std::snprintf(b, sizeof b, "%d:%s", static_cast<int>(i) + 1, naam.c_str());
            else std::snprintf(b, sizeof b, "%d:%s - %s", static_cast<int>(i) + 1, element.c_str(), naam.c_str());
        }
        r.emplace_back(b);
    }
    return r;
}

std::string ProfDlg_RechthoekNaam(double breedte, double hoogte)
{
    char b[64];
    std::snprintf(b, sizeof b, "B*H %.1f*%.1f", breedte * 1000, hoogte * 1000);
    std::string s(b);
    if (s.size() > 47) s.resize(47);
    return s;
}

void ProfDlg_WerkProfielBij(ProfDlgToestand& t)
{
    if (!t.model || t.boom.items.empty() || t.huidig >= t.boom.AantalProjectItems()) return;
    const KpDoorsnede s = t.werkkopie.NaarImage();
    t.boom.ZetProjectItem(t.huidig, ProfDlg_ItemGegevens(s, t.huidig, ProfDlg_MateriaalSoortVan(*t.model, s), t.HoutToets()));
}

int ProfDlg_ZoekVolgende(ProfDlgToestand& t)
{
    std::vector<std::string> namen;
    if (t.model)
        for (const KpDoorsnede& s : t.model->proj.doorsneden)
            namen.push_back(Naam(reinterpret_cast<const char*>(s.img.data() + kDoorsnedeOmschrijving), 48));
    const int i = t.boom.ZoekVolgende(t.zoekMarker, Naam(t.werkkopie.d.Description, 48), namen);
    if (i >= 0) t.zoekMarker = i;
    return i;
}

// ---- taking a tree entry and editing ------------------------------------------------------------

namespace {

void ZetNaam(DoorsnedeGeg& d, const std::string& naam)
{
    std::memset(d.Description, 0, sizeof d.Description);
    std::memcpy(d.Description, naam.data(), std::min<std::size_t>(naam.size(), sizeof d.Description - 1));
}

int NormCode(const KpModel& m) { return m.g_AlgGeg.Standard; }

}  // namespace

void ProfDlg_BepaalProfielWaarden(ProfDlgToestand& t)
{
    DoorsnedeGeg& d = t.werkkopie.d;
    if (d.Type != 2 || d.ShapeType == 27) return;
    char naam[48];
    std::memcpy(naam, d.Description, sizeof naam);  // the routine writes the record it reads the name from
    naam[47] = 0;
    Doorsnede_HerbepaalParametrisch(t.venster, &d, naam, false, false);
    // A top layer of another material counts with the ratio of the moduli.
    const VrDynArray* mat = t.model ? t.model->g_pMaterialen : nullptr;
    if (d.TopLayerHeight > 0.001 && d.TopLayerMaterialID != d.MaterialID && mat && mat->count > 0)
        VerlopendProfiel_BepaalGrootheden(&d, mat->At<Materiaal>(0), mat->count);
    if (d.CalculationAxisLiesAutomaticallyInCentreOfGravity != 0) d.EccentricityCalculationAxis = d.Width / 2 - d.NeutralAxisHorizontal;
    if (d.CalculateFictionalHeightAutomatically != 0) ProfDlg_BepaalFictieveHoogte(d);
    d.WidthPrecastConcretePanel = static_cast<float>(d.Width);
    d.WorkingWidthHollowCoreSlab = d.Width;
    d.HeightWithoutTopLayer = d.Height - d.TopLayerHeight;
}

int ProfDlg_NeemBibliotheekProfiel(ProfDlgToestand& t, int entry, bool alsNieuw)
{
    if (!t.model || entry < 0 || entry >= static_cast<int>(t.boom.items.size())) return 0;
    const ProfBoomItem it = t.boom.items[static_cast<std::size_t>(entry)];
    if (it.lijst != kBoomBibliotheek || it.sjabloon == 0) return 0;
    if (alsNieuw) {
        if (t.Aantal() >= t.maximum) {
            MaxDimMelding(t);
            ProfDlg_SelecteerProfiel(t, t.maximum - 1, true);
            return -1;
        }
        ProfDlg_SelecteerProfiel(t, t.Aantal(), true);
    }
    DoorsnedeGeg& d = t.werkkopie.d;
    KpModelMaterialen mats(*t.model, t.berekeningsType, NormCode(*t.model), t.venster);
    int16_t gewenst = 2;
    const bool parametrisch = (it.soort == 2 || it.soort == 3 || it.sjabloon == 13507 || it.sjabloon == 13801) &&
                              !(it.soort == 2 && it.type >= 97 && it.type <= 99);
    if (parametrisch) {
        // A parametric shape: the material kind of its group, the defaults of the shape, the "B*H" name.
        gewenst = it.soort == 3 ? 3 : it.soort == 1 ? 1 : 2;
        const int vorm = it.type;
        if (d.Type == 2 && d.ShapeType != 27 && mats.Soort(d.MaterialID - 1) == gewenst) {
            d.ShapeType = static_cast<int16_t>(vorm);
        } else {
            d.Type = 2;
            d.ShapeType = static_cast<int16_t>(vorm);
            d.Width = gewenst == 3 ? 0.075 : gewenst == 1 ? 0.05 : 0.3;
            d.Height = gewenst == 3 ? 0.25 : gewenst == 1 ? 0.05 : 0.4;
            const double gat = gewenst == 1 ? 0.015 : 0.05;
            d.GapWidthLowerLeft = d.GapHeightLowerLeft = d.GapWidthUpperLeft = d.GapHeightUpperLeft = gat;
            d.ElementType = vorm == 26 ? 4 : 2;
        }
        if (vorm == 26) d.Height = d.Width;
        std::memset(d.ElementDescription, 0, sizeof d.ElementDescription);
        ZetNaam(d, ProfDlg_RechthoekNaam(d.Width, d.Height));
        if (d.MaterialID < 1 || mats.Soort(d.MaterialID - 1) != gewenst) {
            const int32_t m = mats.ZoekOfMaakSoort(d, gewenst, true);
            if (m >= 0) d.MaterialID = static_cast<int16_t>(m + 1);
        }
        ProfDlg_BepaalProfielWaarden(t);
    } else {
        // A library profile: its name, its values and a material of its kind.
        ZetNaam(d, it.tekst);
        std::memset(d.ElementDescription, 0, sizeof d.ElementDescription);
        gewenst = it.soort == 20 ? mats.Soort(std::max(1, static_cast<int>(d.MaterialID)) - 1) : it.soort;
        if (gewenst == 16) gewenst = 1;
        if (it.soort == 1 || it.soort == 3 || it.soort == 5 || it.soort == 6 || it.soort == 12 || it.soort == 16)
            d.ShapeType = 0, d.ElementType = 1;
        int32_t materiaal = -1;
        if (d.MaterialID >= 1 && gewenst > 0 && mats.Soort(d.MaterialID - 1) == gewenst) materiaal = d.MaterialID - 1;
        char naam[48];
        std::memcpy(naam, d.Description, sizeof naam);
        naam[47] = 0;
        Doorsnede_ZetProfielNaam(naam, &d, &mats, materiaal);
    }
    ProfDlg_WerkProfielBij(t);
    t.boom.items[static_cast<std::size_t>(t.huidig) + 1].sjabloon = it.sjabloon;
    ProfDlg_Bewaar(t);
    return 1;
}

bool ProfDlg_ZetMaat(ProfDlgToestand& t, ProfMaat maat, double mm)
{
    if (!std::isfinite(mm)) return false;
    DoorsnedeGeg& d = t.werkkopie.d;
    struct Bereik { double* veld; double min, max; };
    Bereik b{};
    switch (maat) {
    case ProfMaat::breedte: b = {&d.Width, 1, 100000}; break;
    case ProfMaat::hoogte: b = {&d.Height, 0.01, 100000}; break;
    case ProfMaat::b1: b = {&d.GapWidthLowerLeft, 1, 100000}; break;
    case ProfMaat::h1: b = {&d.GapHeightLowerLeft, 1, 100000}; break;
    case ProfMaat::b2: b = {&d.GapWidthUpperLeft, 1, 100000}; break;
    case ProfMaat::h2: b = {&d.GapHeightUpperLeft, 1, 100000}; break;
    case ProfMaat::druklaag: b = {&d.TopLayerHeight, 0, 100000}; break;
    case ProfMaat::excentriciteit: b = {&d.EccentricityCalculationAxis, -99999, 99999}; break;
    case ProfMaat::oppervlak: b = {&d.Area, 1e-10, 1e20}; break;
    case ProfMaat::traagheid: b = {&d.InertiaY, 1e-10, 1e20}; break;
    case ProfMaat::torsie: b = {&d.Torsion, 1e-10, 1e20}; break;
    }
    if (mm < b.min || mm > b.max) return false;
    const double factor = maat == ProfMaat::oppervlak ? 1e6 : maat == ProfMaat::traagheid || maat == ProfMaat::torsie ? 1e12 : 1000;
    *b.veld = mm / factor;
    if (factor != 1000) {
        ProfDlg_WerkProfielBij(t);
        return true;
    }
    if (d.Type == 2 && d.ShapeType != 27 && (maat == ProfMaat::breedte || maat == ProfMaat::hoogte)) {
        if (d.ShapeType == 26) d.Width = d.Height = *b.veld;
        ZetNaam(d, ProfDlg_RechthoekNaam(d.Width, d.Height));
    }
    if (maat == ProfMaat::druklaag) ProfDlg_StandaardDruklaagMateriaal(t);
    ProfDlg_BepaalProfielWaarden(t);
    ProfDlg_WerkProfielBij(t);
    return true;
}

void ProfDlg_StandaardDruklaagMateriaal(ProfDlgToestand& t)
{
    DoorsnedeGeg& d = t.werkkopie.d;
    if (!t.model || d.TopLayerHeight <= 0) return;
    const VrDynArray* mat = t.model->g_pMaterialen;
    const int n = mat ? mat->count : 0;
    if (d.TopLayerMaterialID >= 1 && d.TopLayerMaterialID <= n && mat->At<Materiaal>(d.TopLayerMaterialID - 1)->MaterialType == 2) return;
    // The first concrete material; 0 (none) when the model has no concrete, so that the check names it.
    d.TopLayerMaterialID = 0;
    for (int i = 0; i < n; ++i)
        if (mat->At<Materiaal>(i)->MaterialType == 2) {
            d.TopLayerMaterialID = i + 1;
            break;
        }
}

bool ProfDlg_ZetMateriaal(ProfDlgToestand& t, int index)
{
    if (!t.model || !t.model->g_pMaterialen || index < 0 || index >= t.model->g_pMaterialen->count) return false;
    t.werkkopie.d.MaterialID = static_cast<int16_t>(index + 1);
    ProfDlg_WerkProfielBij(t);
    return true;
}

bool ProfDlg_VormHeeftMaat(int vorm, int kolom)
{
    static const char* const rijen[28] = {"NNNN", "JJNN", "JJNN", "JJNN", "JJNN", "JJJJ", "JJJJ", "JJJJ", "JJJJ", "JJJJ",
                                          "JJJJ", "JJNN", "JJNN", "JJNN", "JJNN", "JJJJ", "JJJJ", "JJJJ", "JJJJ", "JJJJ",
                                          "JJJJ", "JJJJ", "JJJN", "JJJN", "JJJN", "JJJJ", "NNNN", "NNNN"};
    if (vorm < 0 || vorm > 27 || kolom < 0 || kolom > 3) return false;
    return rijen[vorm][kolom] == 'J';
}

uint32_t ProfDlg_MateriaalMasker(const ProfDlgToestand& t)
{
    if (!t.model) return 0;
    const KpDoorsnede s = t.werkkopie.NaarImage();
    const int k = ProfDlg_MateriaalSoortVan(*t.model, s);
    const int type = t.werkkopie.d.Type;
    const auto T = static_cast<KPPRF_TYPE>(type);
    if (type > 100 && KPPRF_IsDamwandProfiel(T)) return 0x23;
    if (type > 100 && KPPRF_IsDakPlaatProfiel(T)) return 0x41;
    if (type > 100 || type <= 0 || type == 16 || type == 42 || type == 43 || (type >= 53 && type <= 89) ||
        (type >= 92 && type <= 96) || type == 100)
        return 0xFFFDFFFFu;
    if (type == 1 || type == 2 || type == 13) {
        if (k == 2) return 0x80C;
        if (k == 3) return 0xF8C;
        if (k == 11) return 0x804;
        return (1u << std::clamp(k, 0, 31)) & ~1u;
    }
    if (type >= 46 && type <= 49) return 0x3;
    if (type == 91) return 0x9;
    if (type >= 97 && type <= 99) return 0x5;
    return 1u | (1u << std::clamp(k, 0, 31));
}

std::vector<ProfDlgMateriaalRegel> ProfDlg_MateriaalLijst(const KpModel& m, uint32_t masker)
{
    std::vector<ProfDlgMateriaalRegel> r;
    const VrDynArray* mat = m.g_pMaterialen;
    for (int i = 0; mat && i < mat->count; ++i) {
        const Materiaal* x = mat->At<Materiaal>(i);
        const int k = x->MaterialType;
        if (k < 0 || k > 31 || (masker & (1u << k)) == 0) continue;
        char b[64];
        std::snprintf(b, sizeof b, "%d:%s", i + 1, Naam(x->Description, sizeof x->Description).c_str());
        r.push_back({i, b});
    }
    return r;
}

bool ProfDlg_EigenWaarden(const ProfDlgToestand& t)
{
    const int type = t.werkkopie.d.Type;
    return type == 0 || type == 89 || type == 90 || type == 91 || type == 99;
}

int ProfDlg_NaamGewijzigd(ProfDlgToestand& t, const std::string& invoer)
{
    if (!t.model) return 0;
    t.naamGewijzigd = false;
    std::string naam = invoer;
    while (!naam.empty() && (naam.back() == ' ' || naam.back() == '\t')) naam.pop_back();
    while (!naam.empty() && naam.front() == ' ') naam.erase(naam.begin());
    const bool stuurteken = std::any_of(naam.begin(), naam.end(), [](unsigned char c) { return c < 0x20 || c == 0x7F; });
    auto weiger = [&] {
        Melding("PROFTDLG_NAAMERR1", ProfDlg_Tekst("PROFTDLG_NAAMERR1", 1));
        return 0;
    };
    if (naam.empty() || naam.size() > 47 || stuurteken) return weiger();
    if (NaamGelijk(naam.c_str(), t.werkkopie.d.Description, 48)) return 1;
    DoorsnedeGeg& d = t.werkkopie.d;
    ProfielRecord rec;
    ProfielRecord_Init(&rec);
    Balk_NaarProfielRecord(&d, &rec);
    char buf[48] = {};
    std::memcpy(buf, naam.data(), naam.size());
    KPPRF_KillProfielDataBuffer();
    KPPRF_ProfielNormalize(buf, sizeof buf, &rec);
    for (char& c : buf) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    const KPPRF_TYPE type = KPPRF_GetType(buf, &rec);
    // A series name with no size or a size the library lacks ("HEA", "HEA999") is no section of its own.
    if (type <= 0) {
        const KPPRF_TYPE serie = KPPRF_BepaalProfielTypeUitNaam(buf);
        const std::string serieNaam = serie > 2 ? KPPRF_GetProfielTypeRecNaam(serie) : std::string();
        const std::string b(buf);
        if (!serieNaam.empty() && serieNaam != "?" && b.size() >= serieNaam.size() &&
            NaamGelijk(serieNaam.c_str(), b.substr(0, serieNaam.size()).c_str(), 48) &&
            b.find_first_not_of("0123456789.,xX*/ ", serieNaam.size()) == std::string::npos)
            return weiger();
    }
    if (type <= 0) {
        // No library series: the name of a section with its own values.
        if (!ProfDlg_EigenWaarden(t)) d.Type = 0;
        ZetNaam(d, naam);
        ProfDlg_WerkProfielBij(t);
        return 1;
    }
    DoorsnedeWerk kopie = t.werkkopie;
    KpModelMaterialen mats(*t.model, t.berekeningsType, NormCode(*t.model), t.venster);
    const int32_t huidigMat = d.MaterialID >= 1 ? d.MaterialID - 1 : -1;
    const bool andereSoort = huidigMat < 0 || mats.Soort(huidigMat) != Prf_GetMateriaalSoortSmart(static_cast<int16_t>(type), t.berekeningsType);
    Doorsnede_ZetProfielNaam(buf, &d, &mats, andereSoort ? -1 : huidigMat);
    if (d.Type <= 0) {
        t.werkkopie = kopie;
        return weiger();
    }
    // A concrete section's element type follows its material; any other is a plain bar.
    if (KPPRF_IsBetonDrs(static_cast<KPPRF_TYPE>(d.Type))) {
        ProfDlg_ElementTypeUitMateriaal(t);
    } else {
        d.ElementType = 1;
        std::memset(d.ElementDescription, 0, sizeof d.ElementDescription);
    }
    ProfDlg_BepaalAfgeleiden(t);
    ProfDlg_BreedplaatBreedten(t);
    t.richting = ProfDlg_BepaalRichting(d);
    ProfDlg_WerkProfielBij(t);
    return 1;
}

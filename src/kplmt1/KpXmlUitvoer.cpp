// The output-selection groups of the XML project file over the 4398-byte output block.
#include "KpXmlUitvoer.h"

#include <algorithm>
#include <cstring>

#include "CVrArchive.h"
#include "VrArchiveFields.h"

namespace {

const char* const kKwJaNee[2] = {"0=No", "1=Yes"};
const char* const kKwCombinatieType[9] = {"0=Unknown",   "1=Fundamental", "2=Characteristic",
                                          "3=QuasiPermanent", "6=Fire",  "7=Permanent",
                                          "8=Frequent",  "9=Accidental",  "10=Earthquake"};
const char* const kKwResultaatType[2] = {"1=PerCombination", "2=Envelope"};

// A 16-bit switch of the image; an absent field or an unknown keyword keeps its value.
bool Schakel16(CVrArchive& ar, uint8_t* b, int off, const char* naam) {
    int16_t v = KpImgI16(b, off);
    const bool ok = ar.SerializeEnumShort(naam, v, v, kKwJaNee, 2);
    if (ar.IsLoading()) KpImgZetI16(b, off, v);
    return ok;
}

bool Schakel32(CVrArchive& ar, uint8_t* b, int off, const char* naam) {
    int32_t v = KpImgI32(b, off);
    const bool ok = ar.SerializeEnum(naam, v, v, kKwJaNee, 2);
    if (ar.IsLoading()) KpImgZetI32(b, off, v);
    return ok;
}

// A single-record group: the group element is always written; read only when it holds a record.
template <class Voor, class Velden>
bool EenRecord(CVrArchive& ar, const char* groep, const char* record, bool schrijven, Voor voorLezen, Velden velden) {
    const bool heeft = VrArchiveListPresent(ar, groep);
    if (ar.IsLoading() && !heeft) return true;
    if (ar.IsStoring() && !schrijven) return true;
    if (!VrArchiveBeginRecord(ar, record, 0)) return ar.IsLoading();
    if (ar.IsLoading()) voorLezen();
    const bool ok = velden();
    VrArchiveEndList(ar);
    return ok;
}

// ---- report selection (groups 1 and 2)

bool GrafischeSelectie(CVrArchive& ar, uint8_t* b) {
    return EenRecord(ar, "GeneralGraphicOutputSelections", "GraphicOutputSelection", true,
                     [b] {
                         for (int off : {2, 560, 562, 564, 566, 590}) KpImgZetI16(b, off, 0);
                         for (int off : {568, 572, 576}) KpImgZetI32(b, off, 0);
                     },
                     [&] {
                         bool ok = Schakel16(ar, b, 2, "Input");
                         ok = Schakel16(ar, b, 562, "IsometricGeometry") && ok;
                         ok = Schakel16(ar, b, 564, "IsometricLoads") && ok;
                         ok = Schakel16(ar, b, 566, "IsometricResults") && ok;
                         return Schakel16(ar, b, 590, "ProfileShape") && ok;
                     });
}

bool AlfanumeriekeSelectie(CVrArchive& ar, uint8_t* b) {
    return EenRecord(ar, "GeneralAlphanumericOutputSelections", "AlphanumericOutputSelection", true,
                     [b] {
                         for (int off : {4, 580, 592, 508}) KpImgZetI16(b, off, 0);
                     },
                     [&] {
                         bool ok = Schakel16(ar, b, 4, "Input");
                         ok = Schakel16(ar, b, 580, "LoadCalculations") && ok;
                         ok = Schakel16(ar, b, 508, "Glossary") && ok;
                         return Schakel16(ar, b, 592, "GroupOutputPerBeam") && ok;
                     });
}

// ---- mechanics per combination type (groups 3 and 4)

struct Veld {
    int off;
    const char* naam;
};
const Veld kGrafischeVelden[] = {
    {4, "BendingMoments"}, {8, "ShearForces"}, {20, "TorsionMoments"}, {12, "Displacements"}, {24, "Reactions"}};
const Veld kAlfaVelden[] = {{28, "FieldValues"},
                            {44, "DisplacementsForIntermediatePoints"},
                            {32, "InternalForcesForIntermediatePoints"},
                            {36, "Reactions"}};
const int kGrafischeHelft[] = {4, 8, 12, 16, 20, 24};
const int kAlfaHelft[] = {28, 32, 36, 40, 44};

int ItemOffset(int resultaatType, int combinatieType) {
    return (resultaatType == 1 ? kUitvMechanicaLijst1 : kUitvMechanicaLijst2) + kUitvMechanicaItem * combinatieType;
}

bool ItemHeeftSchakelaar(const uint8_t* item) {
    for (int off = 4; off <= 44; off += 4)
        if (KpImgI32(item, off) != 0) return true;
    return false;
}

// Pairs (combination type 0..10, result type 1..2) that a mechanics group read.
using Aanwezig = std::array<std::array<bool, 3>, 11>;

bool MechanicaGroep(CVrArchive& ar, uint8_t* b, bool grafisch, Aanwezig& aanwezig) {
    const char* groep = grafisch ? "LoadCombinationsMechanicsGraphicOutputSelections"
                                 : "LoadCombinationsMechanicsAlphanumericOutputSelections";
    const char* record = grafisch ? "GraphicOutput" : "AlphanumericOutput";
    auto velden = [&](uint8_t* item) {
        bool ok = true;
        if (grafisch)
            for (const Veld& v : kGrafischeVelden) ok = Schakel32(ar, item, v.off, v.naam) && ok;
        else
            for (const Veld& v : kAlfaVelden) ok = Schakel32(ar, item, v.off, v.naam) && ok;
        return ok;
    };
    int n = 0;
    const bool heeft = VrArchiveBeginList(ar, groep, n);
    bool ok = true;
    if (ar.IsStoring()) {
        int k = 0;
        for (int rt = 1; rt <= 2 && ok; ++rt)
            for (int ct = 1; ct <= 10 && ok; ++ct) {
                uint8_t* item = b + ItemOffset(rt, ct);
                if (KpImgI32(item, 0) == 0) continue;
                ok = VrArchiveBeginRecord(ar, record, k++);
                int32_t c = ct, r = rt;
                ok = ar.SerializeEnum("CombinationType", c, 0, kKwCombinatieType, 9) && ok;
                ok = ar.SerializeEnum("ResultType", r, 1, kKwResultaatType, 2) && ok;
                ok = velden(item) && ok;
            }
        VrArchiveEndList(ar);
        return ok;
    }
    if (!heeft || n == 0) return true;
    // The group's half of every item (the head items too) is cleared first.
    for (int i = 0; i < 2 + 22; ++i) {
        uint8_t* item = i < 2 ? b + kUitvMechanica + kUitvMechanicaItem * i
                              : b + ItemOffset(i < 13 ? 1 : 2, (i - 2) % 11);
        if (grafisch)
            for (int off : kGrafischeHelft) KpImgZetI32(item, off, 0);
        else
            for (int off : kAlfaHelft) KpImgZetI32(item, off, 0);
    }
    KpImgZetI16(b, kUitvMechanicaAantal, 11);
    for (int i = 0; i < n; ++i) {
        if (!VrArchiveBeginRecord(ar, record, i)) {
            ok = false;
            break;
        }
        int32_t ct = 0, rt = 1;
        bool recOk = ar.SerializeEnum("CombinationType", ct, 0, kKwCombinatieType, 9);
        recOk = ar.SerializeEnum("ResultType", rt, 1, kKwResultaatType, 2) && recOk;
        if (ct >= 0 && ct <= 10 && (rt == 1 || rt == 2)) {
            uint8_t* item = b + ItemOffset(rt, ct);
            velden(item);
            aanwezig[static_cast<std::size_t>(ct)][static_cast<std::size_t>(rt)] = true;
            KpImgZetI32(item, 0, ItemHeeftSchakelaar(item) ? 1 : 0);
        }
        (void)recOk;  // absent type fields take their defaults
    }
    return ok;
}

// Items of types 1..10 that neither mechanics group named lose their selection (only when one was named).
void MechanicaVerzoenen(uint8_t* b, const Aanwezig& aanwezig) {
    bool iets = false;
    for (int ct = 1; ct <= 10; ++ct) iets = iets || aanwezig[ct][1] || aanwezig[ct][2];
    if (!iets) return;
    for (int rt = 1; rt <= 2; ++rt)
        for (int ct = 1; ct <= 10; ++ct)
            if (!aanwezig[static_cast<std::size_t>(ct)][static_cast<std::size_t>(rt)])
                KpImgZetI32(b + ItemOffset(rt, ct), 0, 0);
}

// ---- deflections (groups 6 and 7)

// The switches of one serviceability type in the deflection selection.
struct DoorbType {
    int type;
    int geselecteerd;  // selected switch (-1: none); the second switch follows it
    int kruip;         // creep deflection w2 (type 3 only), -1 none
    int grafisch;      // first of additional, total, maximum (-1 none)
    int tabel;         // the alphanumeric "Deflections" switch (-1 none)
};
const DoorbType kDoorbTypen[] = {
    {7, -1, -1, -1, -1}, {2, 16, -1, 20, 38}, {8, 26, -1, 30, 40}, {3, 6, 2, 10, 36}};

const DoorbType* ZoekDoorbType(int type) {
    for (const DoorbType& t : kDoorbTypen)
        if (t.type == type) return &t;
    return nullptr;
}

bool DoorbuigingGrafischRecord(CVrArchive& ar, uint8_t* d, const DoorbType* t) {
    if (!t) return Schakel16(ar, d, 4, "CamberWc");
    if (t->type == 7) return Schakel16(ar, d, 0, "PermanentDeflectionW1");
    bool ok = true;
    if (t->kruip >= 0) ok = Schakel16(ar, d, t->kruip, "CreepDeflectionW2");
    ok = Schakel16(ar, d, t->grafisch, "AdditionalDeflectionWbij") && ok;
    ok = Schakel16(ar, d, t->grafisch + 2, "TotalDeflectionWtot") && ok;
    return Schakel16(ar, d, t->grafisch + 4, "MaximumDeflectionWmax") && ok;
}

bool DoorbuigingGroepen(CVrArchive& ar, uint8_t* blok) {
    uint8_t* d = blok + kUitvDoorbuiging;
    if (ar.IsStoring()) {
        // The writer works on a copy: a type that is not selected writes its switches as "No".
        std::array<uint8_t, 48> kopie;
        std::memcpy(kopie.data(), d, kopie.size());
        for (const DoorbType& t : kDoorbTypen) {
            if (t.geselecteerd < 0 || KpImgI16(kopie.data(), t.geselecteerd) != 0) continue;
            if (t.kruip >= 0) KpImgZetI16(kopie.data(), t.kruip, 0);
            for (int k = 0; k < 3; ++k) KpImgZetI16(kopie.data(), t.grafisch + 2 * k, 0);
            KpImgZetI16(kopie.data(), t.tabel, 0);
        }
        bool ok = true;
        int n = 0;
        VrArchiveBeginList(ar, "DeflectionsGraphicOutputSelections", n);
        int k = 0;
        for (const DoorbType& t : kDoorbTypen) {
            ok = VrArchiveBeginRecord(ar, "GraphicOutput", k++) && ok;
            int32_t type = t.type;
            ok = ar.SerializeEnum("SLSCombinationType", type, 0, kKwCombinatieType, 9) && ok;
            ok = DoorbuigingGrafischRecord(ar, kopie.data(), &t) && ok;
        }
        ok = VrArchiveBeginRecord(ar, "GraphicOutput", k) && ok;  // the camber record, without a type
        ok = DoorbuigingGrafischRecord(ar, kopie.data(), nullptr) && ok;
        VrArchiveEndList(ar);
        VrArchiveBeginList(ar, "DeflectionsAlphanumericOutputSelections", n);
        k = 0;
        for (int type : {2, 8, 3}) {
            const DoorbType* t = ZoekDoorbType(type);
            ok = VrArchiveBeginRecord(ar, "AlphanumericOutput", k++) && ok;
            int32_t ty = type;
            ok = ar.SerializeEnum("SLSCombinationType", ty, 0, kKwCombinatieType, 9) && ok;
            ok = Schakel16(ar, kopie.data(), t->tabel, "Deflections") && ok;
        }
        VrArchiveEndList(ar);
        return ok;
    }
    // Reading: the selection starts cleared whether or not the groups exist; group 7 adds to group 6.
    std::memset(d, 0, 48);
    bool ok = true;
    int n = 0;
    if (VrArchiveBeginList(ar, "DeflectionsGraphicOutputSelections", n) && n > 0) {
        for (int i = 0; i < n; ++i) {
            if (!VrArchiveBeginRecord(ar, "GraphicOutput", i)) {
                ok = false;
                break;
            }
            int32_t type = 0;
            ar.SerializeEnum("SLSCombinationType", type, 0, kKwCombinatieType, 9);
            const DoorbType* t = ZoekDoorbType(type);
            if (t && t->geselecteerd >= 0) {
                KpImgZetI16(d, t->geselecteerd, 1);
                KpImgZetI16(d, t->geselecteerd + 2, 1);
            }
            DoorbuigingGrafischRecord(ar, d, t);
        }
    }
    if (VrArchiveBeginList(ar, "DeflectionsAlphanumericOutputSelections", n) && n > 0) {
        for (int i = 0; i < n; ++i) {
            if (!VrArchiveBeginRecord(ar, "AlphanumericOutput", i)) {
                ok = false;
                break;
            }
            int32_t type = 0;
            ar.SerializeEnum("SLSCombinationType", type, 0, kKwCombinatieType, 9);
            const DoorbType* t = ZoekDoorbType(type);
            if (!t || t->tabel < 0) continue;
            KpImgZetI16(d, t->geselecteerd, 1);
            KpImgZetI16(d, t->geselecteerd + 2, 1);
            Schakel16(ar, d, t->tabel, "Deflections");
        }
    }
    return ok;
}

// ---- concrete report (group 8) and figure settings (group 9)

bool BetonSelectie(CVrArchive& ar, uint8_t* blok) {
    uint8_t* c = blok + kUitvBetonSelectie;
    static const Veld velden[] = {{14, "Input"},
                                  {2, "MainReinforcement"},
                                  {18, "CrackFormation"},
                                  {4, "ReinforcementCourse"},
                                  {6, "ShearReinforcement"},
                                  {16, "ShearStresses"},
                                  {30, "FireResistance"},
                                  {24, "Stifnesses"},
                                  {28, "DeflectionVerification"},
                                  {20, "IntermediateResults"},
                                  {22, "ReinforcementWeight"},
                                  {26, "AppliedArticles"},
                                  {10, "GraphicOutputOfLongitudinalReinforcement"},
                                  {12, "GraphicOutputOfShearReinforcement"}};
    return EenRecord(ar, "ConcreteOutputSelections", "ConcreteOutputSelection", KpImgI16(c, 0) != 0,
                     [c] {
                         std::memset(c, 0, 40);
                         KpImgZetI16(c, 0, 1);  // the concrete report is on
                     },
                     [&] {
                         bool ok = true;
                         for (const Veld& v : velden) ok = Schakel16(ar, c, v.off, v.naam) && ok;
                         return ok;
                     });
}

bool UitvoerInstellingen(CVrArchive& ar, uint8_t* blok) {
    uint8_t* s = blok + kUitvInstelling;
    static const Veld velden[] = {{174, "MaximumFigureHeight_2DGeometry"},
                                  {182, "MaximumFigureHeight_2DGeometryWithLoads"},
                                  {190, "MaximumFigureHeight_2DReinforcementsAndMoments"},
                                  {198, "MaximumFigureHeight_2DShearForces"},
                                  {206, "MaximumFigureHeight_2DTorsionMoments"},
                                  {214, "MaximumFigureHeight_2DDisplacements"},
                                  {178, "MaximumFigureHeight_IsometricGeometry"},
                                  {186, "MaximumFigureHeight_IsometricGeometryWithLoads"},
                                  {194, "MaximumFigureHeight_IsometricReinforcementsAndMoments"},
                                  {202, "MaximumFigureHeight_IsometricShearForces"},
                                  {210, "MaximumFigureHeight_IsometricTorsionMoments"},
                                  {218, "MaximumFigureHeight_IsometricDisplacements"},
                                  {222, "AverageNumberOfFieldsPerPlot"}};
    return EenRecord(ar, "OutputSettings", "OutputSetting", true, [] {}, [&] {
        bool ok = true;
        for (const Veld& v : velden) {
            int32_t w = KpImgI32(s, v.off);
            ok = ar.XmlIntField(v.naam, w, w) && ok;
            if (ar.IsLoading()) KpImgZetI32(s, v.off, w);
        }
        return ok;
    });
}

}  // namespace

bool XmlUitvoerGroepen(CVrArchive& ar, std::array<uint8_t, kUitvoerBlokLengte>& blok) {
    if (!ar.IsXml()) return false;
    uint8_t* b = blok.data();
    GrafischeSelectie(ar, b);
    AlfanumeriekeSelectie(ar, b);
    Aanwezig aanwezig{};
    MechanicaGroep(ar, b, true, aanwezig);
    MechanicaGroep(ar, b, false, aanwezig);
    if (ar.IsLoading()) MechanicaVerzoenen(b, aanwezig);
    DoorbuigingGroepen(ar, b);
    BetonSelectie(ar, b);
    return UitvoerInstellingen(ar, b);
}

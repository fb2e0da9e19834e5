// The XML project file: the whole project written or read group by group.
#include "KpXmlProject.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <array>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <limits>

#include "KpBalkHulp.h"
#include "KpBelastingLezen.h"
#include "KpBelastingRecords.h"
#include "KpBetonAlgGeg.h"
#include "KpBetonXml.h"
#include "KpDoorsnedeGeg.h"
#include "KpDoorsnedeProfiel.h"
#include "KpModelGewijzigd.h"
#include "KpNieuwProject.h"
#include "KpProjectBestand.h"
#include "KpRecordVelden.h"
#include "KpRecords.h"
#include "KpUndo.h"
#include "KpVeldLasten.h"
#include "KpXmlGroepen.h"
#include "KpXmlUitvoer.h"
#include "VrArchiveFields.h"
#include "VrResMessage.h"
#include "kpbel_en0.h"
#include "kpio_file.h"
#include "kplib_folders.h"
#include "kplib_selftest.h"
#include "kplib_settings.h"
#include "kplib_taal.h"
#include "kplib_texts.h"
#include "kputl_contour.h"
#include "kpzeblib_herbepaal.h"

namespace {

KpXmlImportVraag g_importVraag = nullptr;
KpStaalXmlHaak g_staalXml = nullptr;

auto kAltijdVeld = [](int) { return false; };

// ---------------------------------------------------------------- load cases

bool XmlLoadCase(CVrArchive& ar, LoadCase& r) {
    LoadCase tmp{};
    BelGevKopieerBewaard(tmp, r);
    if (ar.IsXml() && ar.IsLoading()) {
        // A new permanent load case (XmlLoadCaseStandaard).
        LoadCase leeg{};
        BelGevKopieerBewaard(tmp, leeg);
        tmp.LoadUnloadType = 4;
        tmp.LoadCaseType = 1;
        tmp.FactorMomentaryTGB = 1.0;
        tmp.LoadCategory = 15;
        tmp.PsiFactorsCoupling = VR_SettingGetCurrentFamilie() == 2 ? 0 : 1;
    }
    bool ok = KpRecordRoutine(
        ar, tmp, kLoadCaseLengte, [](auto& v, LoadCase& x) { VeldenLoadCase(v, x, true); }, kAltijdVeld);
    if (ar.IsXml() && ar.IsLoading()) {
        // The category against the psi factors (XmlLoadCaseCategorie).
        if (!ar.HasVariable("LoadCategory")) tmp.LoadCategory = 15;
        const bool psi = ar.HasVariable("Psi0") || ar.HasVariable("Psi1") || ar.HasVariable("Psi2");
        if (tmp.PsiFactorsCoupling == 1 && tmp.LoadCategory != 15 && psi) {
            double p0 = 0, p1 = 0, p2 = 0;
            if (KPBEL_BepaalBelastingReductieFactoren(tmp.LoadCategory, &p0, &p1, &p2) &&
                (std::fabs(tmp.Psi0 - p0) > 0.005 || std::fabs(tmp.Psi1 - p1) > 0.005 || std::fabs(tmp.Psi2 - p2) > 0.005))
                tmp.LoadCategory = 15;
        }
    }
    if (ar.IsLoading()) BelGevKopieerBewaard(r, tmp);
    return ok;
}

// ---------------------------------------------------------- load combination

bool XmlLoadCombination(CVrArchive& ar, LoadCombination& r, const KpModel& m) {
    if (ar.IsXml() && ar.IsLoading()) {
        // XmlLoadCombinationStandaard: description, type 1 and a first term.
        r = BelComLeeg();
        KpZetTekst(r.Description, GetResTekst(KPLIB_GetTxtLib(), 8101, 0).substr(0, 35));
        r.Type = 1;
        double factor = 1.0;
        KPBEL_BepaalDefaultBelastingFactor(1, 1, m.g_BelGenAlgGeg.ReliabilityClass, true, false,
                                           m.g_AlgGeg.ExistingBuilding != 0, m.g_AlgGeg.PriorTo2003 != 0,
                                           m.g_AlgGeg.AlterationRejection, &factor);
        r.Sets[0] = CombinatieTerm{1, 1, factor};
        r.NumberOfSets = 1;
    }
    return KpRecordRoutine(
        ar, r, kLoadCombinationLengte, [](auto& v, LoadCombination& x) { VeldenLoadCombination(v, x); }, kAltijdVeld);
}

// A group over the records of a table of T (XML), with IDs.
template <class T, class F>
bool DynGroep(CVrArchive& ar, const char* groep, const char* record, VrDynArray* t, bool doorgaan, F recordFn) {
    int n = 0;
    const bool aanwezig = VrArchiveBeginList(ar, groep, n);
    bool ok = true;
    if (ar.IsStoring()) {
        for (int32_t i = 0; t && i < t->count && ok; ++i)
            ok = VrArchiveBeginRecord(ar, record, i) && recordFn(*t->At<T>(i), i);
        VrArchiveEndList(ar);
        return ok;
    }
    if (!aanwezig || n == 0) return true;
    if (!t) return false;
    if (n > t->maximum) {
        ar.AddMelding(6, 136, groep);
        n = t->maximum;  // the records beyond the capacity are not stored
        ok = false;
    }
    if (t->capacity < n && !VrDynArray_Reserve(t, n)) {
        VrOutOfMemory();
        return false;
    }
    ar.CheckRecordIds();
    const int32_t oud = t->count;
    int i = 0;
    for (; i < n; ++i) {
        if (!VrArchiveBeginRecord(ar, record, i)) {
            if (doorgaan) continue;
            break;
        }
        if (!recordFn(*t->At<T>(i), i)) {
            ok = false;
            if (!doorgaan) break;
        }
    }
    t->count = std::max(oud, i);
    return ok;
}

}  // namespace

void KpZetXmlImportVraag(KpXmlImportVraag fn) { g_importVraag = fn; }
void KpZetStaalXml(KpStaalXmlHaak fn) { g_staalXml = fn; }

bool IsBetonToetsing(const KpModel& m) { return (m.g_AlgGeg.CalculationType & (0x01 | 0x20 | 0x80)) != 0; }

int CombinatieAantalTermen(const LoadCombination& c) {
    int n = 0;
    for (int t = 0; t < kCombinatieSlots; ++t)
        if (c.Sets[t].LoadCaseID > 0 && std::fabs(c.Sets[t].Factor) > 1e-4) n = t + 1;
    return n;
}

bool XmlLoadGeneratorData(CVrArchive& ar, KpModel& m) {
    const bool heeft = VrArchiveListPresent(ar, "LoadGeneratorGeneralData");
    if (ar.IsLoading() && !heeft) return true;
    if (!VrArchiveBeginRecord(ar, "LoadGenerator", 0)) return ar.IsLoading();
    BelGenAlgGeg& g = m.g_BelGenAlgGeg;
    if (ar.IsLoading()) {
        const int16_t norm = g.InitNorm;
        g = BelGenAlgGeg{};
        g.InitNorm = norm;
        g.XmlNorm = g.InitNorm;
    }
    // The status: absent or empty gives "Off".
    const bool statusLeeg = ar.IsLoading() && !ar.HasVariable("LoadGeneratorStatus");
    KpArchiefVisitor v(ar, kBelGenAlgGegLengte);
    VeldenBelGenAlgGeg(v, g);
    if (statusLeeg) g.LoadGeneratorStatus = 0;
    VrArchiveEndList(ar);
    return v.ok;
}

bool XmlLoadCases(CVrArchive& ar, KpModel& m) {
    const int voor = m.g_pBelGevallen ? m.g_pBelGevallen->count : 0;
    return DynGroep<LoadCase>(ar, "LoadCases", "LoadCase", m.g_pBelGevallen, true, [&](LoadCase& r, int i) {
        const bool ok = XmlLoadCase(ar, r);
        // A new load case without its self-weight factor takes 0, which leaves the structure's own weight out:
        // said, so that a lost attribute does not change the model unseen.
        if (ar.IsLoading() && i >= voor) XmlOntbreektWaarschuwing(ar, {"SelfWeightZ"});
        return ok;
    });
}

bool XmlLoadCombinations(CVrArchive& ar, KpModel& m) {
    const int voor = m.g_pCombinaties ? m.g_pCombinaties->count : 0;
    const bool ok = DynGroep<LoadCombination>(ar, "LoadCombinations", "LoadCombination", m.g_pCombinaties, false,
                                              [&](LoadCombination& r, int) { return XmlLoadCombination(ar, r, m); });
    if (ar.IsLoading() && m.g_pCombinaties && m.g_pCombinaties->count == voor && voor == 0 &&
        m.g_BelGenAlgGeg.LoadGeneratorStatus == 0)
        m.g_BelGenAlgGeg.LoadGeneratorStatus = 1;
    return ok;
}

bool XmlLoadCombinationSets(CVrArchive& ar, KpModel& m) {
    VrDynArray* t = m.g_pCombinaties;
    int n = 0;
    const bool aanwezig = VrArchiveBeginList(ar, "LoadCombinationSets", n);
    if (ar.IsStoring()) {
        bool ok = true;
        int k = 0;
        for (int32_t i = 0; t && i < t->count && ok; ++i) {
            LoadCombination& c = *t->At<LoadCombination>(i);
            // A combination without terms still gets one record, the empty term (load case 0, factor 0): a reader
            // tells it from a combination whose terms are missing. A slot without a load case is written as the
            // empty term too: a factor there counts for nothing and a reader would refuse it.
            const int terms = CombinatieAantalTermen(c);
            for (int s = 0; s < std::max(terms, 1) && ok; ++s) {
                ok = VrArchiveBeginRecord(ar, "LoadCombinationSet", k++);
                int32_t id = i + 1;
                ar.XmlIntField("LoadCombinationID", id, id);
                KpArchiefVisitor v(ar, kCombinatieTermLengte);
                CombinatieTerm term = c.Sets[s];
                if (terms == 0 || term.LoadCaseID <= 0) term = CombinatieTerm{0, term.IntensityType, 0.0};
                VeldenCombinatieTerm(v, term, 0, false);
                ok = ok && v.ok;
            }
        }
        VrArchiveEndList(ar);
        return ok;
    }
    if (!t) return true;
    // The combinations this file holds (a template's combinations, when the file holds none, keep their terms).
    // Each needs its terms: a combination named by no set record is refused, never analysed with a made-up term.
    int gelezen = 0;
    if (VrArchiveBeginList(ar, "LoadCombinations", gelezen)) VrArchiveEndList(ar);
    gelezen = std::clamp(gelezen, 0, static_cast<int>(t->count));
    if (!aanwezig || n == 0) {
        for (int32_t i = 0; i < gelezen; ++i) ar.AddMelding(6, 146, i + 1);
        return gelezen == 0;
    }
    if (!VrArchiveBeginList(ar, "LoadCombinationSets", n)) return false;
    ar.CheckRecordIds();
    const int nGevallen = m.g_pBelGevallen ? m.g_pBelGevallen->count : 0;
    auto tekst = [&](const char* key) {
        const XMLVariable var = ar.GetCurrentRecord().FindVariableZ(key);
        return var ? var.GetValue() : std::string();
    };
    // First pass: the combinations named by a set record start empty (the second pass reports what is wrong).
    std::vector<bool> genoemd(static_cast<std::size_t>(t->count), false);
    for (int k = 0; k < n; ++k) {
        int64_t id = 0;
        if (VrArchiveBeginRecord(ar, "LoadCombinationSet", k) &&
            VrXmlParseWhole(tekst("LoadCombinationID"), 1, t->count, id))
            genoemd[static_cast<std::size_t>(id - 1)] = true;
    }
    bool ok = true;
    for (int32_t i = 0; i < t->count; ++i) {
        if (genoemd[static_cast<std::size_t>(i)]) {
            t->At<LoadCombination>(i)->NumberOfSets = 0;
        } else if (i < gelezen) {
            ar.AddMelding(6, 146, i + 1);
            ok = false;
        }
    }
    for (int k = 0; k < n; ++k) {
        if (!VrArchiveBeginRecord(ar, "LoadCombinationSet", k)) continue;
        if (!XmlVerplicht(ar, {"LoadCombinationID", "LoadCaseID", "IntensityType", "Factor"})) {
            ok = false;
            continue;
        }
        int32_t id = 0;
        if (!ar.XmlIntField("LoadCombinationID", id, 0)) {
            ok = false;
            continue;
        }
        const int c = id - 1;
        if (c < 0 || c >= t->count) {
            ar.AddMelding(6, 145, k + 1, c + 1);
            ok = false;
            continue;
        }
        LoadCombination& comb = *t->At<LoadCombination>(c);
        const int s = comb.NumberOfSets;
        if (s < 0 || s >= kCombinatieSlots) {
            // No 26th term: the record is reported and not stored.
            ar.AddMelding(6, 145, k + 1, c + 1);
            ok = false;
            continue;
        }
        // The term's three values; one that cannot be read is named by its combination and term number.
        bool termOk = true;
        auto fout = [&](const char* key) {
            ar.AddMelding(6, 166, c + 1, s + 1, key, tekst(key).c_str());
            termOk = false;
        };
        CombinatieTerm term{};
        int64_t geval = 0;
        double factor = 0;
        // A term names a load case of the project; load case 0 is the empty term that the writer puts between
        // two used ones, and it carries no factor.
        if (!VrXmlParseWhole(tekst("LoadCaseID"), 0, nGevallen, geval)) fout("LoadCaseID");
        std::string intensiteit = tekst("IntensityType");
        while (!intensiteit.empty() && intensiteit.back() == ' ') intensiteit.pop_back();
        const int32_t soort = VrArchiveKeywordToValue(intensiteit, kKwIntensityType, KPBEL_N(kKwIntensityType), false);
        if (soort == kVrKeywordUnknown) fout("IntensityType");
        if (!VrXmlParseFinite(tekst("Factor"), std::numeric_limits<double>::max(), factor)) fout("Factor");
        else if (termOk && geval == 0 && std::fabs(factor) > 1e-4) fout("LoadCaseID");
        if (!termOk) {
            ok = false;
            continue;
        }
        term.LoadCaseID = static_cast<int16_t>(geval);
        term.IntensityType = soort;
        term.Factor = factor;
        comb.Sets[s] = term;
        comb.NumberOfSets = static_cast<int16_t>(std::max<int>(s + 1, comb.NumberOfSets));
        comb.Flags = 1;
    }
    return ok;
}

// ----------------------------------------------------------------- span loads

namespace {

void XmlFieldLoadIds(CVrArchive& ar, int& balk, int& bg, int& last) {
    if (ar.IsStoring()) {
        int32_t b = balk + 1, g = bg + 1, l = last + 1;
        ar.XmlIntField("BeamID", b, b);
        ar.XmlIntField("LoadCaseID", g, g);
        ar.XmlIntField("LoadID", l, l);
        return;
    }
    int32_t b = 0, g = 0, l = 0;
    ar.XmlIntField("BeamID", b, 0);
    ar.XmlIntField("LoadCaseID", g, 0);
    ar.XmlIntField("LoadID", l, 0);
    balk = b == INT32_MIN ? b : b - 1;
    bg = g == INT32_MIN ? g : g - 1;
    last = l == INT32_MIN ? l : l - 1;
}

bool XmlFieldLoad(CVrArchive& ar, FieldLoad& r) {
    return KpRecordRoutine(
        ar, r, kVeldLastLengte, [](auto& v, FieldLoad& x) { VeldenFieldLoad(v, x, true); }, kAltijdVeld);
}

}  // namespace

bool XmlFieldLoads(CVrArchive& ar, KpModel& m) {
    const int nBg = m.g_pBelGevallen ? m.g_pBelGevallen->count : 0;
    const int nBalk = GetAantalBalken(m);
    int n = 0;
    const bool aanwezig = VrArchiveBeginList(ar, "FieldLoads", n);
    bool ok = true;
    if (ar.IsStoring()) {
        int k = 0;
        for (int g = 0; g < nBg; ++g)
            for (int b = 0; b < nBalk; ++b) {
                VrDynArray* l = KpVeldlastLijst(*GetBalk(m, b), g);
                for (int32_t j = 0; l && j < l->count; ++j) {
                    if (!VrArchiveBeginRecord(ar, "FieldLoad", k++)) {
                        ok = false;
                        break;
                    }
                    int bb = b, gg = g, jj = j;
                    XmlFieldLoadIds(ar, bb, gg, jj);
                    FieldLoad kopie = *l->At<FieldLoad>(j);
                    if (!XmlFieldLoad(ar, kopie)) {
                        ok = false;
                        break;
                    }
                }
            }
        VrArchiveEndList(ar);
        return ok;
    }
    if (!aanwezig || n == 0) return true;
    ar.CheckRecordIds();
    // Pre-pass: a record without "LoadID" empties the list it names.
    for (int k = 0; k < n; ++k) {
        if (!VrArchiveBeginRecord(ar, "FieldLoad", k) || ar.HasVariable("LoadID")) continue;
        int b = -1, g = -1, l = -1;
        XmlFieldLoadIds(ar, b, g, l);
        if (b >= 0 && b < nBalk && g >= 0 && g < nBg)
            if (VrDynArray* lijst = KpVeldlastLijst(*GetBalk(m, b), g)) lijst->count = 0;
    }
    for (int k = 0; k < n; ++k) {
        if (!VrArchiveBeginRecord(ar, "FieldLoad", k)) {
            ar.AddMelding(6, 136, "FieldLoads");
            return false;
        }
        int b = -1, g = -1, l = -1;
        XmlFieldLoadIds(ar, b, g, l);
        if (b < 0 || b >= nBalk) {
            ar.AddMelding(6, 141, k + 1, b + 1);
            ok = false;
            continue;
        }
        if (g < 0 || g >= nBg || g >= kMaxBelGevallen) {
            ar.AddMelding(6, 142, k + 1, g + 1);
            ok = false;
            continue;
        }
        Balk& balk = *GetBalk(m, b);
        if (!balk.veldlastLijsten || g >= balk.veldlastLijsten->capacity) {
            ar.AddMelding(6, 142, k + 1, g + 1);
            ok = false;
            continue;
        }
        VrDynArray* lijst = balk.veldlastLijsten->At<VrDynArray>(g);
        lijst->maximum = GetMaxAantalPerProduct();
        lijst->elementSize = sizeof(FieldLoad);
        if (l == -1) l = lijst->count;
        if (l < 0 || l > lijst->count) {
            ar.AddMelding(6, 143, k + 1, l + 1);
            continue;
        }
        if (l >= lijst->maximum) {
            ar.AddMelding(6, 143, k + 1, l + 1);
            ok = false;
            continue;
        }
        FieldLoad r = l < lijst->count ? *lijst->At<FieldLoad>(l) : FieldLoad{};
        if (!XmlFieldLoad(ar, r)) {
            ar.AddMelding(6, 136, "FieldLoads");
            return false;
        }
        // A new load needs its kind, values and place; a place before the beam's start does not exist.
        if ((l == lijst->count && !XmlVerplicht(ar, {"Type", "LoadStart", "LoadEnd", "Distance", "Length"})) ||
            !XmlWaardeGoed(ar, "Distance", r.Distance >= 0.0f) || !XmlWaardeGoed(ar, "Length", r.Length >= 0.0f)) {
            ok = false;
            continue;
        }
        // A value outside its column's range (a load of 1e11, a type that does not exist) is refused by its name:
        // the binary reader repairs such a load to 0, which here would be another model.
        FieldLoad proef = r;
        if (!VeldLast_ControleerGelezen(proef)) {
            XmlWaardeGoed(ar, "Type", proef.Type == r.Type);
            XmlWaardeGoed(ar, "LoadStart", proef.LoadStart == r.LoadStart);
            XmlWaardeGoed(ar, "LoadEnd", proef.LoadEnd == r.LoadEnd);
            XmlWaardeGoed(ar, "Distance", proef.Distance == r.Distance);
            XmlWaardeGoed(ar, "Length", proef.Length == r.Length);
            ok = false;
            continue;
        }
        if (l >= lijst->capacity && !VrDynArray_Reserve(lijst, l + 1)) {
            VrOutOfMemory();
            return false;
        }
        VeldLastNaLezen(m, r, b, g, l, -1.0f);
        *lijst->At<FieldLoad>(l) = r;
        if (l == lijst->count) ++lijst->count;
    }
    return ok;
}

// ------------------------------------------------------------------- sections

namespace {

const char* const kKwAutomatisch[] = {"0=No", "1=Automatic"};
const char* const kKwInterface[] = {"11=VerySmooth", "12=Smooth", "13=Rough", "14=Indented"};

void D(CVrArchive& ar, uint8_t* s, const char* key, int off) {
    double v = KpImgF64(s, off);
    ar.XmlDoubleField(key, v, v);
    KpImgZetF64(s, off, v);
}

// The outline of a parametric section (profile type 2): its shape code and the eight recess values (width and
// height at the four corners; the first four are the shape's b1, h1, b2 and h2), with the three properties of
// the outline the record does not otherwise carry (the profile refresh would give those of the rectangle the
// name describes). The binary file holds them in the section's image; the XML record carries them for every
// parametric section, so that a T or L section opens as what it is.
constexpr int kParametrisch = 2;
constexpr int kVormGestapeld = 27;
constexpr int kVormCodeMax = 29;
constexpr int kUitsparingen = 90;  // 8 doubles
const struct {
    const char* sleutel;
    int offset;
} kVormGrootheden[] = {{"InertiaZ", 66}, {"NeutralAxisHorizontal", 186}, {"SectionModulus", 248}};
const char* const kUitsparingSleutels[8] = {"GapWidthLowerLeft",  "GapHeightLowerLeft",  "GapWidthUpperLeft",
                                            "GapHeightUpperLeft", "GapWidthUpperRight",  "GapHeightUpperRight",
                                            "GapWidthLowerRight", "GapHeightLowerRight"};

// Writing: the shape of a parametric section. Reading: a record that carries "ShapeType" is a parametric
// section of that shape; its recesses are those of the file (0 where the file has none). The values are taken as
// the binary file takes them; a section that then has no outline is named after the group is read.
void XmlSectionVorm(CVrArchive& ar, uint8_t* s) {
    if (ar.IsStoring()) {
        if (KpImgI16(s, kDoorsnedeType) != kParametrisch) return;
        int16_t vorm = KpImgI16(s, kDoorsnedeVormType);
        ar.XmlShortField("ShapeType", vorm, vorm);
        for (int k = 0; k < 8; ++k) D(ar, s, kUitsparingSleutels[k], kUitsparingen + 8 * k);
        for (const auto& g : kVormGrootheden) D(ar, s, g.sleutel, g.offset);
        return;
    }
    if (!ar.HasVariable("ShapeType")) return;
    int16_t vorm = 0;
    if (ar.XmlShortField("ShapeType", vorm, 0)) {
        KpImgZetI16(s, kDoorsnedeType, kParametrisch);
        KpImgZetI16(s, kDoorsnedeVormType, vorm);
    }
    for (int k = 0; k < 8; ++k) {
        double v = 0.0;
        if (ar.XmlDoubleField(kUitsparingSleutels[k], v, 0.0)) KpImgZetF64(s, kUitsparingen + 8 * k, v);
    }
    for (const auto& g : kVormGrootheden) D(ar, s, g.sleutel, g.offset);
}

bool XmlSection(CVrArchive& ar, KpDoorsnede& d, int reinforcedId, bool beton) {
    uint8_t* s = d.img.data();
    const bool lezen = ar.IsLoading();
    if (lezen) {
        // The slim-floor data, the fire-check values and the stacked parts start at their defaults.
        KpImgZetI32(s, 706, 0);
        KpImgZetI32(s, 710, 0);
        KpImgZetF32(s, 714, 0.0f);
        for (int k = 0; k < 13; ++k) KpImgZetF64(s, 766 + 8 * k, 0.0);
        KpImgZetF64(s, 766 + 8 * 11, 355.0);
        KpImgZetF64(s, 766 + 8 * 12, 25.0);
    }
    if (beton) {
        int32_t id = reinforcedId;
        ar.XmlIntField("ReinforcedSectionID", id, reinforcedId);
        reinforcedId = id;
    }
    // The name, and when reading the values of the library profile of that name.
    XmlSectionProfiel(ar, s);
    D(ar, s, "Height", 26);
    D(ar, s, "Width", 34);
    D(ar, s, "Area", 42);
    D(ar, s, "Torsion", 50);
    D(ar, s, "InertiaY", 58);
    D(ar, s, "ShearDeformationY", 74);
    D(ar, s, "ThicknessFlange", 154);
    D(ar, s, "ThicknessWeb", 162);
    D(ar, s, "RootRadius", 170);
    D(ar, s, "NeutralAxisVertical", 178);
    int16_t mat = KpImgI16(s, kDoorsnedeMateriaal);
    ar.XmlShortField("MaterialID", mat, mat);
    KpImgZetI16(s, kDoorsnedeMateriaal, mat);
    D(ar, s, "TopLayerHeight", 236);
    int32_t topMat = KpImgI32(s, 244);
    ar.XmlIntField("TopLayerMaterialID", topMat, topMat);
    KpImgZetI32(s, 244, topMat);
    int16_t aut = KpImgI16(s, 272);
    VrArchiveShortEx(ar, "CalculationAxisLiesAutomaticallyInCentreOfGravity", aut, kKwAutomatisch, 2, true, aut,
                     VrTypeCodeShort);
    KpImgZetI16(s, 272, aut);
    D(ar, s, "EccentricityCalculationAxis", 274);
    D(ar, s, "AreaWeightCalculation", 346);
    int32_t inter = KpImgI32(s, 362);
    VrArchiveIntEx(ar, "Interface", inter, kKwInterface, 4, true, inter, VrTypeCodeInt);
    KpImgZetI32(s, 362, inter);
    int32_t fict = KpImgI32(s, 374);
    ar.XmlIntField("CalculateFictionalHeightAutomatically", fict, fict);
    KpImgZetI32(s, 374, fict);
    D(ar, s, "FictionalHeight", 378);
    XmlSectionVorm(ar, s);
    if (lezen) {
        KpImgZetI32(s, kDoorsnedeGewapendeStrook, 0);
        if (beton) KpImgZetI32(s, 370, reinforcedId - 1);
    }
    return true;
}

// A stacked section: a parametric section whose outline is its list of parts.
bool IsGestapeld(const KpDoorsnede& d) {
    return KpImgI16(d.img.data(), kDoorsnedeType) == kParametrisch &&
           KpImgI16(d.img.data(), kDoorsnedeVormType) == kVormGestapeld;
}

// The parts of the stacked sections: group "StackedSections", one record "StackedSection" per part, in the
// order of the sections and of each section's parts, "SectionID" naming the section (1-based); lengths in mm.
// The binary file writes them after their section (record 34). Written only when the project has such parts.
constexpr std::size_t kMaxGestapeldeDelen = 1000;  // as the binary reader

bool XmlStackedSection(CVrArchive& ar, std::array<uint8_t, kGestProfLengte>& b) {
    uint8_t* p = b.data();
    bool ok = true;
    auto getal = [&](const char* key, int off) {
        double v = KpImgF64(p, off);
        if (ar.XmlDoubleField(key, v, v)) KpImgZetF64(p, off, v);
        else ok = false;
    };
    auto geheel = [&](const char* key, int off) {
        int32_t v = KpImgI32(p, off);
        if (ar.XmlIntField(key, v, v)) KpImgZetI32(p, off, v);
        else ok = false;
    };
    getal("ZcoordBottom", 0);
    getal("Height", 8);
    getal("BottomWidth", 16);
    getal("TopWidth", 24);
    geheel("WithTopLayer", 32);
    geheel("MaterialID", 36);
    getal("XpositionBottom", 40);
    getal("XpositionTop", 48);
    return ok;
}

bool XmlStackedSections(CVrArchive& ar, KpModel& m) {
    std::vector<KpDoorsnede>& t = m.proj.doorsneden;
    int n = 0;
    if (ar.IsStoring()) {
        if (std::none_of(t.begin(), t.end(), [](const KpDoorsnede& d) { return IsGestapeld(d) && !d.delen.empty(); }))
            return true;
        VrArchiveBeginList(ar, "StackedSections", n);
        bool ok = true;
        int k = 0;
        for (std::size_t i = 0; i < t.size() && ok; ++i) {
            if (!IsGestapeld(t[i])) continue;
            for (std::size_t j = 0; j < t[i].delen.size() && ok; ++j) {
                ok = VrArchiveBeginRecord(ar, "StackedSection", k++);
                int32_t id = static_cast<int32_t>(i) + 1;
                ok = ok && ar.XmlIntField("SectionID", id, id);
                std::array<uint8_t, kGestProfLengte> deel = t[i].delen[j];
                ok = ok && XmlStackedSection(ar, deel);
            }
        }
        VrArchiveEndList(ar);
        return ok;
    }
    if (!VrArchiveBeginList(ar, "StackedSections", n) || n == 0) return true;
    ar.CheckRecordIds();
    const int64_t nSecties = static_cast<int64_t>(t.size());
    auto sectieNr = [&](int64_t& id) {
        const XMLVariable v = ar.GetCurrentRecord().FindVariableZ("SectionID");
        return v && VrXmlParseWhole(v.GetValue(), 1, nSecties, id);
    };
    // The sections the group names take the file's parts instead of those they had.
    for (int k = 0; k < n; ++k) {
        int64_t id = 0;
        if (VrArchiveBeginRecord(ar, "StackedSection", k) && sectieNr(id)) t[static_cast<std::size_t>(id - 1)].delen.clear();
    }
    bool ok = true;
    for (int k = 0; k < n; ++k) {
        if (!VrArchiveBeginRecord(ar, "StackedSection", k)) break;
        // A part needs its section and its measures; a part beyond the list's limit is not stored.
        if (!XmlVerplicht(ar, {"SectionID", "ZcoordBottom", "Height", "BottomWidth", "TopWidth"})) {
            ok = false;
            continue;
        }
        int64_t id = 0;
        if (!XmlWaardeGoed(ar, "SectionID", sectieNr(id))) {
            ok = false;
            continue;
        }
        KpDoorsnede& d = t[static_cast<std::size_t>(id - 1)];
        if (!XmlWaardeGoed(ar, "SectionID", d.delen.size() < kMaxGestapeldeDelen)) {
            ok = false;
            continue;
        }
        // A part that the file does not give in full takes the material of its section and lies on its left edge.
        std::array<uint8_t, kGestProfLengte> deel{};
        KpImgZetI32(deel.data(), 36, KpImgI16(d.img.data(), kDoorsnedeMateriaal));
        if (!XmlStackedSection(ar, deel)) {
            ok = false;
            continue;
        }
        d.delen.push_back(deel);
    }
    for (KpDoorsnede& d : t) KpImgZetI32(d.img.data(), kDoorsnedeAantalDelen, static_cast<int32_t>(d.delen.size()));
    return ok;
}

// The name of shape code `vorm` for messages.
std::string VormNaam(int vorm) {
    std::string naam = KPLIB_GetResTekst(KPLIB_GetTxtLib(), "PROFTDLG_VORMEN", vorm);
    return naam.empty() ? "vorm " + std::to_string(vorm) : naam;
}

std::string Getal(double v) {
    char b[32];
    std::snprintf(b, sizeof b, "%.6g", v);
    return b;
}

// After the sections were read: a parametric section that the program cannot take as the file gives it is
// named in a warning, never changed without a word. A section without an outline is named with the reason.
// The properties of the others are worked out from their shape when the project is loaded, as always: where
// they differ from those of the file, the file's section had another shape (a file of an earlier release
// carries no shape, and a T section then reads as the rectangle its name describes).
void XmlSectionsControleren(CVrArchive& ar, const KpModel& m, int n) {
    const std::vector<KpDoorsnede>& t = m.proj.doorsneden;
    std::vector<Materiaal> materialen;
    for (int32_t i = 0; m.g_pMaterialen != nullptr && i < m.g_pMaterialen->count; ++i)
        materialen.push_back(*KpRecord<Materiaal>(m.g_pMaterialen, i));
    for (int i = 0; i < n && i < static_cast<int>(t.size()); ++i) {
        const KpDoorsnede& s = t[static_cast<std::size_t>(i)];
        if (KpImgI16(s.img.data(), kDoorsnedeType) != kParametrisch) continue;
        const std::string naam = KpTekstUtf8(reinterpret_cast<const char*>(s.img.data() + kDoorsnedeOmschrijving), 48);
        const int vorm = KpImgI16(s.img.data(), kDoorsnedeVormType);
        // A section without outline: a stacked one without parts, a shape code that does not exist, or measures
        // the shape cannot be drawn with (mm; the recesses as the shape takes them, h1, b1, h2, b2).
        std::string geenOmtrek;
        if (IsGestapeld(s) && s.delen.empty()) {
            geenOmtrek = "een gestapelde doorsnede zonder delen";
        } else if (vorm < 0 || vorm > kVormCodeMax) {
            geenOmtrek = "vormcode " + std::to_string(vorm) + " bestaat niet";
        } else if (vorm != kVormGestapeld && vorm != CONTOUR_VEELHOEK) {
            const uint8_t* b = s.img.data();
            ContourPunt* omtrek = nullptr;
            int32_t punten = 0;
            if (!CreateContour(static_cast<int16_t>(vorm), KpImgF64(b, 26) * 1000, KpImgF64(b, 34) * 1000,
                               KpImgF64(b, kUitsparingen + 8) * 1000, KpImgF64(b, kUitsparingen) * 1000,
                               KpImgF64(b, kUitsparingen + 24) * 1000, KpImgF64(b, kUitsparingen + 16) * 1000, 0, 0,
                               0, 0, &omtrek, &punten))
                geenOmtrek = "de maten passen niet in vorm " + VormNaam(vorm);
            FreeContour(omtrek);
        }
        if (!geenOmtrek.empty()) {
            ar.AddMelding(2, 173, i + 1, naam.c_str(), geenOmtrek.c_str());
            continue;
        }
        DoorsnedeGeg d{};
        if (!DoorsnedeGeg_UitImage(s, &d)) continue;
        const double a = d.Area, iy = d.InertiaY, zs = d.NeutralAxisVertical;
        Doorsnede_HerbepaalGrootheden(&d, materialen.data(), static_cast<int32_t>(materialen.size()), nullptr, false, i + 1);
        // (a section without an area in the file gives no properties to contradict; a centroid at 0, on the
        // section's bottom edge, is one the file left out)
        if (a > 0.0 && (RelatiefVerschil(a, d.Area) > 0.001 || RelatiefVerschil(iy, d.InertiaY) > 0.001 ||
                        (zs != 0.0 && RelatiefVerschil(zs, d.NeutralAxisVertical) > 0.001)))
            ar.AddMelding(2, 172, i + 1, naam.c_str(), VormNaam(vorm).c_str(), Getal(a).c_str(), Getal(iy).c_str(),
                          Getal(zs).c_str(), Getal(d.Area).c_str(), Getal(d.InertiaY).c_str(),
                          Getal(d.NeutralAxisVertical).c_str());
        DoorsnedeGeg_VrijDelen(&d);
    }
}

}  // namespace

bool XmlSections(CVrArchive& ar, KpModel& m, float) {
    std::vector<KpDoorsnede>& t = m.proj.doorsneden;
    const bool beton = IsBetonToetsing(m);
    int n = 0;
    const bool aanwezig = VrArchiveBeginList(ar, "Sections", n);
    if (ar.IsStoring()) {
        // The concrete sections are numbered 1, 2, ... in table order; others 0.
        const int nMat = m.g_pMaterialen ? m.g_pMaterialen->count : 0;
        int volgnr = 0;
        bool ok = true;
        for (std::size_t i = 0; i < t.size() && ok; ++i) {
            KpDoorsnede kopie = t[i];  // the written record only: ReinforcedStrip cleared
            KpImgZetI32(kopie.img.data(), kDoorsnedeGewapendeStrook, 0);
            const int mat = KpImgI16(kopie.img.data(), kDoorsnedeMateriaal);
            const bool isBeton = mat >= 1 && mat <= nMat && KpRecord<Materiaal>(m.g_pMaterialen, mat - 1)->MaterialType == 2;
            ok = VrArchiveBeginRecord(ar, "Section", static_cast<int>(i)) &&
                 XmlSection(ar, kopie, isBeton ? ++volgnr : 0, beton);
        }
        VrArchiveEndList(ar);
        return XmlStackedSections(ar, m) && ok;
    }
    if (!aanwezig || n == 0) return XmlStackedSections(ar, m);
    ar.CheckRecordIds();
    if (static_cast<int>(t.size()) < n) t.resize(static_cast<std::size_t>(n));
    for (int i = 0; i < n; ++i) {
        if (!VrArchiveBeginRecord(ar, "Section", i)) {
            t.resize(static_cast<std::size_t>(std::max<int>(i, 0)));
            n = i;
            break;
        }
        if (!XmlSection(ar, t[static_cast<std::size_t>(i)], 0, beton)) return false;
    }
    const bool ok = XmlStackedSections(ar, m);
    XmlSectionsControleren(ar, m, n);
    return ok;
}

// ---------------------------------------------------------------- the road

bool XmlProjectUitwisselen(CVrArchive& ar, KpModel& m, const std::string& path, const std::string& templateNaam,
                           int& importMethode, float fileVersion, bool noAsk) {
    (void)noAsk;
    bool ok = XmlGeneralData(ar, m.g_AlgGeg);
    ok = XmlLoadGeneratorData(ar, m) && ok;
    ok = XmlBeton_ConcreteGeneralDataGroep(ar, m.proj.betonAlgGeg, fileVersion) && ok;
    ok = XmlGridLines(ar, KpModel_Stramienen(m)) && ok;
    ok = XmlNodes(ar, KpModel_Knopen(m)) && ok;
    ok = XmlMaterials(ar, m.g_AlgGeg.Standard, KpModel_Materialen(m)) && ok;
    ok = XmlSections(ar, m, fileVersion) && ok;
    // The concrete data of the concrete sections; a missing or refused record is an archive message.
    if (IsBetonToetsing(m)) {
        ruzer1::XmlBeton_ReinforcedSections(ar, m, fileVersion);
    } else if (ar.IsLoading()) {
        // Concrete data the calculation type does not ask for are not read: a file without its CalculationType
        // says so here, and not later as a missing record.
        int n = 0;
        if (VrArchiveBeginList(ar, "ReinforcedSections", n) && n > 0) {
            const XMLElement alg = ar.GetRootElement().FindElementZ("GeneralData");
            const XMLElement rec = alg ? alg.FindElementZ("General") : XMLElement();
            const XMLVariable type = rec ? rec.FindVariableZ("CalculationType") : XMLVariable();
            ar.AddMelding(2, 171, n, type ? ("\"" + type.GetValue() + "\"").c_str() : "(ontbreekt)");
        }
    }
    ok = XmlSupportTypes(ar, m.g_pSteunpuntTypen) && ok;
    ok = XmlBeams(ar, m) && ok;
    ok = XmlSectors(ar, m) && ok;
    ok = XmlSupports(ar, KpModel_Steunpunten(m)) && ok;
    ok = XmlLoadCases(ar, m) && ok;
    ok = XmlFieldLoads(ar, m) && ok;
    ok = XmlLoadCombinations(ar, m) && ok;
    ok = XmlLoadCombinationSets(ar, m) && ok;
    if (g_staalXml) ok = g_staalXml(ar, m) && ok;
    // The output selections come last; their problems are messages, the exchange goes on.
    XmlUitvoerGroepen(ar, m.proj.uitvoerBlok);
    KpZetTekst(m.g_AlgGeg.XmlExportFile, path.substr(0, 259));
    KpZetTekstUtf8(m.templatePad, sizeof m.templatePad, templateNaam);
    (void)importMethode;
    return ok;
}

namespace {

// A template is read only when it is a regular file of at most this size (a project file is far smaller).
constexpr std::size_t kMaxSjabloonGrootte = std::size_t{64} << 20;

// The bytes of a template project: a regular file (a device, a pipe or a folder is never read, and opening
// never waits), at most kMaxSjabloonGrootte bytes. Empty reason on success.
std::string LeesSjabloonBytes(const std::string& pad, std::vector<uint8_t>& data) {
    const std::string nat = VR_NativePath(pad);
    const int fd = ::open(nat.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0) return "het bestand kan niet worden geopend";
    struct stat st {};
    std::string reden;
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        reden = "het is geen gewoon bestand";
    } else if (static_cast<unsigned long long>(st.st_size) > kMaxSjabloonGrootte) {
        reden = "het is groter dan 64 MB";
    } else {
        data.clear();
        uint8_t buf[65536];
        for (;;) {
            const ssize_t k = ::read(fd, buf, sizeof buf);
            if (k < 0 && errno == EINTR) continue;
            if (k < 0) {
                reden = "het bestand kan niet worden gelezen";
                break;
            }
            if (k == 0) break;
            data.insert(data.end(), buf, buf + k);
            if (data.size() > kMaxSjabloonGrootte) {
                reden = "het is groter dan 64 MB";
                break;
            }
        }
    }
    ::close(fd);
    return reden;
}

// The tables of the template whose groups the XML file holds are emptied first: the file's records replace
// the template's rows instead of overwriting them by index and keeping the surplus.
void LeegGroepenVanBestand(const CVrArchive& ar, KpModel& m) {
    const XMLElement root = ar.GetRootElement();
    auto heeft = [&](const char* groep) { return static_cast<bool>(root.FindElementZ(groep)); };
    if (heeft("GridLines")) ModelTabel_Leegmaken(KpModel_Stramienen(m));
    if (heeft("Nodes")) ModelTabel_Leegmaken(KpModel_Knopen(m));
    if (heeft("Materials")) ModelTabel_Leegmaken(KpModel_Materialen(m));
    if (heeft("Sections")) m.proj.doorsneden.clear();
    if (heeft("SupportTypes")) ModelTabel_Leegmaken(m.g_pSteunpuntTypen);
    if (heeft("Supports")) ModelTabel_Leegmaken(KpModel_Steunpunten(m));
    if (heeft("Beams")) Model_VrijAlles(m);
    for (int i = 0; i < GetAantalBalken(m); ++i) {
        Balk& b = *GetBalk(m, i);
        if (heeft("Sectors") && b.sectoren) b.sectoren->count = 0;
        // The span loads belong to their load cases: the file's load cases take none of the template's.
        if (heeft("FieldLoads") || heeft("LoadCases"))
            for (int g = 0; g < kMaxBelGevallen; ++g)
                if (VrDynArray* l = KpVeldlastLijst(b, g)) l->count = 0;
    }
    if (heeft("LoadCases")) m.g_pBelGevallen->count = 0;
    if (heeft("LoadCombinations")) m.g_pCombinaties->count = 0;
}

// Whether the header names this program: such a file holds the whole project.
bool DoorDitProgrammaGeschreven(const KpXmlKop& kop) {
    std::string p = kop.program;
    while (!p.empty() && p.back() == ' ') p.pop_back();
    if (p.size() != std::strlen(kXmlProgrammaNaam)) return false;
    for (std::size_t i = 0; i < p.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(p[i])) != std::tolower(static_cast<unsigned char>(kXmlProgrammaNaam[i])))
            return false;
    return true;
}

// The starting model of a file that names a template. A file this program wrote holds the whole project:
// its template (the binary file it was exported beside, in earlier releases) is not read, whatever that file
// holds now. A file written elsewhere starts from its template when that is a regular project file of
// bounded size, and says so; otherwise from a new project, with the reason.
bool SjabloonStart(CVrArchive& ar, const KpXmlKop& kop, const std::string& sjabloon, KpModel& kopie) {
    if (!NieuwProjectModel(kopie, true)) return false;
    if (DoorDitProgrammaGeschreven(kop)) {
        ar.AddMelding(2, 167, sjabloon.c_str());
        return true;
    }
    std::vector<uint8_t> data;
    std::string reden = LeesSjabloonBytes(sjabloon, data);
    if (reden.empty()) {
        CVrArchive bin;
        KpModel sjabloonModel;
        NieuwProjectStandaarden(sjabloonModel);
        const KpLeesUitslag u = bin.OpenMemory(data, false)
                                    ? LeesProjectStroom(bin, sjabloonModel, kLeesSjabloon, sjabloon)
                                    : KpLeesUitslag{};
        if (!u.ok) reden = "het is geen leesbaar projectbestand";
        else if (u.controle == kControleFout) reden = "het is na het opslaan gewijzigd of beschadigd";
        else KpModel_WisselAlles(kopie, sjabloonModel);
    }
    if (!reden.empty()) {
        ar.AddMelding(2, 168, sjabloon.c_str(), reden.c_str());
        return true;
    }
    ar.AddMelding(2, 169, sjabloon.c_str());
    LeegGroepenVanBestand(ar, kopie);
    return true;
}

}  // namespace

// Reads an open XML archive (root checked) into a copy of the project and puts it in place only when the
// file was read without an error: a failed read leaves the open project as it was.
template <class M> bool LeesXmlArchief(CVrArchive& ar, const std::string& path, bool noAsk, M melden) {
    KpXmlKop kop;
    XmlBasicData(ar, kop);  // a file without header: version 0, no template, import method 1
    const std::string sjabloon = VR_ExpandPathString(kop.templateFileName);
    int methode = kop.importMethod;
    // The starting model: a template project, a new project or the current one.
    KpModel kopie;
    bool start = true;
    const bool blankSjabloon = sjabloon.find_first_not_of(' ') == std::string::npos;
    if (!blankSjabloon) {
        start = SjabloonStart(ar, kop, sjabloon, kopie);
        methode = 0;
    } else {
        if (noAsk) methode = 0;
        else if (g_importVraag && !kplib::IsUnattendedRun()) methode = g_importVraag(methode);
        start = methode == 0 ? NieuwProjectModel(kopie, true) : KpModel_Kopieer(kopie, g_Model);
    }
    if (!start) {
        melden();
        return false;
    }
    const bool ok = XmlProjectUitwisselen(ar, kopie, path, blankSjabloon ? std::string() : sjabloon, methode,
                                          kop.fileVersion, noAsk) &&
                    ar.TelFouten() == 0;
    if (!ok) {
        melden();
        ResetLaatsteRecordId();
        return false;
    }
    // A calculation type of another program is refused as the binary reader refuses it (a project
    // taken in here could be saved but not opened again); the open project stays as it was.
    if (kopie.g_AlgGeg.CalculationType & kBerekeningsTypenNietGeschikt) {
        melden();
        ResetLaatsteRecordId();
        VrResMessageBox(nullptr, KPLIB_GetTxtLib(), "BEST_FOUT_TYPE", MB_OK | MB_ICONEXCLAMATION);
        return false;
    }
    // One model, whichever form it came from: the project opens as the binary loader gives it back from its
    // own bytes (its checks of every record and of the whole model: empty connection codes, joint surfaces,
    // one beam's partial fixity, ...), so that it saves and opens again as the same model.
    // The section values the file gives are worked out anew from their shape or profile first, as the binary
    // loader does for a file the engineer opens, and a section whose values were off is named (an area of 0 of a
    // 300 x 600 section becomes its 0.18 m2, said, not taken silently).
    DoorsnedenHerbepalen(kopie, true);
    KpModel binair;
    NieuwProjectStandaarden(binair);
    CVrArchive bin;
    const std::vector<uint8_t> bytes = SchrijfProjectBytes(kopie);
    const KpLeesUitslag u = !bytes.empty() && bin.OpenMemory(bytes, false)
                                ? LeesProjectStroom(bin, binair, kLeesUndo, path)
                                : KpLeesUitslag{false, "BEST_WRITE_ERR"};
    if (!u.ok) ar.AddMelding(6, 170, u.melding.c_str());
    melden();
    ResetLaatsteRecordId();
    if (!u.ok) return false;
    std::memcpy(binair.templatePad, kopie.templatePad, sizeof binair.templatePad);
    KpModel_WisselAlles(g_Model, binair);
    // Another project is open now: no undo or redo step may reach it.
    UndoLijstenLegen();
    // The steel data the file carried are as they were saved, with their re-initialisation flags: the change
    // notification of the open does not set the flags that ask the element layout and the per-element data anew
    // from the model at the next steel initialisation.
    const int16_t staalVlaggen = g_Model.g_AlgGeg.Status[3];
    const bool staalUitBestand = g_staalXml && ar.GetRootElement().FindElementZ("SteelGeneralData");
    ModelGewijzigd(3, 1);
    if (staalUitBestand) g_Model.g_AlgGeg.Status[3] = staalVlaggen;
    NaLadenVernieuwen();
    return true;
}

bool LaadProjectXml(const std::string& path, std::vector<VrArchiveMelding>* meldingen, bool storing, bool noAsk) {
    ResetLaatsteRecordId();
    CVrArchive ar;
    auto melden = [&] {
        if (meldingen) {
            const auto lijst = ar.GetMeldingen();
            meldingen->insert(meldingen->end(), lijst.begin(), lijst.end());
        } else {
            ar.ShowMeldingen();
        }
    };
    // A file that may not be written is refused before anything happens, as the binary save refuses it.
    if (storing && !KpSchrijfbaarOfMeld(path)) return false;
    if (!ar.Open(path, CVrArchive::ModeXml, storing) || !ar.InitRoot(storing)) {
        melden();
        ResetLaatsteRecordId();
        return false;
    }
    KpXmlKop kop;
    if (storing) {
        kop.program = kXmlProgrammaNaam;
        kop.fileVersion = kProjectBestandVersie;
        kop.programVersion = 6.8f;
        // The file holds the whole project: it names no template, so that it opens as the model it holds
        // whatever becomes of the binary file of the project.
        kop.templateFileName.clear();
        kop.importMethod = 1;
        bool ok = XmlBasicData(ar, kop);
        int methode = 1;
        ok = XmlProjectUitwisselen(ar, g_Model, path, kop.templateFileName, methode, kProjectBestandVersie, noAsk) && ok;
        ok = ar.Close() && ok;
        melden();
        ResetLaatsteRecordId();
        return ok && ar.TelFouten() == 0;
    }
    return LeesXmlArchief(ar, path, noAsk, melden);
}


bool LaadProjectXmlTekst(std::string_view tekst, std::vector<VrArchiveMelding>* meldingen) {
    ResetLaatsteRecordId();
    CVrArchive ar;
    auto melden = [&] {
        if (!meldingen) return;
        const auto lijst = ar.GetMeldingen();
        meldingen->insert(meldingen->end(), lijst.begin(), lijst.end());
    };
    if (!ar.OpenXmlText(tekst) || !ar.InitRoot(false)) {
        melden();
        ResetLaatsteRecordId();
        return false;
    }
    return LeesXmlArchief(ar, std::string(), true, melden);
}

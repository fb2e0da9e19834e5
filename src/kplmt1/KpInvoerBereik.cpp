// The plausible range of the model's input values, checked before an analysis.
#include "KpInvoerBereik.h"

#include <algorithm>
#include <cmath>
#include <cstdarg>
#include <cstring>

#include "KpBalkHulp.h"
#include "KpBelastingRecords.h"
#include "KpMateriaalLijst.h"
#include "KpProjectData.h"
#include "KpRecords.h"
#include "KpReferentie.h"
#include "kpio_strfmt.h"
#include "kplib_texts.h"
#include "kpprf.h"

namespace {

constexpr const char* kTabel = "INV_BEREIK";

// Lines of "INV_BEREIK".
enum Regel {
    kNietEindig = 1,
    kBuiten = 2,
    kBuitenBovenNul = 3,
    kGroterDan = 4,
    kKleinerDan = 5,
    kModelGrens = 6,
    kTussenNulEn = 7,
    kStramien = 8,
    kKnoop,
    kMateriaal,
    kProfiel,
    kSteunpuntType,
    kSteunpunt,
    kBalk,
    kSector,
    kBelastingGeval,
    kVeldLast,
    kCombinatieTerm,
};

std::string Formaat(int regel) {
    return kplib::MeldingFormaat(KPLIB_GetResTekst(KPLIB_GetTxtLib(), kTabel, regel), kTabel, regel);
}

std::string Tekst(int regel, ...) {
    const std::string f = Formaat(regel);
    va_list a;
    va_start(a, regel);
    char buf[512] = {};
    VR_VsnprintfC(buf, sizeof buf, f.c_str(), a);
    va_end(a);
    return buf;
}

std::string Getal(double v) {
    char b[40];
    VR_SnprintfC(b, sizeof b, "%g", v);
    return b;
}

int Aantal(const VrDynArray* t) { return t ? t->count : 0; }

// The section fields of the check (offsets in the 870-byte image).
constexpr int kHoogte = 26, kBreedte = 34, kOppervlak = 42, kTorsie = 50, kTraagheidY = 58, kTraagheidZ = 66,
              kAfschuiving = 74, kAfschuivingZ = 82, kSponning = 90, kFlens = 154, kLijf = 162, kAfronding = 170, kNeutraalV = 178, kDruklaag = 236, kExcentriciteit = 274,
              kOppGewicht = 346, kFictief = 378;

// A record's name in a message ("Balk 3 sector 2"): formatted only when one of its values is refused, so that a
// sound model costs no text look-ups.
struct Label {
    int regel;
    int a = 0, b = 0, c = 0;
    std::string Tekst() const { return ::Tekst(regel, a, b, c); }
};

struct Bereik {
    const KpModel& m;
    std::vector<std::string>& fouten;
    double L;  // the grillage's size (m)

    // `waarde` of field `sleutel` of the record `label` within [min, max] (min excluded with `boven`; an infinite
    // bound is no bound); `model`: max is the grillage's size (or a power of it), which the message says.
    bool Toets(const Label& label, const char* sleutel, double waarde, double min, double max,
               const char* eenheid, bool boven = false, bool model = false) {
        if (!std::isfinite(waarde)) {
            fouten.push_back(Tekst(kNietEindig, label.Tekst().c_str(), sleutel, Getal(waarde).c_str()));
            return false;
        }
        if ((boven ? waarde > min : waarde >= min) && waarde <= max) return true;
        const auto metEenheid = [&](double v) { return Getal(v) + (*eenheid ? std::string(" ") + eenheid : ""); };
        const std::string w = metEenheid(waarde), lo = metEenheid(min), hi = metEenheid(max);
        std::string t;
        if (!std::isfinite(min))
            t = Tekst(kGroterDan, label.Tekst().c_str(), sleutel, w.c_str(), hi.c_str());
        else if (!std::isfinite(max))
            t = Tekst(kKleinerDan, label.Tekst().c_str(), sleutel, w.c_str(), lo.c_str());
        else
            t = Tekst(boven ? kBuitenBovenNul : kBuiten, label.Tekst().c_str(), sleutel, w.c_str(), lo.c_str(), hi.c_str());
        if (model && waarde > max) t += Formaat(kModelGrens);
        fouten.push_back(t);
        return false;
    }
    bool Lengte(const Label& label, const char* sleutel, double waarde) {
        return Toets(label, sleutel, waarde, -L, L, "m", false, true);
    }
    bool Maat(const Label& label, const char* sleutel, double waarde, bool positief = false) {
        return Toets(label, sleutel, waarde, 0.0, L, "m", positief, true);
    }
    bool Eindig(const Label& label, const char* sleutel, double waarde) {
        if (std::isfinite(waarde)) return true;
        fouten.push_back(Tekst(kNietEindig, label.Tekst().c_str(), sleutel, Getal(waarde).c_str()));
        return false;
    }
    void Coordinaat(const Label& label, const char* sleutel, double waarde) {
        Toets(label, sleutel, waarde, -kModelCoordinaatMax, kModelCoordinaatMax, "m");
    }

    void Stramienen() {
        for (int k = 0; k < Aantal(m.g_pStramienen); ++k) {
            const Stramien& s = *KpRecord<Stramien>(m.g_pStramienen, k);
            const Label l{kStramien, k + 1};
            Coordinaat(l, "Xstart", s.Xstart);
            Coordinaat(l, "Ystart", s.Ystart);
            Coordinaat(l, "Xend", s.Xend);
            Coordinaat(l, "Yend", s.Yend);
        }
        for (int k = 0; k < Aantal(m.g_pKnopen); ++k) {
            const Knoop& n = *KpRecord<Knoop>(m.g_pKnopen, k);
            const Label l{kKnoop, k + 1};
            Coordinaat(l, "X", n.X);
            Coordinaat(l, "Y", n.Y);
        }
    }

    void Materialen() {
        for (int i = 0; i < Aantal(m.g_pMaterialen); ++i) {
            const Materiaal& r = *KpRecord<Materiaal>(m.g_pMaterialen, i);
            const Label l{kMateriaal, i + 1};
            // The stiffest material is diamond, some 1.2e6 N/mm2; the heaviest metals weigh about 220 kN/m3.
            Toets(l, "EmodulusX", r.EmodulusX, -HUGE_VAL, 1e7, "N/mm2");  // its lower limit is the check's own
            Toets(l, "Poisson", r.Poisson, 0.0, 0.5, "");
            Toets(l, "SpecificWeight", r.SpecificWeight, 0.0, 1000.0, "kN/m3");
        }
    }

    int MateriaalSoort(int mat) const {
        if (mat < 1 || mat > Aantal(m.g_pMaterialen)) return 0;
        return KpRecord<Materiaal>(m.g_pMaterialen, mat - 1)->MaterialType;
    }

    void Profielen() {
        for (std::size_t p = 0; p < m.proj.doorsneden.size(); ++p) {
            const uint8_t* s = m.proj.doorsneden[p].img.data();
            const Label l{kProfiel, static_cast<int>(p + 1)};
            const int soort = MateriaalSoort(KpImgI16(s, kDoorsnedeMateriaal));
            // A steel or concrete section is checked and designed by its size: it has one.
            const bool ontwerp = soort == kMatStaal || soort == kMatBeton;
            const double h = KpImgF64(s, kHoogte), b = KpImgF64(s, kBreedte);
            const bool hOk = Maat(l, "Height", h, ontwerp);
            const bool bOk = Maat(l, "Width", b, ontwerp);
            // The lower limits of area and second moments are the check's own messages.
            Toets(l, "Area", KpImgF64(s, kOppervlak), -HUGE_VAL, L * L, "m2", false, true);
            Toets(l, "Torsion", KpImgF64(s, kTorsie), -HUGE_VAL, L * L * L * L, "m4", false, true);
            Toets(l, "InertiaY", KpImgF64(s, kTraagheidY), -HUGE_VAL, L * L * L * L, "m4", false, true);
            Toets(l, "InertiaZ", KpImgF64(s, kTraagheidZ), -HUGE_VAL, L * L * L * L, "m4", false, true);
            Eindig(l, "ShearDeformationY", KpImgF64(s, kAfschuiving));
            Eindig(l, "ShearDeformationZ", KpImgF64(s, kAfschuivingZ));
            // The rebates at the four corners (widths and heights, m): the binary file and the profile library
            // carry them, and the concrete outline is built from them.
            static constexpr const char* kSponningen[] = {
                "GapWidthLowerLeft",  "GapHeightLowerLeft",  "GapWidthUpperLeft",  "GapHeightUpperLeft",
                "GapWidthUpperRight", "GapHeightUpperRight", "GapWidthLowerRight", "GapHeightLowerRight"};
            for (int k = 0; k < 8; ++k) Maat(l, kSponningen[k], KpImgF64(s, kSponning + 8 * k));
            const double tf = KpImgF64(s, kFlens), tw = KpImgF64(s, kLijf);
            const bool tfOk = Maat(l, "ThicknessFlange", tf);
            const bool twOk = Maat(l, "ThicknessWeb", tw);
            Maat(l, "RootRadius", KpImgF64(s, kAfronding));
            Lengte(l, "NeutralAxisVertical", KpImgF64(s, kNeutraalV));
            Maat(l, "TopLayerHeight", KpImgF64(s, kDruklaag));
            Lengte(l, "EccentricityCalculationAxis", KpImgF64(s, kExcentriciteit));
            Toets(l, "AreaWeightCalculation", KpImgF64(s, kOppGewicht), 0.0, L * L, "m2", false, true);
            Maat(l, "FictionalHeight", KpImgF64(s, kFictief));
            // A steel section of a rolled profile is checked as the profile of its name: its web and flanges
            // (which the name's family has) must be there and fit in its outline; two flanges take less than half
            // the height each.
            if (soort != kMatStaal || !hOk || !bOk || !tfOk || !twOk) continue;
            char naam[49] = {};
            std::memcpy(naam, s + kDoorsnedeOmschrijving, 48);
            const KPPRF_TYPE t = KPPRF_BepaalProfielTypeUitNaam(naam);
            if (t == 0 || KPPRF_IsProfKenmerk(t, ISPRF_MET_FLENZEN) == 0 || KPPRF_IsRaatProfiel(t) ||
                KPPRF_IsGeintegreerdProfiel(t))
                continue;
            const bool tweeFlenzen = KPPRF_IsProfKenmerk_I_Vormig(t) == JA || KPPRF_IsProfKenmerk_U_Vormig(t) == JA;
            const double tfMax = tweeFlenzen ? h / 2 : h;
            if (!(tw > 0 && tw < b))
                fouten.push_back(Tekst(kTussenNulEn, l.Tekst().c_str(), "ThicknessWeb", Getal(tw).c_str(), "Width", Getal(b).c_str()));
            if (!(tf > 0 && tf < tfMax))
                fouten.push_back(Tekst(kTussenNulEn, l.Tekst().c_str(), "ThicknessFlange", Getal(tf).c_str(),
                                       tweeFlenzen ? "Height/2" : "Height", Getal(tfMax).c_str()));
        }
    }

    void Steunpunten() {
        for (int t = 0; t < Aantal(m.g_pSteunpuntTypen); ++t) {
            const SteunpuntType& r = *KpRecord<SteunpuntType>(m.g_pSteunpuntTypen, t);
            const Label l{kSteunpuntType, t + 1};
            Maat(l, "MinimumDistance", r.MinimumDistance);
            const struct {
                const char* naam;
                const SteunpuntVrijheid& v;
            } vrijheden[] = {{"Xrotation", r.Xrotation}, {"Ztranslation", r.Ztranslation}, {"Yrotation", r.Yrotation}};
            for (const auto& v : vrijheden) {
                const std::string k = v.naam;
                // The values of the kind the direction has: a spring (not stiffer than the rigid connection,
                // 1e15, with its limits) or a prescribed displacement.
                if (v.v.Type == 2) {
                    Toets(l, (k + "Spring").c_str(), v.v.Spring, 0.0, 1e15, "");
                    Eindig(l, (k + "LowerLimit").c_str(), v.v.LowerLimit);
                    Eindig(l, (k + "UpperLimit").c_str(), v.v.UpperLimit);
                } else if (v.v.Type == 3) {
                    Eindig(l, (k + "Translation").c_str(), v.v.Translation);
                }
            }
        }
        for (int k = 0; k < Aantal(m.g_pSteunpunten); ++k) {
            const Steunpunt& s = *KpRecord<Steunpunt>(m.g_pSteunpunten, k);
            const Label l{kSteunpunt, k + 1};
            Lengte(l, "Eccentricity", s.Eccentricity);
            Toets(l, "SupportAngle", s.SupportAngle, -360.0, 360.0, "graden");
        }
    }

    void Balken() {
        const int nGevallen = Aantal(m.g_pBelGevallen);
        for (int i = 0; i < GetAantalBalken(m); ++i) {
            const Balk& b = *GetBalk(const_cast<KpModel&>(m), i);
            const BalkRecord& r = b.rec;
            const Label l{kBalk, i + 1};
            Lengte(l, "EccentricityY", r.EccentricityY);
            Lengte(l, "EccentricityZ", r.EccentricityZ);
            const double lengte = std::isfinite(r.Length) ? std::max<double>(r.Length, 0.0) : 0.0;
            Toets(l, "FitSizeStart", r.FitSizeStart, 0.0, lengte, "m");
            Toets(l, "FitSizeEnd", r.FitSizeEnd, 0.0, lengte, "m");
            Toets(l, "PartialFixityFactorStart", r.PartialFixityFactorStart, 0.0, 1.0, "");
            Toets(l, "PartialFixityFactorEnd", r.PartialFixityFactorEnd, 0.0, 1.0, "");
            Toets(l, "PartialFixityFactorBetween", r.PartialFixityFactorBetween, 0.0, 1.0, "");
            const int nSec = b.sectoren ? b.sectoren->count : 0;
            for (int k = 0; k < nSec; ++k) {
                const Sector& s = *b.sectoren->At<Sector>(k);
                const Label ls{kSector, i + 1, k + 1};
                Eindig(ls, "Length", s.Length);
                Toets(ls, "Bedding", s.Bedding, 0.0, HUGE_VAL, "");
                Maat(ls, "Width", s.Width);
                Lengte(ls, "ShiftReferenceZaxisStart", s.ShiftReferenceZaxisStart);
                Lengte(ls, "ShiftReferenceZaxisEnd", s.ShiftReferenceZaxisEnd);
            }
            for (int c = 0; c < nGevallen; ++c) {
                const VrDynArray* lijst = KpVeldlastLijst(const_cast<Balk&>(b), c);
                for (int n = 0; lijst && n < lijst->count; ++n) {
                    const VeldLast& v = *lijst->At<VeldLast>(n);
                    const Label lv{kVeldLast, i + 1, c + 1, n + 1};
                    // A distributed load or torque, a point load, a point torque or moment.
                    const char* eenheid = v.Type == 1 ? "kN/m" : v.Type == 2 ? "kNm/m" : v.Type == 8 ? "kN"
                                        : (v.Type == 9 || v.Type == 12) ? "kNm" : "";
                    Toets(lv, "LoadStart", v.LoadStart, -kMaxLastWaarde, kMaxLastWaarde, eenheid);
                    Toets(lv, "LoadEnd", v.LoadEnd, -kMaxLastWaarde, kMaxLastWaarde, eenheid);
                    Eindig(lv, "Distance", v.Distance);
                    Eindig(lv, "Length", v.Length);
                    Lengte(lv, "EccentricityY", v.EccentricityY);
                }
            }
        }
    }

    void Belastingen() {
        for (int c = 0; c < Aantal(m.g_pBelGevallen); ++c) {
            const LoadCase& g = *KpRecord<LoadCase>(m.g_pBelGevallen, c);
            const Label l{kBelastingGeval, c + 1};
            // A factor on the structure's own weight: a hundred times it no grillage carries.
            Toets(l, "SelfWeightZ", g.SelfWeightZ, -100.0, 100.0, "");
        }
        for (int c = 0; c < Aantal(m.g_pCombinaties); ++c) {
            const LoadCombination& r = *KpRecord<LoadCombination>(m.g_pCombinaties, c);
            for (int t = 0; t < kCombinatieSlots; ++t) {
                if (r.Sets[t].LoadCaseID < 1) continue;
                Toets(Label{kCombinatieTerm, c + 1, t + 1}, "Factor", r.Sets[t].Factor, -kMaxCombinatieFactor,
                      kMaxCombinatieFactor, "");
            }
        }
    }
};

}  // namespace

bool KpInCoordinaatBereik(double x, double y) {
    return std::isfinite(x) && std::isfinite(y) && std::fabs(x) <= kModelCoordinaatMax &&
           std::fabs(y) <= kModelCoordinaatMax;
}

double KpModelAfmeting(const KpModel& m) {
    double xmin = HUGE_VAL, xmax = -HUGE_VAL, ymin = HUGE_VAL, ymax = -HUGE_VAL;
    for (int i = 0; i < GetAantalBalken(m); ++i) {
        // The beam's axis from its references, without its eccentricity (whose own range this size gives); the
        // stored ends when the references do not resolve.
        const BalkRecord& r = GetBalk(const_cast<KpModel&>(m), i)->rec;
        float c[4] = {r.Xstart, r.Ystart, r.Xend, r.Yend};
        if (BepBalkCoord(m, KpTekst(r.PositionStart), KpTekst(r.PositionEnd), 0.0, c) != 0) {
            c[0] = r.Xstart;
            c[1] = r.Ystart;
            c[2] = r.Xend;
            c[3] = r.Yend;
        }
        for (const auto& [x, y] : {std::pair<double, double>{c[0], c[1]}, {c[2], c[3]}}) {
            if (!KpInCoordinaatBereik(x, y)) continue;
            xmin = std::min(xmin, x);
            xmax = std::max(xmax, x);
            ymin = std::min(ymin, y);
            ymax = std::max(ymax, y);
        }
    }
    if (xmin > xmax) return 1.0;
    return std::max({xmax - xmin, ymax - ymin, 1.0});
}

void KpBereikKontrole(const KpModel& m, std::vector<std::string>& fouten) {
    Bereik b{m, fouten, KpModelAfmeting(m)};
    b.Stramienen();
    b.Materialen();
    b.Profielen();
    b.Steunpunten();
    b.Balken();
    b.Belastingen();
}

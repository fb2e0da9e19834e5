// Input check before analysis.
#include "KpInvoerKontrole.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdarg>
#include <cstdio>
#include <cstring>
#include <numbers>
#include <string>
#include <vector>

#include "KpBalkHulp.h"
#include "KpBalkVelden.h"
#include "KpInvoerBereik.h"
#include "KpProjectData.h"
#include "KpReferentie.h"
#include "KpXmlProject.h"
#include "VrMeldingen.h"
#include "VrResMessage.h"
#include "kpio_strfmt.h"
#include "kplib_selftest.h"
#include "kplib_texts.h"
#include "rek_aansluiting.h"

namespace {

MeldingenLijst g_invKontrMeldingen;

// The number under which the range messages (their own texts, "INV_BEREIK") go into the list.
constexpr int kBereikMelding = 1000;

int Aantal(const VrDynArray* t) { return t ? t->count : 0; }

std::string Caption() {
    std::string c = KPLIB_GetResTekst(KPLIB_GetTxtLib(), "INV_KONTR", 0);
    return c.empty() ? std::string("INVOER FOUTEN") : c;
}

// Composes line `nummer` of "INV_KONTR" (from 130 on "KPDGR_MELDINGEN") with the arguments.
std::string Tekst(int nummer, va_list args) {
    std::string f = nummer < 130 ? KPLIB_GetResTekst(KPLIB_GetTxtLib(), "INV_KONTR", nummer) : std::string();
    if (f.empty() && nummer >= 130) f = KPLIB_GetResTekst(KPLIB_GetTxtLib(), "KPDGR_MELDINGEN", nummer);
    f = kplib::MeldingFormaat(f, nummer < 130 ? "INV_KONTR" : "KPDGR_MELDINGEN", nummer);
    char buf[512] = {};
    VR_VsnprintfC(buf, sizeof buf, f.c_str(), args);  // numbers with a point whatever the locale
    return buf;
}

// A connection code and whether it is a rotational spring (moment stiffness strictly between 1 and 9.99e14).
// A blank code reads as "NDM", as the conversion reads it.
bool LeesAansluitcode(const char (&veld)[12], bool& veer) {
    std::string c = KpTekst(veld);
    if (c.find_first_not_of(' ') == std::string::npos) c = "NDM";
    std::array<double, 6> w{};
    const bool ok = kprek::ParseAansluitCodeOpgeslagen(c, w);
    veer = ok && w[4] > 1.0 && w[4] < 9.99e14;
    return ok;
}

const uint8_t* DoorsnedeImg(const KpModel& m, int d1) {
    if (d1 < 1 || d1 > static_cast<int>(m.proj.doorsneden.size())) return nullptr;
    return m.proj.doorsneden[static_cast<std::size_t>(d1 - 1)].img.data();
}

struct Kontrole {
    void* venster;
    KpModel& m;
    MeldingenLijst& lijst;
    int nMat, nDrs, nTypen, nSteun, nBalken, nGevallen, nComb;
    bool wringingOpneembaar = true;
    bool momentaanNul = false;
    std::vector<KpSteunpuntPositie> posities;

    Kontrole(void* v, KpModel& model)
        : venster(v), m(model), lijst(GetInvKontrMeldingen()), nMat(Aantal(model.g_pMaterialen)),
          nDrs(static_cast<int>(model.proj.doorsneden.size())), nTypen(Aantal(model.g_pSteunpuntTypen)),
          nSteun(Aantal(model.g_pSteunpunten)), nBalken(GetAantalBalken(model)),
          nGevallen(Aantal(model.g_pBelGevallen)), nComb(Aantal(model.g_pCombinaties)) {}

    void Fout(int nummer, ...) {
        va_list a;
        va_start(a, nummer);
        const std::string t = Tekst(nummer, a);
        va_end(a);
        MeldingenLijst_AddText(&lijst, kInvKontrSoort, nummer, t.c_str());
    }

    Steunpunt& S(int k) { return *KpRecord<Steunpunt>(m.g_pSteunpunten, k); }

    void MateriaalKontrole() {
        if (nMat == 0) Fout(6);
        for (int i = 0; i < nMat; ++i) {
            const Materiaal& r = *KpRecord<Materiaal>(m.g_pMaterialen, i);
            if (!(r.EmodulusX >= 1e-10)) Fout(10, i + 1, r.EmodulusX);
            if (IsBetonToetsing(m) && !(r.Quality >= 0.1)) Fout(16, i + 1, r.Quality);
        }
    }

    // The numeric checks of the sections; the profile-library and reinforcement checks belong to the
    // profile and concrete subsystems.
    void ProfielKontrole() {
        if (nDrs == 0) Fout(7);
        for (int p = 1; p <= nDrs; ++p) {
            const uint8_t* s = DoorsnedeImg(m, p);
            const int mat = KpImgI16(s, kDoorsnedeMateriaal);
            if (mat > std::max(nMat, 1)) Fout(13, p, mat);
            const double A = KpImgF64(s, 42), I = KpImgF64(s, 58), It = KpImgF64(s, 50);
            if (!(A >= 1e-10)) Fout(11, p, A, 1e-10);
            if (!(I >= 1e-10)) Fout(12, p, I, 1e-10);
            if (!(It >= 1e-10)) Fout(15, p, It, 1e-10);
            if (KpImgI16(s, kDoorsnedeType) == 50) Fout(108, p);
        }
    }

    void SteunpuntKontrole(int richtingMasker) {
        posities.assign(static_cast<std::size_t>(nSteun), {});
        for (int k = 0; k < nSteun; ++k) {
            KpSteunpuntPositie& p = posities[static_cast<std::size_t>(k)];
            const Steunpunt& s = S(k);
            if (s.BeamID >= 1 && s.BeamID <= nBalken) {
                GetSteunpuntCoordinaten(m, k, p.x, p.y, 1);
                GetSteunpuntCoordinaten(m, k, p.xAs, p.yAs, 0);
            }
            const SteunpuntType* t = (s.SupportTypeID >= 1 && s.SupportTypeID <= nTypen)
                                         ? KpRecord<SteunpuntType>(m.g_pSteunpuntTypen, s.SupportTypeID - 1)
                                         : nullptr;
            p.minAfstand = std::max(t ? static_cast<double>(t->MinimumDistance) : 0.5, 0.15);
        }
        int bits = 0;
        bool excentrisch = false;
        for (int k = 0; k < nSteun; ++k) {
            const Steunpunt& s = S(k);
            const bool typeOk = s.SupportTypeID >= 1 && s.SupportTypeID <= nTypen;
            if (!typeOk) Fout(21, k + 1, static_cast<int>(s.BeamID), static_cast<int>(s.SupportTypeID));
            if (s.BeamID < 1 || s.BeamID > nBalken) {
                Fout(19, k + 1, static_cast<int>(s.BeamID));
            } else {
                const double pos = GetSteunpuntPositie(m, k);
                const double L = GetBalkLengte(*GetBalk(m, s.BeamID - 1));
                if (pos < -0.001 || pos > L + 0.001) Fout(20, k + 1, static_cast<int>(s.BeamID), pos);
            }
            for (int t = k + 1; t < nSteun; ++t) {
                double d = 0, grens = 0;
                if (SteunpuntenTeDicht(posities[static_cast<std::size_t>(k)], posities[static_cast<std::size_t>(t)], d,
                                       grens))
                    Fout(22, k + 1, t + 1, d, grens);
            }
            if (typeOk) {
                const SteunpuntType& ty = *KpRecord<SteunpuntType>(m.g_pSteunpuntTypen, s.SupportTypeID - 1);
                if (ty.Xrotation.Type > 0) bits |= 1;
                if (ty.Yrotation.Type > 0) bits |= 2;
            }
            if (std::fabs(s.Eccentricity) > 9.9e-4) excentrisch = true;
        }
        if (!excentrisch && ((richtingMasker == 1 && !(bits & 1)) || (richtingMasker == 2 && !(bits & 2))))
            wringingOpneembaar = false;
    }

    void CombinatieKontrole() {
        for (int c = 0; c < nComb; ++c) {
            const LoadCombination& r = *KpRecord<LoadCombination>(m.g_pCombinaties, c);
            if (r.Type < 1 || r.Type > 10) Fout(30, c + 1, static_cast<int>(r.Type));
            if (r.DesignCase < -1 || r.DesignCase > 2) Fout(156, c + 1, static_cast<int>(r.DesignCase));
            if (r.CombinationTypeFormula < 0 || r.CombinationTypeFormula > 10)
                Fout(157, c + 1, static_cast<int>(r.CombinationTypeFormula));
            int aanwezig = 0, eigenGewicht = 0;
            std::vector<int> gezien;
            for (int t = 0; t < 10; ++t) {
                const CombinatieTerm& term = r.Sets[t];
                const int g = term.LoadCaseID;
                if (g < 1) continue;
                if (g > nGevallen) {
                    Fout(31, c + 1, g);
                    continue;
                }
                const LoadCase& lc = *KpRecord<LoadCase>(m.g_pBelGevallen, g - 1);
                if (std::find(gezien.begin(), gezien.end(), g) != gezien.end()) Fout(68, c + 1, g);
                gezien.push_back(g);
                if (std::fabs(term.Factor) > 1e-10) {
                    ++aanwezig;
                    if (std::fabs(lc.SelfWeightZ) > 0.001 && ++eigenGewicht == 2) Fout(33, c + 1);
                    if ((r.Type == 3 || r.Type == 4) && lc.LoadUnloadType >= 1 && lc.LoadUnloadType <= 3 &&
                        std::fabs(lc.Psi2) < 2.2e-16)
                        momentaanNul = true;
                }
                const int it = term.IntensityType;
                if (it != 1 && it != 2 && it != 4 && it != 5 && it != 6) Fout(158, c + 1, t + 1, it);
            }
            if (aanwezig == 0) Fout(32, c + 1);
        }
    }

    // Step 6: two grid-line names that do not make a crossing.
    void ReferentieKontrole(int i, const char (&veld)[12]) {
        const std::string tekst = KpTekst(veld);
        std::string a, b;
        if (!SplitsReferentie(tekst, a, b) || b.empty()) return;
        int ia = -1, ib = -1;
        const int nStr = Aantal(m.g_pStramienen);
        for (int k = 0; k < nStr; ++k) {
            std::string naam = GetStramienNaam(m, k);
            auto gelijk = [&](const std::string& x) {
                if (x.size() != naam.size()) return false;
                for (std::size_t j = 0; j < x.size(); ++j)
                    if (std::tolower(static_cast<unsigned char>(x[j])) != std::tolower(static_cast<unsigned char>(naam[j])))
                        return false;
                return true;
            };
            if (gelijk(a)) ia = k;
            if (gelijk(b)) ib = k;
        }
        bool fout = ia < 0 || ib < 0 || ia == ib;
        if (!fout) {
            const Stramien& p = *KpRecord<Stramien>(m.g_pStramienen, ia);
            const Stramien& q = *KpRecord<Stramien>(m.g_pStramienen, ib);
            const double L = std::hypot(p.Xend - p.Xstart, p.Yend - p.Ystart);
            if (L < 1e-12) {
                fout = true;
            } else {
                auto afstand = [&](double x, double y) {
                    return ((p.Xend - p.Xstart) * (y - p.Ystart) - (p.Yend - p.Ystart) * (x - p.Xstart)) / L;
                };
                fout = std::fabs(afstand(q.Xstart, q.Ystart) - afstand(q.Xend, q.Yend)) <= 0.001;
            }
        }
        if (fout) Fout(35, i + 1, tekst.c_str());
    }

    void VeldlastKontrole(int i, Balk& b, double L) {
        for (int c = 0; c < nGevallen; ++c) {
            VrDynArray* lijst = KpVeldlastLijst(b, c);
            if (!lijst || lijst->count == 0) continue;
            PasVeldlastenAan(b, c);
            for (int n = 0; n < lijst->count; ++n) {
                VeldLast& l = *lijst->At<VeldLast>(n);
                const int type = l.Type;
                switch (type) {
                case 1:
                case 8:
                case 12: break;
                case 2:
                case 9:
                    if (!wringingOpneembaar) Fout(67, i + 1, c + 1, n + 1);
                    break;
                case 15:
                case 16:
                case 17: KpRecord<LoadCase>(m.g_pBelGevallen, c)->LoadUnloadType = 5; break;
                default: Fout(24, i + 1, c + 1, n + 1, type); break;
                }
                const double q1 = l.LoadStart, q2 = l.LoadEnd;
                if (type <= 6 && q1 * q2 < 0) Fout(25, i + 1, c + 1, n + 1, q1, q2);
                const double a = l.PositionStart;
                if (type < 15 && a < 0) Fout(26, i + 1, c + 1, n + 1, a);
                if (l.Length < 0 && (type <= 6 || type >= 15)) Fout(27, i + 1, c + 1, n + 1, static_cast<double>(l.Length));
                if (a > L + 0.001) {
                    Fout(28, i + 1, c + 1, n + 1, a, L);
                } else if (a > L) {
                    l.Distance = static_cast<float>(l.Distance - (a - L));
                    l.PositionStart = static_cast<float>(L);
                    if (type >= 8 && type <= 12) l.PositionEnd = l.PositionStart;
                }
                if (type <= 6) {
                    const double e = l.PositionEnd;
                    if (e >= L + 0.001) {
                        Fout(29, i + 1, c + 1, n + 1, e, L);
                    } else if (e > L) {
                        l.Length = static_cast<float>(std::max(L - l.PositionStart, 0.0));
                        l.PositionEnd = static_cast<float>(L);
                    }
                }
            }
        }
    }

    // The check before a drawing: beams present, the supports, beam lengths and sector sections.
    bool Tekening() {
        if (nBalken == 0) Fout(3);
        int richting = 0;
        SteunpuntKontrole(richting);
        for (int i = 0; i < nBalken; ++i) {
            KpBalkCoordinatenBepalen(m, i);
            const BalkRecord& r = GetBalk(m, i)->rec;
            if (std::hypot(r.Xend - r.Xstart, r.Yend - r.Ystart) < 0.01) Fout(36, i + 1);
            const Balk& b = *GetBalk(m, i);
            const int nSec = b.sectoren ? b.sectoren->count : 0;
            for (int k = 0; k < nSec; ++k) {
                const int d = b.sectoren->At<Sector>(k)->SectionStartID;
                if (d < 0 || d > nDrs) Fout(34, i + 1, k + 1, d);
            }
        }
        int fouten = 0, waarschuwingen = 0;
        MeldingenLijst_Tel(&lijst, &fouten, &waarschuwingen);
        if (fouten + waarschuwingen > 0) {
            MeldingenLijst_Toon(venster, Caption().c_str(), &lijst);
            VrijInvKontrTeksten();
        }
        return fouten == 0;
    }

    bool Voer() {
        bool bedding = false;
        int richting = 0;
        const bool fixiteit = IsBetonToetsing(m);
        // 3. Per beam: references, connection codes, sectors, fixity.
        for (int i = 0; i < nBalken; ++i) {
            Balk& b = *GetBalk(m, i);
            BalkRecord& r = b.rec;
            const double L = GetBalkLengte(b);
            bool balkBedding = false;
            const int nSec = b.sectoren ? b.sectoren->count : 0;
            for (int k = 0; k < nSec; ++k)
                if (b.sectoren->At<Sector>(k)->Bedding > 0.1f) balkBedding = true;
            bedding = bedding || balkBedding;
            if (!IsGeldigeReferentie(m, KpTekst(r.PositionStart))) Fout(147, i + 1, KpTekst(r.PositionStart).c_str());
            if (!IsGeldigeReferentie(m, KpTekst(r.PositionEnd))) Fout(147, i + 1, KpTekst(r.PositionEnd).c_str());
            bool veerBegin = false, veerEind = false;
            if (!LeesAansluitcode(r.ConnectionCodeStart, veerBegin)) Fout(148, i + 1, KpTekst(r.ConnectionCodeStart).c_str());
            if (!LeesAansluitcode(r.ConnectionCodeEnd, veerEind)) Fout(148, i + 1, KpTekst(r.ConnectionCodeEnd).c_str());
            richting |= std::fabs(r.Xend - r.Xstart) >= std::fabs(r.Yend - r.Ystart) ? 1 : 2;
            // Sector lengths are single precision: the sum and the 0.1 % limits stay in single precision, so
            // that 5.994 on a 6 m beam is exactly the limit.
            const float Lf = static_cast<float>(L);
            float p = 0;
            for (int k = 0; k < nSec && p < Lf; ++k) {
                const Sector& s = *b.sectoren->At<Sector>(k);
                if (s.Bedding > 0.1f && ((p < 0.1f && veerBegin) || (p + s.Length >= Lf - 0.1f && veerEind)))
                    Fout(118, i + 1, k + 1);
                p += s.Length;
                if (s.Length < 0.1f) Fout(149, i + 1, k + 1);
                if (s.HingeEnd < 0 || s.HingeEnd > 1) Fout(150, i + 1, k + 1, static_cast<int>(s.HingeEnd));
            }
            if (nSec > 0) {
                if (p < 0.999f * Lf) Fout(44, static_cast<double>(p), L, i + 1);
                if (p > 1.001f * Lf) Fout(45, static_cast<double>(p), L, i + 1);
            }
            if (fixiteit) {
                const float fb = r.PartialFixityFactorStart, fe = r.PartialFixityFactorEnd;
                if (balkBedding && (fb > 0.001f || fe > 0.001f || r.PartialFixityFactorBetween > 0.001f)) Fout(47);
                const int e = r.EdgeCode;
                if (((e == 5 || e == 8) && fb > 0.001f) || ((e == 6 || e == 9) && fe > 0.001f) ||
                    (e == 7 && (fb > 0.001f || fe > 0.001f)))
                    Fout(59);
            }
        }
        // 4. Empty tables.
        if (nMat == 0) Fout(6);
        if (nDrs == 0) Fout(7);
        if (nBalken == 0) Fout(3);
        if (nSteun == 0 && !bedding) Fout(4);
        if (nGevallen == 0) Fout(5);
        // 5. Grid lines of no length.
        for (int k = 0; k < Aantal(m.g_pStramienen); ++k) {
            const Stramien& s = *KpRecord<Stramien>(m.g_pStramienen, k);
            if (std::hypot(s.Xend - s.Xstart, s.Yend - s.Ystart) < 1e-4) Fout(39, k + 1);
        }
        // 6. References of two grid-line names.
        for (int i = 0; i < nBalken; ++i) {
            ReferentieKontrole(i, GetBalk(m, i)->rec.PositionStart);
            ReferentieKontrole(i, GetBalk(m, i)->rec.PositionEnd);
        }
        MateriaalKontrole();
        ProfielKontrole();
        SteunpuntKontrole(richting);
        // 10. Load cases.
        for (int c = 0; c < nGevallen; ++c) {
            const LoadCase& g = *KpRecord<LoadCase>(m.g_pBelGevallen, c);
            if (g.LoadCaseType < 0 || g.LoadCaseType > 47) Fout(151, c + 1, static_cast<int>(g.LoadCaseType));
            if (g.LoadUnloadType != 0 && g.LoadUnloadType != 1 && g.LoadUnloadType != 4)
                Fout(152, c + 1, static_cast<int>(g.LoadUnloadType));
            if (g.ActionCategory < -1 || g.ActionCategory > 15) Fout(153, c + 1, static_cast<int>(g.ActionCategory));
            if (g.ActionType < 0 || g.ActionType > 3) Fout(154, c + 1, static_cast<int>(g.ActionType));
            if (g.LoadCategory < -1 || g.LoadCategory > 18) Fout(155, c + 1, static_cast<int>(g.LoadCategory));
        }
        // 11. Per beam: coordinates and spans again, lengths, sections, span loads.
        for (int i = 0; i < nBalken; ++i) {
            KpBalkCoordinatenBepalen(m, i);
            BepaalVeldenVanBalk(m, i, 0);
            Balk& b = *GetBalk(m, i);
            BalkRecord& r = b.rec;
            if (b.velden && b.velden->count > b.velden->maximum)
                Fout(164, i + 1, static_cast<int>(b.velden->maximum), static_cast<int>(b.velden->count));
            const double L = GetBalkLengte(b);
            if (L < 0.1001) Fout(36, i + 1);
            if (r.DefaultSectionID > nDrs) Fout(37, i + 1, static_cast<int>(r.DefaultSectionID));
            const int nSec = b.sectoren ? b.sectoren->count : 0;
            for (int k = 0; k < nSec; ++k) {
                const int d = b.sectoren->At<Sector>(k)->SectionStartID;
                if (d < 1 || d > nDrs) Fout(34, i + 1, k + 1, d);
            }
            if (nSec > 0) r.DefaultSectionID = static_cast<int16_t>(std::max<int>(b.sectoren->At<Sector>(0)->SectionStartID, 1));
            VeldlastKontrole(i, b, L);
        }
        CombinatieKontrole();
        // 12. Every value within the range a grillage can have (the beam coordinates are current now).
        std::vector<std::string> buiten;
        KpBereikKontrole(m, buiten);
        for (const std::string& t : buiten) MeldingenLijst_AddText(&lijst, kInvKontrSoort, kBereikMelding, t.c_str());

        int fouten = 0, waarschuwingen = 0;
        MeldingenLijst_Tel(&lijst, &fouten, &waarschuwingen);
        if (fouten > 0) {
            const std::string caption = Caption();
            std::snprintf(m.rekenMelding, sizeof m.rekenMelding, "%s", caption.c_str());
            MeldingenLijst_Toon(venster, caption.c_str(), &lijst);
            VrijInvKontrTeksten();
        }
        InvoerKontroleWaarschuwingen(venster, m);
        if (momentaanNul) VrResMessageBox(venster, KPLIB_GetTxtLib(), "FAC_MOM_NUL", MB_OK);
        return fouten == 0;
    }
};

// Plan width of a beam: the larger section width at its two ends, at most half its length.
double BalkBreedte(KpModel& m, int i) {
    Balk& b = *GetBalk(m, i);
    const int nSec = b.sectoren ? b.sectoren->count : 0;
    const int d1 = nSec ? b.sectoren->At<Sector>(0)->SectionStartID : b.rec.DefaultSectionID;
    const int d2 = nSec ? b.sectoren->At<Sector>(nSec - 1)->SectionStartID : b.rec.DefaultSectionID;
    double w = 0;
    for (int d : {d1, d2})
        if (const uint8_t* s = DoorsnedeImg(m, d)) w = std::max(w, KpImgF64(s, 34));
    return std::min(w, b.rec.Length / 2.0);
}

}  // namespace

MeldingenLijst& GetInvKontrMeldingen() { return g_invKontrMeldingen; }

bool InvKontrMelding(void*, MeldingenLijst* lijst, int soort, int nummer, ...) {
    va_list a;
    va_start(a, nummer);
    const std::string t = Tekst(nummer, a);
    va_end(a);
    return MeldingenLijst_AddText(lijst, soort, nummer, t.c_str());
}

void VrijInvKontrTeksten() { MeldingenLijst_Vrij(&g_invKontrMeldingen); }

void ToonInvKontrMelding(void* venster, int nummer, ...) {
    va_list a;
    va_start(a, nummer);
    const std::string t = Tekst(nummer, a);
    va_end(a);
    MeldingenLijst een;
    MeldingenLijst_AddText(&een, kInvKontrSoort, nummer, t.c_str());
    MeldingenLijst_Toon(venster, Caption().c_str(), &een);
    VrijInvKontrTeksten();
}

bool SteunpuntenTeDicht(const KpSteunpuntPositie& a, const KpSteunpuntPositie& b, double& d, double& grens) {
    d = std::hypot(a.x - b.x, a.y - b.y);
    grens = std::max(a.minAfstand, b.minAfstand);
    if (d < 0.999 * grens) return true;
    d = std::max(std::fabs(a.xAs - b.xAs), std::fabs(a.yAs - b.yAs));
    grens = 0.1;
    return d < 0.1;
}

bool InvoerKontrole(void* venster, KpModel& m) {
    Kontrole k(venster, m);
    return k.Voer();
}

bool TekeningKontrole(void* venster, KpModel& m) {
    Kontrole k(venster, m);
    return k.Tekening();
}

bool InvoerKontroleVoorCommando(void* venster, KpModel& m, int commando) {
    MeldingenLijst& lijst = GetInvKontrMeldingen();
    auto fout = [&](int nr) { InvKontrMelding(venster, &lijst, kInvKontrSoort, nr); };
    const int nStr = Aantal(m.g_pStramienen);
    if (commando == 20420) {
        if (nStr == 0) fout(2);
    } else {
        static constexpr int kCommandos[] = {20305, 20310, 20313, 20517, 21010, 21170, 21171, 36008, 36015, 36017, 36018};
        if (std::find(std::begin(kCommandos), std::end(kCommandos), commando) == std::end(kCommandos)) return true;
        if (Aantal(m.g_pMaterialen) == 0) fout(6);
        if (m.proj.doorsneden.empty()) fout(7);
        if (nStr < 2 && Aantal(m.g_pKnopen) == 0) fout(8);
        if (commando != 20313 && commando != 21171) {
            if (GetAantalBalken(m) == 0) fout(3);
            if (commando == 20517 && Aantal(m.g_pSteunpuntTypen) == 0) fout(9);
            if (commando == 20310 && Aantal(m.g_pBelGevallen) == 0) fout(5);
        }
    }
    int fouten = 0, waarschuwingen = 0;
    MeldingenLijst_Tel(&lijst, &fouten, &waarschuwingen);
    if (fouten + waarschuwingen > 0) {
        MeldingenLijst_Toon(venster, Caption().c_str(), &lijst);
        VrijInvKontrTeksten();
    }
    return fouten == 0;
}

void InvoerKontroleWaarschuwingen(void*, KpModel& m) {
    if (KPLIB_GetVexoTestAuto()) return;
    // More than one combination of type 7 (Permanent).
    int blijvend = 0;
    for (int c = 0; c < Aantal(m.g_pCombinaties); ++c)
        if (KpRecord<LoadCombination>(m.g_pCombinaties, c)->Type == 7) ++blijvend;
    if (blijvend > 1) VrMeldingAddKpdgr(163);
    // Overlapping beams: nearly parallel, within the half widths of each other, over more than a width.
    const int n = GetAantalBalken(m);
    for (int i = 0; i < n; ++i) {
        const BalkRecord& a = GetBalk(m, i)->rec;
        const double Li = a.Length;
        const double dx = a.Xend - a.Xstart, dy = a.Yend - a.Ystart, l = std::hypot(dx, dy);
        if (l < 1e-9) continue;
        const double wi = BalkBreedte(m, i);
        for (int j = i + 1; j < n; ++j) {
            const BalkRecord& b = GetBalk(m, j)->rec;
            const double wj = BalkBreedte(m, j);
            double d[2], s[2];
            bool op[2];
            const double px[2] = {b.Xstart, b.Xend}, py[2] = {b.Ystart, b.Yend};
            for (int e = 0; e < 2; ++e) {
                s[e] = ((px[e] - a.Xstart) * dx + (py[e] - a.Ystart) * dy) / l;
                d[e] = (dx * (py[e] - a.Ystart) - dy * (px[e] - a.Xstart)) / l;
                op[e] = s[e] >= 0 && s[e] <= Li;
            }
            const double tol = 0.99 * (wi / 2 + wj / 2);
            const double ds = std::fabs(s[0] - s[1]);
            const double toe = std::min(tol, std::sin(5.0 * std::numbers::pi / 180.0) * ds);
            const double dmin = std::min(std::fabs(d[0]), std::fabs(d[1]));
            const double overlap = std::min(std::max(s[0], s[1]), Li) - std::max(std::min(s[0], s[1]), 0.0);
            if ((op[0] || op[1]) && tol > dmin && toe > std::fabs(std::fabs(d[0]) - std::fabs(d[1])) && ds > 2 * tol &&
                overlap > std::max(wi, wj)) {
                char t[512];
                std::string f = KPLIB_GetResTekst(KPLIB_GetTxtLib(), "INV_KONTR", 74);
                if (f.empty()) f = "Balk %d en Balk %d overlappen elkaar %.3fm.";
                VR_SnprintfC(t, sizeof t, f.c_str(), i + 1, j + 1, tol - dmin);
                VrMeldingAddText(nullptr, t, t);
            }
        }
    }
}

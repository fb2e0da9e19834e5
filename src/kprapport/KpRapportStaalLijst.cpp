// KpRapportStaalLijst.cpp - the deflection section, the unity-check list, the case headings, the run's report
// hooks and the steel XML results file (see KpRapportStaal.h).
#include "KpRapportStaal.h"

#include "CVrArchive.h"
#include "KpModel.h"
#include "KpRapportJob.h"
#include "KpRapportTekst.h"
#include "KpRekDriver.h"
#include "KpRekInvoer.h"
#include "KpRekenen.h"
#include "KpXmlGroepen.h"
#include "StaalToetsRun.h"
#include "StaalUitvoer.h"
#include "VrXml.h"
#include "VrXmlStroom.h"
#include "dazar.h"
#include "kpio_atomic.h"
#include "kpio_schrijver.h"
#include "kplib_texts.h"
#include "kpprf.h"
#include "kpstl.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdarg>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <numeric>
#include <optional>
#include <sstream>

namespace {

using kprapport_tekst::Fmt;
using kprapport_tekst::Kap;
using kprapport_tekst::T;

void Reserveer(tagTHDC* ctx, int regels, int vlag, KpgKopRoutine kop = nullptr, void* arg = nullptr)
{
    const int32_t blok[2] = {regels, 0};
    kpg_PrintVrij(ctx, blok, 2, 0.0f, kop, arg, vlag);
}

const char* NeeJa(int v) { return v == 0 ? "Nee" : v == 1 ? "Ja" : "?"; }

// ---- the deflection record as the section reads it ----------------------------------------------------------

// One checked set of a deflection record: combination and situation, the final and additional values, the
// factor on the length and the criterion (1 deflection, 2 skew).
struct DoorbSet {
    int geval = 0, situatie = 0;
};
float Factor(const KpstlDrb& d) { return d.uitkragingBegin == 1 || d.uitkragingEind == 1 ? 2.0f : 1.0f; }
int Criterium(float factor) { return factor > 1.01f ? 2 : 1; }
float Eind(const KpstlDrb& d) { return d.F.nvt ? 0.0f : d.F.waarden[0]; }
float Bijkomend(const KpstlDrb& d) { return d.B.nvt || !d.isWbij ? 0.0f : d.B.waarden[0]; }
float Totaal(const KpstlDrb& d) { return Eind(d) + (std::isfinite(d.zeeg) && d.zeeg > 0 ? d.zeeg : 0.0f); }
bool Voldoet(const KpstlDrbToets& t, float waarde, float L, float factor)
{
    const double toel = static_cast<double>(L) * factor * t.referentie;
    return !(toel > 0) || !StaalUnityOverschreden(static_cast<float>(std::fabs(waarde) / toel));
}
const KpstlDrbBlok& Blok(const KpstlDrb& d, int index) { return d.blokken[static_cast<size_t>(std::clamp(index, 0, 3))]; }
float TweedeOrdeFactor(const KpstlDrb& d)
{
    return std::isfinite(d.vergroting) && d.vergroting > 1.0f && d.vergroting < 1e29f ? d.vergroting : 1.0f;
}

// The unity of a displacement against L x factor x relative limit; none where that allowed value is 0.
std::optional<float> VerticaalUnity(float L, float waarde, float factor, float limiet)
{
    const float q = std::fabs(waarde) / (L * factor);
    if (!(L * factor > 0) || !(limiet > 0) || !std::isfinite(q))
        return std::nullopt;
    return static_cast<float>(static_cast<double>(q) / limiet);
}

void VerticaalXml(tagTHDC* ctx, int type, int geval, int situatie, int element, const std::string& label,
                  const char* naam, int criterium, float L, float waarde, float factor, float limiet)
{
    KpgXmlArchief* ar = ctx->xml.get();
    if (!ar)
        return;
    const int n = ar->BeginLijst("DisplacementsVerifications");
    if (n % 25 == 0 && ar->geheugen && !ar->geheugen(10000000)) {
        ctx->fout = true;
        return;
    }
    KpgXmlArchief::Record& r = ar->BeginRecord("Verification");
    r.velden.push_back({"VerificationType", "Vertical displacements"});
    r.velden.push_back({"LoadCombinationID", std::to_string(std::abs(geval))});
    r.velden.push_back({"LoadCombinationType", XmlLoadCombinationType(type)});
    if (situatie != 0)
        r.velden.push_back({"SituationID", std::to_string(std::abs(situatie))});
    r.velden.push_back({"SteelElementID", std::to_string(element + 1)});
    r.velden.push_back({"BarID", label});
    r.velden.push_back({"DisplacementsVerified", naam});
    r.velden.push_back({"DecisiveCriterium", criterium == 1 ? "Deflection" : "Skew"});
    r.velden.push_back({"DisplacementValue", Fmt("%.6g", static_cast<double>(waarde))});
    // the unity only where there is an allowed value (a length, a factor and a limit)
    if (const std::optional<float> uc = VerticaalUnity(L, waarde, factor, limiet))
        r.velden.push_back({"UC_Value", Fmt("%.6g", static_cast<double>(*uc))});
}

// The combination type of a library index of the deflection record (0 characteristic, 1 quasi-permanent,
// 3 frequent, 2 immediate).
int TypeVanIndex(int index) { return index == 0 ? 2 : index == 1 ? 3 : index == 3 ? 8 : index == 2 ? 7 : 0; }

void DoorbPas(tagTHDC* ctx, const KpstlDrb& E, KpstlDrb& O, const StaalRapportElement& el, const std::string& label)
{
    const DoorbSet set{E.ident1[0], E.ident1[1]};
    const float factorE = Factor(E), factorO = Factor(O);
    const float eind = Eind(E), totaal = Totaal(E), bij = Bijkomend(O);
    Reserveer(ctx, 9, 1);
    if (kpg_IsXmlModus(ctx)) {
        const int type = TypeVanIndex(E.combCode);
        if (std::fabs(bij) > 0.001f)
            VerticaalXml(ctx, TypeVanIndex(O.combCode), O.ident1[0] != 0 ? O.ident1[0] : set.geval,
                         O.ident1[0] != 0 ? O.ident1[1] : set.situatie, el.element, label, "w_sup",
                         Criterium(factorO), O.L, bij, factorO, O.B.referentie);
        if (std::fabs(eind) > 0.001f)
            VerticaalXml(ctx, type, set.geval, set.situatie, el.element, label, "w_max", Criterium(factorE), E.L, eind,
                         factorE, E.F.referentie);
        return;
    }
    // the full block
    kpg_PrintSkipLine(ctx, 1);
    kpg_SetAttrib(ctx, nullptr);
    kpg_Sel_font(ctx, 3);
    if (O.ident1[0] == 0)
        O.ident1[0] = static_cast<int16_t>(set.geval), O.ident1[1] = static_cast<int16_t>(set.situatie);
    std::string kop;
    if (set.geval == O.ident1[0] || set.geval == 0)
        kop = Fmt(T(20110, 52), label.c_str(), std::abs(O.ident1[0]), std::abs(O.ident1[1]), "");
    else
        kop = Fmt(T(20110, 53), label.c_str(), std::abs(O.ident1[0]), std::abs(O.ident1[1]), std::abs(set.geval),
                  std::abs(set.situatie), "");
    kpg_Printf(ctx, T(20110, 1).c_str(), "");
    kpg_Sel_font(ctx, 2);
    const std::string a0 = T(20110, 0);
    kpg_SetAttrib(ctx, a0.c_str());
    std::string r = Fmt(T(20110, 26), kop.c_str());
    Kap(r, 79);
    kpg_PrintAt(ctx, 0.0f, r.c_str(), -1);
    kpg_SetAttrib(ctx, nullptr);
    std::vector<std::string> delen;
    KPLIB_SplitTxt(GetResTekst(nullptr, 30002, E.elementType), ";", delen, 3);
    kpg_Printf(ctx, T(20110, 4).c_str(), delen.size() > 1 ? delen[1].c_str() : "", NeeJa(E.uitkragingBegin),
               NeeJa(E.uitkragingEind));
    const bool berekend = TweedeOrdeFactor(E) > 1.0f;
    kpg_Printf(ctx, T(20110, berekend ? 6 : 5).c_str(), E.L / 1000.0, static_cast<double>(TweedeOrdeFactor(E)));
    const int idx = E.combCode;
    kpg_Printf(ctx, T(20110, 7).c_str(), idx >= 0 && idx <= 3 ? T(20110, 61 + idx).c_str() : "");
    kpg_PrintUnderLine(ctx);
    const bool bijAan = E.isWbij == 1, eindAan = E.isWmax == 1;
    const bool bijOk = Voldoet(O.B, bij, O.L, factorO), eindOk = Voldoet(E.F, eind, E.L, factorE);
    int V = 0;
    if (bijAan && !bijOk)
        V |= 1;
    if (eindAan && !eindOk)
        V |= 2;
    const KpstlDrbBlok& oP = Blok(O, 2);
    const KpstlDrbBlok& eB = Blok(E, idx);
    const std::string toel = T(20110, 22);
    const std::string eindToel = eindAan ? Fmt(T(20110, 35), UitvoerStaal_ToelaatbaarTeken(E.elementType).c_str(),
                                               E.L * factorE * E.F.referentie)
                                         : std::string();
    const std::string eindGrens = Fmt(T(20110, 57), UitvoerStaal_FactorTekst(factorE).c_str(),
                                      static_cast<double>(E.F.referentie));
    if (std::fabs(bij) > 0.001f) {
        const std::string a = T(20110, 8 + V);
        kpg_SetAttrib(ctx, a.c_str());
        kpg_Printf(ctx, T(20110, 12).c_str(), oP.w[0], eB.w[0], bij, eind, totaal);
        const std::string bijToel = bijAan ? Fmt(T(20110, 35), UitvoerStaal_ToelaatbaarTeken(O.elementType).c_str(),
                                                 E.L * factorO * O.B.referentie)
                                           : std::string();
        const std::string a13 = T(20110, 13);
        kpg_SetAttrib(ctx, a13.c_str());
        kpg_Printf(ctx, T(20110, 14).c_str(), oP.w[1], eB.w[1], bijAan ? toel.c_str() : "", bijToel.c_str(),
                   eindAan ? toel.c_str() : "", eindToel.c_str(), static_cast<double>(E.zeeg));
        kpg_SetAttrib(ctx, nullptr);
        const std::string bijGrens = bijAan ? Fmt(T(20110, 57), UitvoerStaal_FactorTekst(factorO).c_str(),
                                                  static_cast<double>(O.B.referentie))
                                            : std::string();
        kpg_Printf(ctx, T(20110, 16).c_str(), oP.w[2], eB.w[2], bijGrens.c_str(), eindAan ? eindGrens.c_str() : "");
    } else {
        const std::string a = T(20110, 27 + V);
        kpg_SetAttrib(ctx, a.c_str());
        kpg_Printf(ctx, T(20110, 20).c_str(), oP.w[0], eB.w[0], eind, totaal);
        const std::string a13 = T(20110, 13);
        kpg_SetAttrib(ctx, a13.c_str());
        kpg_Printf(ctx, T(20110, 14).c_str(), oP.w[1], eB.w[1], "", "", eindAan ? toel.c_str() : "", eindToel.c_str(),
                   eindAan ? static_cast<double>(E.zeeg) : 0.0);
        kpg_SetAttrib(ctx, nullptr);
        kpg_Printf(ctx, T(20110, 24).c_str(), oP.w[2], eB.w[2], eindGrens.c_str());
    }
    const std::string critEind = T(20110, factorE < 1.01f ? 33 : 32);
    const std::string critBij = T(20110, factorO < 1.01f ? 33 : 32);
    if (std::fabs(bij) < 0.001f || critEind == critBij)
        kpg_Printf(ctx, T(20110, 18).c_str(), oP.w[3], eB.w[3], eindAan ? critEind.c_str() : "");
    else
        kpg_Printf(ctx, T(20110, 18).c_str(), oP.w[3], eB.w[3], (critBij + "/" + critEind).c_str());
    kpg_SetAttrib(ctx, nullptr);
}

}  // namespace

void UitvoerStaal_Verplaatsingen(tagTHDC* ctx, const KpstlDrb& bij, const KpstlDrb& eind, const StaalRapportElement& el,
                                 int combinationMode)
{
    // Printing reads copies: the run's records stay as the run left them.
    KpstlDrb D1 = bij, D2 = eind;
    if (UitvIsAfgebroken(ctx))
        return;
    // the element label "%s - Veld %d"
    std::string lab = Fmt(T(20110, 54), el.balkLabel.c_str(), el.veld);
    Kap(lab, 49);
    // A record the run never filled (no combination of its type was checked) has nothing to print.
    const bool leeg1 = D1.ident1[0] == 0 || D1.elementType < 2;
    if (combinationMode == 2) {
        if (D2.combCodeWbij == D2.combCodeWmax) {
            DoorbPas(ctx, D2, D1, el, lab);
        } else {
            KpstlDrb O1 = D1;
            if (!leeg1)
                DoorbPas(ctx, D1, O1, el, lab);
            if (!UitvIsAfgebroken(ctx)) {
                KpstlDrb O2 = D2;
                DoorbPas(ctx, D2, O2, el, lab);
            }
        }
    } else if (D1.combCode == D2.combCodeWbij || D2.combCode == D2.combCodeWmax) {
        DoorbPas(ctx, D2, D1, el, lab);
    }
    kpg_SetAttrib(ctx, nullptr);
}

// ---- the unity list -----------------------------------------------------------------------------------------

namespace {
struct LijstKop {
    int aantalStaven = 0;
    int combinationMode = 2;
    int geval = 0, situatie = 0, type = 0;  // the combination of a list per combination
};
// " (Staaf: 12-14)" after a remark whose text carries values of that bar.
std::string StaafNoot(const std::string& staaf)
{
    std::string t = Fmt(T(20109, 5), staaf.c_str());
    Kap(t, 80);
    return t;
}
void ToetsingLijstKop(tagTHDC* ctx, void* arg)
{
    const LijstKop& k = *static_cast<const LijstKop*>(arg);
    kpg_PrintSkipLine(ctx, 1);
    kpg_SetAttrib(ctx, nullptr);
    kpg_Sel_font(ctx, 3);
    // the title, with the combination of a list per combination on its right (ending at column 73)
    const bool bgt = k.type == 2 || k.type == 3 || k.type == 8;
    const std::string rechts = UitvoerStaal_CombinatieKopTekst(k.combinationMode, k.geval, k.situatie, T(20203, 13));
    const std::string veld = Fmt(bgt ? "%20s" : "%53s", rechts.c_str());
    kpg_Printf(ctx, T(20203, bgt ? 18 : 1).c_str(), veld.c_str());
    kpg_Sel_font(ctx, 2);
    const char* extra = k.aantalStaven > 999 ? " " : "";
    kpg_Printf(ctx, T(20203, 3).c_str(), extra);
    const std::string a = Fmt(T(20203, 4), extra);
    kpg_SetAttrib(ctx, a.c_str());
    kpg_Printf(ctx, T(20203, 5).c_str(), extra);
    kpg_SetAttrib(ctx, nullptr);
    kpg_PrintUnderLine(ctx);
}
}  // namespace

void UitvoerStaal_ToetsingLijst(tagTHDC* ctx, const std::vector<StaalElementSamenvatting>& sam,
                                const std::vector<uint8_t>& selectie, const std::vector<std::string>& labels,
                                int aantalStaven, const StaalUitvoerSelectie& sel, int geval, int situatie,
                                int combType, const std::vector<StaalElementUitslag>* uitslagen)
{
    if (UitvIsAfgebroken(ctx) || kpg_IsXmlModus(ctx))
        return;
    LijstKop kop{aantalStaven, sel.combinationMode, geval, situatie, combType};
    if (sel.combinationMode == 2)
        kpg_SetTabelGeg1(ctx, T(20203, 11).c_str(), 20500);
    Reserveer(ctx, 7, 1, ToetsingLijstKop, &kop);
    const bool breed = aantalStaven >= 1000;
    // the remark texts under the list: once per code, text and bar
    struct Verzameld {
        int code;
        std::string staaf;
        std::string tekst;
    };
    std::vector<Verzameld> lijst;
    // the elements in the order of their first bar
    std::vector<size_t> volgorde(sam.size());
    std::iota(volgorde.begin(), volgorde.end(), size_t{0});
    std::stable_sort(volgorde.begin(), volgorde.end(),
                     [&](size_t a, size_t b) { return sam[a].eersteStaaf < sam[b].eersteStaaf; });
    for (size_t e : volgorde) {
        if (UitvIsAfgebroken(ctx))
            break;
        const StaalElementSamenvatting& s = sam[e];
        const StaalElementUitslag* u = uitslagen && e < uitslagen->size() ? &(*uitslagen)[e] : nullptr;
        if ((s.eersteStaaf == 0 && !u) || (e < selectie.size() && !selectie[e]))
            continue;
        std::string label = e < labels.size() ? labels[e] : UitvoerStaal_StaafTekst(s.eersteStaaf, s.laatsteStaaf);
        if (label.empty())
            continue;
        const std::string staafTekst = UitvoerStaal_StaafTekst(s.eersteStaaf, s.laatsteStaaf);
        label = Fmt(breed ? "%-9s" : "%-8s", label.c_str());
        Reserveer(ctx, 1, 0);
        const std::string pm = Fmt("%2d ", s.profiel);
        // What the row shows: the run's verdict of the element (the list of the whole run) or the element's check
        // in this situation (a list per combination).
        std::vector<int> codes;
        std::optional<StaalSterkteToets> toets;
        bool fout = false, mogelijk = true, nietGetoetst = false;
        std::string nietGetoetstTekst;
        if (u) {
            for (const StaalReden& r : u->redenen) {
                if (r.code < 1)
                    continue;
                codes.push_back(r.code);
                if (!UitvoerStaal_IsMeldingGeselecteerd(sel, false, r.code))
                    continue;
                std::string t = r.tekst;
                if (!r.waarden.empty() && !r.overschrijding)
                    t += StaafNoot(staafTekst);
                const Verzameld v{r.code, staafTekst, t};
                if (lijst.size() < 178 && std::none_of(lijst.begin(), lijst.end(), [&](const Verzameld& o) {
                        return o.code == v.code && o.staaf == v.staaf && o.tekst == v.tekst;
                    }))
                    lijst.push_back(v);
            }
            toets = u->sterkte;
            fout = u->HeeftFout();
            mogelijk = u->oordeel != StaalOordeel::NietTeToetsen;
            nietGetoetst = u->oordeel == StaalOordeel::NietGetoetst;
            nietGetoetstTekst = u->nietGetoetst;
        } else {
            for (int k = 0; k < s.aantalMeldingen; ++k) {
                const StaalSamenvattingMelding& m = s.meldingen[static_cast<size_t>(k)];
                codes.push_back(m.code);
                if (m.code < 1 || m.code > kpstl::kMldMax || !UitvoerStaal_IsMeldingGeselecteerd(sel, false, m.code))
                    continue;
                std::vector<float> w(m.waarden.begin(), m.waarden.begin() + std::clamp(m.aantal, 0, 3));
                std::string t = StaalMeldingTekst(m.code, w, false);
                if (!w.empty())
                    t += StaafNoot(m.tekst);
                const Verzameld v{m.code, m.tekst, t};
                if (lijst.size() < 178 && std::none_of(lijst.begin(), lijst.end(), [&](const Verzameld& o) {
                        return o.code == v.code && o.staaf == v.staaf && o.tekst == v.tekst;
                    }))
                    lijst.push_back(v);
                nietGetoetst = nietGetoetst || m.code == kpstl::MLD_NIET_GETOETST || m.code == kpstl::MLD_STAALBETON;
            }
            if (s.codes[1] != 0 && s.mogelijk) {
                StaalSterkteToets t;
                t.unity = s.unity, t.combinatie = std::abs(s.geval), t.situatie = std::abs(s.situatie), t.codes = s.codes;
                if (s.klasse > 0)
                    t.klasse = s.klasse;
                if (s.spanning > 0)
                    t.spanning = s.spanning;
                if (s.punt > 0)
                    t.positie = s.positie;
                toets = t;
            }
            fout = !s.voldoet || !s.mogelijk;
            mogelijk = s.mogelijk;
            if (nietGetoetst)
                nietGetoetstTekst = "profieltype zonder staaltoets";
        }
        const std::string opm = UitvoerStaal_OpmerkingNummers(codes, sel, nullptr);
        if (toets && !nietGetoetst) {
            auto tekst = [](int code) {
                std::string t = code > 0 ? KPSTL_LitTekst(code) : " ";
                Kap(t, 14);
                return t;
            };
            const std::string norm = UitvoerStaal_NormKort(tekst(toets->codes[0]));
            const std::string art = tekst(toets->codes[1]), frm = tekst(toets->codes[2]);
            const std::string plaats = toets->positie ? Fmt("%6.3f", *toets->positie / 1000.0) : T(40003, 0);
            const std::string spanning =
                toets->spanning ? Fmt("%4.0f", std::min(static_cast<double>(*toets->spanning), 9999.0)) : "    ";
            const std::string sit = Fmt("%3d", toets->situatie);
            const std::string kl = toets->klasse ? Fmt("%d ", *toets->klasse) : "  ";
            std::string attr;
            if (fout) {
                attr = Fmt(T(20203, 15), std::string(breed ? 9 : 8, ' ').c_str(), "   ");
                kpg_SetAttrib(ctx, attr.c_str());
            }
            kpg_Printf(ctx, T(20203, 14).c_str(), label.c_str(), pm.c_str(), toets->combinatie, sit.c_str(), kl.c_str(),
                       plaats.c_str(), norm.c_str(), art.c_str(), frm.c_str(), static_cast<double>(toets->unity),
                       spanning.c_str(), opm.c_str());
            kpg_SetAttrib(ctx, nullptr);
        } else if (nietGetoetst) {
            // a section kind the member check does not verify (or an element not selected): not checked, and why
            std::string waarom = nietGetoetstTekst;
            Kap(waarom, 34);
            kpg_Printf(ctx, T(20203, 21).c_str(), label.c_str(), pm.c_str(), waarom.c_str(), opm.c_str());
        } else if (!mogelijk) {
            kpg_Printf(ctx, T(20203, (u ? false : s.type == 6) ? 20 : 8).c_str(), label.c_str(), pm.c_str(), opm.c_str());
        } else {
            // no strength or stability check gave a unity: the element carries no load here
            kpg_Printf(ctx, T(20203, 10).c_str(), label.c_str(), pm.c_str(), opm.c_str());
        }
    }
    kpg_SetAttrib(ctx, nullptr);
    if (lijst.empty() || UitvIsAfgebroken(ctx))
        return;
    // the remark texts, by code
    Reserveer(ctx, 3, 0);
    kpg_Printf(ctx, "%s", T(20109, 1).c_str());
    std::stable_sort(lijst.begin(), lijst.end(), [](const Verzameld& a, const Verzameld& b) { return a.code < b.code; });
    for (const Verzameld& v : lijst) {
        const int ernst = KPSTL_Bepaal_Ernst_Melding(v.code);
        const std::string a = T(20109, ernst >= 6 ? 4 : 3);
        if (ernst >= 2)
            kpg_SetAttrib(ctx, a.c_str());
        const std::string t = Fmt("[%3d] ", v.code) + v.tekst;
        for (const std::string& r : UitvoerStaal_OpmerkingRegels(t))
            kpg_Printf(ctx, T(20109, 2).c_str(), r.c_str());
        kpg_SetAttrib(ctx, nullptr);
        if (UitvIsAfgebroken(ctx))
            break;
    }
}

void UitvoerStaal_CombinatieKop(tagTHDC* ctx, const StaalUitvoerSelectie& sel, int geval)
{
    if (!ctx || sel.kind == 2 || sel.combinationMode == 2)
        return;
    std::string kop = geval <= 0 ? Fmt(T(20322, 5), -geval) : Fmt(T(20322, 4), geval);
    Kap(kop, 79);
    kpg_SetTabelGeg1(ctx, kop.c_str(), sel.kind == 1 ? 20500 : 20520);
    kpg_SkipToNextPage(ctx, 0, 0.25f);
}

// ---- the chapter --------------------------------------------------------------------------------------------

bool KpRapportStaal_Gevraagd(const KpModel& m, const StaalUitvoerSelectie& sel)
{
    return (m.g_AlgGeg.CalculationType & 2) != 0 && sel.kind != 0;
}

namespace {

std::string BalkLabel(const KpModel& m, int balk)
{
    // "Balk n", with the beam's own name when it has one
    std::string t = "Balk " + std::to_string(balk);
    if (balk >= 1 && balk <= GetAantalBalken(m)) {
        const std::string naam = KpTekst(GetBalk(const_cast<KpModel&>(m), balk - 1)->rec.Description);
        if (!naam.empty())
            t += ":" + naam;
    }
    return t.substr(0, 39);
}

}  // namespace

std::string UitvoerStaal_BalkLabel(const KpModel& m, int balk) { return BalkLabel(m, balk); }

namespace {

StaalRapportElement RapportElement(const KpModel& m, const StaalToetsRun& run, int e, int geval)
{
    StaalRapportElement el;
    el.element = e;
    const auto& els = run.Elementen();
    if (e >= 0 && e < static_cast<int>(els.size())) {
        el.balkLabel = BalkLabel(m, els[static_cast<size_t>(e)].Balk);
        el.veld = els[static_cast<size_t>(e)].Nummer;
    }
    if (e >= 0 && e < static_cast<int>(run.Meldingen().size()))
        for (const StaalMeldingRec& r : run.Meldingen()[static_cast<size_t>(e)])
            if (r.geval == geval)
                el.runMeldingen.push_back(r);
    return el;
}

}  // namespace

namespace {
// The deflection and horizontal displacement lists of the run (combination 0) or of one combination.
void VerplaatsingsLijsten(tagTHDC* ctx, const StaalToetsRun& run, const KpModel& m, const StaalUitvoerSelectie& sel,
                          int geval, int situatie, int type)
{
    if ((!sel.tabDeflection && !sel.tabHorizontal) || UitvIsAfgebroken(ctx))
        return;
    const auto& els = run.Elementen();
    std::vector<StaalLijstElement> lijst(els.size());
    int staven = 0;
    for (size_t e = 0; e < els.size(); ++e) {
        StaalLijstElement& l = lijst[e];
        l.balk = els[e].Balk;
        l.balkLabel = BalkLabel(m, els[e].Balk);
        l.label = Fmt("V%d", els[e].Nummer);
        Kap(l.label, 9);
        l.eersteStaaf = els[e].EersteStaaf;
        l.aan = run.IsGeselecteerd(static_cast<int>(e));
        staven = std::max(staven, els[e].EersteStaaf + els[e].AantalStaven);
    }
    if (sel.tabDeflection)
        UitvoerStaal_DoorbLijst(ctx, run.BijkomendeDoorbuiging(), run.EindDoorbuiging(), lijst, staven, sel, geval,
                                situatie, type);
    if (sel.tabHorizontal && !UitvIsAfgebroken(ctx))
        UitvoerStaal_HorLijst(ctx, run.EindDoorbuiging(), lijst, staven, sel, geval, situatie);
}
}  // namespace

namespace {
// The unity list of the run (combination 0), or of one combination's situation: the elements the run checked in
// it (their summaries hold the last check of every element while the run reports per combination).
void UnityLijst(tagTHDC* ctx, const StaalToetsRun& run, const StaalUitvoerSelectie& sel, int geval, int situatie,
                int type)
{
    const auto& els = run.Elementen();
    std::vector<StaalElementSamenvatting> sam = run.Samenvattingen();
    std::vector<uint8_t> selectieVlaggen(els.size());
    std::vector<std::string> labels(els.size());
    for (size_t e = 0; e < els.size(); ++e) {
        selectieVlaggen[e] = run.IsGeselecteerd(static_cast<int>(e)) ? 1 : 0;
        if (e >= sam.size())
            continue;
        if (geval != 0 && (sam[e].geval != geval || sam[e].situatie != situatie))
            sam[e].eersteStaaf = 0;  // not checked in this combination
        if (sam[e].eersteStaaf != 0)
            labels[e] = UitvoerStaal_StaafTekst(sam[e].eersteStaaf, sam[e].laatsteStaaf);
    }
    int staven = 0;
    for (const StaalElement& el : els)
        staven = std::max(staven, el.EersteStaaf + el.AantalStaven);
    // the list of the whole run renders the run's verdicts; a list of one combination the checks in it
    UitvoerStaal_ToetsingLijst(ctx, sam, selectieVlaggen, labels, staven, sel, geval, situatie, type,
                               geval == 0 ? &run.Uitslagen() : nullptr);
}
}  // namespace

void UitvoerStaal_Oordeel(tagTHDC* ctx, const StaalElementUitslag& u, const StaalRapportElement& el,
                          const std::string& staaf)
{
    if (UitvIsAfgebroken(ctx))
        return;
    if (kpg_IsXmlModus(ctx)) {
        // the reasons of the verdict as the element's remarks
        KpgXmlArchief* ar = ctx->xml.get();
        if (!ar)
            return;
        for (const StaalReden& r : u.redenen) {
            const int n = ar->BeginLijst("SteelVerificationRemarks");
            if (n % 25 == 0 && ar->geheugen && !ar->geheugen(10000000)) {
                ctx->fout = true;
                return;
            }
            KpgXmlArchief::Record& x = ar->BeginRecord("Remark");
            // a remark collected over the combinations: those of its first combination, at point 0; its text as
            // the report prints it, with its number
            x.velden.push_back({"VerificationType", r.type == 6 ? "Fire resistance and stability" : "Resistance and stability"});
            if (!r.combinaties.empty()) {
                x.velden.push_back({"LoadCombinationID", std::to_string(r.combinaties.front())});
                x.velden.push_back({"LoadCombinationType", XmlLoadCombinationType(r.type)});
                x.velden.push_back({"SituationID", std::to_string(std::abs(r.situatie))});
            }
            x.velden.push_back({"SteelElementID", std::to_string(el.element + 1)});
            x.velden.push_back({"BarID", staaf});
            x.velden.push_back({"LocalXPosition", "0"});
            x.velden.push_back({"RemarkID", std::to_string(r.code)});
            x.velden.push_back({"Severity", std::to_string(r.ernst)});
            x.velden.push_back({"RemarkType", "KPSTLMLD"});
            x.velden.push_back({"Description", (r.code > 0 ? Fmt("[%3d] ", r.code) : std::string()) + r.tekst});
        }
        return;
    }
    std::vector<std::string> regels;
    for (const StaalReden& r : u.redenen) {
        std::string t = (r.code > 0 ? Fmt("[%3d] ", r.code) : std::string()) + r.tekst;
        if (!r.combinaties.empty())
            t += "  B.C. " + StaalCombinatieLijst(r.combinaties);
        for (const std::string& l : UitvoerStaal_OpmerkingRegels(t))
            regels.push_back(l);
    }
    Reserveer(ctx, static_cast<int>(regels.size()) + 2, 0);
    kpg_PrintSkipLine(ctx, 1);
    const std::string a = T(20109, 4);
    if (u.HeeftFout())
        kpg_SetAttrib(ctx, a.c_str());
    std::string oordeel = StaalOordeelTekst(u.oordeel);
    if (u.oordeel == StaalOordeel::NietGetoetst && !u.nietGetoetst.empty())
        oordeel += " (" + u.nietGetoetst + ")";
    kpg_Printf(ctx, T(20109, 6).c_str(), oordeel.c_str());
    kpg_SetAttrib(ctx, nullptr);
    for (const std::string& r : regels)
        kpg_Printf(ctx, T(20109, 2).c_str(), r.c_str());
}

void KpRapportStaal_Afronden(tagTHDC* ctx, StaalToetsRun& run, const KpModel& m, const StaalUitvoerSelectie& selectie,
                             bool uls, bool sls)
{
    StaalUitvoerSelectie sel = selectie;  // the report's own copy: the element report sets members per element
    const auto& els = run.Elementen();
    std::vector<size_t> volgorde(els.size());
    std::iota(volgorde.begin(), volgorde.end(), size_t{0});
    std::stable_sort(volgorde.begin(), volgorde.end(),
                     [&](size_t a, size_t b) { return els[a].EersteStaaf < els[b].EersteStaaf; });
    if (sel.kind == 1) {
        for (size_t e : volgorde) {
            if (UitvIsAfgebroken(ctx))
                break;
            if (!run.IsGeselecteerd(static_cast<int>(e)))
                continue;
            const auto& kopie = run.MaatgevendeKopieen();
            const bool gecontroleerd = e < kopie.size() && kopie[e] && kopie[e]->ig.eersteStaaf != 0;
            const int geval = gecontroleerd ? kopie[e]->ig.belastingGeval : 0;
            StaalRapportElement el = RapportElement(m, run, static_cast<int>(e), geval);
            el.oordeelVolgt = true;
            std::string label = Fmt(T(20322, 10), el.balkLabel.c_str(), el.veld);
            Kap(label, 79);
            if (gecontroleerd) {
                kpg_SetTabelGeg1(ctx, label.c_str(), 20500);
                if (uls && !UitvIsAfgebroken(ctx))
                    UitvoerStaal_Element(ctx, *kopie[e], el, sel);
            }
            if (sel.displacements && sls && e < run.EindDoorbuiging().size()) {
                const KpstlDrb& eind = run.EindDoorbuiging()[e];
                if (eind.elementType != 0 && eind.elementType != 1 && !UitvIsAfgebroken(ctx))
                    UitvoerStaal_Verplaatsingen(ctx, run.BijkomendeDoorbuiging()[e], eind, el, 2);
            }
            // the run's verdict of the element with its reasons
            if (e < run.Uitslagen().size()) {
                const StaalElementSamenvatting* s = e < run.Samenvattingen().size() ? &run.Samenvattingen()[e] : nullptr;
                UitvoerStaal_Oordeel(ctx, run.Uitslagen()[e], el,
                                     s && s->eersteStaaf != 0 ? UitvoerStaal_StaafTekst(s->eersteStaaf, s->laatsteStaaf)
                                                              : std::string());
            }
        }
    } else {
        if (sel.tabStresses && uls && !UitvIsAfgebroken(ctx))
            UnityLijst(ctx, run, sel, 0, 0, 0);
        if (sls)
            VerplaatsingsLijsten(ctx, run, m, sel, 0, 0, 0);
    }
    UitvoerStaal_GrafischOverzicht(ctx, run, m, sel, 0, 0);
}

void KpRapportStaal_KoppelRun(tagTHDC* ctx, StaalToetsRun& run, const KpModel& m, const StaalUitvoerSelectie& selectie)
{
    auto sel = std::make_shared<StaalUitvoerSelectie>(selectie);
    run.afgebroken = [ctx] { return UitvIsAfgebroken(ctx); };
    auto geopend = std::make_shared<bool>(false);
    // The tabular layout per combination: the displacement lists of a deflection case follow when its elements
    // are done, that is when the next case starts or the run ends.
    struct Geval {
        bool open = false;
        int geval = 0, situatie = 0, type = 0;
    };
    auto vorig = std::make_shared<Geval>();
    auto lijstenVanVorig = [ctx, sel, vorig, &run, &m] {
        if (vorig->open && sel->kind == 2 && sel->combinationMode != 2) {
            // a fundamental (or fire) combination: its unity list; a deflection case: its displacement lists
            if ((vorig->type == 1 || vorig->type == 6) && sel->tabStresses && !UitvIsAfgebroken(ctx))
                UnityLijst(ctx, run, *sel, vorig->geval, vorig->situatie, vorig->type);
            if (vorig->type == 2 || vorig->type == 3 || vorig->type == 8)
                VerplaatsingsLijsten(ctx, run, m, *sel, vorig->geval, vorig->situatie, vorig->type);
        }
        // the graphic overview of the combination (either layout)
        const int t = vorig->type;
        if (vorig->open && sel->combinationMode != 2 && (t == 1 || t == 2 || t == 3 || t == 6 || t == 8))
            UitvoerStaal_GrafischOverzicht(ctx, run, m, *sel, vorig->geval, vorig->situatie);
        vorig->open = false;
    };
    run.voorGeval = [ctx, sel, geopend, vorig, lijstenVanVorig, &run, &m](int geval, int situatie, int type) {
        lijstenVanVorig();
        *vorig = Geval{true, geval, situatie, type};
        // the opening of the chapter, once, when the analysis model of the run is there
        if (!*geopend) {
            *geopend = true;
            std::vector<uint8_t> aan(run.Elementen().size());
            for (size_t e = 0; e < aan.size(); ++e)
                aan[e] = run.IsGeselecteerd(static_cast<int>(e)) ? 1 : 0;
            UitvoerStaal_Invoer(ctx, const_cast<KpModel&>(m), *sel, kprekdrv::KpHuidigRekenModel(), &aan);
        }
        if (sel->combinationMode != 2 && sel->kind == 1 && (type == 1 || type == 2 || type == 3 || type == 8))
            UitvoerStaal_CombinatieKop(ctx, *sel, geval);
    };
    run.naElement = [ctx, sel, &run, &m](int e, int geval, int, int type) {
        if (sel->combinationMode == 2 || sel->kind != 1 || UitvIsAfgebroken(ctx))
            return;
        const KpstlWerkRecord& w = run.Werkrecord();
        StaalRapportElement el = RapportElement(m, run, e, geval);
        if (type == 1 && run.IsGeselecteerd(e))
            UitvoerStaal_Element(ctx, w, el, *sel);
        else if ((type == 2 || type == 3 || type == 8) && sel->displacements && w.drb.elementType >= 2)
            UitvoerStaal_Verplaatsingen(ctx, w.drb, w.drb, el, sel->combinationMode);
    };
    run.naRun = [ctx, sel, lijstenVanVorig, &run, &m](bool uls, bool sls) {
        lijstenVanVorig();
        if (sel->combinationMode == 2 && !UitvIsAfgebroken(ctx))
            KpRapportStaal_Afronden(ctx, run, m, *sel, uls, sls);
    };
}

std::string KpRapportStaalHoofdstuk(tagTHDC* ctx, KpModel& m, const StaalUitvoerSelectie& sel)
{
    if (!KpRapportStaal_Gevraagd(m, sel))
        return {};
    // The profile library opens for the check; a library the report opened is closed again after it.
    struct Bibliotheek {
        bool wasOpen = KPPRF_IsOpendb();
        ~Bibliotheek()
        {
            if (!wasOpen && KPPRF_IsOpendb())
                KPPRF_Closedb();
        }
    } bibliotheek;
    std::ostringstream fouten;
    if (StaalToetsing_Voorbereiden(m, fouten) != 0) {
        std::string t = fouten.str();
        while (!t.empty() && t.back() == '\n')
            t.pop_back();
        return t.empty() ? "de staalcontrole kon niet worden voorbereid" : t;
    }
    StaalToetsOpties opties;
    opties.uitvoerSoort = sel.combinationMode == 2 ? 2 : sel.combinationMode == 3 ? 3 : 1;
    if (opties.uitvoerSoort == 3) {
        // only the combinations marked for output in the project's report selection
        const int n = m.g_pCombinaties ? std::clamp(m.g_pCombinaties->count, 0, 999) : 0;
        for (int c = 0; c < n; ++c)
            opties.combinaties.push_back(KpImgI16(m.proj.uitvoerBlok.data(), kUitvCombVlaggen + 2 * c) != 0);
        // as in the rest of the report: no combination marked means no list was made, so all of them
        if (std::find(opties.combinaties.begin(), opties.combinaties.end(), 1) == opties.combinaties.end())
            opties.uitvoerSoort = 1;
    }
    StaalToetsRun run(m, kprekdrv::KpHuidigRekenModel(), opties);
    KpRapportStaal_KoppelRun(ctx, run, m, sel);
    const StaalToetsUitslag u = StaalToetsing_Combinaties(nullptr, run, m);
    run.Afronden();
    if (u.afgebroken || UitvIsAfgebroken(ctx))
        return "afgebroken";
    if (!u.gelukt)
        return u.melding;
    // the glossary and applied-article entries of the sections printed
    UitvoerStaal_Woordenlijst(sel, m);
    UitvoerStaal_ToegepasteArtikelen(sel, m);
    return {};
}

// ---- the XML file -------------------------------------------------------------------------------------------

void KpStaalXmlGroepen(VrXmlStroom& x, const KpgXmlArchief& xml)
{
    for (const char* groep : {"SteelVerificationRemarks", "ResistanceStabilityVerifications",
                              "FireResistanceStabilityVerifications", "DisplacementsVerifications"}) {
        const KpgXmlArchief::Lijst* l = xml.Vind(groep);
        if (!l)
            continue;
        x.Begin(groep);
        int id = 0;
        for (const KpgXmlArchief::Record& r : l->records) {
            x.Begin(r.naam);
            x.Attribuut("ID", int64_t{++id});
            for (const auto& [k, v] : r.velden)
                x.Attribuut(k, v);
            x.Eind();
        }
        if (id == 1) {
            x.Begin(l->records.front().naam);
            x.Eind();
        }
        x.Eind();
    }
}

bool KpStaalXmlBestand(const std::string& pad, const KpgXmlArchief& xml, std::string* fout)
{
    auto mislukt = [&](const std::string& t) {
        if (fout)
            *fout = t;
        return false;
    };
    std::error_code ec;
    const auto st = std::filesystem::status(pad, ec);
    if (!ec && std::filesystem::exists(st) && !std::filesystem::is_regular_file(st))
        return mislukt("geen gewoon bestand: " + pad);
    std::string tekst;
    {
        // the document's frame with its "BasicData" header, taken from an archive that is never saved
        CVrArchive ar;
        const std::string tijdelijk = pad + ".kop";
        if (!ar.Open(tijdelijk, CVrArchive::ModeXml, true) || !ar.InitRoot(true))
            return mislukt("kan bestand niet openen: " + pad);
        KpXmlKop kop;
        kop.program = "Vededode";
        kop.fileVersion = GetProjectVersie();
        kop.programVersion = 6.8f;
        XmlBasicData(ar, kop);
        XML* doc = ar.GetDocument();
        tekst = doc ? doc->ToText() : std::string();
        if (doc)
            doc->SaveOnClose(false);
        ar.Close();
        std::filesystem::remove(tijdelijk, ec);
    }
    const size_t eind = tekst.rfind(std::string("</") + CVrArchive::kRootName + ">");
    if (eind == std::string::npos)
        return mislukt("kan bestand niet schrijven: " + pad);
    VR_AtomicFile f;
    bool ok = f.Open(pad);
    if (ok) {
        VR_TekstSchrijver w(f.File());
        w << std::string_view(tekst).substr(0, eind);
        VrXmlStroom x(w, 1);
        KpStaalXmlGroepen(x, xml);
        w << std::string_view(tekst).substr(eind);
        ok = w.Flush();
    }
    ok = ok && f.Commit();
    if (!ok)
        return mislukt("kan bestand niet schrijven: " + pad);
    return true;
}

std::string KpStaalXmlRecords(KpModel& m, KpgXmlArchief& xml)
{
    if ((m.g_AlgGeg.CalculationType & 2) == 0)
        return "het project heeft geen staalcontrole";
    std::vector<std::string> invoerFouten, waarschuwingen;
    if (!kprekdrv::KpInvoerKontroleStil(m, invoerFouten, waarschuwingen))
        return "de invoercontrole vond fouten" + (invoerFouten.empty() ? std::string() : " (" + invoerFouten.front() + ")");
    tagTHDC ctx;
    ctx.iOutputMode = kKpgXmlModus;
    ctx.xml = std::make_shared<KpgXmlArchief>();
    ctx.xml->geheugen = xml.geheugen;
    kpg_InitPrintJob(&ctx, KpgInstellingen{});
    StaalUitvoerSelectie sel = GetStaalUitvoerSelectie();
    sel.kind = 1;  // the records are those of the detailed report
    sel.verification = sel.verification ? sel.verification : 2;
    sel.displacements = sel.displacements ? sel.displacements : 2;
    const std::string fout = KpRapportStaalHoofdstuk(&ctx, m, sel);
    if (!fout.empty())
        return fout;
    if (ctx.fout)
        return "te weinig geheugen voor de XML-resultaten";
    xml.lijsten = std::move(ctx.xml->lijsten);
    return {};
}

std::string KpStaalXmlSchrijven(KpModel& m, const std::string& pad)
{
    KpgXmlArchief xml;
    if (std::string fout = KpStaalXmlRecords(m, xml); !fout.empty())
        return fout;
    std::string f;
    if (!KpStaalXmlBestand(pad, xml, &f))
        return f;
    return {};
}

int KpStaalRapportOnbemand(KpModel& m, const std::string& pad, std::ostream& fouten)
{
    if ((m.g_AlgGeg.CalculationType & 2) == 0) {
        fouten << "kplmt: the project has no steel check (its calculation type has no steel)\n";
        return 3;
    }
    if (GetStaalUitvoerSelectie().kind == 0) {
        fouten << "kplmt: the project's steel output selection asks for no steel output (\"Geen staaluitvoer\")\n";
        return 3;
    }
    KpRapportOpdracht o;
    o.soort = kRapportTekst;
    o.bestand = pad;
    KpRapportSelectie& s = o.selectie;
    s.belastingGevallen = s.combinaties = s.materialen = s.doorsneden = s.meldingen = s.normen = false;
    const KpRapportUitslag u = UitvAfdrukken(o, nullptr);
    if (!u.opmerking.empty()) {
        fouten << "kplmt: " << u.opmerking << "\n";
        return 3;
    }
    if (!u.ok) {
        fouten << "kplmt: the steel report was not written: " << u.melding << "\n";
        return 4;
    }
    return 0;
}

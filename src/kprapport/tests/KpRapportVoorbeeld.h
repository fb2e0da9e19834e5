// A small sample project for the report tests, holding the cases the report must print right:
// load cases whose description equals their load type, duration class -1, enough cases for
// blank lines before 6 and 11, a combination of 5 terms, a prestressing term, a fire
// combination, a rigid material, a section without material and one with a 30-character
// description; calculation messages with code 130 for bars 4, 7, 9 of combination 2.
#pragma once

#include <gtest/gtest.h>

#include "KpBelGevallen.h"
#include "KpBelasting.h"
#include "KpModel.h"
#include "KpRapport.h"
#include "KpRapportJob.h"
#include "LmtInstellingen.h"
#include "kplib_taal.h"

#include <cstring>
#include <initializer_list>

class KpTaalBinding {
public:
    KpTaalBinding()
    {
        volatile float major = 6.0f, minor = 80.0f, build = 2.0f;
        m_lib = KPLIB_OpenTaalDll(nullptr, "kplmttn.dll", "_Rel_Info_KPLMTTN@4", "_TaalBit@0",
                                  major + minor / 100.0f + build / 10000.0f, 1, nullptr);
    }
    ~KpTaalBinding()
    {
        if (m_lib)
            KPLIB_CloseTaalDll(m_lib);
    }
    bool Gebonden() const { return m_lib != nullptr; }

private:
    KpModule m_lib = nullptr;
};

inline int NieuwGeval(int loadUnloadType, int loadCaseType, const char* naam)
{
    VrDynArray* t = BelGevTabelDescriptor();
    LoadCase& r = *t->At<LoadCase>(t->count);
    BelGevRecordInit(r, loadUnloadType, loadCaseType);
    KpZetTekst(r.Description, naam);
    r.AnyLoadsPresent = 1;
    return t->count++;
}

inline int NieuweCombinatie(int type, std::initializer_list<CombinatieTerm> termen)
{
    VrDynArray* t = g_Model.g_pCombinaties;
    LoadCombination& c = *t->At<LoadCombination>(t->count);
    c = BelComLeeg();
    c.Type = type;
    int s = 0;
    for (const CombinatieTerm& term : termen)
        c.Sets[s++] = term;
    BelComAantalTermenBijwerken(c);
    return t->count++;
}

inline void VoegMateriaalToe(const char* naam, int soort, double e, double sg, double nu, double alfa, double kruip = 0)
{
    Materiaal m{};
    KpZetTekst(m.Description, naam);
    m.MaterialType = static_cast<int16_t>(soort);
    m.EmodulusX = e;
    m.SpecificWeight = sg;
    m.Poisson = nu;
    m.ExpansionCoefficient = alfa;
    m.Creep = kruip;
    KpTabelVoegToe(KpModel_Materialen(g_Model), &m);
}

inline void VoegDoorsnedeToe(const char* oms, int materiaal, double a, double it, double iy, double vorm)
{
    KpDoorsnede d;
    uint8_t* s = d.img.data();
    std::memcpy(s + kDoorsnedeOmschrijving, oms, std::min<size_t>(std::strlen(oms), 47));
    std::memcpy(s + kDoorsnedeOmschr24, oms, std::min<size_t>(std::strlen(oms), 23));
    KpImgZetI16(s, kDoorsnedeMateriaal, static_cast<int16_t>(materiaal));
    KpImgZetF64(s, 42, a);
    KpImgZetF64(s, 50, it);
    KpImgZetF64(s, 58, iy);
    KpImgZetF64(s, 74, vorm);
    g_Model.proj.doorsneden.push_back(d);
}

// The sample project: norm 2, concrete and steel checks; `aantalGevallen` load cases (at least 11).
inline void MaakVoorbeeldProject(int aantalGevallen = 12)
{
    g_Model.VrijAlles();
    g_Model.proj.doorsneden.clear();  // the sections are not part of the model's tables
    g_Model.projectVersion = 3.0f;
    g_Model.g_AlgGeg.Standard = 2;
    g_Model.g_AlgGeg.CalculationType = 1 | 2;
    BelVolgLastNorm();
    NieuwGeval(4, 1, "Permanente belasting");  // description equal to its load type: empty type text
    NieuwGeval(1, 2, "Vloerbelasting kantoor");
    NieuwGeval(0, 22, "Sneeuw op dak");
    NieuwGeval(0, 47, "Voorspanning");
    NieuwGeval(0, 26, "Brand");
    for (int i = 5; i < aantalGevallen; ++i) {
        const std::string naam = "Extra geval " + std::to_string(i + 1);
        NieuwGeval(1, 3, naam.c_str());
    }
    BelGevRecord(1)->LoadDurationClass = -1;
    BelGevRecord(0)->SelfWeightZ = 1.0;
    // 1: fundamental with five terms (two rows); 2: characteristic with prestressing; 3: fire.
    NieuweCombinatie(1, {{1, 1, 1.35}, {2, 4, 1.5}, {3, 5, 1.5}, {4, 1, 1.0}, {6, 6, 1.5}});
    NieuweCombinatie(2, {{1, 1, 1.0}, {4, 1, 1.0}});
    NieuweCombinatie(6, {{1, 1, 1.0}, {5, 1, 1.0}, {2, 6, 1.0}});
    VoegMateriaalToe("S235", 1, 210000, 78.5, 0.3, 1.2e-5);
    VoegMateriaalToe("Stijf", 17, 1e9, 0, 0.3, 0);
    VoegMateriaalToe("C30/37", 2, 33000, 25, 0.2, 1e-5, 2.5);
    VoegDoorsnedeToe("HEA 200", 1, 53.8e-4, 20.98e-8, 3692e-8, 1.0);
    VoegDoorsnedeToe("Balk zonder materiaal", 0, 0.06, 1.2e-3, 4.5e-4, 1.2);
    VoegDoorsnedeToe("Rechthoek 300x500 met sparing", 3, 0.15, 2.8e-3, 3.125e-3, 1.2);
}

// The messages of the last analysis: code 130 for bars 4, 7, 9 of combination 2 and one other.
inline KpRekenMeldingen VoorbeeldMeldingen()
{
    KpRekenMeldingen m;
    for (int staaf : {4, 7, 9})
        m.meldingen.push_back({130, "Belastingen op druk/trekstaaf $STF vervallen in $BGBCOMH.",
                               {{"$STF", std::to_string(staaf)}, {"$BGBCOMH", "BC 2"}}});
    m.meldingen.push_back({12, "Ligger 3 heeft geen steunpunten binnen de overspanning.", {}});
    m.staafTypen.push_back({g_Model.g_pBelGevallen->count + 1, 1, {4, 7, 9}});
    return m;
}

// The output settings of the tests: the defaults, 66 lines of 80 characters.
inline UitvoerInstellingen TestInstellingen()
{
    UitvoerInstellingen u;
    u.KantlBov = u.KantlOnd = 8;
    u.KantlLi = u.KantlRe = 20;
    u.pFonthTab = 10;
    u.FacRegelAfst = 1.0f;
    u.LegeRegelsPr = 1;
    return u;
}

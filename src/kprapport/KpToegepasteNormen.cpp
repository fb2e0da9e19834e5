// KpToegepasteNormen.cpp - norm names and the list of applied standards that closes a report.
#include "KpRapport.h"

#include "dazar.h"
#include "kplib_texts.h"

#include <algorithm>
#include <cstring>
#include <tuple>
#include <string>
#include <vector>

namespace {

struct Rij {
    int norm, familie, item, volgnummer;
    const char* aanduiding;
    const char* wijzigingen;
    const char* bijlage;
};

// The rows of the former Dutch standards (1) and of the Eurocode with the Dutch annex (2).
const Rij kNlRijen[] = {
    {1, 1, 1, 1, "NEN 6702:2007", "C1:2007", ""}, {1, 1, 2, 1, "NEN 6702:2007", "C1:2007", ""},
    {1, 1, 3, 1, "NEN 6702:2007", "C1:2007", ""}, {1, 1, 4, 1, "NEN 6702:2007", "C1:2007", ""},
    {1, 1, 5, 1, "NEN 6702:2007", "C1:2007", ""}, {1, 1, 6, 1, "NEN 6702:2007", "C1:2007", ""},
    {1, 1, 7, 1, "NEN 6702:2007", "C1:2007", ""}, {1, 1, 9, 1, "NEN 6702:2007", "C1:2007", ""},
    {1, 1, 9, 2, "NPR 6703:2006", "", ""},
    {1, 2, 1, 1, "NEN 6720:1995", "A4:2007", ""}, {1, 2, 4, 1, "NEN 6071:2001", "", ""},
    {1, 2, 10, 1, "NVN 6725:1999", "", ""},
    {1, 3, 1, 1, "NEN 6770:1997", "A1:2001", ""}, {1, 3, 1, 2, "NEN 6771:2000", "A1:2001", ""},
    {1, 3, 4, 1, "NEN 6072:1991", "A2:2001,C2:2005", ""}, {1, 3, 11, 1, "NEN 6772:2000", "A1:2001", ""},
    {1, 3, 12, 1, "NEN 6773:2000", "A1:2001", ""}, {1, 3, 13, 1, "NEN 6773:2000", "A1:2001", ""},
    {1, 3, 14, 1, "NEN 6774:2000", "A1:2001", ""},
    {1, 4, 1, 1, "NEN-EN 1994-1-1:2005", "C1:2009", "NB:2012(nl)"},
    {1, 4, 4, 1, "NEN-EN 1994-1-2:2005", "A1:2014", "NB:2007(nl)"},
    {1, 5, 1, 1, "NEN 6760:2001", "C1:2002", ""}, {1, 5, 4, 1, "NEN 6073:1991", "C1:2005", ""},
    {1, 5, 999, 1, "NPR 6761:1992", "", ""},
    {1, 6, 1, 1, "NEN 6790:1991", "A2:2001", ""},
    {1, 7, 1, 1, "NEN 6740:2006", "", ""}, {1, 7, 15, 1, "NEN 6744:2007", "", ""},
    {1, 7, 16, 1, "NEN 6743:2006", "", ""}, {1, 7, 18, 1, "CUR 166", "6e druk", ""},

    {2, 1, 1, 1, "NEN-EN 1990:2002", "C2:2010,A1:2019", "NB:2019(nl)"},
    {2, 1, 2, 1, "NEN-EN 1991-1-1:2002", "C1/C11:2019", "NB:2019(nl)"},
    {2, 1, 3, 1, "NEN-EN 1991-1-1:2002", "C1/C11:2019", "NB:2019(nl)"},
    {2, 1, 4, 1, "NEN-EN 1991-1-2:2002", "C1:2011", "NB:2011(nl)"},
    {2, 1, 5, 1, "NEN-EN 1991-1-3:2003", "C1:2009", "NB:2011(nl)"},
    {2, 1, 6, 1, "NEN-EN 1991-1-4:2005", "C2:2011", "NB:2011(nl)"},
    {2, 1, 7, 1, "NEN-EN 1991-1-5:2003", "", "NB:2006-ontw."},
    {2, 1, 8, 1, "NEN-EN 1991-1-6:2005", "", ""},
    {2, 1, 9, 1, "NEN-EN 1991-1-7:2006", "", "NB:2006-ontw."},
    {2, 1, 19, 1, "NEN-EN 1991-2:2003", "", ""},
    {2, 1, 20, 1, "NEN    8700:2011", "A1:2020", ""},
    {2, 1, 999, 1, "NEN-EN 1991-3:2006", "", ""}, {2, 1, 999, 1, "NEN-EN 1991-4:2006", "", ""},
    {2, 2, 1, 1, "NEN-EN 1992-1-1:2011(nl)", "C2/A1:2015(nl)", "NB:2016(nl)"},
    {2, 2, 4, 1, "NEN-EN 1992-1-2:2005", "C1:2008(en)", "NB:2011(nl)"},
    {2, 2, 19, 1, "NEN-EN 1992-2:2005", "", ""}, {2, 2, 999, 1, "NEN-EN 1992-3:2006", "", ""},
    {2, 3, 1, 1, "NEN-EN 1993-1-1:2006", "C2:2011,A1:2016", "NB:2016(nl)"},
    {2, 3, 4, 1, "NEN-EN 1993-1-2:2005", "C2:2011", "NB:2015(nl)"},
    {2, 3, 11, 1, "NEN-EN 1993-1-8:2006", "C2:2009", "NB:2011(nl)"},
    {2, 3, 12, 1, "NEN-EN 1993-1-3:2006", "", "NB:2006-ontw."},
    {2, 3, 13, 1, "NEN-EN 1993-1-5:2006", "", "NB:2010(nl)"},
    {2, 3, 14, 1, "NEN-EN 1993-1-10:2006", "C1:2006", "NB:2007(nl)"},
    {2, 3, 999, 1, "NEN-EN 1993-1-4:2006", "", ""},
    {2, 3, 999, 1, "NEN-EN 1993-1-9:2006", "C1:2006", "NB:2010(nl)"},
    {2, 4, 1, 1, "NEN-EN 1994-1-1:2005", "C1:2009", "NB:2012(nl)"},
    {2, 4, 4, 1, "NEN-EN 1994-1-2:2005", "A1:2014", "NB:2007(nl)"},
    {2, 5, 1, 1, "NEN-EN 1995-1-1:2005", "A1:2011,C1:2006", "NB:2013(nl)"},
    {2, 5, 4, 1, "NEN-EN 1995-1-2:2005", "C1:2006", "NB:2006-ontw."},
    {2, 5, 19, 1, "NEN-EN 1995-2:2005", "", ""}, {2, 5, 21, 1, "NEN-EN 14080:2013", "", ""},
    {2, 6, 1, 1, "NEN-EN 1996-1-1:2006", "A1:2013", "NB:2018(nl)"},
    {2, 6, 4, 1, "NEN-EN 1996-1-2:2005", "", "NB:2007(nl)"},
    {2, 6, 999, 1, "NEN-EN 1996-2:2006", "", ""}, {2, 6, 999, 1, "NEN-EN 1996-3:2006", "", ""},
    {2, 7, 1, 1, "EN 1997-1:2004", "AC:2009", ""},
    {2, 7, 1, 2, "NEN-EN 1997-1:2005", "C1+A1:2013", "NB:2016"},
    {2, 7, 1, 3, "NEN 9997-1:2016", "C2:2017", ""},
};

struct NormRij {
    int norm, familie, item, volgnummer;
    std::string aanduiding, wijzigingen, bijlage;
};

// Amendments of the Belgian (3) and CEN (4) designations, by the part after the prefix.
const char* Wijziging(int norm, const std::string& deel)
{
    struct W { const char* deel; const char* b; const char* cen; };
    static const W w[] = {
        {"1990:2002", "A1:2006", "C2:2010,A1:2019"}, {"1991-1-1:2002", "", "C1/C11:2019"},
        {"1991-1-2:2002", "", "C1:2009"}, {"1992-1-1:2005", "", "C2/A1:2015"},
        {"1993-1-1:2006", "C2:2009", "C2:2011,A1:2016"}, {"1993-1-2:2005", "C2:2011", "C2:2011"},
        {"1993-1-8:2006", "C2:2009", "C2:2009"}, {"1993-1-9:2006", "C1:2006", "C1:2006"},
        {"1993-1-10:2006", "C1:2006", "C1:2006"}, {"1994-1-1:2005", "C1:2009", "C1:2009"},
        {"1994-1-2:2005", "A1:2014", "A1:2014"}, {"1995-1-1:2005", "C1:2006", "A1:2011,C1:2006"},
        {"1995-1-2:2005", "C1:2006", "C1:2006"}, {"1996-1-1:2006", "A1:2013", "A1:2013"},
    };
    for (const W& x : w)
        if (deel == x.deel)
            return norm == 3 ? x.b : x.cen;
    return "";
}

const std::vector<NormRij>& Tabel()
{
    static const std::vector<NormRij> tabel = [] {
        std::vector<NormRij> t;
        t.push_back({0, 0, 999, 0, "", "", ""});  // blank first record
        for (const Rij& r : kNlRijen)
            t.push_back({r.norm, r.familie, r.item, r.volgnummer, r.aanduiding, r.wijzigingen, r.bijlage});
        // Norms 3 and 4: the Eurocode parts of norm 2 under their own prefix, no national annexes.
        for (int norm = 3; norm <= 4; ++norm) {
            const std::string prefix = norm == 3 ? "NBN-EN " : "EN ";
            for (const Rij& r : kNlRijen) {
                if (r.norm != 2 || r.familie == 7 || (r.familie == 1 && r.item == 20))
                    continue;
                std::string a = r.aanduiding;
                if (a.rfind("NEN-EN ", 0) != 0)
                    continue;
                std::string deel = a.substr(7);
                if (r.familie == 2 && r.item == 1)
                    deel = "1992-1-1:2005";
                t.push_back({norm, r.familie, r.item, r.volgnummer, prefix + deel, Wijziging(norm, deel), ""});
            }
            t.push_back({norm, 7, 1, 1, prefix + "1997-1:2005", "", ""});
        }
        std::stable_sort(t.begin() + 1, t.end(), [](const NormRij& a, const NormRij& b) {
            return std::tie(a.norm, a.familie, a.item) < std::tie(b.norm, b.familie, b.item);
        });
        t.push_back({0, 0, 999, 0, "", "", ""});  // blank last record
        return t;
    }();
    return tabel;
}

}  // namespace

std::string GetNormNaam(int norm, int grootte)
{
    static const char* namen[] = {"-", "NEN", "EC NL", "EC B", "EC CEN"};
    std::string s = norm >= 0 && norm <= 4 ? namen[norm] : "-";
    if (grootte > 15 && s.rfind("EC ", 0) == 0)
        s = "Eurocode " + s.substr(3);
    if (grootte > 0 && static_cast<int>(s.size()) >= grootte)
        s.resize(static_cast<size_t>(grootte - 1));
    return s;
}

std::string GetNormNaamStatusbalk(int norm)
{
    static const int regel[] = {1, 2, 4, 5, 3};
    return GetResTekst(nullptr, "TXT_NORMNAAM_STATUSBALK", norm >= 0 && norm <= 4 ? regel[norm] : 0);
}

int TelToegepasteNormen(int norm, int familie, int item)
{
    return static_cast<int>(std::count_if(Tabel().begin(), Tabel().end(), [&](const NormRij& r) {
        return r.norm == norm && r.familie == familie && r.item == item;
    }));
}

int ZoekToegepasteNorm(int norm, int familie, int item, int volgnummer)
{
    const auto& t = Tabel();
    for (size_t i = 0; i < t.size(); ++i)
        if (t[i].norm == norm && t[i].familie == familie && t[i].item == item && t[i].volgnummer == volgnummer)
            return static_cast<int>(i);
    return -1;
}

void GetToegepasteNormTeksten(int norm, int familie, int item, int volgnummer, std::string& aanduiding,
                              std::string& wijzigingen, std::string& bijlage)
{
    const int i = ZoekToegepasteNorm(norm, familie, item, volgnummer);
    if (i < 0) {
        aanduiding.clear();
        return;
    }
    const NormRij& r = Tabel()[static_cast<size_t>(i)];
    aanduiding = r.aanduiding;
    if (wijzigingen.empty())
        wijzigingen = r.wijzigingen;
    if (bijlage.empty())
        bijlage = r.bijlage;
}

void VoegToegepasteNormToe(int norm, int familie, int item, int capaciteit, std::vector<ToegepasteNorm>& lijst)
{
    if (static_cast<int>(lijst.size()) > capaciteit)
        lijst.clear();
    if (norm < 0 || norm > 4 || familie < 0 || familie > 20 || item < -1 || item > 21)
        return;
    int n = 1;
    if (item >= 0) {
        n = TelToegepasteNormen(norm, familie, item);
        for (const ToegepasteNorm& e : lijst)
            if (e.norm == norm && e.familie == familie && e.item == item)
                n = 0;
    }
    if (static_cast<int>(lijst.size()) + n >= capaciteit)
        return;
    for (int k = 1; k <= n; ++k) {
        ToegepasteNorm e;
        e.norm = static_cast<int16_t>(norm);
        e.familie = familie;
        e.item = item;
        e.volgnummer = k;
        lijst.push_back(e);
    }
    if (norm == 2 && item >= 0 && familie > 7)
        VoegToegepasteNormToe(1, familie, item, capaciteit, lijst);
}

void VoegToegepasteNormTekstToe(int norm, int familie, const std::string& tekst, int capaciteit,
                                std::vector<ToegepasteNorm>& lijst)
{
    const size_t voor = lijst.size();
    VoegToegepasteNormToe(norm, familie, -1, capaciteit, lijst);
    if (lijst.size() == voor)
        return;
    std::string t = tekst.substr(0, tekst.find_last_not_of(' ') == std::string::npos ? 0 : tekst.find_last_not_of(' ') + 1);
    if (t.size() > 69)
        t.resize(69);
    lijst.back().aanduiding = t;
}

int LijstToegepasteNormenAfdrukken(tagTHDC* ctx, int norm, std::vector<ToegepasteNorm>& lijst, int afdrukken)
{
    if (!ctx || lijst.empty() || afdrukken == 0)
        return 0;
    std::vector<std::string> t0, t1, t2;
    for (int i = 0; i < 5; ++i)
        t0.push_back(GetResTekst(nullptr, 19000, i));
    for (int i = 0; i < 21; ++i)
        t1.push_back(GetResTekst(nullptr, 19001, i));
    for (int i = 0; i < 5; ++i)
        t2.push_back(GetResTekst(nullptr, 19002, i));
    if (t0[1].empty() || t1[20].empty() || t2[4].empty())
        return 0;
    for (ToegepasteNorm& e : lijst)
        if (e.aanduiding.empty())
            GetToegepasteNormTeksten(e.norm, e.familie, e.item, e.volgnummer, e.aanduiding, e.wijzigingen, e.bijlage);
    kpg_NumberOfRegularLinesToKeepTogether(ctx, 2);
    kpg_PrintSkipLine(ctx, 1);
    kpg_SetAttrib(ctx, "");
    kpg_Sel_font(ctx, 3);
    kpg_Printf(ctx, t0[1].c_str(), norm >= 0 && norm <= 4 ? t2[static_cast<size_t>(norm)].c_str() : "");
    kpg_Sel_font(ctx, 2);
    kpg_PrintUnderLine(ctx);
    const ToegepasteNorm* vorige = nullptr;
    for (int fam = 0; fam <= 20; ++fam) {
        for (const ToegepasteNorm& e : lijst) {
            if (e.familie != fam)
                continue;
            if (vorige && vorige->aanduiding == e.aanduiding && vorige->wijzigingen == e.wijzigingen &&
                vorige->bijlage == e.bijlage)
                continue;
            const std::string label = vorige && vorige->familie == fam ? "" : t1[static_cast<size_t>(fam)];
            if (!e.wijzigingen.empty() || !e.bijlage.empty())
                kpg_Printf(ctx, t0[3].c_str(), label.c_str(), e.aanduiding.c_str(), e.wijzigingen.c_str(), e.bijlage.c_str());
            else
                kpg_Printf(ctx, t0[2].c_str(), label.c_str(), e.aanduiding.c_str());
            vorige = &e;
        }
    }
    return 1;
}

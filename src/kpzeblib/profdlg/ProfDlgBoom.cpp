#include "ProfDlgBoom.h"

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <cstring>

#include "KpDoorsnedeGeg.h"
#include "kplib_texts.h"
#include "kpprf.h"

namespace {

std::string VeldTekst(const uint8_t* p, std::size_t n)
{
    std::size_t l = 0;
    while (l < n && p[l] != 0) ++l;
    return std::string(reinterpret_cast<const char*>(p), l);
}

bool IsBlanco(const std::string& s)
{
    return std::all_of(s.begin(), s.end(), [](unsigned char c) { return c == ' ' || c == '\t'; });
}

// Case-insensitive compare; a leading blank of the entry is skipped when the name does not begin with one.
int VergelijkNaam(const std::string& naam, const std::string& tekst)
{
    std::size_t b = (!tekst.empty() && tekst[0] == ' ' && (naam.empty() || naam[0] != ' ')) ? 1 : 0;
    const std::string t = tekst.substr(b);
    for (std::size_t i = 0; i < naam.size() && i < t.size(); ++i) {
        const int a = std::tolower(static_cast<unsigned char>(naam[i])), c = std::tolower(static_cast<unsigned char>(t[i]));
        if (a != c) return a < c ? -1 : 1;
    }
    return naam.size() == t.size() ? 0 : (naam.size() < t.size() ? -1 : 1);
}

bool GelijkZonderHoofdletters(const std::string& a, const std::string& b)
{
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](unsigned char x, unsigned char y) {
               return std::tolower(x) == std::tolower(y);
           });
}

int StrookIndex(int strook, int aantal, int n) { return n >= 0 && n < aantal ? strook + n : 0; }

}  // namespace

std::string ProfDlg_Tekst(const char* tabel, int regel) { return GetResTekst(nullptr, tabel, regel); }

int ProfBoom_AfbeeldingIndex(int soort, int type, int vorm)
{
    switch (soort) {
    case 1:
    case 16:
        if (type == 2) return StrookIndex(kStrookVorm, 30, vorm);
        if (type == 90) return 19;
        return StrookIndex(kStrookStaal, 53, type);
    case 12: return StrookIndex(kStrookStaal, 53, type);
    case 2:
    case 11:
        if (type == 98) return 20;
        if (type == 97) return 21;
        if (type == 99) return kStrookBeton;
        return StrookIndex(kStrookBeton, 30, type);
    case 7:
    case 8:
    case 9:
    case 10: return StrookIndex(kStrookBeton, 30, type);
    case 3: return type == 91 ? 19 : StrookIndex(kStrookHout, 30, vorm);
    case 4:
    case 13:
    case 14:
    case 15:
    case 20: return 19;
    case 5: return 4;
    case 6: return 5;
    case 17: return 22;
    default: return 0;
    }
}

int ProfBoom_SubPagina(int soort, int type, int vorm, bool houtToets)
{
    switch (soort) {
    case 1:
    case 16:
        if (KPPRF_IsGeintegreerdProfiel(static_cast<KPPRF_TYPE>(type)))
            return type == 50 ? 13815 : type == 52 ? 13816 : 13806;
        if (type == 90) return 13807;
        if (type == 2) return 13507;
        return 13506;
    case 2:
        if (vorm == 27) return 13808;
        if (type == 97 || type == 98) return 13814;
        if (type == 99) return 13807;
        return 13506;
    case 3:
        if (type == 91) return 13807;
        if (vorm == 0 && houtToets) return 13801;
        return 13507;
    case 5: return 13804;
    case 6: return 13809;
    case 7:
    case 8:
    case 9:
    case 10: return 13507;
    case 12: return type == 40 ? 13810 : type == 41 ? 13811 : 13506;
    case 17: return 13509;
    default: return 13506;
    }
}

int16_t ProfDlg_MateriaalSoortVan(const KpModel& m, const KpDoorsnede& s)
{
    const VrDynArray* mat = m.g_pMaterialen;
    const int nr = std::max(1, static_cast<int>(KpImgI16(s.img.data(), kDoorsnedeMateriaal))) - 1;
    if (mat == nullptr || nr >= mat->count) return 0;
    return mat->At<Materiaal>(nr)->MaterialType;
}

ProfDlgItem ProfDlg_ItemGegevens(const KpDoorsnede& s, int i, int16_t materiaalSoort, bool houtToets)
{
    const uint8_t* img = s.img.data();
    const int type = KpImgI16(img, kDoorsnedeType);
    const int vorm = KpImgI16(img, kDoorsnedeVormType);
    const std::string naam = VeldTekst(img + kDoorsnedeOmschrijving, 48);
    ProfDlgItem g;
    int soort = materiaalSoort;
    if (type == 89) soort = 20;
    if (type == 96) soort = 17;
    if (materiaalSoort == 0 || type == 0) {
        if (type == 0 || type == 89) soort = 20;
        else if (type == 1 || type == 2 || type == 13 || (type >= 97 && type <= 99)) soort = 2;
        else if (type == 40 || type == 41) soort = 12;
        else if (type == 96) soort = 17;
        else if (type == 151) soort = 6;
        else if (KPPRF_IsDamwandProfiel(static_cast<KPPRF_TYPE>(type)) || (type >= 101 && type <= 150)) soort = 5;
        else soort = 1;
    }
    if (KPPRF_IsStaalBetonProfiel(static_cast<KPPRF_TYPE>(type))) soort = 12;
    char buf[96];
    std::snprintf(buf, sizeof buf, "%d:%s", i + 1, naam.c_str());
    g.tekst = buf;
    g.soort = static_cast<int16_t>(soort);
    switch (soort) {
    case 1:
    case 16:
        g.type = static_cast<int16_t>(type);
        g.sjabloon = ProfBoom_SubPagina(soort, type, vorm, houtToets);
        break;
    case 2:
    case 11: {
        g.type = static_cast<int16_t>(type == 1 || type == 2 ? vorm : type);
        if (type == 99 || type == 90 || type == 91) g.sjabloon = 13807;
        else if (type == 97 || type == 98) g.sjabloon = 13814;
        else if (type == 2 && vorm == 27) g.sjabloon = 13808;
        else g.sjabloon = 13805;
        const std::string element = VeldTekst(img + 212, 24);
        if (!IsBlanco(element)) {
            std::snprintf(buf, sizeof buf, "%d:%s - %s", i + 1, element.c_str(), naam.c_str());
            g.tekst = buf;
        }
        break;
    }
    case 3:
        g.type = static_cast<int16_t>(vorm);
        g.sjabloon = ProfBoom_SubPagina(3, type == 91 ? 91 : 2, vorm, houtToets);
        break;
    case 5: g.type = static_cast<int16_t>(type), g.sjabloon = 13804; break;
    case 6: g.type = static_cast<int16_t>(type), g.sjabloon = 13809; break;
    case 7:
    case 8:
    case 9:
    case 10: g.type = static_cast<int16_t>(vorm), g.sjabloon = 13507; break;
    case 12:
        g.type = static_cast<int16_t>(type);
        g.sjabloon = ProfBoom_SubPagina(12, type, vorm, houtToets);
        break;
    case 17: g.type = 96, g.sjabloon = 13509; break;
    default: g.type = static_cast<int16_t>(type), g.sjabloon = 13506; break;
    }
    g.afbeelding = ProfBoom_AfbeeldingIndex(soort, g.type, vorm);
    if (g.tekst.size() > 87) g.tekst.resize(87);
    return g;
}

int ProfBoom::ZetItem(int index, const ProfBoomItem& it)
{
    index = std::clamp(index, 0, static_cast<int>(items.size()));
    items.insert(items.begin() + index, it);
    return index;
}

int ProfBoom::ZoekLijst(int32_t lijst) const
{
    for (std::size_t i = 0; i < items.size(); ++i)
        if (items[i].niveau == 0 && items[i].lijst == lijst) return static_cast<int>(i);
    return 0;
}

int ProfBoom::ZoekPositie(int niveau, int32_t lijst, int16_t soort, int16_t type, const std::string& ouder)
{
    const int n0 = static_cast<int>(items.size());
    int i = ZoekLijst(lijst) + 1;
    // The group of the kind, or the place where it belongs (groups in ascending kind order).
    while (i < n0 && items[i].niveau >= 1) {
        if (items[i].niveau == 1 && items[i].soort >= soort) break;
        ++i;
    }
    if (i >= n0 || items[i].niveau != 1 || items[i].soort != soort) {
        ProfBoomItem g;
        g.niveau = 1, g.lijst = lijst, g.soort = soort;
        g.tekst = ProfDlg_Tekst("PROF_GROEPEN", soort - 1);
        g.afbeelding = kStrookVast + std::clamp(soort - 1, 0, 22);
        ZetItem(i, g);
    }
    const int groep = i;
    auto eindeVan = [this](int van, int niveauOnder) {
        int j = van;
        while (j < static_cast<int>(items.size()) && items[j].niveau > niveauOnder) ++j;
        return j;
    };
    if (niveau <= 2) return eindeVan(groep + 1, 1);
    // A profile of level 3: under its series, after the profiles that are there already.
    int j = groep + 1;
    const int n = static_cast<int>(items.size());
    while (j < n && items[j].niveau >= 2) {
        if (items[j].niveau == 2) {
            const int c = !ouder.empty() ? VergelijkNaam(ouder, items[j].tekst)
                                         : (type < items[j].type ? -1 : type > items[j].type ? 1 : 0);
            if (c < 0) break;
            if (c == 0 && items[j].sjabloon == 0) return eindeVan(j + 1, 2);
        }
        ++j;
    }
    ProfBoomItem s;
    s.niveau = 2, s.lijst = lijst, s.soort = soort, s.type = type;
    if (!ouder.empty()) s.tekst = ouder;
    else if (soort == 5) s.tekst = type < 101 ? ProfDlg_Tekst("PROFTDLG_TXT", 108) : ProfDlg_Tekst("PROFTDLG_QTN", type - 101);
    else if (soort == 1) s.tekst = ProfDlg_Tekst("PROFTDLG_NORMAAL", type);
    else if (soort == 2 || soort == 3) s.tekst = ProfDlg_Tekst("PROFTDLG_VORMEN", type);
    else s.tekst = ProfDlg_Tekst("PROFTDLG_TXT", 0);
    s.afbeelding = ProfBoom_AfbeeldingIndex(soort, type, -1);
    ZetItem(j, s);
    return j + 1;
}

int ProfBoom::BibliotheekProfiel(int16_t soort, int16_t type, const std::string& serie, const std::string& naam,
                                 bool houtToets)
{
    if (type == 50 || type == 52) return 0;
    if (soort <= 0) soort = 20;
    ProfBoomItem it;
    it.niveau = soort == 20 ? 2 : 3;
    it.lijst = kBoomBibliotheek, it.soort = soort, it.type = type;
    it.tekst = naam.substr(0, 87);
    it.sjabloon = ProfBoom_SubPagina(soort, type, -1, houtToets);
    it.afbeelding = ProfBoom_AfbeeldingIndex(soort, type, -1);
    return ZetItem(ZoekPositie(it.niveau, kBoomBibliotheek, soort, type, serie), it);
}

void ProfBoom::ZetProjectItem(int i, const ProfDlgItem& g)
{
    ProfBoomItem& it = items[static_cast<std::size_t>(i) + 1];
    it.niveau = 1, it.lijst = kBoomProject, it.soort = g.soort, it.type = g.type;
    it.tekst = g.tekst, it.afbeelding = g.afbeelding, it.sjabloon = g.sjabloon;
}

void ProfBoom::VoegProjectItemIn(int i, const ProfDlgItem& g)
{
    ZetItem(i + 1, ProfBoomItem{});
    ZetProjectItem(i, g);
}

void ProfBoom::VerwijderProjectItem(int i)
{
    if (i >= 0 && i + 1 < static_cast<int>(items.size()) && items[i + 1].lijst == kBoomProject && items[i + 1].niveau == 1)
        items.erase(items.begin() + i + 1);
}

int ProfBoom::AantalProjectItems() const
{
    int n = 0;
    for (std::size_t i = 1; i < items.size() && items[i].lijst == kBoomProject && items[i].niveau == 1; ++i) ++n;
    return n;
}

int ProfBoom::ZoekVolgende(int marker, const std::string& naam, const std::vector<std::string>& namen) const
{
    const int n = static_cast<int>(items.size());
    if (n < 2) return -1;
    int i = marker;
    for (int stap = 0; stap < n; ++stap) {
        i = i + 1 >= n ? 1 : i + 1;
        if (i == marker) return -1;
        const bool project = i - 1 < static_cast<int>(namen.size());
        const std::string& t = project ? namen[static_cast<std::size_t>(i - 1)] : items[static_cast<std::size_t>(i)].tekst;
        if (items[static_cast<std::size_t>(i)].niveau > 0 && GelijkZonderHoofdletters(t, naam)) return i;
    }
    return -1;
}

void ProfBoom::Opbouwen(const KpModel& m, bool houtToets)
{
    items.clear();
    ProfBoomItem root;
    root.niveau = 0, root.lijst = kBoomProject, root.tekst = ProfDlg_Tekst("PROFTDLG_TXT", 0);
    items.push_back(root);
    const auto& ds = m.proj.doorsneden;
    for (std::size_t i = 0; i < ds.size(); ++i) {
        items.emplace_back();
        ZetProjectItem(static_cast<int>(i), ProfDlg_ItemGegevens(ds[i], static_cast<int>(i),
                                                                 ProfDlg_MateriaalSoortVan(m, ds[i]), houtToets));
    }
    ProfBoomItem bib;
    bib.niveau = 0, bib.lijst = kBoomBibliotheek, bib.tekst = ProfDlg_Tekst("PROFTDLG_TXT", 2);
    bib.afbeelding = 1;
    items.push_back(bib);
    // The fixed part: the groups of steel, concrete and timber with their parametric shapes.
    auto vorm = [&](int soort, int niveau, int v, int sjabloon) {
        ProfBoomItem it;
        it.niveau = niveau, it.lijst = kBoomBibliotheek, it.soort = static_cast<int16_t>(soort);
        it.type = static_cast<int16_t>(v);
        it.tekst = ProfDlg_Tekst("PROFTDLG_VORMEN", v);
        it.sjabloon = sjabloon;
        it.afbeelding = soort == 1 ? ProfBoom_AfbeeldingIndex(1, 2, v) : ProfBoom_AfbeeldingIndex(soort, v, v);
        ZetItem(ZoekPositie(niveau, kBoomBibliotheek, static_cast<int16_t>(soort), it.type,
                            niveau == 3 ? ProfDlg_Tekst("PROFTDLG_TXT", 107) : std::string()),
                it);
    };
    for (int v = 0; v <= 26; ++v) vorm(1, 3, v, 13507);
    for (int v = 0; v <= 26; ++v) vorm(2, 2, v, 13805);
    for (int v = 0; v <= 26; ++v) vorm(3, 2, v, v == 0 && houtToets ? 13801 : 13507);
    // The parametric entry of the steel group is a series without profiles of its own: mark its type 2.
    for (ProfBoomItem& it : items)
        if (it.niveau == 2 && it.soort == 1 && it.tekst == ProfDlg_Tekst("PROFTDLG_TXT", 107)) it.type = 2;
    // The library's profiles.
    for (const ProfielLijstRecord& r : KPPRF_GetProfielenLijst(0)) {
        const int16_t soort = r.materiaal > 0 ? r.materiaal : 20;
        const int16_t type = r.type;
        const std::string serieNaam = VeldTekst(reinterpret_cast<const uint8_t*>(r.serie), sizeof r.serie);
        std::string serie;
        if (soort == 2 && type >= 97 && type <= 99) serie = " " + serieNaam;
        else if ((soort == 1 && type == 90) || (soort == 3 && type == 91)) serie = KPPRF_GetProfielTypeRecNaam(type);
        else if (soort == 1 && type == 52) serie = "Deltabeam\xC2\xAE";
        else {
            char b[48] = {};
            std::snprintf(b, sizeof b, "%s", serieNaam.c_str());
            KPPRF_VertaalProfielTypeNaam(type, b, sizeof b);
            serie = std::strcmp(b, "?") == 0 || b[0] == 0 ? serieNaam : std::string(b);
        }
        BibliotheekProfiel(soort, type, serie, VeldTekst(reinterpret_cast<const uint8_t*>(r.naam), sizeof r.naam),
                           houtToets);
    }
}

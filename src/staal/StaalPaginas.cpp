// The steel input pages without their windows (see StaalPaginas.h).
#include "StaalPaginas.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <map>
#include <sstream>

#include "KpInvoerBalken.h"
#include "KpBelasting.h"
#include "KpModelGewijzigd.h"
#include "KpRekenen.h"
#include "KpToegang.h"
#include "KpUndo.h"
#include "StaalGeg.h"
#include "StaalKipSteun.h"
#include "StaalStandaard.h"
#include "StaalVelden.h"
#include "StaalVeldIndeling.h"
#include "StaalVragen.h"
#include "VrFormat.h"
#include "kplib_msgbox.h"
#include "kplib_texts.h"
#include "kpprf.h"
#include "rek_model.h"

namespace {

constexpr double kGeenBereik = 1e30;

StaalKolomDef Label(const char* t = "Veldnr.") {
    StaalKolomDef k;
    k.titel = t;
    k.soort = kKolLabel;
    return k;
}
StaalKolomDef Getal(const char* t, const char* f, double lo, double hi, double factor = 1) {
    StaalKolomDef k;
    k.titel = t;
    k.soort = kKolGetal;
    k.formaat = f;
    k.min = lo;
    k.max = hi;
    k.factor = factor;
    return k;
}
StaalKolomDef Lijst(const char* t, int nr, double lo, double hi, const char* naam = nullptr) {
    StaalKolomDef k;
    k.titel = t;
    k.soort = kKolLijst;
    k.formaat = "%d";
    k.min = lo;
    k.max = hi;
    k.lijstNr = nr;
    k.lijstNaam = naam;
    return k;
}
StaalKolomDef LijstGetal(const char* t, const char* f, double lo, double hi, int nr, const char* naam = nullptr) {
    StaalKolomDef k = Getal(t, f, lo, hi);
    k.soort = kKolLijstGetal;
    k.lijstNr = nr;
    k.lijstNaam = naam;
    return k;
}

// The titles of a header line of "VR_TABEL_HFD": field 0 the caption, field 2 and further the columns.
void TitelsUitKop(StaalPaginaDef& d) {
    if (d.kopRegel < 0) return;
    const std::string regel = GetResTekst(nullptr, "VR_TABEL_HFD", d.kopRegel);
    if (regel.find(';') == std::string::npos) return;
    std::vector<std::string> v;
    std::stringstream ss(regel);
    for (std::string s; std::getline(ss, s, ';');) v.push_back(s);
    if (!v.empty()) d.titel = v[0];
    for (std::size_t k = 0; k < d.kolommen.size() && k + 2 < v.size(); ++k) d.kolommen[k].titel = v[k + 2];
}

std::map<int, StaalPaginaDef> Bouw() {
    std::map<int, StaalPaginaDef> r;
    auto pagina = [&](int p, int cmd, int tabel, int pane, int kop, int masker, int soort, const char* help,
                      const char* titel, std::vector<StaalKolomDef> k) {
        StaalPaginaDef d;
        d.pagina = p;
        d.commando = cmd;
        d.tabel = tabel;
        d.pane = pane;
        d.kopRegel = kop;
        d.masker = masker;
        d.wijzigSoort = soort;
        d.help = help;
        d.titel = titel;
        d.kolommen = std::move(k);
        TitelsUitKop(d);
        r[p] = std::move(d);
    };
    {
        StaalKolomDef naam = Label("Profielnaam");
        StaalKolomDef fy = LijstGetal("fy:d", "%.0f", 1e-10, 1e10, 0, "TXT_STL_FYD");
        // production 0 means nothing to the check: 1 rolled (hot-rolled), 2 welded (cold-formed)
        StaalKolomDef prod = Lijst("Productiemethode", 20727, 1, 2);
        StaalKolomDef klasse = Lijst("Min.drsn.klasse", 0, 1, 4, "TXT_STAAL_DOORSNEDEKLASSE");
        pagina(2, 20619, 21, 30, 9, 2, 4, "StlMat", "Staal - Materialen", {naam, fy, prod, klasse});
    }
    {
        StaalKolomDef lengteY = Getal(" ", "%9.2f", 0.01, 1000, 1000);
        StaalKolomDef lengteZ = Getal("l knik:z", "%9.2f", 0.01, 1000, 1000);
        StaalKolomDef brandY = Getal(" ", "%9.2f", 0, 1e10, 1000);
        brandY.verborgen = true;
        StaalKolomDef brandZ = brandY;
        pagina(3, 20620, 22, 32, 10, 4, 29, "StlKnik", "Staal - knikstabiliteit",
               {Label(), Lijst("Classificatie y", 20715, 1, 3), Lijst("l knik:y", 20735, 1, 2), lengteY,
                Getal("Extra F y:tot:s:d", "%10.1f", 0, 1e10, 1000), Lijst("Classificatie z", 20715, 1, 3),
                Lijst(" ", 20735, 1, 2), lengteZ, Getal("Extra F z:tot:s:d", "%10.1f", 0, 1e10, 1000), brandY,
                brandZ});
    }
    {
        StaalKolomDef gaffelOnder = Getal("l gaffel ond", "%6.3f", 0, 99.999);
        gaffelOnder.verborgen = true;
        StaalKolomDef boven = Getal("kipst.boven", "%s", 1, 0);
        boven.soort = kKolTekst;
        StaalKolomDef onder = boven;
        onder.titel = "kipst.onder";
        pagina(4, 20621, 23, 33, 11, 8, 29, "StlKip", "Staal - kipstabiliteit",
               {Label(), Lijst("Rekenmodel t.b.v. kipstabiliteit", 20717, 1, 4),
                LijstGetal("Plaats aangr.last", "%4.2f", -0.1, 1.1, 20718),
                // a fork length has no upper limit in practice
                Getal("gaffellengte", "%6.3f", 0, 1e15), gaffelOnder, boven, onder});
    }
    {
        StaalKolomDef bij = Lijst("Comb. bijk. doorb.", 0, 1, 3, "BEL_TOETSING_DOORBUIGING_BC");
        bij.soort = kKolLijstPositie;
        StaalKolomDef eind = bij;
        eind.titel = "Comb. einddoorb.";
        StaalKolomDef hor = LijstGetal("Toel.hor.verpl.[h/]", "%.0f", 1, 1000, 20714);
        StaalKolomDef horD = LijstGetal("Toel.hor.doorb.[h/]", "%.0f", 1, 1000, 20719);
        pagina(5, 20622, 24, 34, 12, 16, 29, "StlDoorb", "Staal - Doorbuiging / verplaatsing",
               {Label(), Lijst("Soort", 20701, 0, 8), Lijst("Overstek begin", 20713, 0, 1),
                Lijst("Overstek eind", 20713, 0, 1), bij,
                LijstGetal("Toel.bijk.doorb[*l]", "%7.5f", 0.001, 1, 20700), eind,
                LijstGetal("Toel.einddoorb.[*l]", "%7.5f", 0.001, 1, 20699), Getal("Zeeg[mm]", "%7.1f", -999, 999),
                hor, horD});
    }
    {
        StaalKolomDef mMax = Getal("M max", "%8.1f", 1, 0, 1e6);
        mMax.verborgen = true;
        StaalKolomDef mx = Getal("M x", "%8.2f", -100000, 100000, 1e6);
        mx.verborgen = true;  // torsion out of the plane is no part of a grillage
        pagina(6, 20624, 26, 35, 13, 32, 4, "Stl3DKr", "Staal - Krachten uit het vlak",
               {Label(), Getal("M begin", "%8.1f", -100000, 100000, 1e6), mMax,
                Getal("M midden", "%8.1f", -100000, 100000, 1e6), Getal("M einde", "%8.1f", -100000, 100000, 1e6),
                Getal("V begin", "%8.1f", -100000, 100000, 1000), Getal("V tpv Mmax", "%8.1f", -100000, 100000, 1000),
                Getal("V einde", "%8.1f", -100000, 100000, 1000), mx});
    }
    pagina(7, 20625, 27, 36, 14, 64, 4, "StlTorsie", "Staal - Torsie",
           {Label(), Getal("N cr,T [kN]", "%8.1f", -kGeenBereik, kGeenBereik, 1000),
            Getal("N cr,TF [kN]", "%8.1f", -kGeenBereik, kGeenBereik, 1000)});
    {
        pagina(8, 20626, 28, 37, 15, 128, 4, "StlOnderflens", "Staal - Onderflensinklemming",
               {Label(), Lijst("Type Opl.begin", 20716, 1, 3), Getal("Br.Opl[mm]", "%4.0f", 0, 9999),
                Getal("Eindmaat[mm]", "%4.0f", 0, 9999), Lijst("Type Opl.eind", 20716, 1, 3),
                Getal("Br.Opl[mm]", "%4.0f", 0, 9999), Getal("Eindmaat[mm]", "%4.0f", 0, 9999)});
    }
    {
        // the element layout: per beam its elements as the range of their bars
        std::vector<StaalKolomDef> k{Label("Balk")};
        for (int v = 1; v <= kMaxVeldKolommen; ++v) {
            StaalKolomDef b = Getal("", "%s", 1, 0);
            b.titel = std::to_string(v);
            b.soort = kKolBereik;
            k.push_back(b);
        }
        pagina(9, 20638, 29, 31, -1, 256, 29, "StlVeldIndeling", "Indeling van de staalvelden", std::move(k));
    }
    pagina(10, 20640, 30, 38, 23, 512, 4, "StlIntLig", "Staal - Geïntegreerde liggers",
           {Label(), Getal("Verh. links/rechts %", "%8.1f", 0, 100), Lijst("Plaats puntlasten", 20744, 1, 2)});
    // the node's upper limit is the model's node count, checked when a node is typed
    pagina(12, 20646, 47, 39, 41, 8192, 4, "StlSigmabeamSchotten", "Staal - Sigmabeam schotten",
           {Getal("Knoop", "%.0f", 1, kGeenBereik), Getal("Schotdikte", "%.0f", 12, 100), Getal("Aantal", "%.0f", 3, 90)});
    r[12].vrijeLijst = true;
    return r;
}

std::map<int, StaalPaginaDef>& Defs() {
    static std::map<int, StaalPaginaDef> d = Bouw();
    return d;
}

std::string Fmt(const char* f, double v) {
    char b[64];
    std::snprintf(b, sizeof b, f, v);
    std::string s = b;
    while (!s.empty() && s.front() == ' ') s.erase(s.begin());
    return s;
}
std::string FmtInt(int v) { return std::to_string(v); }

std::string Trim(std::string s) {
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t')) s.pop_back();
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.erase(s.begin());
    return s;
}

std::vector<std::string> TabelRegels(int nr, const char* naam) {
    std::vector<std::string> v;
    const std::optional<std::string> t = naam ? LoadResTekst(nullptr, naam) : LoadResTekst(nullptr, nr);
    if (!t) return v;
    std::stringstream ss(*t);
    for (std::string s; std::getline(ss, s);) {
        if (!s.empty() && s.back() == '\r') s.pop_back();
        if (!s.empty() && s.back() == '\0') s.pop_back();
        if (!s.empty()) v.push_back(s);
    }
    return v;
}

// The leading number of a text ("4=Dak" -> 4, "0.003   (3/1000) vloeren" -> 0.003).
bool LeidendGetal(const std::string& tekst, double& v) {
    std::string s = DecimaalNaarPunt(Trim(tekst));
    std::size_t n = 0;
    while (n < s.size() && (std::isdigit(static_cast<unsigned char>(s[n])) || s[n] == '.' || s[n] == '-' ||
                            s[n] == '+' || s[n] == 'e' || s[n] == 'E'))
        ++n;
    if (n == 0) return false;
    // "-.1 [*h]" reads as -0.1
    std::string g = s.substr(0, n);
    if (g.rfind("-.", 0) == 0) g.insert(1, "0");
    if (g.rfind(".", 0) == 0) g.insert(0, "0");
    return KpLeesGetal(g, v);
}

// A typed number: the whole text must be a number (a decimal comma is taken as the point).
bool GetypteGetal(const std::string& tekst, double& v) {
    const std::string s = DecimaalNaarPunt(Trim(tekst));
    return !s.empty() && KpLeesGetal(s, v) && std::isfinite(v);
}

void Weiger(void* venster, const StaalPaginaDef& d, int kolom, const std::string& tekst, bool geenGetal) {
    std::string t = KpFormatteer(GetResTekst(nullptr, "INVOER_GEWEIGERD", geenGetal ? 1 : 2),
                                 {Trim(d.kolommen[static_cast<std::size_t>(kolom)].titel), Trim(tekst)});
    const StaalKolomDef& k = d.kolommen[static_cast<std::size_t>(kolom)];
    if (!geenGetal && k.min <= k.max && k.max < kGeenBereik)
        t += "\n" + KpFormatteer(GetResTekst(nullptr, "STL_BEREIK", 0),
                                 {Fmt("%g", k.min), Fmt("%g", k.max)});
    VrMessageBoxRegular(venster, t.c_str(), GetResTekst(nullptr, "INVOER_GEWEIGERD", 0).c_str(), MB_OK | MB_ICONEXCLAMATION);
}

std::vector<KpBytes>* LijstVan(KpModel& m, int pagina) {
    KpProjectData& p = m.proj;
    switch (pagina) {
    case 2: return &p.stlMat;
    case 3: return &p.stlKnik;
    case 4: return &p.stlKip;
    case 5: return &p.stlDrb;
    case 6: return &p.stl3dKracht;
    case 7: return &p.stlTorsie;
    case 8: return &p.stlOnderflens;
    case 10: return &p.stlIntLig;
    case 12: return &p.stlSchotten;
    default: return nullptr;
    }
}

int UndoSoortVan(int pagina) {
    switch (pagina) {
    case 2: return kUndoStaalProfMat;
    case 3: return kUndoStaalKnik;
    case 4: return kUndoStaalKip;
    case 5: return kUndoStaalDoorbuiging;
    case 6: return kUndoStaal3dKracht;
    case 7: return kUndoStaalTorsie;
    case 8: return kUndoStaalOnderflens;
    case 10: return kUndoStaalIntLig;
    case 12: return kUndoStaalSchotten;
    default: return 0;
    }
}

std::string DoorsnedeNaam(const KpModel& m, int s) {
    if (s < 0 || s >= static_cast<int>(m.proj.doorsneden.size())) return {};
    return StaalTekst(reinterpret_cast<const char*>(m.proj.doorsneden[static_cast<std::size_t>(s)].img.data() +
                                                    kDoorsnedeOmschrijving),
                      48);
}
int ProfielType(const KpModel& m, int s) {
    const std::string n = DoorsnedeNaam(m, s);
    if (n.empty()) return 0;
    return static_cast<int>(KPPRF_GetType(n.c_str(), nullptr));
}
bool IsHol(const KpModel& m, int s) {
    const auto t = static_cast<KPPRF_TYPE>(ProfielType(m, s));
    return KPPRF_IsKokerProfiel(t) || KPPRF_IsRondeBuisProfiel(t);
}

constexpr int kDeltabeam = 52;
constexpr int kSchottenPagina = 12;
constexpr int kMaxSchotten = 2000;  // entries of the bulkhead page

// The bulkhead page: a typed whole number within [lo, hi]; otherwise the refusal's message.
bool SchotGetal(void* venster, const StaalPaginaDef& d, int kolom, const std::string& tekst, double v, double lo,
                double hi) {
    if (v == std::floor(v) && v >= lo && v <= hi) return true;
    std::string t = KpFormatteer(GetResTekst(nullptr, "INVOER_GEWEIGERD", 2),
                                 {Trim(d.kolommen[static_cast<std::size_t>(kolom)].titel), Trim(tekst)});
    t += "\n" + KpFormatteer(GetResTekst(nullptr, "STL_BEREIK", 0), {Fmt("%g", lo), Fmt("%g", hi)});
    VrMessageBoxRegular(venster, t.c_str(), GetResTekst(nullptr, "INVOER_GEWEIGERD", 0).c_str(), MB_OK | MB_ICONEXCLAMATION);
    return false;
}

// The element layout works on the analysis model of the steel input's conversion.
constexpr int kIndelingPagina = 9;
StaalContext IndelingContext(KpModel& m, void* venster) {
    return StaalContext{m, &m == &g_Model ? kprekdrv::KpHuidigRekenModel() : nullptr, kStaalSoort, venster};
}

int ElementDoorsnede(KpModel& m, int rij) {
    StaalContext c{m, nullptr, kStaalSoort, nullptr};
    return StaalVeld_Doorsnede(c, rij);
}
bool IsDeltabeamRij(KpModel& m, int pagina, int rij) {
    if (pagina == 5 || pagina == 2 || pagina == kSchottenPagina || pagina == kIndelingPagina) return false;
    return ProfielType(m, ElementDoorsnede(m, rij)) == kDeltabeam;
}

std::vector<StaalElement> Elementen(KpModel& m) {
    StaalContext c{m, nullptr, kStaalSoort, nullptr};
    return Staalvelden_Lees(c);
}

// The shown text of a list column for a stored code.
std::string LijstTekst(int pagina, int kolom, int code) {
    const StaalPaginaDef* d = StaalPagina_Def(pagina);
    const std::vector<std::string> items = StaalPagina_LijstItems(pagina, kolom);
    if (d && d->kolommen[static_cast<std::size_t>(kolom)].soort == kKolLijstPositie)
        return code >= 1 && code <= static_cast<int>(items.size()) ? items[static_cast<std::size_t>(code - 1)] : "";
    for (const std::string& it : items) {
        double v = 0;
        if (LeidendGetal(it, v) && static_cast<int>(std::lround(v)) == code) return it;
    }
    return FmtInt(code);
}

// The production of a hollow section: the items "1=Warmgewalst", "2=Koudgevormd".
std::string LijstTekstHol(int code) {
    for (const std::string& it : TabelRegels(20728, nullptr)) {
        double v = 0;
        if (LeidendGetal(it, v) && static_cast<int>(std::lround(v)) == code) return it;
    }
    return std::to_string(code);
}

// A list column of proposed numbers shows its item when the value is one of them, else the number.
std::string LijstGetalTekst(int pagina, int kolom, double waarde) {
    const StaalKolomDef& k = StaalPagina_Def(pagina)->kolommen[static_cast<std::size_t>(kolom)];
    return Fmt(k.formaat, waarde);
}

template <class R> R Rec(KpModel& m, int pagina, int rij) {
    std::vector<KpBytes>* l = LijstVan(m, pagina);
    return l ? StaalLijstRecord<R>(*l, static_cast<std::size_t>(rij)) : R{};
}

// Page 8: per end the type's rule for width and distance.
void OplegRegel(int type, bool& breedte, bool& afstand) {
    breedte = type == 2 || type == 3;
    afstand = type == 2;
}

// The nodes a bulkhead can be at: those of the analysis model the steel input converted (the model's own node
// table holds only the nodes the engineer placed).
int StaalPagina_AantalKnopen(KpModel& m) {
    const kprek::RekenModel* rm = &m == &g_Model ? kprekdrv::KpHuidigRekenModel() : nullptr;
    if (rm) return rm->aantalKnopen();
    return m.g_pKnopen ? m.g_pKnopen->count : 0;
}

// A cell of the bulkhead page. Typing in the first free row adds an entry whose other values are those of the
// entry before it (12 mm and 3 bulkheads for the first: 3 is the smallest count the column takes). A node that
// another entry already has is stored and reported (`waarschuwing`: the cursor stays on it).
int ZetSchot(KpModel& m, const StaalPaginaDef& d, int rij, int kolom, const std::string& tekst, double v,
             bool* waarschuwing, void* venster) {
    std::vector<KpBytes>& lijst = m.proj.stlSchotten;
    if (kolom == 0 && !SchotGetal(venster, d, kolom, tekst, v, 1, StaalPagina_AantalKnopen(m))) return kStaalCelGeweigerd;
    if (kolom == 2 && !SchotGetal(venster, d, kolom, tekst, v, 3, 90)) return kStaalCelGeweigerd;
    const bool nieuw = rij == static_cast<int>(lijst.size());
    SigmabeamSchot r;
    if (nieuw) {
        if (!lijst.empty()) {
            const auto vorige = StaalLees<SigmabeamSchot>(lijst.back());
            r.Dikte = vorige.Dikte, r.Aantal = vorige.Aantal;
        }
    } else {
        r = StaalLees<SigmabeamSchot>(lijst[static_cast<std::size_t>(rij)]);
    }
    if (kolom == 0) r.Knoop = static_cast<int32_t>(v);
    if (kolom == 1) r.Dikte = static_cast<float>(v);
    if (kolom == 2) r.Aantal = static_cast<float>(v);
    if (nieuw) {
        lijst.push_back(StaalImage(r));
        UndoRegistreerWijzigingGlobaal(1, kUndoStaalSchotten, 0, rij, 0, kSchotLengte, lijst.back().data());
    } else {
        KpBytes& img = lijst[static_cast<std::size_t>(rij)];
        UndoRegistreerWijzigingGlobaal(2, kUndoStaalSchotten, 0, rij, 0, static_cast<int>(img.size()), img.data());
        StaalSchrijf(img, r);
    }
    UndoSluitLaatsteStapGlobaal();
    if (&m == &g_Model) StaalPagina_MeldWijziging(d.wijzigSoort, rij, d.masker);
    if (kolom == 0)
        for (std::size_t i = 0; i < lijst.size(); ++i)
            if (static_cast<int>(i) != rij && StaalLees<SigmabeamSchot>(lijst[i]).Knoop == r.Knoop) {
                StaalMelding(venster, "STL_SIGMABEAM_KNOOPDUBBEL", MB_OK | MB_ICONEXCLAMATION,
                             {r.Knoop, static_cast<int>(i) + 1});
                if (waarschuwing) *waarschuwing = true;
                break;
            }
    return kStaalCelOpgeslagen;
}

}  // namespace

const StaalPaginaDef* StaalPagina_Def(int pagina) {
    auto& d = Defs();
    auto it = d.find(pagina);
    return it == d.end() ? nullptr : &it->second;
}

const std::vector<int>& StaalPagina_Lijst() {
    static const std::vector<int> v{2, 3, 4, 5, 6, 7, 8, 9, 10, 12};
    return v;
}

int StaalPagina_VanCommando(int commando) {
    for (int p : StaalPagina_Lijst())
        if (StaalPagina_Def(p)->commando == commando) return p;
    return 0;
}

std::vector<std::string> StaalPagina_LijstItems(int pagina, int kolom) {
    const StaalPaginaDef* d = StaalPagina_Def(pagina);
    if (!d || kolom < 0 || kolom >= static_cast<int>(d->kolommen.size())) return {};
    const StaalKolomDef& k = d->kolommen[static_cast<std::size_t>(kolom)];
    if (k.soort != kKolLijst && k.soort != kKolLijstPositie && k.soort != kKolLijstGetal) return {};
    return TabelRegels(k.lijstNr, k.lijstNaam);
}

bool StaalPagina_LijstCode(int pagina, int kolom, const std::string& tekst, double& code) {
    const StaalPaginaDef* d = StaalPagina_Def(pagina);
    if (!d || kolom < 0 || kolom >= static_cast<int>(d->kolommen.size())) return false;
    const StaalKolomDef& k = d->kolommen[static_cast<std::size_t>(kolom)];
    if (k.soort == kKolLijstPositie) {
        const std::vector<std::string> items = StaalPagina_LijstItems(pagina, kolom);
        for (std::size_t i = 0; i < items.size(); ++i)
            if (Trim(items[i]) == Trim(tekst)) {
                code = static_cast<double>(i + 1);
                return true;
            }
        return false;
    }
    if (k.soort == kKolLijstGetal) {
        // an item, or a number typed in its place
        if (GetypteGetal(tekst, code)) return true;
        return LeidendGetal(tekst, code);
    }
    return LeidendGetal(tekst, code);
}

int StaalPagina_AantalRijen(KpModel& m, int pagina) {
    if (pagina == 2) return static_cast<int>(m.proj.doorsneden.size());
    if (pagina == kSchottenPagina) return std::min(static_cast<int>(m.proj.stlSchotten.size()) + 1, kMaxSchotten);
    if (pagina == kIndelingPagina) return Toets_AantalRijen(m);
    std::vector<KpBytes>* l = LijstVan(m, pagina);
    const ToetsGegevens tg = Toets_GetGegevens(m, kStaalSoort);
    const int n = tg.velden ? static_cast<int>(tg.velden->size()) : 0;
    // the torsional buckling sets are made when the engineer first gives one: an element without its set has
    // no critical forces
    if (pagina == 7) return n;
    return l ? std::min(n, static_cast<int>(l->size())) : 0;
}

bool StaalPagina_RijGesloten(KpModel& m, int pagina, int rij) {
    if (pagina == 2) {
        return BepMateriaalSoortBalk(m, rij) != kStaalSoort || ProfielType(m, rij) == kDeltabeam;
    }
    return IsDeltabeamRij(m, pagina, rij);
}

std::vector<std::string> StaalPagina_RijTeksten(KpModel& m, int pagina, int rij) {
    const StaalPaginaDef* d = StaalPagina_Def(pagina);
    if (!d) return {};
    std::vector<std::string> t(d->kolommen.size());
    if (pagina == kIndelingPagina) {
        if (rij < 0 || rij >= Toets_AantalRijen(m)) return t;
        const StaalContext c = IndelingContext(m, nullptr);
        return Toets_VeldTabelRij(c, Staalvelden_Lees(c), rij);
    }
    if (pagina == kSchottenPagina) {
        // the first free row is empty
        if (rij < 0 || rij >= static_cast<int>(m.proj.stlSchotten.size())) return t;
        const auto r = Rec<SigmabeamSchot>(m, pagina, rij);
        t[0] = std::to_string(r.Knoop);
        t[1] = Fmt("%.0f", r.Dikte);
        t[2] = Fmt("%.0f", r.Aantal);
        return t;
    }
    t[0] = NummerTekst(rij);
    if (pagina == 2) {
        t[0] = DoorsnedeNaam(m, rij);
        if (BepMateriaalSoortBalk(m, rij) != kStaalSoort) return t;
        const auto r = Rec<StaalDoorsnedeGeg>(m, 2, rij);
        t[1] = Fmt("%.0f", r.fy);
        if (ProfielType(m, rij) == kDeltabeam) return t;
        const int prod = IsHol(m, rij) ? r.ProductieMethode : r.Productie;
        t[2] = IsHol(m, rij) ? LijstTekstHol(prod) : LijstTekst(2, 2, prod);
        t[3] = LijstTekst(2, 3, r.KlasseKeuze);
        return t;
    }
    if (IsDeltabeamRij(m, pagina, rij)) return t;
    auto& kk = d->kolommen;
    switch (pagina) {
    case 3: {
        const auto r = Rec<KnikGeg>(m, 3, rij);
        for (int dir = 0; dir < 2; ++dir) {
            const int b = 4 * dir;
            t[static_cast<std::size_t>(1 + b)] = LijstTekst(3, 1 + b, r.Classificatie[static_cast<std::size_t>(dir)]);
            const int keuze = std::max<int>(1, r.KeuzeHerInitKnikLengte[static_cast<std::size_t>(dir)]);
            t[static_cast<std::size_t>(2 + b)] = LijstTekst(3, 2 + b, keuze);
            t[static_cast<std::size_t>(3 + b)] = Fmt(kk[3].formaat, r.KnikLengte[static_cast<std::size_t>(dir)] / 1000.0);
            t[static_cast<std::size_t>(4 + b)] = Fmt(kk[4].formaat, r.AanpBel[static_cast<std::size_t>(dir)] / 1000.0);
        }
        t[9] = Fmt(kk[9].formaat, r.KnikLengteBijBrand[0] / 1000.0);
        t[10] = Fmt(kk[10].formaat, r.KnikLengteBijBrand[1] / 1000.0);
        break;
    }
    case 4: {
        const auto r = Rec<KipGeg>(m, 4, rij);
        t[1] = LijstTekst(4, 1, r.SteelBucklingCalculationModel + 1);
        t[2] = Fmt(kk[2].formaat, r.LoadApplicationPoint);
        t[3] = Fmt(kk[3].formaat, r.LengthBetweenForkSupports);
        t[5] = StaalTekst(r.Boven).substr(0, kKipTekstLengte - 1);
        t[6] = StaalTekst(r.Onder).substr(0, kKipTekstLengte - 1);
        break;
    }
    case 5: {
        const auto r = Rec<DoorbEis>(m, 5, rij);
        if (r.ElementType < 0) break;
        t[1] = LijstTekst(5, 1, r.ElementType);
        if (r.ElementType == 0) break;
        if (r.ElementType == 1) {
            t[9] = LijstGetalTekst(5, 9, r.HorTranslatie);
            t[10] = LijstGetalTekst(5, 10, r.HorDoorbuiging);
            break;
        }
        t[2] = LijstTekst(5, 2, r.CantileverStart);
        t[3] = LijstTekst(5, 3, r.CantileverEnd);
        t[4] = LijstTekst(5, 4, r.CombinationTypeWbij);
        t[5] = LijstGetalTekst(5, 5, r.Wbij);
        t[6] = LijstTekst(5, 6, r.CombinationTypeWmax);
        t[7] = LijstGetalTekst(5, 7, r.Wmax);
        t[8] = Fmt(kk[8].formaat, r.Camber);
        break;
    }
    case 6: {
        const auto r = Rec<StaalKrachtSet>(m, 6, rij);
        t[1] = Fmt(kk[1].formaat, r.StartBendingMoment / 1e6);
        t[3] = Fmt(kk[3].formaat, r.MiddleBendingMoment / 1e6);
        t[4] = Fmt(kk[4].formaat, r.EndBendingMoment / 1e6);
        t[5] = Fmt(kk[5].formaat, r.StartShearForce / 1000.0);
        t[6] = Fmt(kk[6].formaat, r.ShearForceAtMaximumBendingMoment / 1000.0);
        t[7] = Fmt(kk[7].formaat, r.EndShearForce / 1000.0);
        t[8] = Fmt(kk[8].formaat, r.TorsionalMoment / 1e6);
        break;
    }
    case 7: {
        const auto r = Rec<StaalTorsieSet>(m, 7, rij);
        t[1] = Fmt(kk[1].formaat, r.CriticalTorsionalBucklingForce / 1000.0);
        t[2] = Fmt(kk[2].formaat, r.CriticalTorsionalFlexuralBucklingForce / 1000.0);
        break;
    }
    case 8: {
        const auto r = Rec<StaalOplegSet>(m, 8, rij);
        const int types[2] = {r.StartType, r.EindType};
        const float br[2] = {r.StartBreedte, r.EindBreedte}, af[2] = {r.StartRandAfstand, r.EindRandAfstand};
        for (int e = 0; e < 2; ++e) {
            const std::size_t b = static_cast<std::size_t>(3 * e);
            t[1 + b] = LijstTekst(8, static_cast<int>(1 + b), types[e]);
            bool metB = false, metA = false;
            OplegRegel(types[e], metB, metA);
            if (metB) t[2 + b] = Fmt("%4.0f", br[e]);
            if (metA) t[3 + b] = Fmt("%4.0f", af[e]);
        }
        break;
    }
    case 10: {
        const auto r = Rec<StaalIntLig>(m, 10, rij);
        if (r.Geintegreerd != 1) break;
        t[1] = Fmt(kk[1].formaat, r.Waarde);
        t[2] = LijstTekst(10, 2, r.Vlag12);
        break;
    }
    default: break;
    }
    return t;
}

std::vector<bool> StaalPagina_Bewerkbaar(KpModel& m, int pagina, int rij) {
    const StaalPaginaDef* d = StaalPagina_Def(pagina);
    if (!d) return {};
    std::vector<bool> e(d->kolommen.size(), false);
    if (rij < 0 || rij >= StaalPagina_AantalRijen(m, pagina) || StaalPagina_RijGesloten(m, pagina, rij)) {
        // a closed row of page 2 still takes its yield strength when the section is a Deltabeam of steel
        if (pagina == 2 && rij >= 0 && rij < StaalPagina_AantalRijen(m, 2) &&
            BepMateriaalSoortBalk(m, rij) == kStaalSoort)
            e[1] = true;
        return e;
    }
    switch (pagina) {
    case 2: e[1] = e[2] = e[3] = true; break;
    case kSchottenPagina: e[0] = e[1] = e[2] = true; break;
    case kIndelingPagina: {
        // the cells of the beam's elements
        const int n = std::min(Toets_AantalVelden(Elementen(m), rij), kMaxVeldKolommen);
        for (int k = 1; k <= n; ++k) e[static_cast<std::size_t>(k)] = true;
        break;
    }
    case 3: {
        const auto r = Rec<KnikGeg>(m, 3, rij);
        for (int k = 1; k <= 8; ++k) e[static_cast<std::size_t>(k)] = true;
        e[3] = r.KeuzeHerInitKnikLengte[0] == 2;
        e[7] = r.KeuzeHerInitKnikLengte[1] == 2;
        break;
    }
    case 4: {
        const auto r = Rec<KipGeg>(m, 4, rij);
        e[1] = e[2] = true;
        if (r.SteelBucklingCalculationModel == 0) e[3] = e[5] = e[6] = true;
        break;
    }
    case 5: {
        const auto r = Rec<DoorbEis>(m, 5, rij);
        e[1] = true;
        if (r.ElementType == 1) e[9] = e[10] = true;
        if (r.ElementType >= 2 && r.ElementType <= 8)
            for (int k : {2, 3, 4, 5, 6, 7, 8}) e[static_cast<std::size_t>(k)] = true;
        break;
    }
    case 6:
        for (int k : {1, 3, 4, 5, 6, 7}) e[static_cast<std::size_t>(k)] = true;
        break;
    case 7: e[1] = e[2] = true; break;
    case 8: {
        const auto r = Rec<StaalOplegSet>(m, 8, rij);
        const int types[2] = {r.StartType, r.EindType};
        for (int end = 0; end < 2; ++end) {
            const std::size_t b = static_cast<std::size_t>(3 * end);
            if (types[end] == -1) continue;
            e[1 + b] = true;
            bool metB = false, metA = false;
            OplegRegel(types[end], metB, metA);
            e[2 + b] = metB;
            e[3 + b] = metA;
        }
        break;
    }
    case 10: {
        const auto r = Rec<StaalIntLig>(m, 10, rij);
        if (r.Geintegreerd != 1) break;
        e[1] = r.RandSoort == 0;  // the ratio of the two sides applies to inner beams only
        e[2] = true;
        break;
    }
    default: break;
    }
    for (std::size_t k = 0; k < e.size(); ++k)
        if (d->kolommen[k].verborgen) e[k] = false;
    return e;
}

void StaalPagina_MeldWijziging(int soort, int rij, int masker) {
    (void)rij;
    (void)masker;
    // kind 29 (the element pages of the check family) and kind 4 are plain changes of the steel data: the
    // project is modified, nothing asks for a new initialisation
    ModelGewijzigd(soort == 7 ? 2 : (soort == 4 || soort == 29 ? 8 : 3), 1);
}

std::vector<bool> StaalPagina_Zichtbaar(KpModel& m, int pagina) {
    const StaalPaginaDef* d = StaalPagina_Def(pagina);
    if (!d) return {};
    std::vector<bool> z(d->kolommen.size());
    const int n = pagina == kIndelingPagina ? Toets_ZichtbareVeldKolommen(Elementen(m)) : 0;
    for (std::size_t k = 0; k < z.size(); ++k)
        z[k] = pagina == kIndelingPagina ? static_cast<int>(k) <= n : !d->kolommen[k].verborgen;
    return z;
}

namespace {

// A cell of the element layout: the range of bars the element of that column is to hold. The whole project is
// one undo step (the element data follow the layout when the steel data are initialised next).
int ZetIndeling(KpModel& m, int rij, int kolom, const std::string& tekst, void* venster) {
    StaalContext c = IndelingContext(m, venster);
    if (!c.rek) {
        StaalMelding(venster, 20753, MB_OK | MB_ICONEXCLAMATION);
        return kStaalCelGeweigerd;
    }
    std::vector<StaalElement> lijst = Staalvelden_Lees(c);
    if (Toets_VeldBereikBepaal(c, tekst, rij, kolom, lijst) < 0) return kStaalCelGeweigerd;
    if (&m == &g_Model) {
        UndoSetOmschrijvingGlobaal(UndoFormatteerOmschrijving(2, kUndoStaalVelden, 0, rij, 0));
        UndoPushGlobaal(2, kUndoSnapshot, 0, 0, 0, 0, nullptr);
    }
    Toets_VeldIndelingOpslaan(c, lijst);
    if (&m == &g_Model) UndoSluitLaatsteStapGlobaal();
    return kStaalCelOpgeslagen;
}

}  // namespace

int StaalPagina_ZetCel(KpModel& m, int pagina, int rij, int kolom, const std::string& tekst, bool* waarschuwing,
                       void* venster) {
    if (waarschuwing) *waarschuwing = false;
    const StaalPaginaDef* d = StaalPagina_Def(pagina);
    if (pagina == kIndelingPagina) {
        if (!d || rij < 0 || rij >= Toets_AantalRijen(m) || kolom < 1 || kolom >= static_cast<int>(d->kolommen.size()) ||
            !StaalPagina_Bewerkbaar(m, pagina, rij)[static_cast<std::size_t>(kolom)])
            return kStaalCelGeweigerd;
        return ZetIndeling(m, rij, kolom, tekst, venster);
    }
    std::vector<KpBytes>* lijst = LijstVan(m, pagina);
    if (!d || !lijst || rij < 0 || rij >= StaalPagina_AantalRijen(m, pagina) || kolom < (d->vrijeLijst ? 0 : 1) ||
        kolom >= static_cast<int>(d->kolommen.size()))
        return kStaalCelGeweigerd;
    if (!StaalPagina_Bewerkbaar(m, pagina, rij)[static_cast<std::size_t>(kolom)]) return kStaalCelGeweigerd;
    const StaalKolomDef& k = d->kolommen[static_cast<std::size_t>(kolom)];

    // The value: a number in the column's range, a list code, or a text.
    double v = 0;
    if (k.soort == kKolGetal) {
        if (!GetypteGetal(tekst, v)) {
            Weiger(venster, *d, kolom, tekst, true);
            return kStaalCelGeweigerd;
        }
    } else if (k.soort == kKolLijst || k.soort == kKolLijstPositie || k.soort == kKolLijstGetal) {
        if (!StaalPagina_LijstCode(pagina, kolom, tekst, v)) {
            Weiger(venster, *d, kolom, tekst, k.soort == kKolLijstGetal);
            return kStaalCelGeweigerd;
        }
    }
    if (k.soort != kKolTekst && k.min <= k.max && (v < k.min - 1e-12 || v > k.max + 1e-12)) {
        Weiger(venster, *d, kolom, tekst, false);
        return kStaalCelGeweigerd;
    }
    const int code = static_cast<int>(std::lround(v));
    if (pagina == kSchottenPagina) return ZetSchot(m, *d, rij, kolom, tekst, v, waarschuwing, venster);
    if (pagina == 7)
        while (static_cast<int>(lijst->size()) <= rij) {
            StaalTorsieSet t;
            TorsieSet_Reset(t);
            t.SteelElementID = static_cast<int32_t>(lijst->size()) + 1;
            lijst->push_back(StaalImage(t));
        }
    KpBytes& img = (*lijst)[static_cast<std::size_t>(rij)];
    const KpBytes voor = img;
    bool gewijzigd = true;

    switch (pagina) {
    case 2: {
        auto r = StaalLees<StaalDoorsnedeGeg>(img);
        if (kolom == 1) r.fy = static_cast<float>(v);
        if (kolom == 2) (IsHol(m, rij) ? r.ProductieMethode : r.Productie) = static_cast<int16_t>(code);
        if (kolom == 3) r.KlasseKeuze = static_cast<int16_t>(code);
        if (kolom == 2 && IsHol(m, rij)) {
            // a hollow section takes the name of its hot-rolled or cold-formed variant
            char naam[48] = {};
            std::strncpy(naam, DoorsnedeNaam(m, rij).c_str(), sizeof naam - 1);
            if (KPPRF_WijzigBuisKokerNaam_WarmOfKoud(naam, 48, code) && naam != DoorsnedeNaam(m, rij)) {
                UndoRegistreerWijzigingGlobaal(2, kUndoProfiel, 0, rij, 0,
                                               static_cast<int>(m.proj.doorsneden[static_cast<std::size_t>(rij)].img.size()),
                                               m.proj.doorsneden[static_cast<std::size_t>(rij)].img.data());
                StaalZetTekst(reinterpret_cast<char*>(m.proj.doorsneden[static_cast<std::size_t>(rij)].img.data() +
                                                      kDoorsnedeOmschrijving),
                              48, naam);
            }
        }
        UndoRegistreerWijzigingGlobaal(2, UndoSoortVan(pagina), 0, rij, 0, static_cast<int>(voor.size()), voor.data());
        StaalSchrijf(img, r);
        break;
    }
    case 3: {
        auto r = StaalLees<KnikGeg>(img);
        const std::size_t dir = kolom >= 5 && kolom <= 8 ? 1 : 0;
        switch (kolom) {
        case 1: case 5: gewijzigd = r.Classificatie[dir] != code; r.Classificatie[dir] = static_cast<int16_t>(code); break;
        case 2: case 6:
            gewijzigd = r.KeuzeHerInitKnikLengte[dir] != code;
            r.KeuzeHerInitKnikLengte[dir] = static_cast<int16_t>(code);
            break;
        case 3: case 7:
            // a typed buckling length is the engineer's: also in fire
            r.KnikLengte[dir] = static_cast<float>(v * 1000.0);
            r.KnikResKeuze[dir] = 2;
            r.KnikLengteBijBrand[dir] = r.KnikLengte[dir];
            break;
        case 4: case 8: r.AanpBel[dir] = static_cast<float>(v * 1000.0); break;
        default: return kStaalCelGeweigerd;
        }
        if (!gewijzigd) return kStaalCelOpgeslagen;
        UndoRegistreerWijzigingGlobaal(2, UndoSoortVan(pagina), 0, rij, 0, static_cast<int>(voor.size()), voor.data());
        StaalSchrijf(img, r);
        break;
    }
    case 4: {
        auto r = StaalLees<KipGeg>(img);
        switch (kolom) {
        case 1: {
            if (r.SteelBucklingCalculationModel == code - 1) return kStaalCelOpgeslagen;
            r.SteelBucklingCalculationModel = code - 1;
            // the fork length and the support texts follow the model and the element length
            const double L = r.Lengte / 1000.0;
            if (r.SteelBucklingCalculationModel >= 1 && r.SteelBucklingCalculationModel <= 3) {
                r.LengthBetweenForkSupports = static_cast<float>(KipGeg_VorkLengte(r.SteelBucklingCalculationModel, L));
                StaalZetTekst(r.Boven, "");
                StaalZetTekst(r.Onder, "");
            } else if (r.SteelBucklingCalculationModel == 0) {
                r.LengthBetweenForkSupports = static_cast<float>(L);
                std::string s;
                KipSteun_SchrijfLengte(s, L);
                StaalZetTekst(r.Boven, s);
                StaalZetTekst(r.Onder, s);
            }
            break;
        }
        case 2: r.LoadApplicationPoint = static_cast<float>(v); break;
        case 3: r.LengthBetweenForkSupports = static_cast<float>(v); break;
        case 5: case 6: {
            std::string t = Trim(tekst).substr(0, 225);
            const std::string ander = StaalTekst(kolom == 5 ? r.Onder : r.Boven);
            const std::vector<StaalElement> el = Elementen(m);
            const double L = rij < static_cast<int>(el.size()) ? el[static_cast<std::size_t>(rij)].Lengte : r.Lengte / 1000.0;
            const KnikGeg kn = Rec<KnikGeg>(m, 3, rij);
            const std::string balk = Balk_GetNaamKort(kn.BalkNr, -1);
            if (!KipSteun_Controleer(t, ander, rij, kStaalSoort, L, false, balk)) return kStaalCelGeweigerd;
            if (t.size() > kKipTekstLengte - 1) {
                StaalMelding(venster, "STL_KIPSTEUN_ERR", MB_OK | MB_ICONEXCLAMATION, {kKipTekstLengte - 1});
                t.resize(kKipTekstLengte - 1);
            }
            StaalZetTekst(kolom == 5 ? r.Boven : r.Onder, t);
            break;
        }
        default: return kStaalCelGeweigerd;
        }
        UndoRegistreerWijzigingGlobaal(2, UndoSoortVan(pagina), 0, rij, 0, static_cast<int>(voor.size()), voor.data());
        StaalSchrijf(img, r);
        break;
    }
    case 5: {
        auto r = StaalLees<DoorbEis>(img);
        switch (kolom) {
        case 1:
            if (code == 1) {
                // a column is no member of a grillage
                StaalMelding(venster, 20712, MB_OK | MB_ICONEXCLAMATION);
                return kStaalCelGeweigerd;
            }
            if (code == r.ElementType) return kStaalCelOpgeslagen;
            r.ElementType = static_cast<int16_t>(code);
            DoorbEis_InitStandaard(m, r, kStaalSoort);
            break;
        case 2: r.CantileverStart = static_cast<int16_t>(code); break;
        case 3: r.CantileverEnd = static_cast<int16_t>(code); break;
        case 4: r.CombinationTypeWbij = code; break;
        case 6: r.CombinationTypeWmax = code; break;
        case 5: r.Wbij = static_cast<float>(v); break;
        case 7: r.Wmax = static_cast<float>(v); break;
        case 8: r.Camber = static_cast<float>(v); break;
        case 9: r.HorTranslatie = static_cast<float>(v); break;
        case 10: r.HorDoorbuiging = static_cast<float>(v); break;
        default: return kStaalCelGeweigerd;
        }
        UndoRegistreerWijzigingGlobaal(2, UndoSoortVan(pagina), 0, rij, 0, static_cast<int>(voor.size()), voor.data());
        StaalSchrijf(img, r);
        break;
    }
    case 6: {
        auto r = StaalLees<StaalKrachtSet>(img);
        const float s = static_cast<float>(v * k.factor);
        float* veld = nullptr;
        switch (kolom) {
        case 1: veld = &r.StartBendingMoment; break;
        case 3: veld = &r.MiddleBendingMoment; break;
        case 4: veld = &r.EndBendingMoment; break;
        case 5: veld = &r.StartShearForce; break;
        case 6: veld = &r.ShearForceAtMaximumBendingMoment; break;
        case 7: veld = &r.EndShearForce; break;
        case 8: veld = &r.TorsionalMoment; break;
        default: return kStaalCelGeweigerd;
        }
        *veld = s;
        UndoRegistreerWijzigingGlobaal(2, UndoSoortVan(pagina), 0, rij, 0, static_cast<int>(voor.size()), voor.data());
        StaalSchrijf(img, r);
        // values below 0.1 kNm or 0.1 kN are left out of the check: the engineer is told
        const double a = std::fabs(s);
        int w = 0;
        if (a > 2.2e-16) {
            if ((kolom == 1 || kolom == 3 || kolom == 4) && a < 50000) w = 1;
            if (kolom >= 5 && kolom <= 7 && a < 50) w = 2;
            if (kolom == 8 && a < 5000) w = 3;
        }
        if (w) {
            VrMessageBoxRegular(venster, GetResTekst(nullptr, 20751, w).c_str(), GetResTekst(nullptr, 20751, 0).c_str(),
                                MB_OK | MB_ICONEXCLAMATION);
            if (waarschuwing) *waarschuwing = true;
        }
        break;
    }
    case 7: {
        auto r = StaalLees<StaalTorsieSet>(img);
        (kolom == 1 ? r.CriticalTorsionalBucklingForce : r.CriticalTorsionalFlexuralBucklingForce) =
            static_cast<float>(v * 1000.0);
        UndoRegistreerWijzigingGlobaal(2, UndoSoortVan(pagina), 0, rij, 0, static_cast<int>(voor.size()), voor.data());
        StaalSchrijf(img, r);
        break;
    }
    case 8: {
        auto r = StaalLees<StaalOplegSet>(img);
        switch (kolom) {
        case 1: r.StartType = static_cast<int16_t>(code); break;
        case 2: r.StartBreedte = static_cast<float>(v); break;
        case 3: r.StartRandAfstand = static_cast<float>(v); break;
        case 4: r.EindType = static_cast<int16_t>(code); break;
        case 5: r.EindBreedte = static_cast<float>(v); break;
        case 6: r.EindRandAfstand = static_cast<float>(v); break;
        default: return kStaalCelGeweigerd;
        }
        UndoRegistreerWijzigingGlobaal(2, UndoSoortVan(pagina), 0, rij, 0, static_cast<int>(voor.size()), voor.data());
        StaalSchrijf(img, r);
        break;
    }
    case 10: {
        auto r = StaalLees<StaalIntLig>(img);
        if (kolom == 1) {
            r.Waarde = static_cast<float>(v);
            r.Handmatig = 1;
        } else {
            r.Vlag12 = code;
        }
        UndoRegistreerWijzigingGlobaal(2, UndoSoortVan(pagina), 0, rij, 0, static_cast<int>(voor.size()), voor.data());
        StaalSchrijf(img, r);
        break;
    }
    default: return kStaalCelGeweigerd;
    }
    UndoSluitLaatsteStapGlobaal();
    if (&m == &g_Model) StaalPagina_MeldWijziging(d->wijzigSoort, rij, d->masker);
    return kStaalCelOpgeslagen;
}

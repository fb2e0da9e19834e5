// Support and support-type input: cell edits, placing, moving, renumbering, support types and pile sizes.
#include "KpInvoerSteunpunten.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <climits>
#include <cmath>
#include <cstring>
#include <vector>

#include "KpBalkVelden.h"
#include "KpBelasting.h"
#include "KpInvoerBalken.h"
#include "KpModelGewijzigd.h"
#include "KpUndo.h"
#include "kpio_strfmt.h"
#include "kplib_msgbox.h"
#include "VrFormat.h"
#include "VrInvoerReeks.h"
#include "kplib_msgbox.h"
#include "kplib_texts.h"

namespace {

std::string Fmt(const char* f, double v) {
    char buf[64];
    VR_SnprintfC(buf, sizeof buf, f, v);
    return buf;
}

VrDynArray* Tabel(KpModel& m) { return KpModel_Steunpunten(m); }
Steunpunt* Rec(KpModel& m, int k) { return Tabel(m)->At<Steunpunt>(k); }

// The beams whose spans depend on support k: its own beam (BeamID - 1) when it exists.
int BalkVan(KpModel& m, int k) {
    if (k < 0 || k >= SteunpuntAantal(m)) return -1;
    const int b = Rec(m, k)->BeamID - 1;
    return b >= 0 && b < GetAantalBalken(m) ? b : -1;
}

void Velden(KpModel& m, int b1, int b2) {
    if (b1 >= 0) BepaalVeldenVanBalk(m, b1, 1);
    if (b2 >= 0 && b2 != b1) BepaalVeldenVanBalk(m, b2, 1);
}

void Registreer(KpModel& m, int r) {
    VrDynArray* t = Tabel(m);
    if (r >= t->count) {
        Steunpunt leeg{};
        UndoRegistreerGlobaal(1, kUndoSteunpunt, 0, r, 0, t->elementSize, &leeg);
    } else {
        UndoRegistreerGlobaal(2, kUndoSteunpunt, 0, r, 0, t->elementSize, t->Bytes(r));
    }
}

VrDynArray* TypeTabel(KpModel& m) { return m.g_pSteunpuntTypen; }

// A real token of the pile size in mm: at most 10 is metres, larger is millimetres; rounded. -1 when it is
// no usable size.
int TokenMm(const char* token) {
    std::string t = token;
    std::replace(t.begin(), t.end(), ',', '.');
    double v = 0;
    const char* p = t.c_str();
    if (*p == '+') ++p;
    const auto r = std::from_chars(p, t.c_str() + t.size(), v);
    if (r.ec != std::errc() || !std::isfinite(v) || v < 0) return -1;
    if (v <= 10.0) v *= 1000.0;  // metres
    if (v > 1e9) return -1;
    return static_cast<int>(std::lround(v));
}

bool IsGetal(const VrInvoerReeks& r, int i) { return r.GetKind(i) == 1 || r.GetKind(i) == 2; }

bool BeginMetRond(const char* s) {
    for (const char* w : {"rond", "round"}) {
        const std::size_t n = std::strlen(w);
        bool gelijk = std::strlen(s) >= n;
        for (std::size_t i = 0; gelijk && i < n; ++i)
            gelijk = std::tolower(static_cast<unsigned char>(s[i])) == w[i];
        if (gelijk) return true;
    }
    return false;
}

// A new support needs a support type to refer to and a beam to lie on; else the message and false.
bool ReferentiesBestaan(KpModel& m) {
    if (SteunpuntTypeAantal(m) < 1) {
        KpBelMelding(nullptr, "STP_GEEN_TYPE", MB_OK | MB_ICONERROR);
        return false;
    }
    if (GetAantalBalken(m) < 1) {
        KpBelMelding(nullptr, "STP_GEEN_BALK", MB_OK | MB_ICONERROR);
        return false;
    }
    return true;
}

}  // namespace

int SteunpuntAantal(KpModel& m) { return m.g_pSteunpunten ? m.g_pSteunpunten->count : 0; }

std::string SteunpuntCelTekst(KpModel& m, int r, int kolom) {
    if (r < 0 || r >= SteunpuntAantal(m)) return {};
    const Steunpunt* s = Rec(m, r);
    switch (kolom) {
    case 0: return KpTekst(s->Description);
    case 1: {
        const int t = s->SupportTypeID;
        std::string uit = std::to_string(t);
        if (t >= 1 && t <= SteunpuntTypeAantal(m)) uit += ":" + KpTekst(TypeTabel(m)->At<SteunpuntType>(t - 1)->PileSize);
        return uit;
    }
    case 2: {
        const int b = s->BeamID;
        std::string uit = std::to_string(b);
        if (b >= 1 && b <= GetAantalBalken(m)) uit += ":" + KpTekst(GetBalk(m, b - 1)->rec.Description);
        return uit;
    }
    case 3: return KpTekst(s->Position);
    case 4: return Fmt("%f", s->Eccentricity);
    case 5: return Fmt("%.3f", s->SupportAngle);
    case 6: {
        int t = s->SupportTypeID - 1;
        const int cs = t >= 0 && t < SteunpuntTypeAantal(m) ? TypeTabel(m)->At<SteunpuntType>(t)->CoordinateSystem : 0;
        return GetResTekst(nullptr, "OPLEG_ASSENSTELSEL", cs < 0 ? 0 : cs);
    }
    default: return {};
    }
}

int SteunpuntZetCel(KpModel& m, int r, int kolom, std::string_view tekst, bool plakken) {
    VrDynArray* t = Tabel(m);
    if (r < 0 || r > t->count || r >= kInvoerMaxSteunpunten || kolom < 0 || kolom > 5) return kInvoerGeweigerd;
    const std::string txt(tekst);
    double v = 0;
    long lijst = 0;
    const bool nieuwe = r == t->count;
    // A support refers to a support type and lies on a beam: without them it cannot exist.
    if (nieuwe && !ReferentiesBestaan(m)) return kInvoerGeweigerd;
    switch (kolom) {
    case 1:
    case 2: {
        char* eind = nullptr;
        lijst = std::strtol(txt.c_str(), &eind, 10);
        if (eind == txt.c_str()) return kInvoerGeweigerd;  // no number: the table says so
        const int aantal = kolom == 1 ? std::min(250, SteunpuntTypeAantal(m)) : GetAantalBalken(m);
        if (lijst < 1 || lijst > aantal) {
            KpBelMelding(nullptr, kolom == 1 ? "STP_TYPE_ONBEKEND" : "STP_BALK_ONBEKEND", MB_OK | MB_ICONERROR,
                         {static_cast<int>(std::clamp<long>(lijst, INT_MIN, INT_MAX)), aantal});
            return kInvoerGeweigerd;
        }
        break;
    }
    case 3:
        if (!KpLeesGetal(txt, v)) return kInvoerGeweigerd;
        break;
    case 4:
        if (!KpLeesGetal(txt, v) || v < -2 || v > 2) return kInvoerGeweigerd;
        break;
    case 5:
        if (!KpLeesGetal(txt, v) || v < -45 || v > 45) return kInvoerGeweigerd;
        break;
    default: break;
    }
    const bool nieuw = nieuwe;
    const int balkVoor = BalkVan(m, r);
    if (kolom == 3) {
        // The position must lie on the support's beam.
        const int b = nieuw ? (r > 0 ? BalkVan(m, r - 1) : (GetAantalBalken(m) > 0 ? 0 : -1)) : balkVoor;
        const double L = b >= 0 ? GetBalkLengte(m, b) : 0.0;
        if (v < 0 || v > L + 0.001) {
            KpBelMelding(nullptr, "STP_BUI_BALK", MB_OK | MB_ICONERROR, {L});
            return kInvoerGeweigerd;
        }
    }
    if (nieuw && !VrDynArray_Reserve(t, r + 1)) return kInvoerGeweigerd;
    if (!plakken) Registreer(m, r);
    if (nieuw) {
        std::memset(t->Bytes(r), 0, static_cast<std::size_t>(t->elementSize));
        // A new support continues the previous one; the first gets type 1.
        Steunpunt* s = Rec(m, r);
        if (r > 0) {
            const Steunpunt* p = Rec(m, r - 1);
            s->SupportTypeID = p->SupportTypeID;
            std::memcpy(s->Description, p->Description, sizeof s->Description);
            s->BeamID = p->BeamID;
            std::memcpy(s->Position, p->Position, sizeof s->Position);
            s->Eccentricity = p->Eccentricity;
            s->SupportAngle = p->SupportAngle;
        } else {
            s->SupportTypeID = 1;
            s->BeamID = GetAantalBalken(m) > 0 ? 1 : 0;
            KpZetTekst(s->Position, "0.000");
        }
        t->count = r + 1;
        s->IfcID = 0;
        s->NodeID = 0;
    }
    Steunpunt* s = Rec(m, r);
    switch (kolom) {
    case 0: KpZetTekst(s->Description, txt.substr(0, std::min<std::size_t>(txt.size(), 23))); break;
    case 1: s->SupportTypeID = static_cast<int16_t>(lijst); break;
    case 2: s->BeamID = static_cast<int16_t>(lijst); break;
    case 3: {
        std::string p = txt;
        const std::size_t a = p.find_first_not_of(' ');
        p = a == std::string::npos ? std::string() : p.substr(a);
        KpZetTekst(s->Position, p.substr(0, std::min<std::size_t>(p.size(), 11)));
        break;
    }
    case 4: {
        const int b = BalkVan(m, r);
        const double half = b >= 0 ? GetBalkBreedte(m, b, GetSteunpuntPositie(m, r)) / 2.0 : 0.0;
        if (half > 0 && std::fabs(v) > half + 0.0001)
            KpInvoerMelding(1216, MB_YESNO | MB_ICONQUESTION, {v, half});
        s->Eccentricity = static_cast<float>(v);
        break;
    }
    case 5: s->SupportAngle = static_cast<float>(v); break;
    default: break;
    }
    const int balkNa = BalkVan(m, r);
    Velden(m, balkVoor, balkNa);
    if (balkNa >= 0) GetBalkTabel(m)->current = balkNa;
    t->current = r;
    ModelGewijzigd(3, 0);
    if (!plakken) UndoSluitLaatsteStapGlobaal();
    return kInvoerGeaccepteerd;
}

bool SteunpuntToevoegen(KpModel& m, int i, const Steunpunt& rec) {
    VrDynArray* t = Tabel(m);
    if (i < 0 || i > t->count || i >= kInvoerMaxSteunpunten) return false;
    if (!ReferentiesBestaan(m)) return false;
    if (rec.SupportTypeID < 1 || rec.SupportTypeID > SteunpuntTypeAantal(m)) {
        KpBelMelding(nullptr, "STP_TYPE_ONBEKEND", MB_OK | MB_ICONERROR, {static_cast<int>(rec.SupportTypeID), SteunpuntTypeAantal(m)});
        return false;
    }
    if (rec.BeamID < 1 || rec.BeamID > GetAantalBalken(m)) {
        KpBelMelding(nullptr, "STP_BALK_ONBEKEND", MB_OK | MB_ICONERROR, {static_cast<int>(rec.BeamID), GetAantalBalken(m)});
        return false;
    }
    if (i == t->count && !VrDynArray_Reserve(t, i + 1)) return false;
    const int balkVoor = BalkVan(m, i);
    Registreer(m, i);
    Steunpunt* s = Rec(m, i);
    *s = rec;
    s->NodeID = 0;
    s->IfcID = 0;
    t->count = std::max(t->count, i + 1);
    t->current = i;
    const int balkNa = BalkVan(m, i);
    Velden(m, balkVoor, balkNa);
    if (balkNa >= 0) GetBalkTabel(m)->current = balkNa;
    UndoSluitLaatsteStapGlobaal();
    ModelGewijzigd(3, 0);
    return true;
}

bool ZetSteunpuntOpBalk(KpModel& m, int b, double p) {
    if (b < 0 || b >= GetAantalBalken(m) || !std::isfinite(p)) return false;
    const double L = GetBalkLengte(m, b);
    if (p < -0.1 || p > L + 0.1) return false;
    p = std::clamp(p, 0.0, L);
    Steunpunt rec{};
    const int n = SteunpuntAantal(m);
    if (n > 0) rec = *Rec(m, n - 1);
    else rec.SupportTypeID = 1;
    rec.BeamID = static_cast<int16_t>(b + 1);
    rec.Eccentricity = 0;
    KpZetTekst(rec.Position, Fmt("%.3f", p));
    return SteunpuntToevoegen(m, n, rec);
}

bool VerplaatsSteunpunt(KpModel& m, int i, int b, double p) {
    if (i < 0 || i >= SteunpuntAantal(m) || b < 0 || b >= GetAantalBalken(m) || !std::isfinite(p)) return false;
    const double L = GetBalkLengte(m, b);
    if (p < -1.0 || p > L + 1.0) return false;
    p = std::clamp(p, 0.0, L);
    const int balkVoor = BalkVan(m, i);
    Registreer(m, i);
    Steunpunt* s = Rec(m, i);
    KpZetTekst(s->Position, Fmt("%.3f", p));
    s->BeamID = static_cast<int16_t>(b + 1);
    Velden(m, balkVoor, b);
    UndoSluitLaatsteStapGlobaal();
    ModelGewijzigd(3, 0);
    return true;
}

bool SteunpuntVerwijder(KpModel& m, int i) {
    VrDynArray* t = Tabel(m);
    if (i < 0 || i >= t->count) return false;
    const int b = BalkVan(m, i);
    UndoRegistreerWijzigingGlobaal(3, kUndoSteunpunt, 0, i, 0, t->elementSize, t->Bytes(i));
    const std::size_t es = static_cast<std::size_t>(t->elementSize);
    std::memmove(t->Bytes(i), t->Bytes(i + 1), es * static_cast<std::size_t>(t->count - i - 1));
    --t->count;
    std::memset(t->Bytes(t->count), 0, es);
    if (t->current >= t->count) t->current = std::max(0, t->count - 1);
    Velden(m, b, -1);
    UndoSluitLaatsteStapGlobaal();
    ModelGewijzigd(3, 0);
    return true;
}

void SteunpuntenHernummer(KpModel& m, int modus) {
    VrDynArray* t = Tabel(m);
    if (t->count < 2 || modus < 0 || modus > 2) return;
    struct Sleutel {
        int index;
        int balk;
        double k1, k2;
    };
    std::vector<Sleutel> s;
    for (int k = 0; k < t->count; ++k) {
        Sleutel e{k, Rec(m, k)->BeamID, 0, 0};
        if (modus == 0) {
            e.k1 = GetSteunpuntPositie(m, k);
        } else {
            double x = 0, y = 0;
            GetSteunpuntCoordinaten(m, k, x, y, 0);
            e.k1 = modus == 1 ? x : y;
            e.k2 = modus == 1 ? y : x;
        }
        s.push_back(e);
    }
    std::stable_sort(s.begin(), s.end(), [modus](const Sleutel& a, const Sleutel& b) {
        if (modus == 0 && a.balk != b.balk) return a.balk < b.balk;
        if (a.k1 != b.k1) return a.k1 < b.k1;
        return a.k2 < b.k2;
    });
    std::vector<Steunpunt> oud(t->At<Steunpunt>(0), t->At<Steunpunt>(0) + t->count);
    for (std::size_t p = 0; p < s.size(); ++p) *Rec(m, static_cast<int>(p)) = oud[static_cast<std::size_t>(s[p].index)];
    BepaalVeldenAlleBalken(m);
    ModelGewijzigd(3, 0);
}

// ---------------------------------------------------------------- support types

int SteunpuntTypeAantal(KpModel& m) { return TypeTabel(m) ? TypeTabel(m)->count : 0; }

SteunpuntType SteunpuntTypeStandaard() {
    SteunpuntType t{};
    t.Ztranslation.Type = 1;
    t.MinimumDistance = 0.5f;
    return t;
}

int SteunpuntTypeToevoegen(KpModel& m) {
    VrDynArray* t = TypeTabel(m);
    if (!t) return -1;
    const SteunpuntType rec = t->count > 0 ? *t->At<SteunpuntType>(t->count - 1) : SteunpuntTypeStandaard();
    if (t->count >= t->maximum) return -1;
    const int i = KpTabelVoegToe(t, &rec);
    if (i < 0) return -1;
    UndoRegistreerGlobaal(1, kUndoSteunpuntType, 0, i, 0, t->elementSize, &rec);
    UndoSluitLaatsteStapGlobaal();
    t->current = i;
    NummerSteunpuntTypen(m);
    ModelGewijzigd(3, 0);
    return i;
}

bool SteunpuntTypeBewaar(KpModel& m, int i, const SteunpuntType& rec) {
    VrDynArray* t = TypeTabel(m);
    if (!t || i < 0 || i > t->count || i >= t->maximum) return false;
    if (!SteunpuntTypeGeldig(rec)) return false;
    if (i == t->count) {
        if (KpTabelVoegToe(t, &rec) < 0) return false;
        UndoRegistreerGlobaal(1, kUndoSteunpuntType, 0, i, 0, t->elementSize, &rec);
    } else {
        UndoRegistreerGlobaal(2, kUndoSteunpuntType, 0, i, 0, t->elementSize, t->Bytes(i));
        *t->At<SteunpuntType>(i) = rec;
    }
    UndoSluitLaatsteStapGlobaal();
    t->current = i;
    NummerSteunpuntTypen(m);
    ModelGewijzigd(3, 0);
    BepaalVeldenAlleBalken(m);
    return true;
}

bool SteunpuntTypeVerwijder(KpModel& m, int i) {
    VrDynArray* t = TypeTabel(m);
    if (!t || i < 0 || i >= t->count) return false;
    std::string gebruik;
    for (int k = 0; k < SteunpuntAantal(m); ++k)
        if (Rec(m, k)->SupportTypeID == i + 1) gebruik += std::to_string(k + 1) + ",";
    if (!gebruik.empty()) {
        KpInvoerMelding(1209, MB_OK | MB_ICONERROR, {gebruik});
        return false;
    }
    if (KpInvoerMelding(1217, MB_YESNO | MB_ICONQUESTION, {i + 1}) != IDYES) return false;
    UndoRegistreerWijzigingGlobaal(3, kUndoSteunpuntType, 0, i, 0, t->elementSize, t->Bytes(i));
    for (int k = 0; k < SteunpuntAantal(m); ++k) {
        Steunpunt* s = Rec(m, k);
        if (s->SupportTypeID > i + 1) {
            UndoPushGlobaal(2, kUndoSteunpunt, 0, k, 0, Tabel(m)->elementSize, s);
            --s->SupportTypeID;
        }
    }
    const std::size_t es = static_cast<std::size_t>(t->elementSize);
    std::memmove(t->Bytes(i), t->Bytes(i + 1), es * static_cast<std::size_t>(t->count - i - 1));
    --t->count;
    std::memset(t->Bytes(t->count), 0, es);
    t->current = std::min(i, std::max(0, t->count - 1));
    UndoSluitLaatsteStapGlobaal();
    NummerSteunpuntTypen(m);
    ModelGewijzigd(3, 0);
    BepaalVeldenAlleBalken(m);
    return true;
}

void NummerSteunpuntTypen(KpModel& m) {
    VrDynArray* t = TypeTabel(m);
    if (!t) return;
    int teller[2] = {0, 0};
    const int n = std::min(std::max(t->count, t->current + 1), t->capacity);
    for (int i = 0; i < n; ++i) {
        SteunpuntType* s = t->At<SteunpuntType>(i);
        const int soort = s->PileType == 1 ? 1 : 0;
        s->DefaultAcadBlock = teller[soort];
        if (s->UseDefaultAcadBlock) ++teller[soort];
    }
}

std::string SteunpuntTypeBlokNaam(const SteunpuntType& t) {
    return (t.PileType == 1 ? "Paal_R" : "Paal") + std::to_string(t.DefaultAcadBlock + 1);
}

void ZetVeerGrensBereik(int veerType, double& ondMin, double& ondMax, double& bovMin, double& bovMax) {
    switch (veerType) {
    case 1: ondMin = 0, ondMax = 0, bovMin = 0.1, bovMax = 1e10; break;
    case 2: ondMin = -1e10, ondMax = -0.1, bovMin = 0, bovMax = 0; break;
    default: ondMin = -1e10, ondMax = 0, bovMin = 0, bovMax = 1e10; break;
    }
}

void VeerTypeGrenzen(int veerType, float& onder, float& boven, std::string& onderTekst, std::string& bovenTekst) {
    switch (veerType) {
    case 1: onder = 0, boven = 1e10f; break;
    case 2: onder = -1e10f, boven = 0; break;
    default: onder = 0, boven = 0; break;
    }
    onderTekst = veerType == 1 ? std::string() : Fmt("%.3g", onder);
    bovenTekst = veerType == 2 ? std::string() : Fmt("%.3g", boven);
}

bool SteunpuntTypeGeldig(const SteunpuntType& t, std::string* veld) {
    auto in = [](float v, double a, double b) { return std::isfinite(v) && v >= a && v <= b; };
    auto fout = [veld](const char* naam) {
        if (veld) *veld = naam;
        return false;
    };
    if (!in(t.Length, 0, 100000)) return fout("Lengte");
    if (!in(t.LoadingCapacity, 0, 1000000)) return fout("FRd");
    if (!in(t.MinimumDistance, 0.15, 10)) return fout("Minimum afstand");
    const SteunpuntVrijheid* v[3] = {&t.Xrotation, &t.Ztranslation, &t.Yrotation};
    for (int k = 0; k < 3; ++k) {
        const SteunpuntVrijheid& d = *v[k];
        if (d.Type < 0 || d.Type > 3) return fout("Type");
        if (d.Type == 2) {
            double a = -1e10, b = 0, c = 0, e = 1e10;
            if (k == 1) ZetVeerGrensBereik(t.SpringType, a, b, c, e);
            if (!in(d.Spring, 0, 1e10)) return fout("Veer");
            if (!in(d.LowerLimit, a, b)) return fout("Ondergrens");
            if (!in(d.UpperLimit, c, e)) return fout("Bovengrens");
        }
        if (d.Type == 3 && !in(d.Translation, -1e10, 1e10)) return fout("Verplaatsing");
    }
    return true;
}

int GetPaalAfmeting(const char* tekst, int& mm) {
    mm = 0;
    if (!tekst) return 0;
    VrInvoerReeks r;
    r.Init(tekst);
    const int n = r.GetAantal();
    if (n == 0) return 0;
    if (n == 1) {
        if (!IsGetal(r, 0)) return 0;
        const int v = TokenMm(r.GetText(0));
        if (v < 0) return 0;
        mm = v;
        return 1;
    }
    for (int i = 0; i < 2 && i < n; ++i)
        if (IsGetal(r, i)) {
            mm = std::max(TokenMm(r.GetText(i)), 0);
            break;
        }
    return 0;
}

int GetPaalAfmeting(const SteunpuntType& t, int& mm) {
    char buf[sizeof t.PileSize + 1] = {};
    std::memcpy(buf, t.PileSize, sizeof t.PileSize);
    return GetPaalAfmeting(buf, mm);
}

int LeesPaalVorm(const char* tekst, int& mm, bool& rond) {
    mm = 0;
    rond = false;
    if (!tekst) return 0;
    VrInvoerReeks r;
    r.Init(tekst);
    const int n = r.GetAantal();
    if (n == 1 && IsGetal(r, 0)) {
        const int v = TokenMm(r.GetText(0));
        if (v < 0) return 0;
        mm = v;
        return 1;
    }
    if (n >= 2 && !IsGetal(r, 0) && BeginMetRond(r.GetText(0))) {
        rond = true;
        const int v = IsGetal(r, 1) ? TokenMm(r.GetText(1)) : -1;
        mm = std::max(v, 0);
        return v >= 0 ? 1 : 0;
    }
    if (n == 3 && IsGetal(r, 0) && !IsGetal(r, 1) && IsGetal(r, 2)) {
        const int a = TokenMm(r.GetText(0)), b = TokenMm(r.GetText(2));
        mm = std::max(a, 0);
        return a >= 0 && a == b ? 1 : 0;
    }
    for (int i = 0; i < 2 && i < n; ++i)
        if (IsGetal(r, i)) {
            mm = std::max(TokenMm(r.GetText(i)), 0);
            break;
        }
    return 0;
}

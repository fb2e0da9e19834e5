// Span loads as model operations: defaults, creation, value-change rules, check after reading, placing, dragging, deleting.
#include "KpVeldLasten.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "KpBalkHulp.h"
#include "KpBelGevallen.h"
#include "KpModelGewijzigd.h"
#include "kplib_msgbox.h"

namespace {

// Undo entries keep the record as it stands in memory (the undo table checks that size, not the stored 122).
constexpr int kUndoVeldLastGrootte = static_cast<int>(sizeof(FieldLoad));

constexpr int kTypen = 18;

float g_q1[kTypen];
float g_q2[kTypen];

void BeginWaarden() {
    for (int t = 0; t < kTypen; ++t) g_q1[t] = g_q2[t] = 0.0f;
    g_q1[1] = g_q2[1] = -1.0f;
    g_q1[2] = g_q2[2] = 1.0f;
    g_q1[8] = g_q2[8] = -10.0f;
    g_q1[9] = g_q2[9] = 1.0f;
    g_q1[12] = g_q2[12] = 1.0f;
    for (int t = 15; t <= 17; ++t) g_q1[t] = -10.0f;
    g_q2[15] = g_q2[16] = 0.25f;
}

struct Init {
    Init() { BeginWaarden(); }
} g_init;

KpKolomGrens g_grens[9] = {{1, 65000}, {0, 0}, {0, 0}, {1, 13}, {-1e10, 1e10},
                           {-1e10, 1e10}, {0, 1e10}, {0, 1e10}, {-1e10, 1e10}};

bool IsKraan(int type) { return type >= kVlastKraanEerste && type <= kVlastKraanLaatste; }
bool IsVerdeeld(int type) { return type >= 0 && type <= 6; }

Balk* BalkVan(int balk) { return (balk >= 0 && balk < GetAantalBalken(g_Model)) ? GetBalk(g_Model, balk) : nullptr; }

VrDynArray* Lijst(int balk, int belGev) {
    Balk* b = BalkVan(balk);
    return b ? KpVeldlastLijst(*b, belGev) : nullptr;
}

FieldLoad* Last(int balk, int belGev, int rij) {
    VrDynArray* l = Lijst(balk, belGev);
    if (!l || rij < 0 || rij >= l->count) return nullptr;
    return l->At<FieldLoad>(rij);
}

float Lengte(int balk) { return GetBalkLengte(g_Model, balk); }

void Gewijzigd() {
    ModelGewijzigd(5, 1);
    if (BelHaken().grafiekHerteken) BelHaken().grafiekHerteken();
}

void ToonRij(int balk, int belGev, int rij) {
    if (BelHaken().vlastDlgToonRij) BelHaken().vlastDlgToonRij(balk, belGev, rij);
}

void PositieControle(void* owner, int type, float start, float eind, float lengte) {
    if (type >= kVlastKraanEerste) return;
    if (start < 0.0f || start > lengte + 0.001f || eind > lengte + 0.001f)
        KpBelMelding(owner, "VLASTPOSERR", MB_OK | MB_ICONWARNING,
                     {static_cast<double>(start), static_cast<double>(eind), static_cast<double>(lengte)});
}

// The span of the beam under a position: its cumulated start and end; false when none.
bool VeldOnder(const Balk& b, float positie, float& begin, float& eind) {
    if (!b.velden) return false;
    float som = 0.0f;
    for (int i = 0; i < b.velden->count; ++i) {
        const float l = *b.velden->At<float>(i);
        if (!(l > 0.0f)) break;
        if (positie >= som && positie <= som + l) {
            begin = som;
            eind = som + l;
            return true;
        }
        som += l;
    }
    return false;
}

void ZetTekst(char* veld, std::size_t grootte, const std::string& utf8) { KpZetTekstUtf8(veld, grootte, utf8); }

}  // namespace

float VeldLast_LaatsteQ1(int type) { return (type >= 0 && type < kTypen) ? g_q1[type] : 0.0f; }
float VeldLast_LaatsteQ2(int type) { return (type >= 0 && type < kTypen) ? g_q2[type] : 0.0f; }
void VeldLast_LaatsteWaardenHerstellen() { BeginWaarden(); }

void VeldLast_ZetKolomGrenzen(int type) {
    g_grens[kKolomBalk] = {1, static_cast<double>(std::max(GetAantalBalken(g_Model), 1))};
    if (type <= 14) {
        g_grens[kKolomQ2].min = -1e10;
        g_grens[kKolomAfstand].min = 0.0;
    } else {
        g_grens[kKolomQ2].min = 0.05;
        g_grens[kKolomAfstand].min = type == 17 ? 0.1 : -1e10;
    }
}

KpKolomGrens VeldLast_KolomGrens(int kolom) { return (kolom >= 0 && kolom < 9) ? g_grens[kolom] : KpKolomGrens{0, 0}; }

void VeldLast_InitVoorType(FieldLoad& r, int type, int balk, int vlag, int rij) {
    const int32_t oudeIndex = r.LoadIndex;
    r = FieldLoad{};
    r.Type = static_cast<int16_t>(type);
    r.BeamNr = balk + 1;
    r.LoadIndex = vlag ? rij : oudeIndex;
    if (type == 1 || type == 2 || type == 8 || type == 9 || type == 12) {
        r.LoadStart = VeldLast_LaatsteQ1(type);
        r.LoadEnd = VeldLast_LaatsteQ2(type);
        r.Distance = 0.0f;
        r.Length = Lengte(balk);
    }
}

bool VeldLijst_Reserveer(VrDynArray* lijst, int i) {
    if (!lijst || i < 0) return false;
    if (i < lijst->capacity) return true;
    if (lijst->maximum > 0 && lijst->count >= lijst->maximum) return false;
    if (lijst->maximum > 0 && i >= lijst->maximum) return false;
    if (lijst->elementSize == 0) lijst->elementSize = sizeof(FieldLoad);
    int32_t n = i + 10;
    if (lijst->maximum > 0) n = std::min(n, lijst->maximum);
    return VrGArrayAlloc(lijst, n) == VRGARRAY_OK;
}

int VeldLast_Maak(int balk, int index, int belGev, const char* referentie, int type, const char* bibIndex, float q1,
                  float q2, float afstand, float lengte, float excentriciteit, uint32_t vlaggen) {
    VrDynArray* gevallen = BelGevTabelDescriptor();
    if (!gevallen || belGev < 0 || belGev >= gevallen->maximum) return 0;
    VrDynArray* l = Lijst(balk, belGev);
    if (!l || index < 0) return 0;
    // A load on a load case beyond the count makes the load cases up to it;
    // each new one starts as a user load case. Undo removes them with the load.
    while (gevallen->count <= belGev) {
        BelGevRecordInit(*gevallen->At<LoadCase>(gevallen->count), 0, 0);
        BelUndo().UndoPushGlobaal(kUndoInvoegen, kUndoTabelBelastingGevallen, 0, gevallen->count, 0, nullptr, 0);
        ++gevallen->count;
    }
    if (!VeldLijst_Reserveer(l, index)) return 0;
    FieldLoad& r = *l->At<FieldLoad>(index);
    BelUndo().UndoPushGlobaal(kUndoInvoegen, kUndoTabelVeldLasten, belGev, index, balk, &r, kUndoVeldLastGrootte);
    r = FieldLoad{};
    if (referentie) ZetTekst(r.Reference, sizeof r.Reference, referentie);
    r.Type = static_cast<int16_t>(type);
    r.LoadStart = q1;
    r.LoadEnd = q2;
    r.Distance = afstand;
    r.Length = lengte;
    r.EccentricityY = excentriciteit;
    r.BeamNr = balk + 1;
    r.LoadIndex = index;
    if (bibIndex) {
        ZetTekst(r.LoadLibraryID1, sizeof r.LoadLibraryID1, bibIndex);
        ZetTekst(r.LoadLibraryID2, sizeof r.LoadLibraryID2, bibIndex);
    }
    r.LoadFlags = vlaggen;
    l->count = std::max(l->count, index + 1);
    PasVeldlastAan(*BalkVan(balk), belGev, index);
    ToonRij(balk, belGev, index);
    ModelGewijzigd(5, 1);
    return 1;
}

bool VeldLast_MaakInBalk(int balk, int belGev, int type, const char* referentie, const char* bibIndex, float q1,
                         float q2, float start, float eind, uint32_t vlaggen, bool undo) {
    VrDynArray* l = Lijst(balk, belGev);
    if (!l) return false;
    if (l->maximum <= 0) l->maximum = GetMaxAantalPerProduct();
    if (l->elementSize == 0) l->elementSize = sizeof(FieldLoad);
    if (l->count >= l->maximum) return false;
    if (undo) BelUndo().UndoRegistreerOmschrijvingSleutels(kUndoInvoegen, kUndoTabelVeldLasten, belGev, l->count, balk);
    if (!VeldLast_Maak(balk, l->count, belGev, referentie, type, bibIndex, q1, q2, start, eind - start, 0.0f, vlaggen))
        return false;
    l->current = l->count - 1;
    return true;
}

bool VeldLast_WeigerKraanType(void* owner, int type) {
    if (!IsKraan(type)) return true;
    KpBelMelding(owner, "BELGEV_IS_GEEN_KR", MB_OK | MB_ICONINFORMATION);
    return false;
}

void VeldLast_KapTeksten(FieldLoad& r) {
    r.Reference[11] = '\0';
    r.Description[19] = '\0';
    r.LoadLibraryID1[7] = '\0';
    r.LoadLibraryID2[7] = '\0';
}

bool VeldLast_ControleerGelezen(FieldLoad& r) {
    VeldLast_ZetKolomGrenzen(r.Type);
    bool heel = true;
    auto binnen = [](float v, int kolom) {
        const KpKolomGrens g = VeldLast_KolomGrens(kolom);
        return v >= g.min && v <= g.max;  // false for NaN
    };
    auto herstel = [&](float& v, int kolom) {
        if (binnen(v, kolom)) return;
        v = 0.0f;
        heel = false;
    };
    if (r.Type < 0 || r.Type > 17) {
        r.Type = 0;
        heel = false;
    }
    herstel(r.LoadStart, kKolomQ1);
    herstel(r.Distance, kKolomAfstand);
    if (r.Type == 1 || r.Type == 15 || r.Type == 16) {
        herstel(r.LoadEnd, kKolomQ2);
        herstel(r.Length, kKolomLengte);
    }
    VeldLast_KapTeksten(r);
    return heel;
}

int Balk_HeeftKraanLasten(int balk, int belGev) {
    const VrDynArray* l = Lijst(balk, belGev);
    if (!l) return 0;
    for (int i = 0; i < l->count; ++i)
        if (IsKraan(l->At<FieldLoad>(i)->Type)) return 1;
    return 0;
}

KpVeldWaarde VeldLast_GetKolomWaarde(const FieldLoad& r, int, int kolom) {
    switch (kolom) {
        case kKolomBalk: return r.BeamNr;
        case kKolomOmschrijving: return KpTekst(r.Description);
        case kKolomType: return static_cast<int>(r.Type);
        case kKolomQ1: return static_cast<double>(r.LoadStart);
        case kKolomQ2: return static_cast<double>(r.LoadEnd);
        case kKolomAfstand: return static_cast<double>(r.Distance);
        case kKolomLengte: return static_cast<double>(r.Length);
        case kKolomExcentriciteit: return static_cast<double>(r.EccentricityY);
        default: return std::string();
    }
}

namespace {

bool AlsGetal(const KpVeldWaarde& w, double& v) {
    if (std::holds_alternative<double>(w))
        v = std::get<double>(w);
    else if (std::holds_alternative<int>(w))
        v = std::get<int>(w);
    else
        return false;
    return std::isfinite(v);
}

bool AlsGeheel(const KpVeldWaarde& w, int& v) {
    if (std::holds_alternative<int>(w)) {
        v = std::get<int>(w);
        return true;
    }
    if (std::holds_alternative<double>(w) && std::isfinite(std::get<double>(w))) {
        v = static_cast<int>(std::lround(std::get<double>(w)));
        return true;
    }
    return false;
}

// Moves load `rij` to the end of another beam's list for the same load case.
bool VerplaatsNaarBalk(int balk, int belGev, int rij, int nieuweBalk) {
    VrDynArray* van = Lijst(balk, belGev);
    VrDynArray* naar = Lijst(nieuweBalk, belGev);
    if (!van || !naar || nieuweBalk == balk) return nieuweBalk == balk;
    const int index = naar->count;
    if (!VeldLijst_Reserveer(naar, index)) return false;
    FieldLoad last = *van->At<FieldLoad>(rij);
    BelUndo().UndoPushGlobaal(kUndoVerwijderen, kUndoTabelVeldLasten, belGev, rij, balk, &last, kUndoVeldLastGrootte);
    BelUndo().UndoPushGlobaal(kUndoInvoegen, kUndoTabelVeldLasten, belGev, index, nieuweBalk,
                              naar->At<FieldLoad>(index), kUndoVeldLastGrootte);
    last.BeamNr = nieuweBalk + 1;
    last.LoadIndex = index;
    *naar->At<FieldLoad>(index) = last;
    ++naar->count;
    VrGArrayRemove(van, rij, 1);
    for (int i = rij; i < van->count; ++i) van->At<FieldLoad>(i)->LoadIndex = i;
    g_Model.g_pBalken->current = nieuweBalk;
    PasVeldlastAan(*BalkVan(nieuweBalk), belGev, index);
    return true;
}

}  // namespace

bool VeldLast_ZetWaarde(void* owner, int balk, int belGev, int rij, int kolom, const KpVeldWaarde& waarde) {
    FieldLoad* p = Last(balk, belGev, rij);
    if (!p) return false;
    FieldLoad& r = *p;
    VeldLast_ZetKolomGrenzen(r.Type);
    const FieldLoad voor = r;
    const int t = r.Type;
    const float L = Lengte(balk);
    double v = 0.0;
    int n = 0;
    switch (kolom) {
        case kKolomBalk: {
            if (!AlsGeheel(waarde, n) || n < 1 || n > GetAantalBalken(g_Model)) return false;
            if (!VerplaatsNaarBalk(balk, belGev, rij, n - 1)) return false;
            Gewijzigd();
            return true;
        }
        case kKolomOmschrijving:
            if (!std::holds_alternative<std::string>(waarde)) return false;
            ZetTekst(r.Description, sizeof r.Description, std::get<std::string>(waarde));
            break;
        case kKolomBibliotheek: {
            // Only the blank text is accepted: it removes the link to the weight calculation.
            if (!std::holds_alternative<std::string>(waarde)) return false;
            const std::string& s = std::get<std::string>(waarde);
            if (s.find_first_not_of(' ') != std::string::npos) return false;
            std::memset(r.LoadLibraryID1, 0, sizeof r.LoadLibraryID1);
            std::memset(r.LoadLibraryID2, 0, sizeof r.LoadLibraryID2);
            r.LoadFlags = 0;
            break;
        }
        case kKolomType: {
            if (!AlsGeheel(waarde, n) || n < 0 || n > 17) return false;
            if (!VeldLast_WeigerKraanType(owner, n)) return false;
            if (n != t) {
                if ((n == 1 || n == 2) && t > 1) r.LoadEnd = r.LoadStart;
                r.Type = static_cast<int16_t>(n);
            }
            break;
        }
        case kKolomQ1: {
            if (!AlsGetal(waarde, v)) return false;
            const float q = static_cast<float>(v);
            if (t >= 0 && t < kTypen) g_q1[t] = q;
            if (IsVerdeeld(t)) {
                const bool gelijk = std::fabs(r.LoadStart - r.LoadEnd) < 0.001f;
                if (gelijk || q * r.LoadEnd < 0.0f) {
                    r.LoadEnd = q;
                    if (t >= 0 && t < kTypen) g_q2[t] = q;
                }
            }
            r.LoadStart = q;
            break;
        }
        case kKolomQ2: {
            if (!AlsGetal(waarde, v)) return false;
            const float q = static_cast<float>(v);
            if (IsVerdeeld(t) && q * r.LoadStart < 0.0f) {
                KpBelMelding(owner, "QTEKENERR", MB_OK | MB_ICONWARNING);
                return false;
            }
            if (t >= 0 && t < kTypen) g_q2[t] = q;
            r.LoadEnd = q;
            break;
        }
        case kKolomAfstand: {
            if (!AlsGetal(waarde, v)) return false;
            const float a = static_cast<float>(v);
            if (IsVerdeeld(t) && r.Distance + r.Length >= L - 0.001f) r.Length = L - a;
            r.Distance = a;
            break;
        }
        case kKolomLengte:
            if (!AlsGetal(waarde, v)) return false;
            r.Length = static_cast<float>(v);
            break;
        case kKolomExcentriciteit:
            if (!AlsGetal(waarde, v)) return false;
            r.EccentricityY = static_cast<float>(v);
            break;
        default: return false;
    }
    BelUndo().UndoPushGlobaal(kUndoWijzigen, kUndoTabelVeldLasten, belGev, rij, balk, &voor, kUndoVeldLastGrootte);
    PasVeldlastAan(*BalkVan(balk), belGev, rij);
    ToonRij(balk, belGev, rij);
    Gewijzigd();
    PositieControle(owner, r.Type, r.PositionStart, r.PositionEnd, L);
    return true;
}

namespace {

int TypeVanModus(int modus) {
    switch (modus) {
        case 11: return 1;
        case 12: return 8;
        case 13: return 12;
        case 21: return 2;
        case 22: return 9;
        default: return -1;
    }
}

bool GelijkZonderHoofdletters(const char* a, const char* b, std::size_t n) {
    for (std::size_t i = 0; i < n; ++i) {
        char x = a[i], y = b[i];
        if (x >= 'A' && x <= 'Z') x = static_cast<char>(x - 'A' + 'a');
        if (y >= 'A' && y <= 'Z') y = static_cast<char>(y - 'A' + 'a');
        if (x != y) return false;
        if (x == '\0') return true;
    }
    return true;
}

}  // namespace

bool VeldLast_VoegRijToe(void* owner, int balk, int belGev, int rij, int kolom, const KpVeldWaarde& waarde,
                         int invoerModus) {
    VrDynArray* l = Lijst(balk, belGev);
    if (!l || rij != l->count) return false;
    int type = -1;
    if (kolom == kKolomType) {
        if (!AlsGeheel(waarde, type) || type < 0 || type > 17) return false;
        if (!VeldLast_WeigerKraanType(owner, type)) return false;
    } else {
        type = TypeVanModus(invoerModus);
        if (type < 0) type = rij > 0 ? l->At<FieldLoad>(rij - 1)->Type : 1;
    }
    const int32_t maximum = l->maximum > 0 ? l->maximum : GetMaxAantalPerProduct();
    if (rij >= maximum) return false;
    if (rij >= l->capacity) {
        if (l->elementSize == 0) l->elementSize = sizeof(FieldLoad);
        if (VrGArrayAlloc(l, std::min(rij + 25, maximum)) != VRGARRAY_OK) return false;
    }
    // The source row: the same description when one is typed, else the same type.
    char getypt[20] = {};
    if (kolom == kKolomOmschrijving && std::holds_alternative<std::string>(waarde))
        ZetTekst(getypt, sizeof getypt, std::get<std::string>(waarde));
    const bool opNaam = kolom == kKolomOmschrijving && std::string(getypt).find_first_not_of(' ') != std::string::npos;
    int bron = -1;
    for (int i = rij - 1; i >= 0 && bron < 0; --i) {
        const FieldLoad& k = *l->At<FieldLoad>(i);
        if (opNaam ? GelijkZonderHoofdletters(k.Description, getypt, sizeof getypt) : k.Type == type) bron = i;
    }
    const float L = Lengte(balk);
    FieldLoad r{};
    if (bron >= 0) {
        r = *l->At<FieldLoad>(bron);
        std::memset(r.LoadLibraryID1, 0, sizeof r.LoadLibraryID1);
        std::memset(r.LoadLibraryID2, 0, sizeof r.LoadLibraryID2);
        r.LoadFlags = 0;
        if (kolom != kKolomBalk && kolom != kKolomOmschrijving) std::memset(r.Description, 0, sizeof r.Description);
        // A copy starts where its source ends unless that is within 0.1 of the beam end; it runs to the end.
        if (r.PositionEnd < L - 0.1f) r.Distance = r.PositionEnd;
        r.Length = L - r.Distance;
        r.PositionStart = r.Distance;
        r.PositionEnd = r.Distance + r.Length;
    } else {
        VeldLast_InitVoorType(r, type, balk, 1, rij);
    }
    r.BeamNr = balk + 1;
    r.LoadIndex = rij;
    // The typed value.
    double v = 0.0;
    switch (kolom) {
        case kKolomOmschrijving: std::memcpy(r.Description, getypt, sizeof r.Description); break;
        case kKolomBibliotheek:
            if (std::holds_alternative<std::string>(waarde))
                SplitsBibliotheekIndex(std::get<std::string>(waarde).c_str(), r.LoadLibraryID1, sizeof r.LoadLibraryID1,
                                       r.LoadLibraryID2, sizeof r.LoadLibraryID2);
            break;
        case kKolomType: r.Type = static_cast<int16_t>(type); break;
        case kKolomQ1:
            if (!AlsGetal(waarde, v)) return false;
            r.LoadStart = static_cast<float>(v);
            if (r.Type >= 0 && r.Type < kTypen) g_q1[r.Type] = r.LoadStart;
            if (r.Type < kVlastKraanEerste) {
                r.LoadEnd = r.LoadStart;
                if (r.Type >= 0) g_q2[r.Type] = r.LoadEnd;
            }
            break;
        case kKolomQ2:
            if (!AlsGetal(waarde, v)) return false;
            r.LoadEnd = static_cast<float>(v);
            break;
        case kKolomAfstand:
            if (!AlsGetal(waarde, v)) return false;
            r.Distance = static_cast<float>(v);
            r.Length = std::min(r.Length, L - r.Distance);
            break;
        case kKolomLengte:
            if (!AlsGetal(waarde, v)) return false;
            r.Length = static_cast<float>(v);
            break;
        default: break;
    }
    BelUndo().UndoPushGlobaal(kUndoInvoegen, kUndoTabelVeldLasten, belGev, rij, balk, l->At<FieldLoad>(rij),
                              kUndoVeldLastGrootte);
    *l->At<FieldLoad>(rij) = r;
    l->count = rij + 1;
    PasVeldlastAan(*BalkVan(balk), belGev, rij);
    ToonRij(balk, belGev, rij);
    Gewijzigd();
    return true;
}

bool VeldLast_PlaatsOpPositie(int balk, float positie, int type) {
    Balk* b = BalkVan(balk);
    if (!b || !VeldLast_WeigerKraanType(nullptr, type)) return false;
    float begin = 0.0f, eind = 0.0f;
    if (!VeldOnder(*b, positie, begin, eind)) return false;
    return VeldLast_MaakInBalk(balk, GetActiefBelastingGeval(), type, " ", "", VeldLast_LaatsteQ1(type), 0.0f, positie,
                               positie, 0, true);
}

bool VeldLast_PlaatsOverVeld(int balk, float positie, int type) {
    Balk* b = BalkVan(balk);
    if (!b || !VeldLast_WeigerKraanType(nullptr, type)) return false;
    float begin = 0.0f, eind = 0.0f;
    if (!VeldOnder(*b, positie, begin, eind)) return false;
    const float opgeslagen = b->rec.Length;
    eind = std::min(eind, opgeslagen);
    if (type < kVlastKraanEerste && (begin < 0.0f || begin > eind + 0.001f || eind > opgeslagen + 0.0001f))
        KpBelMelding(nullptr, "VLASTPOSERR", MB_OK | MB_ICONWARNING,
                     {static_cast<double>(begin), static_cast<double>(eind), static_cast<double>(opgeslagen)});
    return VeldLast_MaakInBalk(balk, GetActiefBelastingGeval(), type, " ", "", VeldLast_LaatsteQ1(type),
                               VeldLast_LaatsteQ2(type), begin, eind, 0, true);
}

int VeldLast_Versleep(int balk, int belGev, int index, int modus, float d) {
    FieldLoad* p = Last(balk, belGev, index);
    if (!p || d == 0.0f || !std::isfinite(d)) return 0;
    FieldLoad& r = *p;
    const float L = Lengte(balk);
    if (r.Type >= kVlastKraanEerste) {
        const float nieuw = std::clamp(r.Distance + d, 0.0f, std::max(L - r.Length, 0.0f));
        if (nieuw == r.Distance) return 0;
        BelUndo().UndoPushGlobaal(kUndoWijzigen, kUndoTabelVeldLasten, belGev, index, balk, &r, kUndoVeldLastGrootte);
        r.Distance = nieuw;
        r.PositionEnd = r.Distance + r.Length;
        Gewijzigd();
        return 1;
    }
    const float s = r.PositionStart, e = r.PositionEnd;
    const bool verdeeld = r.Type == 1 || r.Type == 2;
    const float l = verdeeld ? e - s : 0.0f;
    if (d < 0.0f && (modus == 1 || modus == 2) && s <= 0.0f) return 0;
    if (d < 0.0f && modus == 4 && e <= 0.0f) return 0;
    if (d > 0.0f && modus == 1 && s >= L - l) return 0;
    if (d > 0.0f && modus == 2 && s + d >= e) return 0;
    if (d > 0.0f && modus == 4 && e >= L) return 0;
    if (modus != 1 && modus != 2 && modus != 4) return 0;
    if ((modus == 1 || modus == 2) && d < 0.0f) d = std::max(d, -s);
    BelUndo().UndoPushGlobaal(kUndoWijzigen, kUndoTabelVeldLasten, belGev, index, balk, &r, kUndoVeldLastGrootte);
    std::memset(r.Reference, 0, sizeof r.Reference);
    std::memset(r.Reference, ' ', 8);
    r.Distance = s;
    float start = s, lengte = l;
    if (modus == 1) {
        start = std::clamp(s + d, 0.0f, std::max(L - l, 0.0f));
    } else if (modus == 2) {
        lengte = std::clamp(l - d, 0.1f, std::max(L, 0.1f));
        start = std::clamp(s + d, 0.0f, std::max(e - lengte, 0.0f));
    } else {
        lengte = std::clamp(l + d, 0.1f, std::max(L - s, 0.1f));
    }
    r.Distance = r.PositionStart = start;
    r.Length = lengte;
    // A point load stays a point: its end follows its start.
    r.PositionEnd = verdeeld ? start + lengte : start;
    ToonRij(balk, belGev, index);
    Gewijzigd();
    return 1;
}

void VeldLast_Verwijder(int balk, int belGev, int index) {
    VrDynArray* l = Lijst(balk, belGev);
    if (!l || index < 0 || index >= l->count) return;
    BelUndo().UndoPushGlobaal(kUndoVerwijderen, kUndoTabelVeldLasten, belGev, index, balk, l->At<FieldLoad>(index),
                              kUndoVeldLastGrootte);
    VrGArrayRemove(l, index, 1);
    for (int i = index; i < l->count; ++i) l->At<FieldLoad>(i)->LoadIndex = i;
    if (l->current >= l->count) l->current = std::max(l->count - 1, 0);
    if (BelHaken().vlastDlgHerlaadPagina) BelHaken().vlastDlgHerlaadPagina();
    Gewijzigd();
}

void SplitsBibliotheekIndex(const char* tekst, char* eerste, int n1, char* tweede, int n2) {
    auto schoon = [](std::string s) {
        const std::size_t a = s.find_first_not_of(' ');
        if (a == std::string::npos) return std::string();
        const std::size_t b = s.find_last_not_of(' ');
        s = s.substr(a, b - a + 1);
        return s.substr(0, 7);
    };
    auto kopieer = [](const std::string& s, char* uit, int n) {
        if (!uit || n <= 0) return;
        const std::size_t k = std::min(s.size(), static_cast<std::size_t>(n - 1));
        std::memcpy(uit, s.data(), k);
        uit[k] = '\0';
    };
    const std::string t = tekst ? tekst : "";
    const std::size_t p = t.find(';');
    const std::string a = schoon(p == std::string::npos ? t : t.substr(0, p));
    const std::string b = p == std::string::npos ? a : schoon(t.substr(p + 1));
    kopieer(a, eerste, n1);
    kopieer(b, tweede, n2);
}

void VoegBibliotheekIndexSamen(char* uit, int grootte, const char* eerste, const char* tweede) {
    if (!uit || grootte <= 0) return;
    std::string t = eerste ? eerste : "";
    if (tweede && std::strcmp(tweede, t.c_str()) != 0) t += std::string(";") + tweede;
    const std::size_t k = std::min(t.size(), static_cast<std::size_t>(grootte - 1));
    std::memcpy(uit, t.data(), k);
    uit[k] = '\0';
}

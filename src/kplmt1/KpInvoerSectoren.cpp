// Cross-section sector input: split, range section, boundary move, store, delete.
#include "KpInvoerSectoren.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <cstdlib>
#include <cmath>
#include <cstring>

#include "KpBalkVelden.h"
#include "KpBelasting.h"
#include "KpInvoerKontrole.h"
#include "KpMateriaalLijst.h"
#include "KpProjectData.h"
#include "KpToegang.h"
#include "kplib_msgbox.h"
#include "kpprf.h"
#include "rek_aansluiting.h"
#include "KpInvoerBalken.h"
#include "kpio_strfmt.h"
#include "KpModelGewijzigd.h"
#include "KpUndo.h"

namespace {

VrDynArray* Lijst(KpModel& m, int b) {
    if (b < 0 || b >= GetAantalBalken(m)) return nullptr;
    return GetBalk(m, b)->sectoren;
}

// The number of leading sectors with a length above 0.001.
int Gevuld(VrDynArray* l) {
    int n = 0;
    while (n < l->count && l->At<Sector>(n)->Length > 0.001f) ++n;
    return n;
}

double TotaleVeldLengte(KpModel& m, int b) { return GetBalkLengte(m, b); }

void Push(KpModel& m, int b, int op, int i) {
    VrDynArray* l = Lijst(m, b);
    Sector leeg{};
    UndoPushGlobaal(op, kUndoSector, 0, i, b, l->elementSize, op == 1 ? static_cast<void*>(&leeg) : l->Bytes(i));
}

bool VoegIn(VrDynArray* l, int i, const Sector& s) {
    if (l->count >= kMaxSectoren || !VrDynArray_Reserve(l, l->count + 1)) return false;
    const std::size_t es = static_cast<std::size_t>(l->elementSize);
    std::memmove(l->Bytes(i + 1), l->Bytes(i), es * static_cast<std::size_t>(l->count - i));
    *l->At<Sector>(i) = s;
    ++l->count;
    return true;
}

void Klaar(KpModel& m, int b) {
    UndoSluitLaatsteStapGlobaal();
    BepaalVeldenVanBalk(m, b, 1);
    ModelGewijzigd(4, 0);
}

}  // namespace

int SectorAantal(KpModel& m, int b) {
    VrDynArray* l = Lijst(m, b);
    return l ? l->count : 0;
}

Sector* SectorRecord(KpModel& m, int b, int i) {
    VrDynArray* l = Lijst(m, b);
    return l && i >= 0 && i < l->count ? l->At<Sector>(i) : nullptr;
}

int Balk_GetProfielNrOpPositie(KpModel& m, int b, double positie) {
    if (b < 0 || b >= GetAantalBalken(m)) return 0;
    Balk* balk = GetBalk(m, b);
    double eind = 0;
    if (balk->sectoren)
        for (int i = 0; i < balk->sectoren->count; ++i) {
            const Sector* s = balk->sectoren->At<Sector>(i);
            eind += s->Length;
            if (eind >= positie - 1e-5) return std::max(s->SectionStartID - 1, 0);
        }
    return std::max(balk->rec.DefaultSectionID - 1, 0);
}

int SectorGrensEindkode(KpModel& m, int b, double positie) {
    VrDynArray* l = Lijst(m, b);
    if (!l) return 1;
    double eind = 0;
    for (int i = 0; i < l->count; ++i) {
        const Sector* s = l->At<Sector>(i);
        if (s->Length <= 0.001f) break;
        eind += s->Length;
        if (std::fabs(eind - positie) < 0.1) return s->HingeEnd;
    }
    return 1;
}

bool SectorSplits(KpModel& m, int b, double x, int e) {
    VrDynArray* l = Lijst(m, b);
    if (!l || !std::isfinite(x) || x < 0.1) return false;
    const double L = TotaleVeldLengte(m, b);
    if (x > L - 0.1) x = L;
    const int n = Gevuld(l);
    double begin = 0;
    for (int k = 0; k < n; ++k) {
        Sector* s = l->At<Sector>(k);
        const double eind = begin + s->Length;
        if (std::fabs(eind - x) < 0.1) {
            UndoRegistreerOmschrijvingGlobaal(2, kUndoSector, 0, k, b);
            Push(m, b, 2, k);
            s->HingeEnd = static_cast<int16_t>(e);
            Klaar(m, b);
            return true;
        }
        if (x < eind) {
            if (l->count >= kMaxSectoren) return false;
            UndoRegistreerOmschrijvingGlobaal(1, kUndoSector, 0, k, b);
            Push(m, b, 2, k);
            Sector tweede = *s;
            tweede.Length = static_cast<float>(eind - x);
            s->Length = static_cast<float>(x - begin);
            const int16_t oudeCode = s->HingeEnd;
            s->HingeEnd = static_cast<int16_t>(e);
            tweede.HingeEnd = oudeCode;
            if (!VoegIn(l, k + 1, tweede)) return false;
            Push(m, b, 1, k + 1);
            Klaar(m, b);
            return true;
        }
        begin = eind;
    }
    // Beyond the last sector.
    if (l->count >= kMaxSectoren - 1) return false;
    UndoRegistreerOmschrijvingGlobaal(1, kUndoSector, 0, n, b);
    const int16_t standaard = std::max<int16_t>(GetBalk(m, b)->rec.DefaultSectionID, 1);
    Sector nieuw{};
    if (n > 0) nieuw = *l->At<Sector>(n - 1);
    nieuw.Length = static_cast<float>(x - begin);
    nieuw.SectionStartID = standaard;
    nieuw.SectionEndID = standaard;
    nieuw.HingeEnd = static_cast<int16_t>(e);
    if (nieuw.Length <= 0.001f) return false;
    l->count = n;  // empty trailing sectors end the list
    if (!VoegIn(l, n, nieuw)) return false;
    Push(m, b, 1, n);
    if (n == 0 && x < L) {
        Sector rest{};
        rest.Length = static_cast<float>(L - x);
        rest.SectionStartID = standaard;
        rest.SectionEndID = standaard;
        rest.HingeEnd = 1;
        if (VoegIn(l, n + 1, rest)) Push(m, b, 1, n + 1);
    }
    Klaar(m, b);
    return true;
}

bool SectorZetProfiel(KpModel& m, int b, double van, double tot, int sectie) {
    VrDynArray* l = Lijst(m, b);
    if (!l || sectie < 0) return false;
    if (van >= 0.1) SectorSplits(m, b, van, SectorGrensEindkode(m, b, van));
    SectorSplits(m, b, tot, SectorGrensEindkode(m, b, tot));
    double begin = 0;
    UndoRegistreerOmschrijvingGlobaal(2, kUndoSector, 0, 0, b);
    for (int k = 0; k < l->count; ++k) {
        Sector* s = l->At<Sector>(k);
        const double eind = begin + s->Length;
        if (begin >= van - 1e-4 && eind <= tot + 0.001) {
            Push(m, b, 2, k);
            s->SectionStartID = static_cast<int16_t>(sectie + 1);
            s->SectionEndID = static_cast<int16_t>(sectie + 1);
        }
        begin = eind;
    }
    Klaar(m, b);
    return true;
}

bool SectorVerschuifGrens(KpModel& m, int b, int i, double x) {
    VrDynArray* l = Lijst(m, b);
    if (!l || i < 0 || i >= l->count || !std::isfinite(x)) return false;
    double eind = 0;
    for (int k = 0; k <= i; ++k) eind += l->At<Sector>(k)->Length;
    const double delta = x - eind;
    if (std::fabs(delta) < 0.001) return false;
    Sector* s = l->At<Sector>(i);
    const bool laatste = i + 1 >= l->count;
    if (delta < 0 && s->Length + delta < 0.2 - 1e-5) return false;
    if (delta > 0) {
        if (laatste ? x > TotaleVeldLengte(m, b) + 1e-6 : l->At<Sector>(i + 1)->Length - delta < 0.2 - 1e-5) return false;
    }
    UndoRegistreerOmschrijvingGlobaal(2, kUndoSector, 0, i, b);
    Push(m, b, 2, i);
    s->Length = static_cast<float>(s->Length + delta);
    if (!laatste) {
        Push(m, b, 2, i + 1);
        l->At<Sector>(i + 1)->Length = static_cast<float>(l->At<Sector>(i + 1)->Length - delta);
    }
    Klaar(m, b);
    return true;
}

bool SectorZet(KpModel& m, int b, int i, double lengte, const Sector& rec) {
    VrDynArray* l = Lijst(m, b);
    if (!l || i < 0 || i > l->count || !std::isfinite(lengte) || lengte < 0.001) return false;
    if (i == l->count) {
        if (l->count > 251 || !VrDynArray_Reserve(l, l->count + 1)) return false;
        UndoRegistreerGlobaal(1, kUndoSector, 0, i, b, l->elementSize, &rec);
        *l->At<Sector>(i) = rec;
        ++l->count;
    } else {
        UndoRegistreerGlobaal(2, kUndoSector, 0, i, b, l->elementSize, l->Bytes(i));
        *l->At<Sector>(i) = rec;
    }
    l->At<Sector>(i)->Length = static_cast<float>(lengte);
    l->current = i;
    Klaar(m, b);
    return true;
}

bool SectorVerwijder(KpModel& m, int b, int i) {
    VrDynArray* l = Lijst(m, b);
    if (!l || i < 0 || i >= l->count) return false;
    UndoRegistreerOmschrijvingGlobaal(3, kUndoSector, 0, i, b);
    if (i + 1 < l->count && l->At<Sector>(i + 1)->Length >= 0.001f) {
        Push(m, b, 2, i + 1);
        l->At<Sector>(i + 1)->Length += l->At<Sector>(i)->Length;
    }
    Push(m, b, 3, i);
    const std::size_t es = static_cast<std::size_t>(l->elementSize);
    std::memmove(l->Bytes(i), l->Bytes(i + 1), es * static_cast<std::size_t>(l->count - i - 1));
    --l->count;
    std::memset(l->Bytes(l->count), 0, es);
    Klaar(m, b);
    return true;
}

std::string SectorCelTekst(KpModel& m, int b, int r, int kolom) {
    const Sector* s = SectorRecord(m, b, r);
    if (!s) return {};
    char buf[48];
    switch (kolom) {
    case 0: VR_SnprintfC(buf, sizeof buf, "%.3f", s->Length); return buf;
    case 1: return std::to_string(s->SectionStartID);
    case 2: VR_SnprintfC(buf, sizeof buf, "%.0f", s->ShiftReferenceZaxisStart * 1000.0); return buf;
    case 3: return std::to_string(s->SectionEndID);
    case 4: VR_SnprintfC(buf, sizeof buf, "%.0f", s->ShiftReferenceZaxisEnd * 1000.0); return buf;
    case 5: return s->HingeEnd ? "1:Vast" : "0:Scharnier";
    case 6: VR_SnprintfC(buf, sizeof buf, "%.0f", s->Bedding); return buf;
    case 7: VR_SnprintfC(buf, sizeof buf, "%.0f", s->Width * 1000.0); return buf;
    case 8: return s->AnchoragePrecastConcretePanelLeft ? "1" : "0";
    case 9: return s->AnchoragePrecastConcretePanelRight ? "1" : "0";
    case 10: return s->SlabID > 0 ? std::to_string(s->SlabID) : std::string();
    default: return {};
    }
}

int SectorZetCel(KpModel& m, int b, int r, int kolom, std::string_view tekst) {
    VrDynArray* l = Lijst(m, b);
    if (!l || r < 0 || r > l->count || kolom < 0 || kolom >= kSectorKolommen) return kInvoerGeweigerd;
    const std::string t(tekst);
    double v = 0;
    const bool getal = KpLeesGetal(t, v);
    const long geheel = std::strtol(t.c_str(), nullptr, 10);
    switch (kolom) {
    case 0: if (!getal || v < 0.1 || v > 1e10) return kInvoerGeweigerd; break;
    case 1:
    case 3: if (geheel < 1 || geheel > 100) return kInvoerGeweigerd; break;
    case 2:
    case 4: if (!getal || v < -9999 || v > 9999) return kInvoerGeweigerd; break;
    case 5: if (t.empty() || geheel < 0 || geheel > 1 || !std::isdigit(static_cast<unsigned char>(t[0]))) return kInvoerGeweigerd; break;
    case 6:
    case 7: if (!getal || v < 0 || v > 1e10) return kInvoerGeweigerd; break;
    case 10: if (geheel < 1 || geheel > 9999) return kInvoerGeweigerd; break;
    default: break;
    }
    const bool nieuw = r == l->count;
    if (nieuw) {
        if (l->count > 251 || !VrDynArray_Reserve(l, l->count + 1)) return kInvoerGeweigerd;
        Sector s{};
        const int16_t standaard = std::max<int16_t>(GetBalk(m, b)->rec.DefaultSectionID, 1);
        s.SectionStartID = standaard;
        s.SectionEndID = standaard;
        s.HingeEnd = 1;
        double rest = GetBalkLengte(m, b);
        for (int k = 0; k < l->count; ++k) rest -= l->At<Sector>(k)->Length;
        s.Length = static_cast<float>(std::max(rest, 0.0));
        UndoRegistreerGlobaal(1, kUndoSector, 0, r, b, l->elementSize, &s);
        *l->At<Sector>(r) = s;
        ++l->count;
    } else {
        UndoRegistreerGlobaal(2, kUndoSector, 0, r, b, l->elementSize, l->Bytes(r));
    }
    Sector* s = l->At<Sector>(r);
    switch (kolom) {
    case 0: s->Length = static_cast<float>(v); break;
    case 1:
        if (s->SectionEndID == s->SectionStartID || s->SectionEndID < 1) s->SectionEndID = static_cast<int16_t>(geheel);
        s->SectionStartID = static_cast<int16_t>(geheel);
        break;
    case 2:
        if (std::fabs(s->ShiftReferenceZaxisEnd - s->ShiftReferenceZaxisStart) < 0.001f)
            s->ShiftReferenceZaxisEnd = static_cast<float>(v / 1000.0);
        s->ShiftReferenceZaxisStart = static_cast<float>(v / 1000.0);
        break;
    case 3: s->SectionEndID = static_cast<int16_t>(geheel); break;
    case 4: s->ShiftReferenceZaxisEnd = static_cast<float>(v / 1000.0); break;
    case 5: s->HingeEnd = static_cast<int16_t>(geheel); break;
    case 6: s->Bedding = static_cast<float>(v); break;
    case 7: s->Width = static_cast<float>(v / 1000.0); break;
    case 8: s->AnchoragePrecastConcretePanelLeft = !s->AnchoragePrecastConcretePanelLeft; break;
    case 9: s->AnchoragePrecastConcretePanelRight = !s->AnchoragePrecastConcretePanelRight; break;
    case 10: s->SlabID = static_cast<int16_t>(geheel); break;
    default: break;
    }
    l->current = r;
    Klaar(m, b);
    // The checks report; the edit stands.
    if (kolom == 3 || kolom == 1) SectorControleerVerloop(m, b, r, true);
    if (kolom == 6 && v > 0) SectorControleerBedding(m, b, true);
    return kInvoerGeaccepteerd;
}

std::string SectorPositieTekst(KpModel& m, int b, double positie) {
    int beste = -1;
    double afstand = 0, plek = 0;
    for (int k = 0; m.g_pSteunpunten && k < m.g_pSteunpunten->count; ++k) {
        if (!IsSteunpuntOpBalk(m, k, b)) continue;
        const double p = GetSteunpuntPositieOpBalk(m, k, b);
        const double d = std::fabs(positie - p);
        // A later support must be clearly nearer to take over.
        if (beste < 0 || d * 1.01 < afstand) {
            beste = k;
            afstand = d;
            plek = p;
        }
    }
    char buf[48];
    if (beste < 0) {
        VR_SnprintfC(buf, sizeof buf, " %8.3f ", positie);
        return buf;
    }
    const std::string naam = "S" + std::to_string(beste + 1);
    VR_SnprintfC(buf, sizeof buf, "%3s%-+7.3f  ", naam.c_str(), positie - plek);
    return buf;
}

std::string SectorRijKop(KpModel& m, int b, int i) {
    VrDynArray* l = Lijst(m, b);
    if (!l || i < 0 || i >= l->count) return {};
    double begin = 0;
    for (int k = 0; k < i; ++k) begin += l->At<Sector>(k)->Length;
    return SectorPositieTekst(m, b, begin) + SectorPositieTekst(m, b, begin + l->At<Sector>(i)->Length);
}

namespace {

const uint8_t* SectieImg(const KpModel& m, int nr) {
    if (nr < 1 || nr > static_cast<int>(m.proj.doorsneden.size())) return nullptr;
    return m.proj.doorsneden[static_cast<std::size_t>(nr - 1)].img.data();
}

constexpr int kDoorsnedeElementType = 202;     // -ElementType, i16
constexpr int kDoorsnedeBetonRef = 370;        // -RefNumberConcreteID, i32

// A connection code that reads (in the beams table's family, or the plain one) with a rotational spring.
bool IsVerendeAansluiting(const char (&veld)[12]) {
    std::array<double, 6> w{};
    const std::string c = KpTekst(veld);
    if (!kprek::ParseAansluitCode(c, w, kprek::REK_FAMILIE_W) && !kprek::ParseAansluitCode(c, w, 0)) return false;
    return w[4] > 1.0 && w[4] < 9.99e14;
}

int MateriaalSoortVan(KpModel& m, int materiaal) {
    VrDynArray* t = m.g_pMaterialen;
    if (!t || materiaal < 1 || materiaal > t->count) return 0;
    return t->At<Materiaal>(materiaal - 1)->MaterialType;
}

bool IsVloerDoorsnede(const KpModel& m, int nr) {
    const uint8_t* d = SectieImg(m, nr);
    return d && KpImgI16(d, kDoorsnedeElementType) == 6;
}

}  // namespace

bool BalkHeeftVloerProfiel(KpModel& m, int b) {
    if (b < 0 || b >= GetAantalBalken(m)) return false;
    const int n = SectorAantal(m, b);
    if (n == 0) return IsVloerDoorsnede(m, GetBalk(m, b)->rec.DefaultSectionID);
    for (int i = 0; i < n; ++i) {
        const Sector* s = SectorRecord(m, b, i);
        if (s->Length <= 0.001f) break;
        if (IsVloerDoorsnede(m, s->SectionStartID) || IsVloerDoorsnede(m, s->SectionEndID)) return true;
    }
    return false;
}

int SectorControleerVerloop(KpModel& m, int b, int i, bool meldingen) {
    const Sector* s = SectorRecord(m, b, i);
    if (!s || s->SectionStartID == s->SectionEndID) return 0;
    auto meld = [&](const char* tabel, std::initializer_list<KpMeldingArg> args) {
        if (meldingen) KpBelMelding(nullptr, tabel, MB_OK | MB_ICONEXCLAMATION, args);
    };
    if (m.g_AlgGeg.CalculationType & 0x10) {
        meld("SECT_PROF_TYPEONGELIJK_HOUT", {i + 1});
        return 2;
    }
    const uint8_t* a = SectieImg(m, s->SectionStartID);
    const uint8_t* e = SectieImg(m, s->SectionEndID);
    if (!a || !e) return 0;  // a missing section is the input check's business
    const int ma = KpImgI16(a, kDoorsnedeMateriaal), me = KpImgI16(e, kDoorsnedeMateriaal);
    if (ma != me) {
        meld("SECT_PROF_MATONGELIJK", {i + 1, ma, me});
        return 1;
    }
    if (KpImgI16(a, kDoorsnedeVormType) != KpImgI16(e, kDoorsnedeVormType) ||
        KpImgI16(a, kDoorsnedeType) != KpImgI16(e, kDoorsnedeType)) {
        meld("SECT_PROF_TYPEONGELIJK", {i + 1});
        return 2;
    }
    if (MateriaalSoortVan(m, ma) == kMatBeton &&
        (KpImgI16(a, kDoorsnedeElementType) != KpImgI16(e, kDoorsnedeElementType) ||
         KpImgI32(a, kDoorsnedeBetonRef) != KpImgI32(e, kDoorsnedeBetonRef))) {
        meld("SECT_PROF_BETONONGELIJK", {i + 1, KpImgI32(a, kDoorsnedeBetonRef), KpImgI32(e, kDoorsnedeBetonRef)});
        return 3;
    }
    if (!KPPRF_MagProfWaardenUitGeg(KpImgI16(a, kDoorsnedeType))) {
        meld("SECT_PROF_VPROF_ERR1", {i + 1});
        return 4;
    }
    return 0;
}

bool SectorControleerBedding(KpModel& m, int b, bool meldingen) {
    VrDynArray* l = Lijst(m, b);
    if (!l) return true;
    const BalkRecord& rec = GetBalk(m, b)->rec;
    const bool geldigBegin = IsVerendeAansluiting(rec.ConnectionCodeStart);
    const bool geldigEind = IsVerendeAansluiting(rec.ConnectionCodeEnd);
    const double L = GetBalkLengte(m, b);
    double p = 0;
    for (int k = 0; k < l->count; ++k) {
        const Sector* s = l->At<Sector>(k);
        if (s->Bedding > 0.1f && ((p < 0.1 && geldigBegin) || (p + s->Length >= L - 0.1 && geldigEind))) {
            if (meldingen) ToonInvKontrMelding(nullptr, 118, k + 1);
            return false;
        }
        p += s->Length;
    }
    return true;
}

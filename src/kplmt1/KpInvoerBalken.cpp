// Node and beam input: cell edits, insert and delete with renumbered references, copying beam data, graphic
// beam input and sorting.
#include "KpInvoerBalken.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <charconv>
#include <cmath>
#include <cstring>
#include <numeric>
#include <vector>

#include "KpBalkHulp.h"
#include "KpBalkVelden.h"
#include "KpBelasting.h"
#include "KpInvoerSectoren.h"
#include "KpInvoerSteunpunten.h"
#include "KpModelGewijzigd.h"
#include "KpRecords.h"
#include "KpReferentie.h"
#include "KpStaalVelden.h"
#include "KpUndo.h"
#include "kpio_strfmt.h"
#include "kplib_msgbox.h"
#include "kplib_texts.h"
#include "VrFormat.h"
#include "kputl_geom.h"
#include "rek_aansluiting.h"

namespace {

std::string Fmt(const char* f, double v) {
    char buf[64];
    VR_SnprintfC(buf, sizeof buf, f, v);
    return buf;
}

bool IsLeeg(std::string_view s) { return s.find_first_not_of(' ') == std::string_view::npos; }

void RegistreerBalk(KpModel& m, int r, bool nieuw) {
    if (nieuw) {
        UndoRegistreerGlobaal(1, kUndoBalk, 0, r, r, kBalkRecordLengte, nullptr);
        return;
    }
    const std::vector<uint8_t> img = BalkRecord_Image(GetBalk(m, r)->rec);
    UndoRegistreerGlobaal(2, kUndoBalk, 0, r, r, static_cast<int>(img.size()), img.data());
}

void PushBalk(KpModel& m, int r) {
    const std::vector<uint8_t> img = BalkRecord_Image(GetBalk(m, r)->rec);
    UndoPushGlobaal(2, kUndoBalk, 0, r, r, static_cast<int>(img.size()), img.data());
}

// Rewrites every single-number reference n by f(n) (0 keeps it); each changed beam gets an undo entry.
template <class F> void HernummerReferenties(KpModel& m, F f) {
    for (int b = 0; b < GetAantalBalken(m); ++b) {
        BalkRecord& r = GetBalk(m, b)->rec;
        const int s = GetKnoopNrUitReferentie(KpTekst(r.PositionStart));
        const int e = GetKnoopNrUitReferentie(KpTekst(r.PositionEnd));
        const int ns = s > 0 ? f(s) : 0, ne = e > 0 ? f(e) : 0;
        if ((ns <= 0 || ns == s) && (ne <= 0 || ne == e)) continue;
        PushBalk(m, b);
        if (ns > 0 && ns != s) KpZetTekst(r.PositionStart, std::to_string(ns));
        if (ne > 0 && ne != e) KpZetTekst(r.PositionEnd, std::to_string(ne));
    }
}

// Defaults a new beam takes from the beam before it: section (at least 1) and both connection codes; the
// first beam 1 and "WDM".
void BalkStandaarden(KpModel& m, int r) {
    BalkRecord& rec = GetBalk(m, r)->rec;
    if (r > 0) {
        const BalkRecord& v = GetBalk(m, r - 1)->rec;
        rec.DefaultSectionID = std::max<int16_t>(v.DefaultSectionID, 1);
        std::memcpy(rec.ConnectionCodeStart, v.ConnectionCodeStart, sizeof rec.ConnectionCodeStart);
        std::memcpy(rec.ConnectionCodeEnd, v.ConnectionCodeEnd, sizeof rec.ConnectionCodeEnd);
    } else {
        rec.DefaultSectionID = 1;
        KpZetTekst(rec.ConnectionCodeStart, "WDM");
        KpZetTekst(rec.ConnectionCodeEnd, "WDM");
    }
}

// An empty beam record at row r (the table grows by one); false at the maximum or without memory.
bool MaakBalkOp(KpModel& m, int r) {
    VrDynArray* t = GetBalkTabel(m);
    if (r < 0 || r > t->count || t->count >= t->maximum) return false;
    if (t->count >= t->capacity && !VrDynArray_Reserve(t, t->count + 1)) return false;
    for (int k = t->count; k > r; --k) *t->At<Balk>(k) = *t->At<Balk>(k - 1);
    std::memset(static_cast<void*>(t->At<Balk>(r)), 0, sizeof(Balk));
    ++t->count;
    if (!InitBalkLijsten(m, kBalkSoortLmt, r)) return false;
    InitEersteBalk(m, r);
    for (int k = r; k < t->count; ++k) t->At<Balk>(k)->rec.BeamID = static_cast<int16_t>(k);
    return true;
}

void VerwijderBalkRecord(KpModel& m, int r) {
    VrDynArray* t = GetBalkTabel(m);
    BalkLijstenVrij(*t->At<Balk>(r));
    BalkVerlopenVrij(t, r);
    for (int k = r; k + 1 < t->count; ++k) *t->At<Balk>(k) = *t->At<Balk>(k + 1);
    --t->count;
    std::memset(static_cast<void*>(t->At<Balk>(t->count)), 0, sizeof(Balk));
    for (int k = r; k < t->count; ++k) t->At<Balk>(k)->rec.BeamID = static_cast<int16_t>(k);
}

bool HeeftInklemmingsKolommen(const KpModel& m) { return (m.g_AlgGeg.CalculationType & (1 | 32 | 128)) != 0; }

int SupportAantal(KpModel& m) { return m.g_pSteunpunten ? m.g_pSteunpunten->count : 0; }
Steunpunt* Support(KpModel& m, int k) { return KpModel_Steunpunten(m)->At<Steunpunt>(k); }

}  // namespace

bool KpLeesGetal(std::string_view tekst, double& waarde) {
    const std::size_t a = tekst.find_first_not_of(' ');
    if (a == std::string_view::npos) return false;
    const std::size_t e = tekst.find_last_not_of(' ');
    std::string t(tekst.substr(a, e - a + 1));
    std::replace(t.begin(), t.end(), ',', '.');
    const char* p = t.c_str();
    if (*p == '+') ++p;
    double v = 0;
    const auto r = std::from_chars(p, t.c_str() + t.size(), v);
    if (r.ec != std::errc() || r.ptr != t.c_str() + t.size() || !std::isfinite(v)) return false;
    waarde = v;
    return true;
}

int KpInvoerMelding(int tabel, unsigned type, std::initializer_list<KpMeldingArg> args) {
    const std::string caption = GetResTekst(nullptr, tabel, 0);
    std::string format;
    for (int r = 1;; ++r) {
        const std::string regel = GetResTekst(nullptr, tabel, r);
        if (regel.empty()) break;
        if (!format.empty()) format += '\n';
        format += regel;
    }
    std::string tekst = KpFormatteer(format, args);
    if (tekst.empty()) tekst = std::to_string(tabel);
    return VrMessageBoxRegular(nullptr, tekst.c_str(), caption.c_str(), type);
}

void HerberekenBalkCoordinaten(KpModel& m) {
    for (int b = 0; b < GetAantalBalken(m); ++b) KpBalkCoordinatenBepalen(m, b);
    BepaalVeldenAlleBalken(m);
    ModelGewijzigd(3, 0);
}

// ---------------------------------------------------------------- nodes

int KnoopAantal(KpModel& m) { return m.g_pKnopen ? m.g_pKnopen->count : 0; }

int GetKnoopNrUitReferentie(std::string_view referentie) {
    std::string a, b;
    if (!SplitsReferentie(referentie, a, b) || !b.empty()) return 0;
    if (a.size() > 9) return 0;
    for (char c : a)
        if (!std::isdigit(static_cast<unsigned char>(c))) return 0;
    return std::atoi(a.c_str());
}

int KnoopZetCel(KpModel& m, int r, int kolom, std::string_view tekst) {
    VrDynArray* t = KpModel_Knopen(m);
    if (r < 0 || r > t->count || kolom < 0 || kolom > 1) return kInvoerGeweigerd;
    if (r == t->count && r >= std::min(t->maximum, kMaxKnopen)) return kInvoerGeweigerd;
    double v = 0;
    const bool leesbaar = KpLeesGetal(tekst, v) && v >= -1e10 && v <= 1e10;
    if (!leesbaar) return kInvoerGeweigerd;
    if (r == t->count) {
        if (!VrDynArray_Reserve(t, r + 1)) return kInvoerGeweigerd;
        std::memset(t->Bytes(r), 0, static_cast<std::size_t>(t->elementSize));
        UndoRegistreerGlobaal(1, kUndoKnoop, 0, r, 0, t->elementSize, t->Bytes(r));
        t->count = r + 1;
    } else {
        UndoRegistreerGlobaal(2, kUndoKnoop, 0, r, 0, t->elementSize, t->Bytes(r));
    }
    Knoop* k = t->At<Knoop>(r);
    (kolom == 0 ? k->X : k->Y) = v;
    HerberekenBalkCoordinaten(m);
    UndoSluitLaatsteStapGlobaal();
    t->current = r;
    return kInvoerGeaccepteerd;
}

bool KnoopInvoegen(KpModel& m, int r) {
    VrDynArray* t = KpModel_Knopen(m);
    if (r < 0 || r > t->count || t->count >= std::min(t->maximum, kMaxKnopen)) return false;
    if (!VrDynArray_Reserve(t, t->count + 1)) return false;
    const std::size_t es = static_cast<std::size_t>(t->elementSize);
    std::memmove(t->Bytes(r + 1), t->Bytes(r), es * static_cast<std::size_t>(t->count - r));
    std::memset(t->Bytes(r), 0, es);
    ++t->count;
    UndoRegistreerWijzigingGlobaal(1, kUndoKnoop, 0, r, 0, t->elementSize, t->Bytes(r));
    HernummerReferenties(m, [r](int n) { return n - 1 >= r ? n + 1 : n; });
    UndoSluitLaatsteStapGlobaal();
    HerberekenBalkCoordinaten(m);
    return true;
}

bool KnoopVerwijderen(KpModel& m, int r) {
    VrDynArray* t = KpModel_Knopen(m);
    if (r < 0 || r >= t->count) return false;
    for (int b = 0; b < GetAantalBalken(m); ++b) {
        const BalkRecord& rec = GetBalk(m, b)->rec;
        if (GetKnoopNrUitReferentie(KpTekst(rec.PositionStart)) == r + 1 ||
            GetKnoopNrUitReferentie(KpTekst(rec.PositionEnd)) == r + 1) {
            KpBelMelding(nullptr, "KNP_IN_GEBR", MB_OK | MB_ICONWARNING, {r + 1, b + 1, KpTekst(rec.Description)});
            return false;
        }
    }
    UndoRegistreerWijzigingGlobaal(3, kUndoKnoop, 0, r, 0, t->elementSize, t->Bytes(r));
    const std::size_t es = static_cast<std::size_t>(t->elementSize);
    std::memmove(t->Bytes(r), t->Bytes(r + 1), es * static_cast<std::size_t>(t->count - r - 1));
    --t->count;
    std::memset(t->Bytes(t->count), 0, es);
    HernummerReferenties(m, [r](int n) { return n - 1 > r ? n - 1 : n; });
    if (t->current >= t->count) t->current = std::max(0, t->count - 1);
    UndoSluitLaatsteStapGlobaal();
    HerberekenBalkCoordinaten(m);
    return true;
}

bool KnoopToevoegenOpPunt(KpModel& m, double x, double y) {
    VrDynArray* t = KpModel_Knopen(m);
    for (int k = 0; k < t->count; ++k) {
        const Knoop* n = t->At<Knoop>(k);
        if (std::fabs(n->X - x) < 0.001 && std::fabs(n->Y - y) < 0.001) return true;
    }
    if (t->count >= std::min(t->maximum, kMaxKnopen) || !VrDynArray_Reserve(t, t->count + 1)) return false;
    Knoop* n = t->At<Knoop>(t->count);
    *n = Knoop{x, y, 0};
    UndoRegistreerGlobaal(1, kUndoKnoop, 0, t->count, 0, t->elementSize, n);
    t->current = t->count;
    ++t->count;
    UndoSluitLaatsteStapGlobaal();
    ModelGewijzigd(3, 0);
    return true;
}

// ---------------------------------------------------------------- beams

std::string BalkCelTekst(KpModel& m, int r, int kolom) {
    if (r < 0 || r >= GetAantalBalken(m)) return {};
    Balk* b = GetBalk(m, r);
    const BalkRecord& rec = b->rec;
    auto factor = [&](float f) { return Fmt("%9.4f", HeeftInklemmingsKolommen(m) && f > 0.001f ? f * 100.0 : 0.0); };
    switch (kolom) {
    case 0: return KpTekst(rec.Description);
    case 1: return KpTekst(rec.PositionStart);
    case 2: return KpTekst(rec.PositionEnd);
    case 3:
        if (b->sectoren && b->sectoren->count > 0) return "Zie Doorsnedesectoren";
        return std::to_string(rec.DefaultSectionID);
    case 4: return Fmt("%.4f", rec.EccentricityY);
    case 5: return KpTekst(rec.ConnectionCodeStart);
    case 6: return KpTekst(rec.ConnectionCodeEnd);
    case 7: return Fmt("%.4f", rec.FitSizeStart);
    case 8: return Fmt("%.4f", rec.FitSizeEnd);
    case 9: return factor(rec.PartialFixityFactorStart);
    case 10: return factor(rec.PartialFixityFactorBetween);
    case 11: return factor(rec.PartialFixityFactorEnd);
    default: return {};
    }
}

int BalkZetCel(KpModel& m, int r, int kolom, std::string_view tekst, bool plakken) {
    const int n = GetAantalBalken(m);
    if (r < 0 || r > n || kolom < 0 || kolom >= kBalkKolommen) return kInvoerGeweigerd;
    // Read and check the value before anything changes.
    double v = 0;
    const std::string t(tekst);
    switch (kolom) {
    case 3: {
        const long s = std::strtol(t.c_str(), nullptr, 10);
        if (s < 1 || s > 100) return kInvoerGeweigerd;
        v = static_cast<double>(s);
        break;
    }
    case 4:
        if (!KpLeesGetal(t, v) || v < -2 || v > 2) return kInvoerGeweigerd;
        break;
    case 7:
    case 8:
        if (!KpLeesGetal(t, v) || v < 0 || v > 2) return kInvoerGeweigerd;
        break;
    case 9:
    case 10:
    case 11:
        if (!KpLeesGetal(t, v) || v < 0 || v > 100) return kInvoerGeweigerd;
        break;
    case 5:
    case 6: {
        std::array<double, 6> w{};
        if (IsLeeg(t) || !kprek::ParseAansluitCode(t, w, kprek::REK_FAMILIE_W)) {
            KpBelMelding(nullptr, "STAAF_AANSL_ERR", MB_OK | MB_ICONERROR);
            return kInvoerGeweigerd;
        }
        break;
    }
    default: break;
    }
    const bool nieuw = r == n;
    if (kolom == 1 || kolom == 2) {
        // A blank reference stays in its cell; one that does not resolve is refused with its message.
        if (IsLeeg(t)) return kInvoerGeweigerd;
        if (!IsGeldigeReferentie(m, t)) {
            KpBelMelding(nullptr, "BALK_REF_ERR", MB_OK | MB_ICONERROR);
            return kInvoerGeweigerd;
        }
    }
    if (nieuw) {
        if (!MaakBalkOp(m, r)) return kInvoerGeweigerd;
        BalkStandaarden(m, r);
        GetBalk(m, r)->rec.PrescribedReinforcementPresent = 0;
        if (kolom != 0) KpZetTekst(GetBalk(m, r)->rec.Description, Balk_StelNaamVoor(m, r));
    }
    if (!plakken) {
        if (nieuw) {
            RegistreerBalk(m, r, true);
        } else {
            RegistreerBalk(m, r, false);
        }
    }
    BalkRecord& rec = GetBalk(m, r)->rec;
    switch (kolom) {
    case 0: KpZetTekst(rec.Description, t.substr(0, std::min<std::size_t>(t.size(), 23))); break;
    case 1: KpZetTekst(rec.PositionStart, t); break;
    case 2: KpZetTekst(rec.PositionEnd, t); break;
    case 3: rec.DefaultSectionID = static_cast<int16_t>(v); break;
    case 4: {
        const double breedte = GetBalkBreedte(m, r, 0.0);
        if (breedte > 0 && std::fabs(v) > breedte + 1e-4)
            KpInvoerMelding(1215, MB_YESNO | MB_ICONQUESTION, {v, breedte});
        rec.EccentricityY = static_cast<float>(v);
        break;
    }
    case 5: KpZetTekst(rec.ConnectionCodeStart, t); break;
    case 6: KpZetTekst(rec.ConnectionCodeEnd, t); break;
    case 7: rec.FitSizeStart = static_cast<float>(v); break;
    case 8: rec.FitSizeEnd = static_cast<float>(v); break;
    case 9: rec.PartialFixityFactorStart = v < 0.1 ? 0.0f : static_cast<float>(v / 100.0); break;
    case 10: rec.PartialFixityFactorBetween = v < 0.1 ? 0.0f : static_cast<float>(v / 100.0); break;
    case 11: rec.PartialFixityFactorEnd = v < 0.1 ? 0.0f : static_cast<float>(v / 100.0); break;
    default: break;
    }
    rec.BeamID = static_cast<int16_t>(r);
    KpBalkCoordinatenBepalen(m, r);
    BepaalVeldenVanBalk(m, r, 1);
    GetBalkTabel(m)->current = r;
    ModelGewijzigd(3, 0);
    if (!plakken) UndoSluitLaatsteStapGlobaal();
    // A spring connection next to a bedded sector is reported; the code stands.
    if (kolom == 5 || kolom == 6) SectorControleerBedding(m, r, true);
    return kInvoerGeaccepteerd;
}

int BalkTabelVerplaats(KpModel& m, int r, int kolom, int& doelRij, int& doelKolom, int capaciteit, bool* omhoog) {
    if (omhoog) *omhoog = r >= capaciteit;
    const int n = GetAantalBalken(m);
    // A reference just left blank keeps the cursor unless it moves up.
    if ((kolom == 1 || kolom == 2) && doelRij >= r && r < n) {
        const BalkRecord& rec = GetBalk(m, r)->rec;
        if (IsLeeg(KpTekst(kolom == 1 ? rec.PositionStart : rec.PositionEnd))) return kInvoerGeweigerd;
    }
    if (doelRij < 0 || doelRij >= capaciteit || doelRij > n) return kInvoerGeweigerd;
    doelKolom = std::clamp(doelKolom, 0, kBalkKolommen - 1);
    if (doelRij == n) {
        // The empty row becomes a beam with a proposed name.
        if (!MaakBalkOp(m, doelRij)) return kInvoerGeweigerd;
        BalkRecord& rec = GetBalk(m, doelRij)->rec;
        KpZetTekst(rec.Description, Balk_StelNaamVoor(m, doelRij));
        rec.PrescribedReinforcementPresent = 0;
        RegistreerBalk(m, doelRij, true);
        if (kolom != 0 && doelKolom != 0) BalkStandaarden(m, doelRij);
        UndoSluitLaatsteStapGlobaal();
        ModelGewijzigd(3, 0);
    } else if (kolom != 0 && doelKolom != 0 && doelRij == n - 1 &&
               IsLeeg(KpTekst(GetBalk(m, doelRij)->rec.PositionEnd))) {
        // The last beam, still without its end: it takes the previous beam's section and codes.
        BalkRecord& rec = GetBalk(m, doelRij)->rec;
        BalkRecord na = rec;
        const int16_t sectie = rec.DefaultSectionID;
        char ci[sizeof rec.ConnectionCodeStart], cj[sizeof rec.ConnectionCodeEnd];
        std::memcpy(ci, rec.ConnectionCodeStart, sizeof ci);
        std::memcpy(cj, rec.ConnectionCodeEnd, sizeof cj);
        BalkStandaarden(m, doelRij);
        na = rec;
        const bool gelijk = na.DefaultSectionID == sectie && std::memcmp(ci, na.ConnectionCodeStart, sizeof ci) == 0 &&
                            std::memcmp(cj, na.ConnectionCodeEnd, sizeof cj) == 0;
        if (!gelijk) {
            // Record the beam as it was, then keep the defaults.
            rec.DefaultSectionID = sectie;
            std::memcpy(rec.ConnectionCodeStart, ci, sizeof ci);
            std::memcpy(rec.ConnectionCodeEnd, cj, sizeof cj);
            RegistreerBalk(m, doelRij, false);
            rec = na;
            UndoSluitLaatsteStapGlobaal();
            ModelGewijzigd(3, 0);
        }
    }
    GetBalkTabel(m)->current = doelRij;
    // The cursor does not pass a blank reference.
    const BalkRecord& doel = GetBalk(m, doelRij)->rec;
    if (IsLeeg(KpTekst(doel.PositionStart)) && doelKolom > 1) doelKolom = 1;
    else if (IsLeeg(KpTekst(doel.PositionEnd)) && doelKolom > 2) doelKolom = 2;
    return kInvoerCursorGezet;
}

bool BalkInvoegen(KpModel& m, int r) {
    VrDynArray* t = GetBalkTabel(m);
    if (r < 0 || r > t->count || t->count >= t->maximum) return false;
    bool snapshot = false;
    if (m.g_AlgGeg.CalculationType & 4) {
        if (KpBelMelding(nullptr, "BALK_STL_INSERT", MB_YESNO | MB_ICONQUESTION) != IDYES) return false;
        snapshot = true;
    }
    // Steel fields kept from an earlier steel check follow the beams too; the snapshot takes them back.
    snapshot = snapshot || StaalVelden_Aanwezig(m.proj);
    if (t->count >= t->maximum) return false;
    // One undo step: the snapshot, or the new beam and the supports it moves.
    if (snapshot) UndoRegistreerSnapshotGlobaal(44);
    if (!MaakBalkOp(m, r)) return false;
    BalkStandaarden(m, r);
    if (!snapshot) UndoRegistreerWijzigingGlobaal(1, kUndoBalk, 0, r, r, kBalkRecordLengte, nullptr);
    for (int k = 0; k < SupportAantal(m); ++k) {
        Steunpunt* s = Support(m, k);
        if (s->BeamID >= r + 1) {
            UndoPushGlobaal(2, kUndoSteunpunt, 0, k, 0, KpModel_Steunpunten(m)->elementSize, s);
            ++s->BeamID;
        }
    }
    StaalVelden_BalkIngevoegd(m.proj, r);
    UndoSluitLaatsteStapGlobaal();
    ModelGewijzigd(3, 0);
    return true;
}

bool BalkVerwijderen(KpModel& m, int r) {
    if (r < 0 || r >= GetAantalBalken(m)) return false;
    bool steunpunten = false;
    for (int k = 0; k < SupportAantal(m); ++k) steunpunten |= Support(m, k)->BeamID == r + 1;
    if (steunpunten && KpBelMelding(nullptr, "BALK_STP_VERW", MB_YESNO | MB_ICONQUESTION, {r + 1}) != IDYES)
        return false;
    bool lasten = false;
    Balk* b = GetBalk(m, r);
    for (int lc = 0; lc < kMaxBelGevallen && !lasten; ++lc)
        if (VrDynArray* l = KpVeldlastLijst(*b, lc)) lasten = l->count > 0;
    if (lasten && KpBelMelding(nullptr, "BALK_BG_VERW", MB_YESNO | MB_ICONQUESTION, {r + 1}) != IDYES) return false;
    UndoRegistreerSnapshotGlobaal(4);
    VrDynArray* st = KpModel_Steunpunten(m);
    for (int k = st->count - 1; k >= 0; --k) {
        Steunpunt* s = st->At<Steunpunt>(k);
        if (s->BeamID == r + 1) {
            std::memmove(st->Bytes(k), st->Bytes(k + 1), static_cast<std::size_t>(st->elementSize) * (st->count - k - 1));
            --st->count;
            std::memset(st->Bytes(st->count), 0, static_cast<std::size_t>(st->elementSize));
        } else if (s->BeamID > r + 1) {
            --s->BeamID;
        }
    }
    VerwijderBalkRecord(m, r);
    StaalVelden_BalkVerwijderd(m.proj, r);
    BepaalVeldenAlleBalken(m);
    UndoSluitLaatsteStapGlobaal();
    ModelGewijzigd(3, 0);
    return true;
}

void HernummerBalkNamen(KpModel& m) {
    for (int b = 0; b < GetAantalBalken(m); ++b) KpZetTekst(GetBalk(m, b)->rec.Description, std::to_string(b + 1));
    ModelGewijzigd(0, 0);
}

BalkKopieerInstelling& BalkKopieerInstellingen() {
    static BalkKopieerInstelling s;
    return s;
}

int BalkKopieerVoorstel(KpModel& m, int bron) {
    if (bron < 0 || bron >= GetAantalBalken(m)) return -1;
    const float L = GetBalk(m, bron)->rec.Length;
    for (int b = bron + 1; b < GetAantalBalken(m); ++b)
        if (std::fabs(GetBalk(m, b)->rec.Length - L) < 0.1f) return b;
    return -1;
}

bool BalkKopieerLengteVerschilt(KpModel& m, int bron, int doel) {
    if (bron < 0 || doel < 0 || bron >= GetAantalBalken(m) || doel >= GetAantalBalken(m)) return false;
    return std::fabs(GetBalk(m, bron)->rec.Length - GetBalk(m, doel)->rec.Length) >= 0.1f;
}

bool KopieerBalkGegevens(KpModel& m, int bron, int doel, const BalkKopieerInstelling& s) {
    const int n = GetAantalBalken(m);
    if (bron < 0 || doel < 0 || bron >= n || doel >= n || bron == doel) return false;
    UndoRegistreerSnapshotGlobaal(39);
    if (s.steunpunten) {
        VrDynArray* st = KpModel_Steunpunten(m);
        for (int k = st->count - 1; k >= 0; --k) {
            if (st->At<Steunpunt>(k)->BeamID != doel + 1) continue;
            std::memmove(st->Bytes(k), st->Bytes(k + 1), static_cast<std::size_t>(st->elementSize) * (st->count - k - 1));
            --st->count;
        }
        const int aantal = st->count;
        for (int k = 0; k < aantal; ++k) {
            if (st->At<Steunpunt>(k)->BeamID != bron + 1) continue;
            Steunpunt kopie = *st->At<Steunpunt>(k);
            kopie.BeamID = static_cast<int16_t>(doel + 1);
            kopie.NodeID = 0;
            kopie.IfcID = 0;
            if (KpTabelVoegToe(st, &kopie) < 0) break;
        }
    }
    Balk* b = GetBalk(m, bron);
    Balk* d = GetBalk(m, doel);
    if (s.sectoren && b->sectoren && d->sectoren) {
        d->rec.DefaultSectionID = b->rec.DefaultSectionID;
        VrDynArray_Leeg(d->sectoren);
        if (b->sectoren->count > 0) VrDynArray_Kopieer(d->sectoren, b->sectoren);
    }
    if (s.belastingen) {
        for (int lc = 0; lc < kMaxBelGevallen; ++lc) {
            VrDynArray* src = KpVeldlastLijst(*b, lc);
            VrDynArray* dst = KpVeldlastLijst(*d, lc);
            if (!src || !dst) continue;
            if (s.overschrijven) VrDynArray_Leeg(dst);
            bool vol = false;
            for (int i = 0; i < src->count && !vol; ++i) {
                VeldLast last = *src->At<VeldLast>(i);
                last.BeamNr = doel + 1;
                last.LoadIndex = dst->count;
                if (dst->count >= GetMaxAantalPerProduct() || KpTabelVoegToe(dst, &last) < 0) vol = true;
            }
            if (vol) break;
        }
    }
    BepaalVeldenAlleBalken(m);
    UndoSluitLaatsteStapGlobaal();
    ModelGewijzigd(3, 0);
    return true;
}

bool BepReferentieBijPunt(KpModel& m, double x, double y, std::string& tekst, double& px, double& py) {
    int beste = -1;
    double afstand = 0.5;
    for (int k = 0; k < KnoopAantal(m); ++k) {
        const Knoop* n = m.g_pKnopen->At<Knoop>(k);
        const double d = std::hypot(n->X - x, n->Y - y);
        if (d <= afstand) afstand = d, beste = k;
    }
    if (beste >= 0) {
        tekst = std::to_string(beste + 1);
        px = m.g_pKnopen->At<Knoop>(beste)->X;
        py = m.g_pKnopen->At<Knoop>(beste)->Y;
        return true;
    }
    const int ns = m.g_pStramienen ? m.g_pStramienen->count : 0;
    std::vector<std::pair<double, int>> lijnen;
    for (int i = 0; i < ns; ++i) {
        const Stramien* s = m.g_pStramienen->At<Stramien>(i);
        if (std::hypot(s->Xend - s->Xstart, s->Yend - s->Ystart) < 0.001) continue;
        lijnen.push_back({std::fabs(BepaalLoodrechteAfstand(s->Xstart, s->Ystart, s->Xend, s->Yend, x, y)), i});
    }
    std::stable_sort(lijnen.begin(), lijnen.end(), [](auto& a, auto& b) { return a.first < b.first; });
    for (std::size_t j = 1; j < lijnen.size(); ++j) {
        const Stramien* a = m.g_pStramienen->At<Stramien>(lijnen[0].second);
        const Stramien* b = m.g_pStramienen->At<Stramien>(lijnen[j].second);
        double xs = 0, ys = 0, t1 = 0, t2 = 0;
        if (!GetSnyPunt2lijnen(a->Xstart, a->Ystart, a->Xend, a->Yend, b->Xstart, b->Ystart, b->Xend, b->Yend, &xs, &ys,
                               &t1, &t2))
            continue;
        tekst = GetStramienNaam(m, lijnen[0].second) + ";" + GetStramienNaam(m, lijnen[j].second);
        px = xs;
        py = ys;
        return true;
    }
    return false;
}

bool GrafischeBalkStart(KpModel& m, GrafischeBalk& g, double x, double y) {
    std::string ref;
    double px = 0, py = 0;
    if (!BepReferentieBijPunt(m, x, y, ref, px, py)) {
        KpBelMelding(nullptr, "BALK_REF_ERR", MB_OK | MB_ICONERROR);
        g.rij = -1;
        return false;
    }
    const int n = GetAantalBalken(m);
    if (n >= GetBalkTabel(m)->maximum) return false;
    if (!MaakBalkOp(m, n)) return false;
    BalkStandaarden(m, n);
    UndoRegistreerGlobaal(1, kUndoBalk, 0, n, n, kBalkRecordLengte, nullptr);
    BalkRecord& r = GetBalk(m, n)->rec;
    KpZetTekst(r.Description, Balk_StelNaamVoor(m, n));
    KpZetTekst(r.PositionStart, ref);
    r.PrescribedReinforcementPresent = 0;
    g.rij = n;
    g.x0 = px;
    g.y0 = py;
    g.eindReferentie.clear();
    GetBalkTabel(m)->current = n;
    ModelGewijzigd(3, 0);
    return true;
}

std::string GrafischeBalkVolg(KpModel& m, GrafischeBalk& g, double x, double y) {
    double px = 0, py = 0;
    std::string ref;
    g.eindReferentie = BepReferentieBijPunt(m, x, y, ref, px, py) ? ref : std::string();
    return g.eindReferentie;
}

int GrafischeBalkEinde(KpModel& m, GrafischeBalk& g, bool annuleer) {
    const int r = g.rij;
    g.rij = -1;
    if (r < 0 || r >= GetAantalBalken(m)) return 0;
    BalkRecord& rec = GetBalk(m, r)->rec;
    std::string a1, b1, a2, b2;
    SplitsReferentie(KpTekst(rec.PositionStart), a1, b1);
    SplitsReferentie(g.eindReferentie, a2, b2);
    if (annuleer || g.eindReferentie.empty() || (a1 == a2 && b1 == b2)) {
        VerwijderBalkRecord(m, r);
        UndoVerwijderLegeStap(GetUndoLijst());
        // The open step's entry for the removed beam goes with it.
        UndoVergeetEntries(GetUndoLijst(), kUndoBalk, 0, r, r);
        UndoVerwijderLegeStap(GetUndoLijst());
        ModelGewijzigd(3, 0);
        return 0;
    }
    KpZetTekst(rec.PositionEnd, g.eindReferentie);
    KpBalkCoordinatenBepalen(m, r);
    BepaalVeldenVanBalk(m, r, 1);
    UndoSluitLaatsteStapGlobaal();
    ModelGewijzigd(3, 0);
    return 1;
}

// ---------------------------------------------------------------- sorting

SorteerInstelling& SorteerInstellingen() {
    static SorteerInstelling s;
    return s;
}

namespace {

struct SorteerRecord {
    int index = 0;
    double k1 = 0, k2 = 0, k3 = 0;
};

// a before b with tolerances per key (within the tolerance counts as equal).
bool VoorMetTolerantie(const SorteerRecord& a, const SorteerRecord& b, double tol3) {
    if (tol3 > 0 && std::fabs(a.k3 - b.k3) >= tol3) return a.k3 < b.k3;
    if (std::fabs(a.k1 - b.k1) >= 0.001) return a.k1 < b.k1;
    if (std::fabs(a.k2 - b.k2) >= 0.001) return a.k2 < b.k2;
    return false;
}

}  // namespace

void SorteerKnopen(KpModel& m, int modus) {
    VrDynArray* t = KpModel_Knopen(m);
    if (modus < 1 || modus > 2 || t->count < 2) return;
    std::vector<SorteerRecord> r(static_cast<std::size_t>(t->count));
    for (int i = 0; i < t->count; ++i) {
        const Knoop* k = t->At<Knoop>(i);
        r[static_cast<std::size_t>(i)] = {i, modus == 1 ? k->X : k->Y, modus == 1 ? k->Y : k->X, 0};
    }
    std::stable_sort(r.begin(), r.end(), [](const SorteerRecord& a, const SorteerRecord& b) { return VoorMetTolerantie(a, b, 0); });
    std::vector<int> nieuw(r.size());
    std::vector<Knoop> oud(t->At<Knoop>(0), t->At<Knoop>(0) + t->count);
    for (std::size_t p = 0; p < r.size(); ++p) {
        nieuw[static_cast<std::size_t>(r[p].index)] = static_cast<int>(p);
        *t->At<Knoop>(static_cast<int>(p)) = oud[static_cast<std::size_t>(r[p].index)];
    }
    const int aantal = t->count;
    for (int b = 0; b < GetAantalBalken(m); ++b) {
        BalkRecord& rec = GetBalk(m, b)->rec;
        for (char* veld : {rec.PositionStart, rec.PositionEnd}) {
            const int k = GetKnoopNrUitReferentie(KpTekstUtf8(veld, 12));
            if (k >= 1 && k <= aantal) KpZetTekstUtf8(veld, 12, std::to_string(nieuw[static_cast<std::size_t>(k - 1)] + 1));
        }
    }
    ModelGewijzigd(0, 0);
}

void SorteerBalken(KpModel& m, int modus, bool perHoek) {
    VrDynArray* t = GetBalkTabel(m);
    if (modus < 1 || modus > 2 || t->count < 2) return;
    std::vector<SorteerRecord> r(static_cast<std::size_t>(t->count));
    for (int i = 0; i < t->count; ++i) {
        const BalkRecord& b = t->At<Balk>(i)->rec;
        const double xm = (b.Xstart + b.Xend) / 2.0, ym = (b.Ystart + b.Yend) / 2.0;
        SorteerRecord& s = r[static_cast<std::size_t>(i)];
        s.index = i;
        if (!perHoek) {
            s.k1 = modus == 1 ? xm : ym;
            s.k2 = modus == 1 ? ym : xm;
            continue;
        }
        double x1 = b.Xstart, y1 = b.Ystart, x2 = b.Xend, y2 = b.Yend;
        const double dx = x2 - x1, dy = y2 - y1;
        double alfa = (std::fabs(dx) < 1e-10 && std::fabs(dy) < 1e-10) ? 0.0 : std::atan2(dy, dx) * 180.0 / M_PI;
        bool omdraaien = false;
        if (std::fabs(std::fabs(alfa) - 52.0) < 3.0) {
            omdraaien = alfa > 0;
            alfa = -128.0;
        } else if (alfa > 52.0) {
            alfa -= 180.0;
            omdraaien = true;
        }
        if (omdraaien) std::swap(x1, x2), std::swap(y1, y2);
        const double L = std::hypot(x2 - x1, y2 - y1);
        if (L > 1e-10) {
            const double ux = (x2 - x1) / L, uy = (y2 - y1) / L;
            // Signed perpendicular distance of the origin from the line, and minus the distance along the line
            // from its first point to the foot of the origin.
            s.k1 = (0 - x1) * uy - (0 - y1) * ux;
            s.k2 = -((0 - x1) * ux + (0 - y1) * uy);
        }
        s.k3 = alfa;
    }
    std::stable_sort(r.begin(), r.end(),
                     [perHoek](const SorteerRecord& a, const SorteerRecord& b) { return VoorMetTolerantie(a, b, perHoek ? 5.0 : 0); });
    std::vector<int> nieuw(r.size());
    std::vector<Balk> oud(t->At<Balk>(0), t->At<Balk>(0) + t->count);
    for (std::size_t p = 0; p < r.size(); ++p) {
        nieuw[static_cast<std::size_t>(r[p].index)] = static_cast<int>(p);
        *t->At<Balk>(static_cast<int>(p)) = oud[static_cast<std::size_t>(r[p].index)];
        t->At<Balk>(static_cast<int>(p))->rec.BeamID = static_cast<int16_t>(p);
    }
    for (int k = 0; k < SupportAantal(m); ++k) {
        Steunpunt* s = Support(m, k);
        if (s->BeamID >= 1 && s->BeamID <= t->count)
            s->BeamID = static_cast<int16_t>(nieuw[static_cast<std::size_t>(s->BeamID - 1)] + 1);
    }
    StaalVelden_BalkenHernummerd(m.proj, nieuw);
    // Span loads record the number of their beam.
    for (int b = 0; b < t->count; ++b)
        for (int lc = 0; lc < kMaxBelGevallen; ++lc)
            if (VrDynArray* l = KpVeldlastLijst(*GetBalk(m, b), lc))
                for (int i = 0; i < l->count; ++i) l->At<VeldLast>(i)->BeamNr = b + 1;
    BepaalVeldenAlleBalken(m);
    ModelGewijzigd(0, 0);
}

void SorteerKnopenEnBalken(KpModel& m, const SorteerInstelling& s) {
    UndoRegistreerSnapshotGlobaal(9);
    if (s.knopen > 0 && KnoopAantal(m) >= 2) SorteerKnopen(m, s.knopen);
    if (s.balken > 0 && GetAantalBalken(m) >= 2) SorteerBalken(m, s.balken, s.perHoek);
    if (s.hernoem) HernummerBalkNamen(m);
    UndoSluitLaatsteStapGlobaal();
}

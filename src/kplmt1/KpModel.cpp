// The model block: tables, beams and their lists, deep copies, the shell's table operations and record helpers.
#include "KpModel.h"

#include <cmath>
#include <algorithm>
#include <cstring>
#include <stdexcept>
#include <utility>

#include "KpBalkHulp.h"
#include "KpRecords.h"
#include "VrGArray.h"

KpModel g_Model;

void (*g_balkVeldenBepalen)(KpModel& m, int beam, int option) = nullptr;

float GetProjectVersie() { return 3.281f; }

namespace {

// The lists of a beam: element size, maximum, reservation, kind-1 only. The sectors, subdivision points and
// prescribed reinforcement ranges start small and grow as they are filled (every writer reserves room first;
// every reader stops at the count): reserved for their maximum they made some 18 kB of zeroed memory per beam,
// most of the time of reading a project of many beams.
struct LijstDef {
    VrDynArray* Balk::*lid;
    int32_t elementSize;
    int32_t maximum;
    int32_t reserve;
    bool alleenSoort1;
};

const LijstDef kBalkLijsten[] = {
    {&Balk::velden, sizeof(float), kMaxVelden, 250, false},
    {&Balk::sectoren, sizeof(Sector), kMaxSectoren, 10, false},
    {&Balk::veren, sizeof(VeerRecord), 252, 251, true},
    {&Balk::verplaatsingen, sizeof(VerplaatsingRecord), 252, 251, true},
    {&Balk::veldlastLijsten, sizeof(VrDynArray), kMaxBelGevallen, kMaxBelGevallen, false},
    {&Balk::onderverdeling, sizeof(OnderverdelingsPunt), 252, 10, false},
    {&Balk::voorgWapening, sizeof(VoorgWapeningRecord), kMaxVoorgWapening, 1, false},
    {&Balk::verlopen, sizeof(WapVerloopItem), kMaxVerlopen, 5, false},
    {&Balk::steunpuntData, sizeof(SteunpuntDataRecord), 252, 251, true},
};

// A new array with the descriptor values of src and a copy of its elements.
VrDynArray* KopieerLijst(const VrDynArray* src) {
    if (!src) return nullptr;
    VrDynArray* t = nullptr;
    if (!VrGArrayCreate(&t, src->elementSize, src->maximum, std::max(src->capacity, 1))) return nullptr;
    if (src->data && src->capacity > 0)
        std::memcpy(t->data, src->data, static_cast<std::size_t>(src->capacity) * src->elementSize);
    t->count = src->count;
    t->current = src->current;
    return t;
}

void VrijVeldlastLijsten(VrDynArray*& lijsten) {
    if (!lijsten) return;
    for (int32_t i = 0; i < lijsten->capacity; ++i) VrGArrayFree(lijsten->At<VrDynArray>(i));
    VrGArrayDestroy(&lijsten);
}

bool KopieerBalkLijsten(Balk& b) {
    bool ok = true;
    for (const LijstDef& d : kBalkLijsten) {
        VrDynArray* src = b.*d.lid;
        b.*d.lid = KopieerLijst(src);
        if (src && !(b.*d.lid)) ok = false;
    }
    if (b.veldlastLijsten) {
        for (int32_t i = 0; i < b.veldlastLijsten->capacity; ++i) {
            VrDynArray* slot = b.veldlastLijsten->At<VrDynArray>(i);
            VrDynArray* kopie = KopieerLijst(slot->data ? slot : nullptr);
            if (kopie) {
                *slot = *kopie;  // take over the new block
                delete kopie;
            } else if (slot->data) {
                *slot = VrDynArray{};
                ok = false;
            }
        }
    }
    if (b.verlopen) {
        for (int32_t i = 0; i < b.verlopen->capacity; ++i) {
            WapVerloopItem* item = b.verlopen->At<WapVerloopItem>(i);
            VrDynArray* src = item->elementen;
            item->elementen = KopieerLijst(src);
            if (src && !item->elementen) ok = false;
        }
    }
    return ok;
}

}  // namespace

// ------------------------------------------------------------------ the block

KpModel::KpModel() { MaakTabellen(); }

KpModel::~KpModel() { VrijTabellen(); }

void KpModel::MaakTabellen() {
    VrDynArray_Init(&m_steunpuntTypen, nullptr, 0, 0, kMaxSteunpuntTypen, sizeof(SteunpuntType), 0, nullptr);
    VrDynArray_Init(&m_balken, nullptr, 0, 0, kMaxBalken, sizeof(Balk), 0, nullptr);
    VrDynArray_Init(&m_balken2, nullptr, 0, 0, kMaxBalken2, sizeof(Balk), 0, nullptr);
    g_pSteunpuntTypen = &m_steunpuntTypen;
    g_pBalken = &m_balken;
    // The load-case and combination tables are fixed blocks; only the counts change.
    VrDynArray_Init(&m_belGevallen, nullptr, 0, 0, kMaxBelGevallen, sizeof(LoadCase), 0, nullptr);
    VrDynArray_Init(&m_combinaties, nullptr, 0, 0, kMaxCombinaties, sizeof(LoadCombination), 0, nullptr);
    if (VrGArrayAlloc(&m_belGevallen, kMaxBelGevallen) == VRGARRAY_OK) {
        for (int32_t i = 0; i < kMaxBelGevallen; ++i) BelGevConstrueer(*m_belGevallen.At<LoadCase>(i));
        g_pBelGevallen = &m_belGevallen;
    }
    if (VrGArrayAlloc(&m_combinaties, kMaxCombinaties) == VRGARRAY_OK) g_pCombinaties = &m_combinaties;
    m_belGevallen.count = m_combinaties.count = 0;
}

void KpModel::VrijTabellen() {
    Model_VrijAlles(*this);
    VrGArrayFree(&m_balken);
    VrGArrayFree(&m_balken2);
    VrGArrayFree(&m_steunpuntTypen);
    for (int32_t i = 0; i < m_belGevallen.capacity; ++i) BelGevLijstenVrij(*m_belGevallen.At<LoadCase>(i));
    VrGArrayFree(&m_belGevallen);
    VrGArrayFree(&m_combinaties);
    VrGArrayDestroy(&g_pStramienen);
    VrGArrayDestroy(&g_pMaterialen);
    VrGArrayDestroy(&g_pSteunpunten);
    VrGArrayDestroy(&g_pKnopen);
}

void KpModel::VrijAlles() {
    Model_VrijAlles(*this);
    ModelTabel_Leegmaken(g_pStramienen);
    ModelTabel_Leegmaken(g_pMaterialen);
    ModelTabel_Leegmaken(g_pSteunpunten);
    ModelTabel_Leegmaken(g_pKnopen);
    ModelTabel_Leegmaken(g_pSteunpuntTypen);
    // Load cases keep their constructed records; their own load lists are freed.
    for (int32_t i = 0; i < m_belGevallen.capacity; ++i) BelGevLijstenVrij(*m_belGevallen.At<LoadCase>(i));
    m_belGevallen.count = 0;
    m_belGevallen.current = 0;
    if (m_combinaties.data)
        std::memset(m_combinaties.data, 0, static_cast<std::size_t>(m_combinaties.capacity) * sizeof(LoadCombination));
    m_combinaties.count = 0;
    m_combinaties.current = 0;
    g_BelGenAlgGeg = BelGenAlgGeg{};
    // The project's own data, as a model is made: general data, file version, sections, reinforced sections,
    // concrete and output settings, the byte images of later subsystems and the last messages.
    saveTime = 0;
    projectVersion = -2.0f;
    g_AlgGeg = AlgGeg{};
    proj = KpProjectData{};
    betonOntwerp.reset();
    ModelTabel_Leegmaken(g_pDoorsneden);
    std::memset(rekenMelding, 0, sizeof rekenMelding);
    std::memset(templatePad, 0, sizeof templatePad);
}

void KpModel::Wissel(KpModel& o) {
    std::swap(saveTime, o.saveTime);
    std::swap(projectVersion, o.projectVersion);
    std::swap(g_AlgGeg, o.g_AlgGeg);
    std::swap(g_pStramienen, o.g_pStramienen);
    std::swap(g_pMaterialen, o.g_pMaterialen);
    std::swap(g_pSteunpunten, o.g_pSteunpunten);
    std::swap(g_pKnopen, o.g_pKnopen);
    std::swap(rekenMelding, o.rekenMelding);
    std::swap(templatePad, o.templatePad);
    std::swap(proj, o.proj);
    std::swap(betonOntwerp, o.betonOntwerp);
    // The in-block descriptors change contents; the pointers stay on their own block.
    std::swap(m_steunpuntTypen, o.m_steunpuntTypen);
    std::swap(m_balken, o.m_balken);
    std::swap(g_BelGenAlgGeg, o.g_BelGenAlgGeg);
    std::swap(m_belGevallen, o.m_belGevallen);
    std::swap(m_combinaties, o.m_combinaties);
    std::swap(g_pBelGevallen, o.g_pBelGevallen);
    std::swap(g_pCombinaties, o.g_pCombinaties);
    // The pointers follow their descriptors into the other block.
    if (g_pBelGevallen) g_pBelGevallen = &m_belGevallen;
    if (o.g_pBelGevallen) o.g_pBelGevallen = &o.m_belGevallen;
    if (g_pCombinaties) g_pCombinaties = &m_combinaties;
    if (o.g_pCombinaties) o.g_pCombinaties = &o.m_combinaties;
}

void KpModel_WisselAlles(KpModel& a, KpModel& b) {
    a.Wissel(b);
    std::swap(a.g_pDoorsneden, b.g_pDoorsneden);
}

bool KpModel_MaakTabel(VrDynArray** table, int32_t elementSize, int32_t maximum) {
    if (*table) return true;
    if (!VrGArrayCreate(table, elementSize, maximum, 10)) return false;
    (*table)->count = 0;
    return true;
}

VrDynArray* KpModel_Stramienen(KpModel& m) {
    KpModel_MaakTabel(&m.g_pStramienen, sizeof(Stramien), kMaxStramienen);
    return m.g_pStramienen;
}
VrDynArray* KpModel_Materialen(KpModel& m) {
    KpModel_MaakTabel(&m.g_pMaterialen, sizeof(Materiaal), kMaxMaterialen);
    return m.g_pMaterialen;
}
VrDynArray* KpModel_Steunpunten(KpModel& m) {
    KpModel_MaakTabel(&m.g_pSteunpunten, sizeof(Steunpunt), kMaxSteunpunten);
    return m.g_pSteunpunten;
}
VrDynArray* KpModel_Knopen(KpModel& m) {
    KpModel_MaakTabel(&m.g_pKnopen, sizeof(Knoop), kMaxKnopen);
    return m.g_pKnopen;
}

bool KpModel_Kopieer(KpModel& target, const KpModel& source) {
    KpModel tmp;
    tmp.saveTime = source.saveTime;
    tmp.projectVersion = source.projectVersion;
    tmp.g_AlgGeg = source.g_AlgGeg;
    std::memcpy(tmp.rekenMelding, source.rekenMelding, sizeof tmp.rekenMelding);
    std::memcpy(tmp.templatePad, source.templatePad, sizeof tmp.templatePad);
    tmp.proj = source.proj;
    bool ok = true;
    auto kopieer = [&ok](VrDynArray*& dst, const VrDynArray* src) {
        VrGArrayDestroy(&dst);
        dst = KopieerLijst(src);
        if (src && !dst) ok = false;
    };
    kopieer(tmp.g_pStramienen, source.g_pStramienen);
    kopieer(tmp.g_pMaterialen, source.g_pMaterialen);
    kopieer(tmp.g_pSteunpunten, source.g_pSteunpunten);
    kopieer(tmp.g_pKnopen, source.g_pKnopen);
    if (VrDynArray_Kopieer(tmp.g_pSteunpuntTypen, source.g_pSteunpuntTypen) == 0 &&
        source.g_pSteunpuntTypen->count > 0)
        ok = false;
    // Beams: the records first, then every beam's own lists.
    const VrDynArray* sb = source.g_pBalken;
    if (sb->count > 0) {
        if (!VrDynArray_Reserve(tmp.g_pBalken, sb->count)) return false;
        for (int32_t i = 0; i < sb->count; ++i) {
            Balk* b = tmp.g_pBalken->At<Balk>(i);
            *b = *sb->At<Balk>(i);
            tmp.g_pBalken->count = i + 1;
            if (!KopieerBalkLijsten(*b)) ok = false;
        }
    }
    tmp.g_pBalken->current = sb->current;
    // Load cases: the stored part and a copy of each own load list; combinations whole.
    tmp.g_BelGenAlgGeg = source.g_BelGenAlgGeg;
    if (source.g_pBelGevallen && tmp.g_pBelGevallen) {
        for (int32_t i = 0; i < source.g_pBelGevallen->capacity; ++i) {
            const LoadCase& s = *source.g_pBelGevallen->At<LoadCase>(i);
            LoadCase& d = *tmp.g_pBelGevallen->At<LoadCase>(i);
            BelGevKopieerBewaard(d, s);
            auto kopieerLijst = [&ok](VrDynArray& dl, const VrDynArray& sl) {
                if (!sl.data || sl.count <= 0) return;
                if (VrGArrayAlloc(&dl, sl.count) != VRGARRAY_OK) {
                    ok = false;
                    return;
                }
                std::memcpy(dl.data, sl.data, static_cast<std::size_t>(sl.count) * sl.elementSize);
                dl.count = sl.count;
            };
            kopieerLijst(d.lastenA, s.lastenA);
            kopieerLijst(d.lastenB, s.lastenB);
            kopieerLijst(d.lastenC, s.lastenC);
        }
        tmp.g_pBelGevallen->count = source.g_pBelGevallen->count;
        tmp.g_pBelGevallen->current = source.g_pBelGevallen->current;
    }
    if (source.g_pCombinaties && tmp.g_pCombinaties) {
        std::memcpy(tmp.g_pCombinaties->data, source.g_pCombinaties->data,
                    static_cast<std::size_t>(source.g_pCombinaties->capacity) * sizeof(LoadCombination));
        tmp.g_pCombinaties->count = source.g_pCombinaties->count;
        tmp.g_pCombinaties->current = source.g_pCombinaties->current;
    }
    if (!ok) return false;
    target.Wissel(tmp);
    return true;
}

char* KpElement(VrDynArray* t, int32_t i) {
    if (!t || i < 0 || i >= t->count) throw std::out_of_range("element buiten array");
    return t->Bytes(i);
}

// --------------------------------------------------------------------- beams

VrDynArray* GetBalkTabel(KpModel& m) { return m.g_pBalken; }
VrDynArray* GetTweedeBalkTabel(KpModel& m) { return &m.m_balken2; }
int GetAantalBalken(const KpModel& m) { return m.g_pBalken ? m.g_pBalken->count : 0; }
Balk* GetBalk(KpModel& m, int i) { return m.g_pBalken->At<Balk>(i); }
int GetActieveBalk() { return g_Model.g_pBalken->current; }

int NieuweBalk(KpModel& m, int kind) {
    VrDynArray* t = m.g_pBalken;
    if (t->count >= t->maximum) return 0;
    if (t->count >= t->capacity) {
        // Grown by half (at least 10) so that a project of many beams is not copied again every ten beams.
        const int32_t n = std::min(t->capacity + std::max(10, t->capacity / 2), t->maximum);
        if (VrGArrayAlloc(t, n) != VRGARRAY_OK) return 0;
    }
    return InitBalkLijsten(m, kind, t->count);
}

int InitBalkLijsten(KpModel& m, int kind, int i) {
    VrDynArray* t = m.g_pBalken;
    if (i < 0) return 0;
    if (i >= t->capacity) return NieuweBalk(m, kind);
    Balk& b = *t->At<Balk>(i);
    const bool nieuw = b.velden == nullptr && b.sectoren == nullptr;
    for (const LijstDef& d : kBalkLijsten) {
        if (d.alleenSoort1 && kind != 1) continue;
        VrDynArray*& lijst = b.*d.lid;
        if (lijst) continue;
        if (!VrGArrayCreate(&lijst, d.elementSize, d.maximum, d.reserve)) return 0;
        lijst->count = 0;
    }
    b.rec.BeamID = static_cast<int16_t>(i);
    for (int32_t k = 0; k < b.veldlastLijsten->capacity; ++k) {
        VrDynArray* slot = b.veldlastLijsten->At<VrDynArray>(k);
        slot->maximum = GetMaxAantalPerProduct();
        slot->elementSize = sizeof(VeldLast);
    }
    // A new beam takes the default partial-fixity factors; an existing one
    // that only lacked a list keeps its own.
    if (nieuw) BalkInklemmingUitBeton(b.rec);
    return 1;
}

int KpModel_VoegBalkToe(KpModel& m, int kind) {
    if (!NieuweBalk(m, kind)) return -1;
    return m.g_pBalken->count++;
}

void BalkVerlopenVrij(VrDynArray* balkTabel, int i) {
    Balk& b = *balkTabel->At<Balk>(i);
    if (!b.verlopen) return;
    for (int32_t k = 0; k < b.verlopen->capacity; ++k) VrGArrayDestroy(&b.verlopen->At<WapVerloopItem>(k)->elementen);
    VrGArrayDestroy(&b.verlopen);
}

void BalkLijstenVrij(Balk& b) {
    VrijVeldlastLijsten(b.veldlastLijsten);
    if (b.verlopen) {
        for (int32_t k = 0; k < b.verlopen->capacity; ++k)
            VrGArrayDestroy(&b.verlopen->At<WapVerloopItem>(k)->elementen);
    }
    for (const LijstDef& d : kBalkLijsten) VrGArrayDestroy(&(b.*d.lid));
}

void Model_VrijAlles(KpModel& m) {
    VrDynArray* t = m.g_pBalken;
    for (int32_t i = 0; i < t->capacity; ++i) {
        Balk& b = *t->At<Balk>(i);
        b.rec.EdgeCode = 1;
        BalkLijstenVrij(b);
    }
    ModelTabel_Leegmaken(t);
    m.g_pRekenModel = m.g_pRekenModel2 = nullptr;
}

int KpTabelVoegToe(VrDynArray* t, const void* record) {
    if (!t || t->count >= t->maximum) return -1;
    if (t->count >= t->capacity) {
        // Grown by half (at least 10) so that a project of many beams is not copied again every ten beams.
        const int32_t n = std::min(t->capacity + std::max(10, t->capacity / 2), t->maximum);
        if (VrGArrayAlloc(t, n) != VRGARRAY_OK) return -1;
    }
    std::memcpy(t->Bytes(t->count), record, static_cast<std::size_t>(t->elementSize));
    return t->count++;
}

// ------------------------------------------------------- shell table operations

void ModelTabel_Leegmaken(VrDynArray* table) {
    if (table) VrDynArray_Leeg(table);
}

SteunpuntType* SteunpuntType_Leeg(SteunpuntType* rec) {
    if (rec) *rec = SteunpuntType{};
    return rec;
}

int SteunpuntType_ZoekOfVoegToe(KpModel& m, const SteunpuntType& rec) {
    VrDynArray* t = m.g_pSteunpuntTypen;
    const std::vector<uint8_t> img = SteunpuntType_Image(rec);
    for (int32_t i = 0; i < t->count; ++i)
        if (SteunpuntType_Image(*t->At<SteunpuntType>(i)) == img) return i;
    return KpTabelVoegToe(t, &rec);
}

int SteunpuntType_ZoekOfVoegToe(const SteunpuntType& rec) { return SteunpuntType_ZoekOfVoegToe(g_Model, rec); }

// ------------------------------------------------------------- record helpers

int ZoekBalkOpNaam(KpModel& m, std::string_view naam) {
    const std::string gezocht = VrUtf8ToCp1252(naam);
    for (int i = 0; i < GetAantalBalken(m); ++i) {
        const char* d = GetBalk(m, i)->rec.Description;
        const std::size_t n = strnlen(d, sizeof GetBalk(m, i)->rec.Description);
        if (n != gezocht.size()) continue;
        bool gelijk = true;
        for (std::size_t k = 0; k < n && gelijk; ++k) {
            char a = d[k], b = gezocht[k];
            if (a >= 'A' && a <= 'Z') a = static_cast<char>(a - 'A' + 'a');
            if (b >= 'A' && b <= 'Z') b = static_cast<char>(b - 'A' + 'a');
            gelijk = a == b;
        }
        if (gelijk) return i;
    }
    return -1;
}

float GetBalkLengte(const Balk& b) {
    if (!b.velden) return 0.0f;
    const int32_t n = std::min(std::max(b.velden->count, b.velden->maximum), b.velden->capacity);
    float som = 0.0f;
    for (int32_t i = 0; i < n; ++i) {
        const float l = *b.velden->At<float>(i);
        if (!(l > 0.0f)) break;
        som += l;
    }
    return som;
}

float GetBalkLengte(KpModel& m, int i) {
    static bool bezig = false;  // determining the spans asks for the length again
    if (i < 0 || i >= GetAantalBalken(m)) return 0.0f;
    Balk& b = *GetBalk(m, i);
    const float som = GetBalkLengte(b);
    if (b.rec.Length > 0.01f && std::fabs(b.rec.Length - som) > 0.01f) {
        if (!bezig && g_balkVeldenBepalen) {
            bezig = true;
            g_balkVeldenBepalen(m, i, 0);
            bezig = false;
        }
        return b.rec.Length;
    }
    return som;
}

bool IsBrandwerendheidAan(const KpModel& m) { return m.g_AlgGeg.FireResistance != 0; }

int GetBeddingToestand(KpModel& m) {
    const int n = GetAantalBalken(m);
    bool alle = n > 0, eentje = false;
    for (int i = 0; i < n; ++i) {
        const Balk* b = GetBalk(m, i);
        if (!b->sectoren || b->sectoren->count == 0) {
            alle = false;
            continue;
        }
        for (int32_t k = 0; k < b->sectoren->count; ++k) {
            if (b->sectoren->At<Sector>(k)->Bedding > 0.1f)
                eentje = true;
            else
                alle = false;
        }
    }
    return alle ? 2 : (eentje ? 1 : 0);
}

int VoegOnderverdelingspuntToe(VrDynArray* lijst, float position, int number, const char* code, int kind,
                               int sector, int markIndex, char markValue) {
    if (!lijst) return -1;
    int32_t i = 0;
    while (i < lijst->count && lijst->At<OnderverdelingsPunt>(i)->position < position - 0.001f) ++i;
    if (i == lijst->count || lijst->At<OnderverdelingsPunt>(i)->position > position + 0.001f) {
        if (lijst->maximum > 0 && lijst->count >= lijst->maximum) return lijst->count - 1;
        if (lijst->count >= lijst->capacity &&
            VrGArrayAlloc(lijst, std::min(lijst->capacity + 25, lijst->maximum > 0 ? lijst->maximum : INT32_MAX)) !=
                VRGARRAY_OK)
            return lijst->count - 1;
        OnderverdelingsPunt* p = lijst->At<OnderverdelingsPunt>(0);
        std::memmove(p + i + 1, p + i, sizeof(OnderverdelingsPunt) * static_cast<std::size_t>(lijst->count - i));
        OnderverdelingsPunt nieuw{};
        nieuw.position = position;
        std::memcpy(nieuw.code, "...", 3);
        nieuw.kind = 1;
        nieuw.sector = static_cast<int16_t>(i < lijst->count ? p[i + 1].sector : -1);
        p[i] = nieuw;
        ++lijst->count;
    }
    OnderverdelingsPunt& p = *lijst->At<OnderverdelingsPunt>(i);
    if (number != -1) p.number = static_cast<int16_t>(number);
    for (int k = 0; code && k < 3 && code[k]; ++k)
        if (code[k] != '?') p.code[k] = code[k];
    if (kind != -1) p.kind = static_cast<int16_t>(kind);
    if (sector != -1) p.sector = static_cast<int16_t>(sector);
    if (markIndex >= 0 && markIndex < 6) p.marks[markIndex] = markValue;
    return i;
}

int ZoekOnderverdelingspunt(const VrDynArray* lijst, int number, OnderverdelingsPunt* out) {
    if (!lijst) return -1;
    for (int32_t i = 0; i < lijst->count; ++i) {
        const OnderverdelingsPunt* p = lijst->At<OnderverdelingsPunt>(i);
        if (p->number == number) {
            if (out) *out = *p;
            return i;
        }
    }
    return -1;
}

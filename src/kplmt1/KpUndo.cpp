// The undo store: steps of record entries or full snapshots of the model, undone and redone as whole steps.
#include "KpUndo.h"

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <functional>

#include "KpBalkHulp.h"
#include "KpBalkVelden.h"
#include "KpModelGewijzigd.h"
#include "KpProjectBestand.h"
#include "KpRecords.h"
#include "KpReferentie.h"
#include "VrResMessage.h"
#include "kpio_file.h"
#include "kpio_strfmt.h"
#include "kplib_folders.h"
#include "kplib_msgbox.h"
#include "kplib_taal.h"
#include "kplib_texts.h"

namespace {

UndoLijst g_undo;
UndoLijst g_redo;
bool g_opnameUit = false;
bool g_snapshotGenomen = false;
int g_snapshotTeller = 1;
int g_actieveBalk = 0;
int g_actiefBelGeval = 0;
int g_groepDiepte = 0;       // open groups
bool g_groepHeeftKop = false;  // the outermost group's step is open

namespace fs = std::filesystem;

std::string DataTekst(const UndoEntry& e) {
    if (e.data.empty()) return {};
    return std::string(reinterpret_cast<const char*>(e.data.data()), strnlen(reinterpret_cast<const char*>(e.data.data()), e.data.size()));
}

std::vector<uint8_t> TekstData(const std::string& t) {
    std::vector<uint8_t> d(t.begin(), t.end());
    d.push_back(0);
    return d;
}

void VerwijderSnapshot(const UndoEntry& e) {
    if (e.kind != kUndoSnapshot || e.operation == 0) return;
    std::error_code ec;
    fs::remove(VR_NativePath(DataTekst(e)), ec);
}

void Leeg(UndoLijst& l) {
    for (const UndoEntry& e : l.entries) VerwijderSnapshot(e);
    l.entries.clear();
}

bool Gelijk(const UndoEntry& e, int op, int kind, int sub, int index, int beam, int size) {
    return e.operation == op && e.kind == kind && e.subIndex == sub && e.index == index && e.beam == beam &&
           static_cast<int>(e.data.size()) == size;
}

// "~lmwu12.lmw" -> "~lmwu11.lmw"; names without a number before the extension stay.
std::string NummerEenLager(const std::string& pad) {
    const std::size_t punt = pad.find_last_of('.');
    const std::size_t slash = pad.find_last_of("/\\");
    if (punt == std::string::npos || (slash != std::string::npos && punt < slash) || punt == 0) return pad;
    std::size_t begin = punt;
    while (begin > 0 && pad[begin - 1] >= '0' && pad[begin - 1] <= '9') --begin;
    if (begin == punt) return pad;
    const long n = std::stol(pad.substr(begin, punt - begin));
    return pad.substr(0, begin) + std::to_string(n - 1) + pad.substr(punt);
}

// Keeps at most 24 steps before a new one is opened.
void Beperk(UndoLijst& l) {
    const int stappen = UndoLijst_AantalStappen(l);
    if (stappen <= kUndoMaxStappen) return;
    const int grens = UndoLijst_StapIndex(l, stappen - kUndoMaxStappen);
    for (int i = 0; i < grens; ++i) VerwijderSnapshot(l.entries[static_cast<std::size_t>(i)]);
    l.entries.erase(l.entries.begin(), l.entries.begin() + grens);
    for (UndoEntry& e : l.entries) {
        if (e.kind != kUndoSnapshot || e.operation == 0) continue;
        const std::string oud = DataTekst(e);
        const std::string nieuw = NummerEenLager(oud);
        if (nieuw == oud) continue;
        std::error_code ec;
        fs::rename(VR_NativePath(oud), VR_NativePath(nieuw), ec);
        if (!ec) e.data = TekstData(nieuw);
    }
}

void MeldHerstelFout() { VrResMessageBox(nullptr, KPLIB_GetTxtLib(), 1502, MB_OK | MB_ICONEXCLAMATION); }

std::string ActieRegel(int regel) { return GetResTekst(KPLIB_GetTxtLib(), 1501, regel); }
std::string SoortTekst(int kind) {
    if (kind == kUndoSnapshot) return GetResTekst(KPLIB_GetTxtLib(), 1515, 0);
    return GetResTekst(KPLIB_GetTxtLib(), 1514, kind);
}

// ---- applying one entry

// Operations on one table of records of fixed size.
struct Tabel {
    std::function<int()> aantal;
    std::function<std::vector<uint8_t>(int)> lees;
    std::function<bool(int)> verwijder;
    std::function<bool(int, const std::vector<uint8_t>&)> voegIn;
    std::function<void(int, const std::vector<uint8_t>&)> schrijf;
    int grootte = -1;  // the record size an entry must have (-1: any)
};

Tabel DynTabel(VrDynArray* t) {
    Tabel tb;
    if (!t) return tb;
    tb.grootte = t->elementSize;
    tb.aantal = [t] { return static_cast<int>(t->count); };
    tb.lees = [t](int i) {
        const uint8_t* p = reinterpret_cast<const uint8_t*>(t->Bytes(i));
        return std::vector<uint8_t>(p, p + t->elementSize);
    };
    tb.verwijder = [t](int i) {
        const std::size_t es = static_cast<std::size_t>(t->elementSize);
        std::memmove(t->Bytes(i), t->Bytes(i + 1), es * static_cast<std::size_t>(t->count - i - 1));
        --t->count;
        std::memset(t->Bytes(t->count), 0, es);
        return true;
    };
    tb.voegIn = [t](int i, const std::vector<uint8_t>& d) {
        if (t->count >= t->maximum) return false;
        if (t->count >= t->capacity && !VrDynArray_Reserve(t, t->count + 1)) return false;
        const std::size_t es = static_cast<std::size_t>(t->elementSize);
        std::memmove(t->Bytes(i + 1), t->Bytes(i), es * static_cast<std::size_t>(t->count - i));
        std::memcpy(t->Bytes(i), d.data(), es);
        ++t->count;
        return true;
    };
    tb.schrijf = [t](int i, const std::vector<uint8_t>& d) {
        std::memcpy(t->Bytes(i), d.data(), static_cast<std::size_t>(t->elementSize));
    };
    return tb;
}

template <class V> Tabel VectorTabel(V& v, int grootte) {
    Tabel tb;
    tb.grootte = grootte;
    tb.aantal = [&v] { return static_cast<int>(v.size()); };
    tb.lees = [&v](int i) {
        const auto& e = v[static_cast<std::size_t>(i)];
        return std::vector<uint8_t>(e.begin(), e.end());
    };
    tb.verwijder = [&v](int i) {
        v.erase(v.begin() + i);
        return true;
    };
    tb.voegIn = [&v](int i, const std::vector<uint8_t>& d) {
        typename V::value_type e{};
        if constexpr (std::is_same_v<typename V::value_type, KpBytes>) {
            e = d;
        } else {
            std::copy_n(d.begin(), std::min(d.size(), e.size()), e.begin());
        }
        v.insert(v.begin() + i, e);
        return true;
    };
    tb.schrijf = [&v](int i, const std::vector<uint8_t>& d) {
        auto& e = v[static_cast<std::size_t>(i)];
        if constexpr (std::is_same_v<typename V::value_type, KpBytes>) {
            e = d;
        } else {
            std::copy_n(d.begin(), std::min(d.size(), e.size()), e.begin());
        }
    };
    return tb;
}

// Load cases: the 182 stored bytes; the lists of a load case stay its own.
Tabel BelGevalTabel(KpModel& m) {
    Tabel tb;
    VrDynArray* t = m.g_pBelGevallen;
    if (!t) return tb;
    tb.grootte = kLoadCaseLengte;
    tb.aantal = [t] { return static_cast<int>(t->count); };
    tb.lees = [t](int i) { return LoadCase_Image(*t->At<LoadCase>(i)); };
    tb.verwijder = [t](int i) {
        LoadCase weg = *t->At<LoadCase>(i);
        BelGevLijstenVrij(weg);
        for (int k = i; k + 1 < t->count; ++k) *t->At<LoadCase>(k) = *t->At<LoadCase>(k + 1);
        --t->count;
        BelGevConstrueer(*t->At<LoadCase>(t->count));
        return true;
    };
    tb.voegIn = [t](int i, const std::vector<uint8_t>& d) {
        if (t->count >= t->maximum || t->count >= t->capacity) return false;
        LoadCase vrij = *t->At<LoadCase>(t->count);  // the constructed empty slot at the end
        for (int k = t->count; k > i; --k) *t->At<LoadCase>(k) = *t->At<LoadCase>(k - 1);
        *t->At<LoadCase>(i) = vrij;
        LoadCase_UitImage(*t->At<LoadCase>(i), d.data(), kLoadCaseLengte);
        ++t->count;
        return true;
    };
    tb.schrijf = [t](int i, const std::vector<uint8_t>& d) { LoadCase_UitImage(*t->At<LoadCase>(i), d.data(), kLoadCaseLengte); };
    return tb;
}

// Beams: the first 180 bytes of the record; sub-lists stay with their beam.
Tabel BalkTabel(KpModel& m) {
    Tabel tb;
    VrDynArray* t = GetBalkTabel(m);
    tb.grootte = kBalkRecordLengte;
    tb.aantal = [t] { return static_cast<int>(t->count); };
    tb.lees = [t](int i) { return BalkRecord_Image(t->At<Balk>(i)->rec); };
    tb.verwijder = [&m, t](int i) {
        BalkLijstenVrij(*t->At<Balk>(i));
        BalkVerlopenVrij(t, i);
        for (int k = i; k + 1 < t->count; ++k) *t->At<Balk>(k) = *t->At<Balk>(k + 1);
        --t->count;
        std::memset(static_cast<void*>(t->At<Balk>(t->count)), 0, sizeof(Balk));
        for (int k = i; k < t->count; ++k) t->At<Balk>(k)->rec.BeamID = static_cast<int16_t>(k);
        (void)m;
        return true;
    };
    tb.voegIn = [&m, t](int i, const std::vector<uint8_t>& d) {
        if (t->count >= t->maximum) return false;
        if (t->count >= t->capacity && !VrDynArray_Reserve(t, t->count + 1)) return false;
        for (int k = t->count; k > i; --k) *t->At<Balk>(k) = *t->At<Balk>(k - 1);
        std::memset(static_cast<void*>(t->At<Balk>(i)), 0, sizeof(Balk));
        ++t->count;
        if (!InitBalkLijsten(m, kBalkSoortLmt, i)) return false;
        BalkRecord_UitImage(t->At<Balk>(i)->rec, d.data(), kBalkRecordLengte);
        for (int k = i; k < t->count; ++k) t->At<Balk>(k)->rec.BeamID = static_cast<int16_t>(k);
        return true;
    };
    tb.schrijf = [t](int i, const std::vector<uint8_t>& d) { BalkRecord_UitImage(t->At<Balk>(i)->rec, d.data(), kBalkRecordLengte); };
    return tb;
}

Tabel WapTabel(KpModel& m) {
    Tabel tb;
    auto& v = m.proj.wapDoorsneden;
    tb.aantal = [&v] { return static_cast<int>(v.size()); };
    tb.lees = [&v](int i) { return WapDoorsnede_NaarBytes(v[static_cast<std::size_t>(i)]); };
    tb.verwijder = [&v](int i) {
        v.erase(v.begin() + i);
        return true;
    };
    tb.voegIn = [&v](int i, const std::vector<uint8_t>& d) {
        KpWapDoorsnede w;
        if (!WapDoorsnede_UitBytes(d, w)) return false;
        v.insert(v.begin() + i, std::move(w));
        return true;
    };
    tb.schrijf = [&v](int i, const std::vector<uint8_t>& d) { WapDoorsnede_UitBytes(d, v[static_cast<std::size_t>(i)]); };
    return tb;
}

// Sections: the 870 stored bytes, the number of stacked parts and the parts (Doorsnede_NaarBytes).
Tabel DoorsnedeTabel(KpModel& m) {
    Tabel tb;
    auto& v = m.proj.doorsneden;
    tb.aantal = [&v] { return static_cast<int>(v.size()); };
    tb.lees = [&v](int i) { return Doorsnede_NaarBytes(v[static_cast<std::size_t>(i)]); };
    tb.verwijder = [&v](int i) {
        v.erase(v.begin() + i);
        return true;
    };
    tb.voegIn = [&v](int i, const std::vector<uint8_t>& d) {
        KpDoorsnede s;
        if (!Doorsnede_UitBytes(d, s)) return false;
        v.insert(v.begin() + i, std::move(s));
        return true;
    };
    tb.schrijf = [&v](int i, const std::vector<uint8_t>& d) { Doorsnede_UitBytes(d, v[static_cast<std::size_t>(i)]); };
    return tb;
}

Balk* BalkVan(KpModel& m, int beam) { return beam >= 0 && beam < GetAantalBalken(m) ? GetBalk(m, beam) : nullptr; }

// The table of an entry; an empty Tabel (no aantal) when the kind has none here.
Tabel TabelVan(KpModel& m, const UndoEntry& e) {
    KpProjectData& p = m.proj;
    switch (e.kind) {
    case kUndoKnoop: return DynTabel(KpModel_Knopen(m));
    case kUndoProfiel: return DoorsnedeTabel(m);
    case kUndoMateriaal: return DynTabel(KpModel_Materialen(m));
    case kUndoSteunpunt: return DynTabel(KpModel_Steunpunten(m));
    case kUndoBelastingGeval:
    case kUndoBelastingGeval2: return BelGevalTabel(m);
    case kUndoStaafLast: {
        Balk* b = BalkVan(m, e.beam);
        if (!b || !b->veldlastLijsten || e.subIndex < 0 || e.subIndex >= b->veldlastLijsten->capacity) return {};
        VrDynArray* l = b->veldlastLijsten->At<VrDynArray>(e.subIndex);
        l->maximum = GetMaxAantalPerProduct();
        l->elementSize = sizeof(VeldLast);
        return DynTabel(l);
    }
    case kUndoStramien: return DynTabel(KpModel_Stramienen(m));
    case kUndoSector: {
        Balk* b = BalkVan(m, e.beam);
        return b ? DynTabel(b->sectoren) : Tabel{};
    }
    case kUndoSteunpuntType: return DynTabel(m.g_pSteunpuntTypen);
    case kUndoStaalProfMat: return VectorTabel(p.stlMat, -1);
    case kUndoStaalKnik: return VectorTabel(p.stlKnik, -1);
    case kUndoStaalKip: return VectorTabel(p.stlKip, -1);
    case kUndoStaalDoorbuiging: return VectorTabel(p.stlDrb, -1);
    case kUndoStaal3dKracht: return VectorTabel(p.stl3dKracht, -1);
    case kUndoStaalTorsie: return VectorTabel(p.stlTorsie, -1);
    case kUndoStaalOnderflens: return VectorTabel(p.stlOnderflens, -1);
    case kUndoStaalVelden: return VectorTabel(p.stlVelden, -1);
    case kUndoStaalIntLig: return VectorTabel(p.stlIntLig, -1);
    case kUndoStaalSchotten: return VectorTabel(p.stlSchotten, -1);
    case kUndoBalk: return BalkTabel(m);
    case kUndoCombinatie:
    case kUndoCombinatie2: return DynTabel(m.g_pCombinaties);
    case kUndoMaatlijn: {
        auto& t = p.tekenInstellingen.tekeningen;
        if (e.subIndex < 0 || e.subIndex >= static_cast<int>(t.size())) return {};
        return VectorTabel(t[static_cast<std::size_t>(e.subIndex)].maatlijnen, 12);
    }
    case kUndoRaster: return VectorTabel(p.raster, -1);
    case kUndoWapDoorsnede: return WapTabel(m);
    case kUndoVerloop: {
        Balk* b = BalkVan(m, e.beam);
        if (!b || !b->verlopen || e.subIndex < 0 || e.subIndex >= b->verlopen->count) return {};
        return DynTabel(b->verlopen->At<WapVerloopItem>(e.subIndex)->elementen);
    }
    default: return {};
    }
}

bool LeesSnapshot(KpModel& m, const std::string& pad) {
    const bool oud = g_opnameUit;
    g_opnameUit = true;
    int ok = 0;
    if (&m == &g_Model) {
        ok = LeesProject(nullptr, pad, kLeesUndo, false);
    } else {
        std::error_code ec;
        std::vector<uint8_t> data;
        if (FILE* f = std::fopen(VR_NativePath(pad).c_str(), "rb")) {
            uint8_t buf[65536];
            std::size_t n;
            while ((n = std::fread(buf, 1, sizeof buf, f)) > 0) data.insert(data.end(), buf, buf + n);
            std::fclose(f);
            CVrArchive ar;
            KpModel nieuw;
            if (ar.OpenMemory(data, false) && LeesProjectStroom(ar, nieuw, kLeesUndo, pad).ok) {
                KpModel_WisselAlles(m, nieuw);
                ok = 1;
            }
        }
    }
    g_opnameUit = oud;
    return ok != 0;
}

// "~lmwu3.lmw" <-> "~lmwu3r.lmw".
std::string WisselR(const std::string& pad) {
    const std::size_t punt = pad.find_last_of('.');
    if (punt == std::string::npos || punt == 0) return pad + "r";
    if (pad[punt - 1] == 'r') return pad.substr(0, punt - 1) + pad.substr(punt);
    return pad.substr(0, punt) + "r" + pad.substr(punt);
}

// Kinds whose records the beams' coordinates and spans are computed from.
bool BepaaltGeometrie(int kind) {
    switch (kind) {
    case kUndoKnoop:
    case kUndoStramien:
    case kUndoBalk:
    case kUndoSteunpunt:
    case kUndoSteunpuntType:
    case kUndoSector: return true;
    default: return false;
    }
}

bool PasToe(KpModel& m, UndoEntry& e) {
    if (e.kind == kUndoStaafLastGeen) return true;
    if (e.kind == kUndoSnapshot) {
        const std::string pad = DataTekst(e);
        const std::string nieuw = WisselR(pad);
        const std::vector<uint8_t> huidig = SchrijfProjectBytes(m);
        const bool opgeslagen = !huidig.empty() && KpSchrijfBestandAtomisch(nieuw, huidig, false) == kSchrijfGelukt;
        if (!LeesSnapshot(m, pad)) {
            MeldHerstelFout();
            if (opgeslagen) {
                std::error_code ec;
                fs::remove(VR_NativePath(nieuw), ec);
            }
            return false;
        }
        if (opgeslagen) {
            std::error_code ec;
            fs::remove(VR_NativePath(pad), ec);
            e.data = TekstData(nieuw);
        }
        return true;
    }
    Tabel t = TabelVan(m, e);
    if (!t.aantal) return false;  // unknown kinds cannot be applied
    const int n = t.aantal();
    switch (e.operation) {
    case 1:
        if (e.index < 0 || e.index >= n) return false;
        e.data = t.lees(e.index);
        if (!t.verwijder(e.index)) return false;
        e.operation = 3;
        return true;
    case 2: {
        if (e.index < 0 || e.index >= n) return false;
        if (t.grootte >= 0 && static_cast<int>(e.data.size()) < t.grootte) return false;
        std::vector<uint8_t> huidig = t.lees(e.index);
        t.schrijf(e.index, e.data);
        e.data = std::move(huidig);
        return true;
    }
    case 3:
        if (e.index < 0 || e.index > n) return false;
        if (t.grootte >= 0 && static_cast<int>(e.data.size()) < t.grootte) return false;
        if (!t.voegIn(e.index, e.data)) return false;
        e.operation = 1;
        return true;
    default: {
        VrMessageBox(nullptr, "Undo record type mismatch", "Error", MB_OK);
        return false;
    }
    }
}

}  // namespace

UndoLijst& GetUndoLijst() { return g_undo; }
UndoLijst& GetRedoLijst() { return g_redo; }
bool UndoOpnameUit() { return g_opnameUit; }
void UndoZetActief(int balk, int belastingGeval) {
    g_actieveBalk = balk;
    g_actiefBelGeval = belastingGeval;
}

int UndoLijst_AantalStappen(const UndoLijst& l) {
    return static_cast<int>(std::count_if(l.entries.begin(), l.entries.end(), [](const UndoEntry& e) { return e.operation == 0; }));
}

int UndoLijst_StapIndex(const UndoLijst& l, int n) {
    int k = 0;
    for (std::size_t i = 0; i < l.entries.size(); ++i) {
        if (l.entries[i].operation != 0) continue;
        if (k++ == n) return static_cast<int>(i);
    }
    return -1;
}

std::string UndoLijst_StapTekst(const UndoLijst& l, int n) {
    const int i = UndoLijst_StapIndex(l, n);
    return i < 0 ? std::string() : DataTekst(l.entries[static_cast<std::size_t>(i)]);
}

std::string UndoLijst_EnigeStapTekst(const UndoLijst& l) {
    if (UndoLijst_AantalStappen(l) != 1) return {};
    return ActieRegel(0) + " " + UndoLijst_StapTekst(l, 0);
}

std::string UndoActieTekst(int actie) { return ActieRegel(actie) + " "; }

std::string Balk_StelNaamVoor(KpModel& m, int i, int lengte) {
    if (i <= 0) return "1";
    if (i - 1 >= GetAantalBalken(m)) return {};
    std::string naam = KpTekst(GetBalk(m, i - 1)->rec.Description).substr(0, 29);
    while (!naam.empty() && naam.back() == ' ') naam.pop_back();
    if (naam.empty() || naam.back() < '0' || naam.back() > '9') return {};
    std::size_t b = naam.size();
    while (b > 0 && naam.size() - b < 6 && naam[b - 1] >= '0' && naam[b - 1] <= '9') --b;
    const long getal = std::stol(naam.substr(b)) + 1;
    std::string voorstel = naam.substr(0, b) + std::to_string(getal);
    return voorstel.substr(0, static_cast<std::size_t>(std::clamp(lengte, 0, 30)));
}

std::string UndoFormatteerOmschrijving(int operation, int kind, int subIndex, int index, int beam) {
    std::string t = ActieRegel(operation) + " ";
    char buf[32];
    if (kind == kUndoStaafLast || kind == kUndoStaafLastGeen) {
        VR_SnprintfC(buf, sizeof buf, "%d ", subIndex + 1);
        t += SoortTekst(kUndoBelastingGeval) + ":" + buf;
    }
    t += SoortTekst(kind) + ":";
    if (kind == kUndoSteunpunt || index >= 0) {
        if (index < 0) return (t + ActieRegel(index == -1 ? 41 : 42)).substr(0, 511);
        VR_SnprintfC(buf, sizeof buf, "%d", index + 1);
        t += buf;
    }
    if (kind == kUndoStaafLast || kind == kUndoSector || kind == kUndoStaafLastGeen)
        t += ActieRegel(23) + Balk_StelNaamVoor(g_Model, beam);
    return t.substr(0, 511);
}

int UndoSetOmschrijving(UndoLijst& l, const std::string& tekst) {
    if (g_opnameUit) return 0;
    if (g_groepDiepte > 0 && g_groepHeeftKop && &l == &g_undo) return 1;  // the group's step takes the entries
    g_snapshotGenomen = false;
    if (&l != &g_redo) Leeg(g_redo);
    Beperk(l);
    UndoEntry h;
    h.operation = 0;
    h.data = TekstData(tekst);
    l.entries.push_back(std::move(h));
    return 1;
}

int UndoPush(UndoLijst& l, int operation, int kind, int subIndex, int index, int beam, int size, const void* data) {
    if (g_opnameUit) return 0;
    UndoEntry e;
    e.operation = operation;
    e.kind = kind;
    e.subIndex = subIndex;
    e.index = index;
    e.beam = beam;
    if (kind != kUndoSnapshot) {
        if (kind == kUndoStaafLastGeen || g_snapshotGenomen) return 1;
        if (size > 0 && data) {
            const uint8_t* p = static_cast<const uint8_t*>(data);
            e.data.assign(p, p + size);
        }
        l.entries.push_back(std::move(e));
        return 1;
    }
    // the step's first snapshot holds the project as it was before the whole step; a second one in the same step
    // (a group of operations that each take one) would overwrite that file with a later state
    if (g_snapshotGenomen && &l == &g_undo) return 1;
    g_snapshotTeller = UndoLijst_AantalStappen(l);
    char naam[64];
    VR_SnprintfC(naam, sizeof naam, "~lmwu%d.lmw", g_snapshotTeller);
    ++g_snapshotTeller;
    g_snapshotGenomen = true;
    const std::string pad = (fs::path(VR_GetWerkDir()) / naam).string();
    const std::vector<uint8_t> bytes = SchrijfProjectBytes(g_Model);
    if (bytes.empty() || KpSchrijfBestandAtomisch(pad, bytes, false) != kSchrijfGelukt) {
        MeldHerstelFout();
        return 0;
    }
    e.data = TekstData(pad);
    l.entries.push_back(std::move(e));
    return 1;
}

int UndoPushUniek(UndoLijst& l, int operation, int kind, int subIndex, int index, int beam, int size,
                  const void* data) {
    if (g_opnameUit) return 0;
    for (auto it = l.entries.rbegin(); it != l.entries.rend() && it->operation != 0; ++it)
        if (Gelijk(*it, operation, kind, subIndex, index, beam, size)) return 1;
    return UndoPush(l, operation, kind, subIndex, index, beam, size, data);
}

int UndoRegistreer(UndoLijst& l, int operation, int kind, int subIndex, int index, int beam, int size,
                   const void* data) {
    if (g_opnameUit) return 0;
    if (l.entries.size() > 1) {
        const UndoEntry& laatste = l.entries.back();
        if (laatste.open && Gelijk(laatste, operation, kind, subIndex, index, beam, size)) return 1;
    }
    if (!UndoSetOmschrijving(l, UndoFormatteerOmschrijving(operation, kind, subIndex, index, beam))) return 0;
    if (!UndoPush(l, operation, kind, subIndex, index, beam, size, data)) return 0;
    if (l.entries.back().operation != 0) l.entries.back().open = 1;
    return 1;
}

int UndoRegistreerSnapshot(UndoLijst& l, int actie) {
    if (!UndoSetOmschrijving(l, UndoActieTekst(actie))) return 0;
    return UndoPush(l, 2, kUndoSnapshot, 0, 0, 0, 0, nullptr);
}

int UndoRegistreerWijziging(UndoLijst& l, int operation, int kind, int subIndex, int index, int beam, int size,
                            const void* data) {
    if (!UndoSetOmschrijving(l, UndoFormatteerOmschrijving(operation, kind, subIndex, index, beam))) return 0;
    return UndoPush(l, operation, kind, subIndex, index, beam, size, data);
}

int UndoRegistreerOmschrijving(UndoLijst& l, int operation, int kind, int subIndex, int index, int beam) {
    return UndoSetOmschrijving(l, UndoFormatteerOmschrijving(operation, kind, subIndex, index, beam));
}

void UndoSluitLaatsteStap(UndoLijst& l) {
    if (l.entries.size() > 1) l.entries.back().open = 0;
}

int UndoGroepBegin(UndoLijst& l, const std::string& tekst) {
    if (g_groepDiepte++ > 0) return 1;
    g_groepHeeftKop = false;
    const int r = UndoSetOmschrijving(l, tekst);
    g_groepHeeftKop = r != 0;
    return r;
}

void UndoGroepEinde(UndoLijst& l) {
    if (g_groepDiepte == 0 || --g_groepDiepte > 0) return;
    if (g_groepHeeftKop) {
        UndoVerwijderLegeStap(l);
        UndoSluitLaatsteStap(l);
    }
    g_groepHeeftKop = false;
}

int UndoVerwijderLegeStap(UndoLijst& l) {
    if (g_opnameUit) return 0;
    if (!l.entries.empty() && l.entries.back().operation == 0) l.entries.pop_back();
    return 1;
}

int UndoVergeetEntries(UndoLijst& l, int kind, int subIndex, int index, int beam) {
    for (int i = static_cast<int>(l.entries.size()) - 1; i >= 0; --i) {
        UndoEntry& e = l.entries[static_cast<std::size_t>(i)];
        if (e.operation == 0) break;
        if (e.kind == kind && (subIndex == -1 || e.subIndex == subIndex) && (index == -1 || e.index == index) &&
            (beam == -1 || e.beam == beam)) {
            VerwijderSnapshot(e);
            l.entries.erase(l.entries.begin() + i);
        }
    }
    return 1;
}

void UndoLijstenLegen() {
    g_snapshotTeller = 1;
    g_groepDiepte = 0;
    g_groepHeeftKop = false;
    Leeg(g_undo);
    Leeg(g_redo);
    g_snapshotGenomen = false;
    g_opnameUit = false;
}

int UndoLijst_Uitvoeren(KpModel& m, int n, int which, UndoUitslag* uitslag) {
    UndoLijst& bron = which == 0 ? g_undo : g_redo;
    UndoLijst& doel = which == 0 ? g_redo : g_undo;
    const int h = UndoLijst_StapIndex(bron, n);
    if (bron.entries.empty() || h < 0) return 0;
    UndoUitslag u;
    u.eersteRij.fill(kUndoGeenRij);
    std::vector<UndoEntry> stap;  // applied entries of the current step, last entry first
    int afsnijden = static_cast<int>(bron.entries.size());
    bool geometrie = false;  // an entry the beam coordinates or spans follow from
    for (int i = static_cast<int>(bron.entries.size()) - 1; i >= h; --i) {
        UndoEntry& e = bron.entries[static_cast<std::size_t>(i)];
        if (e.operation != 0) {
            if (!PasToe(m, e)) {
                // The step moves to the other list as it stands.
                int kop = i;
                while (kop > 0 && bron.entries[static_cast<std::size_t>(kop)].operation != 0) --kop;
                doel.entries.push_back(bron.entries[static_cast<std::size_t>(kop)]);
                for (UndoEntry& s : stap) doel.entries.push_back(std::move(s));
                for (int k = i; k > kop; --k) doel.entries.push_back(std::move(bron.entries[static_cast<std::size_t>(k)]));
                afsnijden = kop;
                stap.clear();
                break;
            }
            geometrie = geometrie || BepaaltGeometrie(e.kind);
            if (e.kind >= 0 && e.kind < kUndoSoorten) {
                const bool andereBalk = (e.kind == kUndoStaafLast || e.kind == kUndoSector) && e.beam != g_actieveBalk;
                const bool andereBg = e.kind == kUndoStaafLast && e.subIndex != g_actiefBelGeval;
                if (!andereBalk && !andereBg)
                    u.eersteRij[static_cast<std::size_t>(e.kind)] = std::min(u.eersteRij[static_cast<std::size_t>(e.kind)], std::max(e.index, 0));
            }
            stap.push_back(e);
            continue;
        }
        if (!stap.empty()) {
            doel.entries.push_back(e);
            for (UndoEntry& s : stap) doel.entries.push_back(std::move(s));
            stap.clear();
        }
        afsnijden = i;
        if (i == h) break;
    }
    bron.entries.resize(static_cast<std::size_t>(afsnijden));
    // The beams' coordinates and spans are not in the entries: they follow from the records put back, as
    // after the edit itself (a snapshot brings its own).
    if (geometrie) {
        for (int b = 0; b < GetAantalBalken(m); ++b) KpBalkCoordinatenBepalen(m, b);
        BepaalVeldenAlleBalken(m);
    }
    if (&m == &g_Model) ModelGewijzigd(10, 1);
    if (uitslag) *uitslag = u;
    return 1;
}

int UndoLijst_VoerLaatsteUit(KpModel& m, int which, UndoUitslag* uitslag) {
    const UndoLijst& l = which == 0 ? g_undo : g_redo;
    const int n = UndoLijst_AantalStappen(l);
    if (n == 0) return 0;
    return UndoLijst_Uitvoeren(m, n - 1, which, uitslag);
}

// ---- reinforced sections as bytes: the image, then three counted lists

std::vector<uint8_t> WapDoorsnede_NaarBytes(const KpWapDoorsnede& w) {
    std::vector<uint8_t> b(w.img.begin(), w.img.end());
    auto lijst = [&b](const auto& l) {
        uint8_t c[4];
        VrPutI32(c, static_cast<int32_t>(l.size()));
        b.insert(b.end(), c, c + 4);
        for (const auto& e : l) b.insert(b.end(), e.begin(), e.end());
    };
    lijst(w.staven);
    lijst(w.groepen);
    lijst(w.bereiken);
    return b;
}

bool WapDoorsnede_UitBytes(const std::vector<uint8_t>& b, KpWapDoorsnede& w) {
    if (b.size() < w.img.size()) return false;
    KpWapDoorsnede r;
    std::copy_n(b.begin(), r.img.size(), r.img.begin());
    std::size_t p = r.img.size();
    auto lijst = [&](auto& l) {
        if (p + 4 > b.size()) return false;
        const int32_t n = VrGetI32(b.data() + p);
        p += 4;
        using E = typename std::decay_t<decltype(l)>::value_type;
        if (n < 0 || static_cast<std::size_t>(n) * std::tuple_size_v<E> > b.size() - p) return false;
        l.resize(static_cast<std::size_t>(n));
        for (auto& e : l) {
            std::copy_n(b.begin() + static_cast<std::ptrdiff_t>(p), e.size(), e.begin());
            p += e.size();
        }
        return true;
    };
    if (!lijst(r.staven) || !lijst(r.groepen) || !lijst(r.bereiken)) return false;
    w = std::move(r);
    return true;
}

std::vector<uint8_t> Doorsnede_NaarBytes(const KpDoorsnede& d) {
    std::vector<uint8_t> b(d.img.begin(), d.img.end());
    const uint32_t n = static_cast<uint32_t>(d.delen.size());
    for (int k = 0; k < 4; ++k) b.push_back(static_cast<uint8_t>(n >> (8 * k)));
    for (const auto& deel : d.delen) b.insert(b.end(), deel.begin(), deel.end());
    return b;
}

bool Doorsnede_UitBytes(const std::vector<uint8_t>& b, KpDoorsnede& d) {
    if (b.size() < static_cast<std::size_t>(kDoorsnedeLengte) + 4) return false;
    uint32_t n = 0;
    for (int k = 0; k < 4; ++k) n |= static_cast<uint32_t>(b[static_cast<std::size_t>(kDoorsnedeLengte + k)]) << (8 * k);
    if (b.size() != static_cast<std::size_t>(kDoorsnedeLengte) + 4 + static_cast<std::size_t>(n) * kGestProfLengte) return false;
    std::copy_n(b.begin(), kDoorsnedeLengte, d.img.begin());
    d.delen.assign(n, {});
    for (uint32_t i = 0; i < n; ++i)
        std::copy_n(b.begin() + kDoorsnedeLengte + 4 + static_cast<std::ptrdiff_t>(i) * kGestProfLengte, kGestProfLengte,
                    d.delen[i].begin());
    return true;
}

// The unity-check lists that the unity-check diagrams and the histogram read: per load combination,
// combination type, analysis bar, cross-section and steel element (and their pairs) the highest unity check
// and the highest value per check category, with a diagram of the unity along the element.
//
// The lists are sized to what the model holds (they grow with the keys registered): no list drops a record at
// a fixed maximum. Diagram points are two floats each, on a grid of L/20 (L/4 in the automatic self-test).
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "KpBlokOpslag.h"

struct KpstlWerkRecord;

// The values per check category; a cleared block has -1 in every category value.
struct StaalUCCategorieen {
    float knik = -1, kip = -1, knikKip = -1;  // flexural, lateral-torsional, both combined
    float begin = -1, sterkte = -1, eind = -1;  // cross-section checks at the start, elsewhere, at the end
    float sterktePositie = 0;                   // mm along the element
    float doorb1 = -1, doorb2 = -1, brand = -1;
    float van = 0, tot = 0;                     // the range the diagram covers [mm]
    int doorbType = 0;
    std::vector<std::pair<float, float>> diagram;  // {position mm, unity}, ascending
};

// Zeroed memory for the lists: a block of 2 MiB or more is a mapping on a huge-page boundary, so that the kernel
// can back it with huge pages where it offers them (one page fault per 2 MiB instead of one per 4 KiB when the list
// is first filled, and fewer address-translation misses when the registrations of a combination stride through
// it). A fresh mapping is zero without being written, so a list of empty records costs nothing until it is filled.
// Smaller blocks come from calloc.
void* StaalUc_NulGeheugen(std::size_t bytes);
void StaalUc_GeefVrij(void* p, std::size_t bytes) noexcept;
struct StaalUcVrijgever {
    std::size_t bytes = 0;
    void operator()(void* p) const noexcept { StaalUc_GeefVrij(p, bytes); }
};

struct StaalUcSamenvatting {
    int geldig = 0;
    float unity = 0;
    int type = 0, staaf = 0, profiel = 0, combinatie = 0;
    StaalUCCategorieen cat;
};

// The grid step of a diagram along a length L [mm].
float StaalUC_Stap(float L);
// Adds (x, u) to a diagram on the grid of the length L: a point on the same grid position keeps the higher value.
void StaalUC_VoegPuntToe(std::vector<std::pair<float, float>>& diagram, float u, float x, float L);
// The categories of an element's check entries (and, with `metDiagram`, the diagram of its check points).
void StaalUC_Classificeer(const KpstlWerkRecord& w, StaalUCCategorieen& cat, bool metDiagram);

enum StaalUcLijst : int {
    kUcLijstComb = 0, kUcLijstStaaf, kUcLijstDoorsnede, kUcLijstElement, kUcLijstType, kUcLijstCombStaaf,
    kUcLijstTypeStaaf, kUcLijstCombElement, kUcLijstTypeElement, kUcLijstCombDoorsnede, kUcLijstTypeDoorsnede,
    kUcLijsten
};

// A bar of an element as the registration needs it.
struct StaalUcStaaf {
    int staaf = 0, profiel = 0;  // 0-based analysis bar and cross-section
    float lengte = 0;            // mm
};

class StaalUCLijsten {
public:
    // nComb: the number of load combinations of the model (the two-key index c + k nComb).
    explicit StaalUCLijsten(int nComb = 0) : nComb_(nComb) {}
    // Sizes the lists to what the model holds (analysis bars, cross-sections, elements), so that registering
    // does not grow them; a key beyond still grows its list.
    void Reserveer(int staven, int doorsneden, int elementen);
    // The index of a pair of keys in lists 5 to 10; -1 for any other list or a negative key.
    int Index(int lijst, int sleutel1, int sleutel2) const;
    // Registers a record at an index: the larger unity (a later equal one wins) and every category's maximum;
    // the strength value only when higher and not in fire; the diagram points of lists 1, 5, 6, 7 and 8.
    void Registreer(int lijst, int index, const StaalUcSamenvatting& r);
    // One element result of a combination (c 0-based, type t, element e 0-based) in every list.
    void RegistreerElement(int c, int t, int e, const std::vector<StaalUcStaaf>& staven, StaalUcSamenvatting r);
    // The record at an index (empty beyond the records); list 4 index 0: the type with the highest unity.
    StaalUcSamenvatting Get(int lijst, int index) const;
    // Both keys >= 0: the record of the pair; key 1 -3 (all combinations) or key 2 -2 (all bars, elements or
    // cross-sections): the highest record over them; nothing for any other keys.
    std::optional<StaalUcSamenvatting> Zoek(int lijst, int sleutel1, int sleutel2) const;
    // Kind 1 the unity of list 0 at the combination, kind 2 that of list 4 at the type; -2 otherwise.
    float WaardeGeval(int soort, int combinatie, int type) const;
    void Vrijgeven();
    // The number of records of a list (as if it held one record per index from 0 on).
    std::size_t Aantal(int lijst) const { return aantal_.at(static_cast<std::size_t>(lijst)); }

private:
    // A record as the lists keep it (96 bytes instead of a summary with a diagram of its own on the heap): the
    // category values that start at -1 are kept as their bits exclusive-or those of -1.0f, so that a record of
    // zero bytes is the empty record and fresh zeroed memory needs no filling; the diagram's points (room for
    // `ruimte`) lie in the lists' point store, those of one combination's registrations one after another.
    struct Punt {
        float x, u;
    };
    struct Opslag {
        int32_t geldig, type, staaf, profiel, combinatie;
        float unity;
        uint32_t knik, kip, knikKip, begin, sterkte, eind, doorb1, doorb2, brand;
        float sterktePositie, van, tot;
        int32_t doorbType;
        Punt* diagram;
        uint32_t diagramAantal, ruimte;
    };
    // A record as it reads, with room for its diagram where it is unpacked.
    struct Leesbuffer {
        Opslag o{};
        std::vector<Punt> punten;
    };

    int nComb_ = 0;
    // The bar of a one-bar element keeps no records of its own in the lists of a combination or type times bar
    // (5 and 6): every registration there repeats the element's in lists 7 and 8 (the same record over the same
    // range), so they are read from the element's records with the bar and its cross-section put in. Per bar:
    // the element + 1 while that holds, 0 before its first registration, -1 once the bar has records of its own
    // (a registration of another element, range or cross-section, an invalid record, or a record registered in
    // list 5 to 8 directly, which ends the sharing of every bar); its cross-section.
    std::vector<int32_t> staafElement_, staafProfiel_;
    bool delenUit_ = false;
    int32_t DeeltElement(std::size_t staaf) const {
        return staaf < staafElement_.size() ? staafElement_[staaf] : 0;
    }
    // Whether the bar's records of this registration are the element's (and the bar starts sharing them).
    bool DeelStaaf(int e, const StaalUcStaaf& s, bool gelijk);
    // The bar gets its records of lists 5 and 6 as copies of its element's (the type list's diagrams shared).
    void EigenRecords(std::size_t staaf);
    void StopDelen();
    void RegistreerIntern(int lijst, int index, const StaalUcSamenvatting& r);
    // The record at an index of a list as it reads: a shared bar record is formed from its element's in buffer, a
    // packed record is unpacked there.
    const Opslag* Record(int lijst, std::size_t index, Leesbuffer& buffer) const;
    // Merges r into s by the registration's rule (a diagram outgrowing s's room moves to the point store).
    void Voeg(int lijst, Opslag& s, const StaalUcSamenvatting& r);
    std::array<std::unique_ptr<Opslag[], StaalUcVrijgever>, kUcLijsten> lijsten_;
    std::array<std::size_t, kUcLijsten> ruimte_{};  // records the memory of a list holds
    std::array<std::size_t, kUcLijsten> aantal_{};
    std::unique_ptr<kprekdrv::KpBlokOpslag> punten_ = std::make_unique<kprekdrv::KpBlokOpslag>();
    std::vector<std::pair<float, float>> werkDiagram_;  // a diagram while it is merged
    // The list of a combination times an element (7) holds a record for every element in every combination, the
    // bulk of the lists' memory at the program's limits (a million records). It keeps each record packed, without
    // loss: per place a pointer to the packed bytes (null: the empty record). A packed record holds a mask of the
    // fields that differ from what they are expected to be (valid 1, the combination of its place, the type and
    // the range end of the first record of its combination and element, the unity the highest category value,
    // -1 for the other categories, 0 for the rest), only those fields, and its diagram points, each a float unity
    // with a byte for its position where that lies on the diagram's grid (else the float position as well).
    static constexpr int kGepakt = kUcLijstCombElement;
    std::unique_ptr<uint8_t*[], StaalUcVrijgever> gepakt_;
    std::vector<uint64_t> typeVan_, totVan_;  // per combination / element: 1 << 32 | the expected bits, 0 unset
    uint8_t* vrijeBytes_ = nullptr;           // the free part of the piece of the point store the packing fills
    std::size_t restBytes_ = 0;
    std::vector<uint8_t> werkBytes_;
    std::vector<Punt> werkPunten_;
    uint8_t* NeemBytes(std::size_t n);
    // Unpacks the packed record p of list index i into o, its diagram into punten; answers the packed size in bytes.
    std::size_t PakUit(const uint8_t* p, std::size_t i, Opslag& o, std::vector<Punt>& punten) const;
    // Packs o (its diagram at o.diagram) for list index i into bytes, setting what is expected there when unset.
    void PakIn(const Opslag& o, std::size_t i, std::vector<uint8_t>& bytes);
    // Lists 5 to 10 keep the records of one combination (or type) side by side: the record of index i = k1 + k2 n1
    // lies at (i mod n1) breedte + i / n1, so that the registrations of a combination, bar after bar, do not
    // stride through the whole list (at the program's limits every one of them was a cache and TLB miss).
    std::array<std::size_t, kUcLijsten> breedte_{};
    static bool IsPaar(int lijst) { return lijst >= kUcLijstCombStaaf && lijst <= kUcLijstTypeDoorsnede; }
    std::size_t N1(int lijst) const;
    std::size_t Plek(int lijst, std::size_t index) const;
    // Makes room for the records up to index `aantal` - 1.
    void Groei(int lijst, std::size_t aantal);
    static StaalUcSamenvatting Lees(const Opslag& o);
    void SchrijfDiagram(Opslag& o, const std::vector<std::pair<float, float>>& d);
};

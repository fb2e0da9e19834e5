// The unity-check lists that the unity-check diagrams and the histogram read: per load combination,
// combination type, analysis bar, cross-section and steel element (and their pairs) the highest unity check
// and the highest value per check category, with a diagram of the unity along the element.
//
// The lists are sized to what the model holds (they grow with the keys registered): no list drops a record at
// a fixed maximum. Diagram points are two floats each, on a grid of L/20 (L/4 in the automatic self-test).
#pragma once

#include <array>
#include <utility>
#include <vector>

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
    // cross-sections): the highest record over them; null for any other keys.
    const StaalUcSamenvatting* Zoek(int lijst, int sleutel1, int sleutel2) const;
    // Kind 1 the unity of list 0 at the combination, kind 2 that of list 4 at the type; -2 otherwise.
    float WaardeGeval(int soort, int combinatie, int type) const;
    void Vrijgeven();
    std::size_t Aantal(int lijst) const { return lijsten_.at(static_cast<std::size_t>(lijst)).size(); }

private:
    int nComb_ = 0;
    std::array<std::vector<StaalUcSamenvatting>, kUcLijsten> lijsten_;
};

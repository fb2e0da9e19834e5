// The profile tree of the profile dialog: its entries (the project's profiles, the library's groups, series and
// profiles, the parametric shapes), their texts, pictures and the sub-page each entry opens. Headless.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "KpModel.h"

// One entry of the tree, in display order (a parent precedes its children).
struct ProfBoomItem {
    int32_t niveau = 0;   // 0 list root, 1 group, 2 series or a profile, 3 profile
    int32_t lijst = 0;    // 0 the project's profiles, 2 the library
    int16_t soort = 0;    // material kind (20 own / other)
    int16_t type = 0;     // profile type code, or the shape code of a parametric entry
    std::string tekst;    // shown text (at most 87 characters)
    int32_t afbeelding = 0;
    int32_t sjabloon = 0;  // sub-page template; 0 = none (a group or a series)
};

inline constexpr int32_t kBoomProject = 0;
inline constexpr int32_t kBoomBibliotheek = 2;

// The picture strips of the tree's image list, each of 22 x 22 images, one after the other.
inline constexpr int kStrookVast = 0;        // 23 fixed pictures
inline constexpr int kStrookStaal = 23;      // 53 pictures by steel type code
inline constexpr int kStrookBeton = 76;      // 30 pictures by concrete type or shape code
inline constexpr int kStrookVorm = 106;      // 30 pictures by shape code of parametric beams
inline constexpr int kStrookHout = 136;      // 30 pictures by shape code of timber sections
inline constexpr int kAantalAfbeeldingen = 166;

// The picture of an entry by material kind, type code and shape code (-1: none).
int ProfBoom_AfbeeldingIndex(int soort, int type, int vorm);
// The sub-page template of an entry; `houtToets` is the timber design bit of the calculation type.
int ProfBoom_SubPagina(int soort, int type, int vorm, bool houtToets);

// What the tree shows for project profile i (0-based).
struct ProfDlgItem {
    std::string tekst;
    int16_t soort = 0, type = 0;
    int32_t afbeelding = 0, sjabloon = 0;
};
// `materiaalSoort` is the kind of the section's material (0 when it has none).
ProfDlgItem ProfDlg_ItemGegevens(const KpDoorsnede& s, int i, int16_t materiaalSoort, bool houtToets);
// The material kind of the section's material in the model (material 1 when the number is below 2; 0 when
// the model has no such material).
int16_t ProfDlg_MateriaalSoortVan(const KpModel& m, const KpDoorsnede& s);

// A line of a text table, empty when missing.
std::string ProfDlg_Tekst(const char* tabel, int regel);

class ProfBoom {
public:
    std::vector<ProfBoomItem> items;

    // Builds every entry: the project's root and profiles, the library root with the groups, the parametric
    // shapes and the library's profiles (Sigmabeam and Deltabeam profiles left out).
    void Opbouwen(const KpModel& m, bool houtToets);
    // Index of the first root of the list; 0 when none.
    int ZoekLijst(int32_t lijst) const;
    // A library profile at its place; the group and the series are made when missing. Returns its index, or
    // 0 for a profile that the tree does not show.
    int BibliotheekProfiel(int16_t soort, int16_t type, const std::string& serie, const std::string& naam,
                           bool houtToets);
    // The index where an entry of that level goes under its group (and series, by name); the missing parents
    // are made first.
    int ZoekPositie(int niveau, int32_t lijst, int16_t soort, int16_t type, const std::string& ouder);
    // Project entries: profile i is entry i + 1.
    void ZetProjectItem(int i, const ProfDlgItem& g);
    void VoegProjectItemIn(int i, const ProfDlgItem& g);
    void VerwijderProjectItem(int i);
    int AantalProjectItems() const;
    // Find-next from entry `marker` on (wrapping after the last to entry 1): the first entry whose text
    // (entries 1..n by their profile's name `namen`) equals `naam` without regard to case; -1 when the
    // search comes back to the marker.
    int ZoekVolgende(int marker, const std::string& naam, const std::vector<std::string>& namen) const;

private:
    int ZetItem(int index, const ProfBoomItem& it);
};

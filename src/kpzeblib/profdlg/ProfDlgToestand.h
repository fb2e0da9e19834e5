// The profile dialog's state and its operations on the model's section table: opening on a profile, selecting,
// storing as one undo step, change detection, inserting, appending and deleting with the renumbering of the
// references, the profile-number list, taking a library or parametric tree entry into the current profile and
// editing its dimensions. Headless: the windows (src/kpzeblib/ui) only show what this state holds.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "KpModel.h"
#include "ProfDlgBoom.h"
#include "kpzeblib_doorsnede.h"

// A section record with its own stacked parts: copies are deep.
class DoorsnedeWerk {
public:
    DoorsnedeWerk();
    explicit DoorsnedeWerk(const KpDoorsnede& s);
    DoorsnedeWerk(const DoorsnedeWerk& o);
    DoorsnedeWerk& operator=(const DoorsnedeWerk& o);
    ~DoorsnedeWerk();
    DoorsnedeGeg d;
    KpDoorsnede NaarImage() const;
};

// The one state of the profile dialog (one dialog per process).
struct ProfDlgToestand {
    KpModel* model = nullptr;
    void* venster = nullptr;        // the open dialog's window; null when closed
    int32_t berekeningsType = 0;    // the model's calculation type word
    int32_t programma = 4;
    int32_t huidig = 0;             // 0-based index of the profile shown
    int32_t maximum = 100;          // the largest number of profiles
    DoorsnedeWerk werkkopie;        // the profile as it is being edited
    DoorsnedeWerk vergelijkkopie;   // the profile as it was last stored or selected
    bool breed = false;             // tree and sub-page (true) or the tree alone
    ProfBoom boom;
    int32_t zoekMarker = 0;         // entry from which find-next continues
    bool naamGewijzigd = false;     // the name field was typed in since it was last taken over
    std::string melding;            // the message line of the first page
    // What the sub-pages show beside the working copy's own fields.
    int32_t richting = 0;           // profile direction 0..3 (quarter turns)
    int32_t prodMethode = 0;        // boxes and round tubes: 1 hot-rolled, 2 cold-formed
    int32_t randVlag = 0;           // an integrated section that is an edge beam
    int32_t randCode = 0;           // its side: 1 left, 2 right
    int32_t randNaamFout = 0;       // its name gives no bottom-plate widths
    double bu1 = 0, bu2 = 0;        // bottom-plate widths left and right of its centre (mm)
    bool invoerGeldig = true;       // the last value taken was accepted

    bool HoutToets() const { return (berekeningsType & 0x10) != 0; }
    bool BetonToets() const;
    int Aantal() const { return model ? static_cast<int>(model->proj.doorsneden.size()) : 0; }
};
// The process's dialog state.
ProfDlgToestand& ProfDlg_Toestand();

// Field-by-field equality of two sections (relative tolerance 0.001 for numbers, names without regard to
// case or trailing blanks, integers exactly, the stacked parts part by part).
bool DoorsnedeGeg_IsGelijk(const DoorsnedeGeg& a, const DoorsnedeGeg& b);
bool GestapeldeDelen_IsGelijk(const DoorsnedeGeg& a, const DoorsnedeGeg& b);
// The working copy differs from the comparison copy.
bool ProfDlg_IsGewijzigd(const ProfDlgToestand& t);

// Prepares the state for opening on the model: an empty table gets profile 1 with the defaults of a fresh
// section; the index is clamped into the table; the profile is selected and the tree built.
void ProfDlg_Voorbereiden(ProfDlgToestand& t, KpModel& m, int index, int32_t berekeningsType);
// Selects profile n (0-based; n = count makes a new profile behind the last as a copy of the shown one),
// storing the shown one first when asked. False when n is outside the table's reach.
bool ProfDlg_SelecteerProfiel(ProfDlgToestand& t, int n, bool eerstBewaren);
// Stores the working copy into the section table as one undo step and reports the model change; a profile
// that did not change stores nothing. True when something was stored.
bool ProfDlg_Bewaar(ProfDlgToestand& t);
// Inserts a profile at a (a = count appends a copy of the current profile): the beams' section numbers and
// the concrete references at or above a move up. 1 done, 0 refused (table full: "PROFTDLG_MAXDIM").
int ProfDlg_InvoegenProfiel(ProfDlgToestand& t, int a);
// Deletes profile a unless a beam, a sector or another profile's concrete reference still uses it (the
// message says which). 1 done, 0 refused.
int ProfDlg_VerwijderProfiel(ProfDlgToestand& t, int a);
// 1 when no other concrete section refers to profile a; else the "PROF_WAPVERWERR" message and 0.
int ProfDlg_ControleerVerwijzingen(const ProfDlgToestand& t, int a);
// The lines of the profile-number list: "%d", or with names "%d:%s" / "%d:%s - %s" (element description).
std::vector<std::string> ProfDlg_ProfielNummers(const ProfDlgToestand& t, bool metNamen);
// "B*H %.1f*%.1f" of a width and height in m, in mm with a decimal point.
std::string ProfDlg_RechthoekNaam(double breedte, double hoogte);
// Takes tree entry `entry` of the library into the current profile (with `alsNieuw` into a new profile behind
// the last). 1 taken, 0 nothing to take (a group or a series), -1 refused (message shown).
int ProfDlg_NeemBibliotheekProfiel(ProfDlgToestand& t, int entry, bool alsNieuw);
// Refreshes the current profile's tree entry from the working copy.
void ProfDlg_WerkProfielBij(ProfDlgToestand& t);
// Find-next (F3) of the current profile's name from the search marker; the entry found becomes the marker.
// -1 when none.
int ProfDlg_ZoekVolgende(ProfDlgToestand& t);

// The dimensions the sub-page edits, in m.
enum class ProfMaat { breedte, hoogte, b1, h1, b2, h2, druklaag, excentriciteit, oppervlak, traagheid, torsie };
// Sets a dimension of the working copy typed in mm (areas in mm2, second moments in mm4); a value outside the field's range (or not a number) is
// refused with false and leaves the copy as it was. A parametric section gets its "B*H" name and its values
// anew.
bool ProfDlg_ZetMaat(ProfDlgToestand& t, ProfMaat maat, double mm);
// Values of a parametric section worked out anew from its shape and dimensions.
void ProfDlg_BepaalProfielWaarden(ProfDlgToestand& t);
// The working copy's material (0-based index into the model's table); false for an index outside it.
bool ProfDlg_ZetMateriaal(ProfDlgToestand& t, int index);

// Whether a parametric shape has the opening dimension `kolom` (0 b1, 1 h1, 2 b2, 3 h2).
bool ProfDlg_VormHeeftMaat(int vorm, int kolom);
// The material kinds (bit k for kind k) the working copy may take.
uint32_t ProfDlg_MateriaalMasker(const ProfDlgToestand& t);
// The lines "%d:%s" of the material list with the 0-based material index of each line.
struct ProfDlgMateriaalRegel {
    int index = 0;
    std::string tekst;
};
std::vector<ProfDlgMateriaalRegel> ProfDlg_MateriaalLijst(const KpModel& m, uint32_t masker);
// Whether the working copy's values are its own (typed in) rather than those of the library or the shape.
bool ProfDlg_EigenWaarden(const ProfDlgToestand& t);

// Takes a typed profile name over: a name the library knows fills the profile from the library (normalised,
// in capitals); a name of no library series stays the name of a section with its own values. An empty name,
// one of more than 47 characters or with control characters, and a name of a library series that the library
// does not hold are refused with the name message; the working copy then stays as it was. 1 taken, 0 refused.
int ProfDlg_NaamGewijzigd(ProfDlgToestand& t, const std::string& naam);
// A top layer without a concrete material gets the first concrete material of the model, or 0 (none) when the
// model has no concrete material.
void ProfDlg_StandaardDruklaagMateriaal(ProfDlgToestand& t);

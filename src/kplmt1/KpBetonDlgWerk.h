// The work state of the concrete input dialog without its windows: the work copies of the shown section and
// of its reinforced-section record, the defaults per element kind that a group switch exchanges, loading a
// section into the work copies and writing them back, the input mode spread over every record, the page
// templates and help topics of a section, and which controls the shown section offers (the enabling rules).
// One dialog exists at a time, so the state is process-wide (BetonDlg_Werk()). Message boxes go through the
// program's message boxes (headless runs take their default answers).
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <map>
#include <string>

#include "KpBetonGeg.h"
#include "KpModel.h"

namespace ruzer1 {

struct BetonDlgWerk {
    KpModel* model = nullptr;
    int getoond = 0;              // the shown section, 1-based (0: none)
    KpDoorsnede sectie;           // work copy of the shown section
    BetonGeg geg;                 // work copy of its reinforced-section record
    std::array<BetonGeg, 5> standaard;  // the defaults per element kind 0..4 (beam .. wide-slab floor)
    int32_t vlaggen = 0;          // the calculation type, top bit set once the input is prepared
    int tabelNummer = 0;          // the table the shown section uses, 1-based
    bool wisselen = false;        // a group switch is writing the old section back
    bool open = false;            // the dialog is open
    bool voorbereid = false;      // the input is prepared
};
BetonDlgWerk& BetonDlg_Werk();

// Prepares the concrete input of a model: the per-kind defaults, a record for every section without one, every
// section loaded once in turn and the model's current section loaded again. False (and nothing prepared) when
// the model has no concrete calculation or no sections.
bool BetonInvoer_Init(BetonDlgWerk& w, KpModel& m, int huidigeSectie);
// Loads section n (1-based) into the work copies: every section 1..N of the model can be shown, 0 and N + 1 are
// refused (false, the shown section stays). A section that uses another section's table shows that table's
// record with its own shear dimensions.
bool BetonDlg_NaarDoorsnede(BetonDlgWerk& w, int n);
// Writes the work copies back into the model (a concrete section only): the element kind of the section group,
// stirrup rows of floors, walls and wide-slab floors removed ("BET_BEUGELWAP_VERWIJDERD"), the prescribed
// reinforcement of the beams that use a changed section cleared ("VWAP_WYZ_WAP"), a changed input mode written
// into every record ("PGB_WAPTYPE_MSG" when another concrete section changed), then the record and the section.
// True when something was written.
bool BetonDlg_Opslaan(BetonDlgWerk& w, void* venster);
// After the reinforced section of section `index` (0-based) changed: the beams with prescribed reinforcement on
// that section lose it, the engineer told once ("VWAP_WYZ_WAP"). True when any beam lost it.
bool ControleerVoorgeschrevenWapeningNaWijziging(KpModel& m, int index, void* venster);
// The profile dialog stored a changed profile of the shown section: when its geometry differs from the work
// copy (shape or type, height or width, the four dimension pairs; the plates of a stacked section) and a beam
// with prescribed reinforcement uses the section, "VWAP_WYZ_WAP" and the prescribed reinforcement of those
// beams cleared; the work copy takes the stored section (keeping the group the dialog chose), so that writing
// it back keeps the engineer's profile; then the release properties follow the new height, the minimum covers
// are computed again and the covers (without the side cover) and the lattice-girder height checked. True when the work copies changed. Nothing for another section, a closed dialog or a section
// without main steel (fsrep below 1).
bool BetonDlg_ProfielGewijzigd(BetonDlgWerk& w, void* venster);
// Switches the work copies from one section group to another (2 beam .. 6 wide-slab floor): the work copy goes
// into the defaults of the old kind and comes from those of the new one; a round section outside group 4
// becomes a rectangle ("BET_ROND_NIET_BIJ_LIGGER"), an unreinforced section outside walls is reinforced again
// ("BET_NIET_MEER_ONGEWAPEND").
void BetonDlg_WisselDoorsnedeType(BetonDlgWerk& w, void* venster, int sectieIndex, int oudeGroep, int nieuweGroep);
// The input mode (0 mm2, 1 bar diameters): the basic texts of both faces of the work copy and of every stored
// record are kept as the copies of the old mode and replaced by those of the new mode ("2x12" for a beam record
// in diameter mode that has none); the mode itself is written into every record.
void BetonDlg_WisselInvoerModus(BetonDlgWerk& w, int nieuweModus);

// The templates of the four pages for the element kind and the wide-slab floor bit (32) of the flags.
std::array<int, 4> BetonDlg_KiesPaginas(const BetonGeg& g, int32_t vlaggen);
// The help topic of a page: 120263, 320587, 320588 (212000 for group 6), 237; -1 outside pages 0..3.
int BetonDlg_GetHelpId(int pagina, int groep);
// The short description of a section: its own for section types 97..99 and groups other than 2..6, else
// "B*H %.0lf*%.0lf" in mm.
std::string BetonDlg_ProfielOmschrijving(const KpDoorsnede& d);

// The enabling of the dialog's controls for the shown section (control id -> enabled); controls the table does
// not name are left as they are. `brand`: fire resistance on; `voorgespannen`: a prestressed model.
std::map<int, bool> BetonDlg_Beschikbaarheid(const BetonDlgWerk& w, bool brand, bool voorgespannen);

// The question of the bundle configuration of additional bars ("niet bundelen" 0, "onderling bundelen" 1, "aan
// basiswapening bundelen" 2): the program's window asks it (dialog 13852); without one installed the check
// does not run. `overslaan` (may be empty) tells that the check passes for now.
struct BundelVraag {
    std::function<int(int balk, int huidig)> kies;  // the configuration chosen for the beam, -1 cancels
    std::function<bool()> overslaan;
};
void Beton_ZetBundelVraag(BundelVraag vraag);
// Every beam of a concrete calculation with at least two sectors keeps one bundle configuration of additional
// bars in all its concrete sections: the first concrete sector's is the beam's; a later one that differs asks
// the question, whose answer is written into every concrete section of that beam (and the results discarded);
// the beams are walked again after a change. False when the engineer cancels (the calculation does not start).
bool ControleerBundelconfiguratieBijlegwapening(KpModel& m);

}  // namespace ruzer1

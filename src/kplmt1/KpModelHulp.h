// Small operations on the model records: the fire settings of the concrete general data, beam ends at a node,
// the immediate combination type, the translation of project, load-case and combination texts into the
// interface language, the governing dimension of a section, the reference period and xi factor of the load
// generation, and the status columns of a project.
#pragma once

#include <string>

#include "KpModel.h"

// The heated side (FireExposureSide) and the required fire duration in minutes (FireResistanceInMinutes) of
// the concrete general data.
int GetVerhittingszijde(const KpModel& m);
int GetBrandduur(const KpModel& m);
// The fire check is needed: fire resistance on, a combination of type 6 (fire) and a fire duration above 0.
bool IsBrandToetsNodig(const KpModel& m);
// The number of beam ends whose reference names node `knoop` (1-based); -1 for a node of 0 or below.
int TelBalkEindenOpKnoop(KpModel& m, int knoop);
// Whether a combination has the immediate type of the project's norm.
bool HeeftOnmiddellijkeCombinatie(const KpModel& m);

// Replaces every variant of the lines of a translation table ("Dutch;German;English;English") in the text by
// the word of the interface language; at most `grootte` - 1 characters are kept.
std::string VertaalMetTabel(const std::string& tekst, std::size_t grootte, const char* tabel);
std::string VertaalBelComTekst(const std::string& tekst);   // 36 characters, "IDTXT_ZEBLIB_VERTAALTEKSTEN_BELCOM"
std::string VertaalBelGevTekst(const std::string& tekst);   // 36 characters, "IDTXT_ZEBLIB_VERTAALTEKSTEN_BELGEV"
std::string VertaalProjectTekst(const std::string& tekst);  // 100 characters, "IDTXT_ZEBLIB_VERTAALTEKSTEN_PROJECT"
// The general data's Dimensions text and the names of every load case and combination translated.
void VertaalStandaardNamen(KpModel& m);

// The governing dimension of a section: its Width when the name marks a profile turned about its z axis
// (KPPRF_BepaalProfielRichtingUitProfielnaam), else its Height. For section i (0-based) of the model: 0 when
// there is no such section.
double DoorsnedeMaat(const KpDoorsnede& d);
double DoorsnedeMaatVanIndex(const KpModel& m, int i);
// The width of a sector for its bedding: the sector's Width when at least 1e-5, else the dimension of its section
// (SectionStartID, 1-based, 0 taken as 1) that DoorsnedeMaat does not give; 0 when the section does not exist.
double SectorBreedte(const KpModel& m, const Balk& b, int sector);

// The xi factor of the load-generation block (float64 at this offset of the 24 stored bytes).
inline constexpr int kBelGenOudKsi = 16;
// ReferencePeriod of the generator settings 50; xi 1.0 for the old Dutch standard (1), that of Eurocode with the
// Dutch annex for no standard (0), the standard's own for 2 and 4; other standards keep the xi they have.
void ZetBelGenKsi(KpModel& m);

// The facts about the model's profiles that the status columns show; given by the steel services, all false
// without them.
struct KpProfielKenmerken {
    bool kenmerk9 = false, geintegreerd = false, raat = false;
};
using KpProfielKenmerkenBron = KpProfielKenmerken (*)(const KpModel& m);
void KpZetProfielKenmerkenBron(KpProfielKenmerkenBron fn);
// 18 columns of 5 characters, "    1" when set and "     " when not: a blank column, the flag bits 0x01 to 0x10,
// bit 0x20 (written "????1"), bits 0x40 and 0x80, a blank column, profiles of property 9, integrated profiles and
// castellated profiles, four blank columns and whether the open project is prestressed.
std::string StatusKolommen(int flags);

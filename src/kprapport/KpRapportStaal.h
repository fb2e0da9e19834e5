// KpRapportStaal.h - the steel chapter of the calculation report: per steel element the heading, the design
// forces, the strength and stability checks with their unity checks, the remarks and the deflection check; after
// the run the unity-check list, the deflection list and the horizontal displacement list. In output mode 10 the
// same calls write the steel XML result records ("SteelVerificationRemarks", "ResistanceStabilityVerifications",
// "DisplacementsVerifications") into the context's archive instead of printing.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "KpStaalUitvoerSelectie.h"
#include "StaalToetsRun.h"
#include "kpstl_werkrecord.h"

struct tagTHDC;
struct KpgTekening;
class KpModel;

// The steel output selection of the open project (kept with the project; a new project has the tabular layout,
// printed once at the end of the run).
StaalUitvoerSelectie& GetStaalUitvoerSelectie();

// ---- small rules ------------------------------------------------------------------------------------------
// Combines a new value with a running extreme by `regel` (0 largest magnitude, 1 largest, -1 smallest, 2 and -2
// the signed variants) and treats a tiny result as zero by the threshold type (0, 1, 4).
double StaalToets_KiesWaarde(int drempelType, int drempelSoort, double nieuw, double lopend, int regel, float tol1,
                             float tol2, float tol3);
// Rotates (x, y) by -hoek degrees; RoteerVectorTerug by +hoek.
void RoteerVector(double hoek, double& x, double& y);
void RoteerVectorTerug(double hoek, double& x, double& y);
// The value with `formaat`, or with "%g" when |value| is not below 10^(grootte - 4).
std::string UitvoerStaal_FormatWaarde(int grootte, const char* formaat, double waarde);
// Whether a check point is printed (its kind flags).
bool UitvoerStaal_IsPuntAfdrukbaar(int32_t vlaggen);
// Whether a unity check is printed highlighted: exceeded by the run's one rule (StaalUnityOverschreden).
bool UitvoerStaal_IsOverschreden(float unity);
// The stress column of a check: unity x strength, at most 9999.
double UitvoerStaal_Spanning(float unity, double sterkte);
// The sort key of a check row: whole-element checks first, then by place along the element (zero-padded).
std::string UitvoerStaal_SorteerSleutel(int punt, float positieMm, const std::string& norm, const std::string& artikel,
                                        const std::string& formule);
// Whether a message code passes the remark filter of the selection (strict: severity 2 and up).
bool UitvoerStaal_IsMeldingGeselecteerd(const StaalUitvoerSelectie& s, bool streng, int code);
// The text of a message: its template filled with up to three values (kinds -3 and -2 only), and the bar
// text appended when asked and the template holds a conversion.
std::string UitvoerStaal_MeldingTekst(int soort, int aantal, const std::string& staaf, float w1, float w2, float w3,
                                      bool metStaaf, const std::string& sjabloon);
// A remark as printed lines: at most 73 characters each, continuation lines indented by 6, at most 6 lines
// (the sixth ends in "..." when text is left).
std::vector<std::string> UitvoerStaal_OpmerkingRegels(const std::string& tekst);
// The allowed-deflection sign of an element type ("-" for types 4 and 5, else the plus-minus sign) and the
// factor text ("2*" above 1.01).
std::string UitvoerStaal_ToelaatbaarTeken(int elementType);
std::string UitvoerStaal_FactorTekst(float factor);
// The remark numbers of the unity list: "3,?177,12", at most 39 characters.
std::string UitvoerStaal_OpmerkingNummers(const std::vector<int>& codes, const StaalUitvoerSelectie& s,
                                          std::vector<int>* verzameld);
// The norm text of a check in its column of 9: without "NEN-EN " or "EN ", at most 8 characters.
std::string UitvoerStaal_NormKort(const std::string& norm);
// The bar text "12" or "12-14".
std::string UitvoerStaal_StaafTekst(int eerste, int laatste);

// ---- the element report ------------------------------------------------------------------------------------
// What the report knows of an element besides the library's work record.
struct StaalRapportElement {
    int element = 0;             // 0-based steel element
    int veld = 0;                // its field number on the beam
    std::string balkLabel;       // label of its beam
    std::vector<StaalMeldingRec> runMeldingen;  // messages of the run for this element and combination
    // The verdict of the run follows the element's blocks (the report of the whole run): in output mode 10 its
    // reasons are the element's remark records, so the blocks write none of their own.
    bool oordeelVolgt = false;
};
// The element block of the detailed report (heading, forces, verification, remarks).
void UitvoerStaal_Element(tagTHDC* ctx, const KpstlWerkRecord& w, const StaalRapportElement& el,
                          StaalUitvoerSelectie& sel);
// Its parts.
void UitvoerStaal_ElementKop(tagTHDC* ctx, const KpstlWerkRecord& w, const StaalRapportElement& el, bool mogelijk);
void UitvoerStaal_KrachtenTabel(tagTHDC* ctx, const KpstlWerkRecord& w, const StaalUitvoerSelectie& sel);
// The detail checks of a Sigmabeam element per check place: the elastic stresses in the detail points
// ("DETAIL TOETSINGEN STERKTE (ELASTISCHE SPANNINGEN)") and the welds ("DETAIL TOETSINGEN LASSEN") with their
// legends, the governing point and weld of each check marked "*"; nothing without a check that carries a detail.
void UitvoerStaal_DetailToetsingenSterkte(tagTHDC* ctx, const KpstlWerkRecord& w, const StaalUitvoerSelectie& sel);
void UitvoerStaal_DetailToetsingenLassen(tagTHDC* ctx, const KpstlWerkRecord& w, const StaalUitvoerSelectie& sel);
void UitvoerStaal_DetailElement(tagTHDC* ctx, const KpstlWerkRecord& w, const StaalRapportElement& el,
                                const StaalUitvoerSelectie& sel);
void UitvoerStaal_ElementOpmerkingen(tagTHDC* ctx, const KpstlWerkRecord& w, const StaalRapportElement& el,
                                     const StaalUitvoerSelectie& sel);
// The data blocks of the element report (nothing in output mode 10).
// "PROFIELGEGEVENS" of one profile with the class of point `puntIndex` (0-based): the designation, and with the
// profiles switch 2 the section properties.
void UitvoerStaal_ProfielGegevens(tagTHDC* ctx, const KpstlWerkRecord& w, int prof, int puntIndex,
                                  const StaalUitvoerSelectie& sel);
// The composite block of a concrete-filled tube (types 40, 41): tube, concrete, reinforcement and, with the profiles
// switch 2, the partial factors, strengths, moduli and the stiffnesses of the section, computed on a copy of the
// profile; the warning when the bars lie too close together.
void UitvoerStaal_StaalBetonDoorsnede(tagTHDC* ctx, const KpstlWerkRecord& w, int prof, int mat,
                                      const StaalUitvoerSelectie& sel);
// The flange and web class of a point and how each is loaded.
void UitvoerStaal_KlasseDetails(tagTHDC* ctx, const KpstlWerkRecord& w, int puntIndex);
// "LASDIKTES [mm]" of an integrated beam (nothing without Sigmabeam bars): the welds of the web and, with bulkheads,
// of the bulkhead to the top and bottom plate; the heading names the element when `naam` is not empty. A
// thickness above 99 mm prints " >99 (voldoet niet)".
std::string UitvoerStaal_LasdikteTekst(double dikte);
void UitvoerStaal_Lasdiktes(tagTHDC* ctx, bool sigmabeam, const double dikte[4], const std::string& naam, int nummer,
                            bool schotten);
// The fire reinforcement lines of a Sigmabeam: its anchor rails (the first in full, the others for 0.3) and its bars.
std::vector<std::string> UitvoerStaal_BrandWapeningRegels(int ankerrails, int staven, double diameter);
// Every distinct profile of the element once; the classification details of the governing point.
void UitvoerStaal_Profielen(tagTHDC* ctx, const KpstlWerkRecord& w, const StaalUitvoerSelectie& sel);
// "MATERIAALGEGEVENS" of one material at a point; every distinct material of the element once.
void UitvoerStaal_MateriaalGegevens(tagTHDC* ctx, const KpstlWerkRecord& w, int mat, int puntIndex);
void UitvoerStaal_Materialen(tagTHDC* ctx, const KpstlWerkRecord& w, const StaalUitvoerSelectie& sel);
// "KNIKSTABILITEIT": the member table per axis; `gecombineerd` leaves the interaction factors to the combined block.
void UitvoerStaal_KnikStabiliteit(tagTHDC* ctx, const KpstlWerkRecord& w, const StaalUitvoerSelectie& sel,
                                  bool gecombineerd);
void UitvoerStaal_InteractieFactoren(tagTHDC* ctx, const KpstlRes& r);
// The rows of the adjusted design load of the axes eerste..laatste (only where it exceeds the member's compression),
// from the lines of `tabel` shifted by `verschuiving` (20154 and 0 for a steel member, 20155 and 40 for a
// concrete-filled tube).
void UitvoerStaal_AangepasteBelasting(tagTHDC* ctx, const KpstlWerkRecord& w, int eerste, int laatste,
                                      int tabel = 20154, int verschuiving = 0);
// The buckling table of a concrete-filled tube (EN 1994-1-1 6.7.3): buckling length, and with the buckling switch 2 the
// end-moment ratio r, mu_d and N_Ed, the critical force, slenderness, Phi, alpha, chi with its curve and N_b,Rd.
void UitvoerStaal_KnikStaalBeton(tagTHDC* ctx, const KpstlWerkRecord& w, const StaalUitvoerSelectie& sel);
// "TORSIE- EN TORSIEKNIKSTABILITEIT": the critical torsional and torsional-flexural forces the engineer gave with the
// library's reduction factors; nothing without a normal force or without either force.
void UitvoerStaal_TorsieKnik(tagTHDC* ctx, const KpstlWerkRecord& w);
// The bottom flange restrained at an end support or over a continuous support (Dutch annex only; nothing when both
// ends are forks): per end the restraint, the support reaction, the bearing width with N_w;Rd of the web and the
// distance to the beam's end with the web's reduction factor. `titel` prints the "KIPSTABILITEIT" heading first.
void UitvoerStaal_OnderflensInklemming(tagTHDC* ctx, const KpstlWerkRecord& w, bool titel);
void UitvoerStaal_OnderflensInklemmingNL(tagTHDC* ctx, const KpstlWerkRecord& w, bool titel);
// The two lines of a restraint name (split at "|"; the second empty for a name of one line).
std::array<std::string, 2> UitvoerStaal_OnderflensNaam(int type);
void UitvoerStaal_Knik(tagTHDC* ctx, const KpstlWerkRecord& w, const StaalUitvoerSelectie& sel, bool gecombineerd);
// "KIPSTABILITEIT" (modus 1) or the lateral-torsional part of the combined block (modus 0).
void UitvoerStaal_KipStabiliteit(tagTHDC* ctx, const KpstlWerkRecord& w, const StaalUitvoerSelectie& sel, int modus);
void UitvoerStaal_Kip(tagTHDC* ctx, const KpstlWerkRecord& w, const StaalUitvoerSelectie& sel);
// Whether the element's lateral-torsional block prints: a section sensitive to lateral-torsional buckling (not a
// composite or Deltabeam one) under the bending that makes it relevant.
bool UitvoerStaal_IsKipSchakelaar(const KpstlWerkRecord& w);
// Whether the combined block of flexural and lateral-torsional buckling prints: the lateral-torsional block does,
// the combined result block has a critical moment and the library made the interaction check (6.3.3). The flange
// normal force and its buckling curve of that block are not printed: the library's check has no flange check.
bool UitvoerStaal_IsKnikEnKip(const KpstlWerkRecord& w);
// "KNIK- EN KIPSTABILITEIT": the lateral-torsional part of the combined check and the interaction factors
// (Cm and k of annex B); only when buckling is relevant and the buckling switch is on.
void UitvoerStaal_KnikEnKip(tagTHDC* ctx, const KpstlWerkRecord& w, const StaalUitvoerSelectie& sel);
// Whether lateral-torsional buckling matters for the profile under the element's bending.
bool UitvoerStaal_IsKipRelevant(const KpstlPg& p, const KpstlKrachtVlaggen& v);
// Small texts: the buckling-curve name ("a0".."d"), the load text of a class code (-2 .. 2), the reference of a
// table or figure of C1 and C2 ("Tabel NB.NB.1 "), n/(n - 1) of an amplification value (999 from n <= 1.001), the
// inclination parameter C limited to 9999.
std::string UitvoerStaal_KrommeTekst(int kromme);
std::string UitvoerStaal_KlasseBelastingTekst(int code);
std::string UitvoerStaal_TabelFiguurTekst(int id);
std::string UitvoerStaal_InteractieWaarde(double n);
double UitvoerStaal_BegrensC(double c);
// The run's verdict of an element after its blocks ("Oordeel: voldoet niet" and its reasons, each with the
// combinations that gave it); in output mode 10 its reasons as the element's remark records.
void UitvoerStaal_Oordeel(tagTHDC* ctx, const StaalElementUitslag& u, const StaalRapportElement& el,
                          const std::string& staaf);
// The deflection section of an element: `bij` the record of the additional check, `eind` of the final check.
// Works on copies: the run's records are not changed by printing.
void UitvoerStaal_Verplaatsingen(tagTHDC* ctx, const KpstlDrb& bij, const KpstlDrb& eind,
                                 const StaalRapportElement& el, int combinationMode);
// The unity list ("TOETSING SPANNINGEN") of the run, or of one combination (its number, situation and type: the
// title names it on its right; the serviceability types take the title of the integrated profiles).
// The rows of the list of the whole run render each element's verdict (`uitslagen`: its governing strength or
// stability check, highlighted when the element fails or could not be checked, its reasons as remarks; a row saying
// why an element was not checked, or that no check gave it a unity); a list of one combination renders the
// elements' checks in that situation from their summaries.
void UitvoerStaal_ToetsingLijst(tagTHDC* ctx, const std::vector<StaalElementSamenvatting>& sam,
                                const std::vector<uint8_t>& selectie, const std::vector<std::string>& labels,
                                int aantalStaven, const StaalUitvoerSelectie& sel, int geval = 0, int situatie = 0,
                                int combType = 0, const std::vector<StaalElementUitslag>* uitslagen = nullptr);
// An element as the tabular lists show it: its beam (group headings), label ("V<field>"), first bar (the order of
// the list) and whether it is selected for the report.
struct StaalLijstElement {
    int balk = -1;
    std::string balkLabel;
    std::string label;
    int eersteStaaf = 0;
    bool aan = true;
};
// The deflection list ("TOETSING DOORBUIGING") of the additional records `bij` and the final records `eind` of the
// elements: once per run (combination mode 2) or for one combination (its number, situation and type). Checks
// that are not satisfied are highlighted; a final deflection of element type 4 that is positive never is.
void UitvoerStaal_DoorbLijst(tagTHDC* ctx, const std::vector<KpstlDrb>& bij, const std::vector<KpstlDrb>& eind,
                             const std::vector<StaalLijstElement>& els, int aantalStaven, const StaalUitvoerSelectie& sel,
                             int geval, int situatie, int combType);
// The horizontal displacement list ("TOETSING HORIZONTALE VERPLAATSING") of the elements of element type 1.
void UitvoerStaal_HorLijst(tagTHDC* ctx, const std::vector<KpstlDrb>& eind, const std::vector<StaalLijstElement>& els,
                           int aantalStaven, const StaalUitvoerSelectie& sel, int geval, int situatie);
// Which rows of the deflection list are highlighted: any, the additional part, the final part.
void UitvoerStaal_DoorbLijstMarkering(bool bijVoldaan, bool eindVoldaan, bool toonBij, bool toonEind, bool* ergens,
                                      bool* bij, bool* eind);
// The beam heading of a tabular list when the element starts another beam (`kop` repeats the list's header at a
// page break); `rijen` counts the rows under it, an empty line follows every 5 rows when the report asks it.
void UitvoerStaal_StaafGroepKop(tagTHDC* ctx, void (*kop)(tagTHDC*, void*), void* kopArg, const StaalLijstElement& el,
                                int* laatsteBalk, int* rijen);
// The label of a beam ("Balk n" with its name).
std::string UitvoerStaal_BalkLabel(const KpModel& m, int balk);
// The right-hand heading text of a list: one blank once per run, else `formaat` ("B.C:%d Sit:%d").
std::string UitvoerStaal_CombinatieKopTekst(int combinationMode, int geval, int situatie, const std::string& formaat);
// The index of a load-combination type in the deflection records: 2 -> 0, 3 -> 1, 4 and 7 -> 2, 8 -> 3, else -1.
int Doorb_CombTypeIndex(int type);
// The heading of a case ("STAAL - BC %d") with its page skip; nothing for output kind 2.
void UitvoerStaal_CombinatieKop(tagTHDC* ctx, const StaalUitvoerSelectie& sel, int geval);

// ---- the graphic overview -------------------------------------------------------------------------------------
// An element in the overview of its beam: its range along the beam [m], label and unity record (none: not checked).
struct StaalOverzichtElement {
    double van = 0, tot = 0;
    std::string label;
    StaalUcSamenvatting r;
    bool heeft = false;
};
struct StaalOverzichtBalk {
    std::string label;
    double lengte = 0;  // [m]
    std::vector<StaalOverzichtElement> elementen;
};
// The figure of one beam, `tekens` characters of the report wide and `regels` lines high: the axis with the
// element limits and labels, the level 1.0, per element the levels of flexural (blue), lateral-torsional (green)
// and combined buckling (orange), the course of the cross-section checks (black), red above 1.0, and the governing
// unity over the element (unities above 2 drawn at 2).
std::shared_ptr<KpgTekening> UitvoerStaal_OverzichtFiguur(const std::vector<StaalOverzichtElement>& els,
                                                         double lengte, int tekens, int regels);
// The beams with a checked selected element, their elements in order along the beam, from the run's unity lists: the
// whole run (geval 0, every combination type) or one combination (its case number).
std::vector<StaalOverzichtBalk> UitvoerStaal_OverzichtBalken(const StaalToetsRun& run, const KpModel& m, int geval);
// The graphic overview of the whole run (geval 0) or of one combination: a figure per beam under the title, in the
// painted outputs; only with the graphic checks switch and a graphic overview chosen (UitvSelStaal_IsGrafischeUitvoer).
void UitvoerStaal_GrafischOverzicht(tagTHDC* ctx, const StaalToetsRun& run, const KpModel& m,
                                    const StaalUitvoerSelectie& sel, int geval, int situatie);

// ---- the opening of the chapter ------------------------------------------------------------------------------
struct StaalAlgGegRec;
namespace kprek {
struct RekenModel;
}
// The opening of the report: with the tabular layout the general data, the profile/material table, the lateral-
// torsional buckling table and the lists of the out-of-plane forces and torsional buckling forces, each by its
// switch; with the detailed layout the general data. `selectie` the element switches (null: all).
void UitvoerStaal_Invoer(tagTHDC* ctx, KpModel& m, const StaalUitvoerSelectie& sel, const kprek::RekenModel* rm,
                         const std::vector<uint8_t>* selectie);
// "STAALPROFIELEN - ALGEMENE GEGEVENS"; the building data only when the nodes span more than 0.2 in height.
void UitvoerStaal_AlgemeneGegevens(tagTHDC* ctx, const KpModel& m, const StaalAlgGegRec& alg, double knoopBereik);
// "PROFIEL/MATERIAAL": one row per steel cross-section with a yield strength, and the partial factors.
void UitvoerStaal_ProfielMateriaalTabel(tagTHDC* ctx, const KpModel& m, const StaalUitvoerSelectie& sel);
// "KIPSTABILITEIT" of the input: load point, fork length and lateral supports of every element.
void UitvoerStaal_KipTabel(tagTHDC* ctx, KpModel& m, const std::vector<uint8_t>* selectie);
// "TORSIE(KNIK)STABILITEIT": the elements with a critical torsional force above 0.01 N.
void UitvoerStaal_TorsieKnikLijst(tagTHDC* ctx, KpModel& m, const std::vector<uint8_t>* selectie);
// "KRACHTEN UIT HET VLAK": the elements with an out-of-plane force set.
void UitvoerStaal_KrachtenUitVlakLijst(tagTHDC* ctx, KpModel& m, const std::vector<uint8_t>* selectie);
// "KIP - ONDERFLENSINKLEMMINGEN": the elements whose bottom flange is restrained at an end (not forks at both).
void UitvoerStaal_OnderflensLijst(tagTHDC* ctx, KpModel& m, const std::vector<uint8_t>* selectie);
// The restraint name of a type (1 fork, 2 bottom flange at the end, 3 continuous; "|" splits it over two lines) and
// the cell of one end: type 2 bearing width and end distance ("%4d   %4d"), type 3 the width, otherwise empty.
std::string UitvoerStaal_OnderflensTypeTekst(int type);
std::string UitvoerStaal_OnderflensCelTekst(int type, float breedte, float eindmaat);
// The glossary tables of the sections the selection prints, in the order of the report, and the applied-article
// tables of a steel norm (empty for norm 1 and for an unknown norm); both are added to the report's glossary list
// when their switch is on.
std::vector<int> UitvoerStaal_WoordenlijstIds(const StaalUitvoerSelectie& sel, bool geintegreerd, bool raat);
std::vector<int> UitvoerStaal_ToegepasteArtikelenIds(int norm, bool geintegreerd, bool kenmerk33);
void UitvoerStaal_Woordenlijst(const StaalUitvoerSelectie& sel, const KpModel& m);
void UitvoerStaal_ToegepasteArtikelen(const StaalUitvoerSelectie& sel, const KpModel& m);
// The printed glossary at the end of the report: every entry of the report's glossary list (once, in the order
// added) whose text table is a glossary table (its first line the version "#V.."), under "VERKLARENDE WOORDENLIJST":
// the table's heading in the title font and its lines. Nothing without such an entry.
void KpRapport_DrukWoordenlijst(tagTHDC* ctx);
// The lines of a glossary table after its version line (empty for a table that is no glossary table).
std::vector<std::string> KpRapport_WoordenlijstRegels(int id);
// The graphic output choice of the report selection as combination mode and overview choice.
int StaalUitvoer_OverzichtSoort(int code);
int StaalUitvoer_OverzichtKeuze(int code);
// Whether the graphic overview of the steel elements is printed: a print flag (the output kind), an output device
// 1, 3 or 4, a combination choice 1 to 3 and a figure choice 1 or 2.
bool UitvSelStaal_IsGrafischeUitvoer(int printVlag, int uitvoerSoort, int selectie, int figuurSoort);
// The height range of the analysis model's nodes (0 without a model).
double UitvoerStaal_KnoopBereik(const kprek::RekenModel* rm);
// The yield strength as the table prints it (rounded half up).
int UitvoerStaal_AfgerondeVloeigrens(float fy);
bool StaalNorm_IsNorm2Of4(int norm);

// ---- the chapter -------------------------------------------------------------------------------------------
// Whether the project gets a steel chapter (the steel bit of its calculation type, an output kind).
bool KpRapportStaal_Gevraagd(const KpModel& m, const StaalUitvoerSelectie& sel);
// Runs the steel check of the open project (g_Model) with the report's hooks and prints the chapter into the
// context (or writes its XML records in mode 10). Empty when done; otherwise why not (nothing is printed then
// beyond what the run printed before it stopped).
std::string KpRapportStaalHoofdstuk(tagTHDC* ctx, KpModel& m, const StaalUitvoerSelectie& sel);
// Hooks a run to the report: per element and combination (detailed output while the run goes) and at the end.
// The selection is copied; `ctx` must outlive the run.
void KpRapportStaal_KoppelRun(tagTHDC* ctx, StaalToetsRun& run, const KpModel& m, const StaalUitvoerSelectie& sel);
// The end-of-run assembly (combination mode 2): the detailed reports of the governing combinations, or the lists.
void KpRapportStaal_Afronden(tagTHDC* ctx, StaalToetsRun& run, const KpModel& m, const StaalUitvoerSelectie& sel,
                             bool ulsGetoetst, bool slsGetoetst);

// The steel XML results of the open project: the check run first (its input check first), then the records
// into `pad` (whole or not at all). Empty when written, otherwise why not.
std::string KpStaalXmlSchrijven(KpModel& m, const std::string& pad);
// The steel chapter of the open project alone as a text report (the unattended run): 0; 3 when the project has no
// steel check or the chapter could not be made; 4 when the file could not be written. Messages to `fouten`.
int KpStaalRapportOnbemand(KpModel& m, const std::string& pad, std::ostream& fouten);
// The steel XML records of the open project (the check run first, its input check first) into `xml`. Empty when
// made, otherwise why not.
std::string KpStaalXmlRecords(KpModel& m, struct KpgXmlArchief& xml);
// The steel result groups of an archive written into an XML stream in their fixed order, the records of a group
// numbered from 1 (a group of one record gets an empty one after it, as the project file's groups).
void KpStaalXmlGroepen(class VrXmlStroom& x, const struct KpgXmlArchief& xml);
// Writes the XML records of a context's archive as a file (whole or not at all).
bool KpStaalXmlBestand(const std::string& pad, const struct KpgXmlArchief& xml, std::string* fout);

// The load-cases dialog without windows: what its controls show for the load case in the edit buffer, the
// rules of its control changes, storing a record with the checks of the typed values, adding, deleting
// (with the combinations adjusted) and copying load cases, OK and Cancel as one undo step.
//
// The Qt dialog (src/lmtapp/ui/BelGevDialoog) only moves texts and choices between its controls and these
// functions. Load cases are addressed by their 0-based index; the active load case is the one shown.
#pragma once

#include <array>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "KpInvoerSessie.h"

// Choices of a combo box: item data and text.
using KpKeuzes = std::vector<std::pair<int, std::string>>;

// What the controls show.
struct KpBelGevWeergave {
    int nummer = 0;                 // 3911
    std::string omschrijving;       // 3904 (at most 35 characters)
    KpKeuzes belOnbLijst;           // 3900: load/unload kinds offered
    int belOnb = 0;                 //       the shown kind (item data)
    KpKeuzes typeLijst;             // 3901: load types "%d:%s"
    int type = -1;                  //       item data, -1 none
    bool typeAan = true;            //       disabled for a generated load case
    bool categorieZichtbaar = false;  // 3927/3928
    KpKeuzes categorieLijst;
    int categorie = -1;
    bool psiZichtbaar = false;      // 3918-3926
    bool psiBewerkbaar = false;
    std::array<std::string, 3> psi;
    bool momentZichtbaar = false;   // 3908/3909
    bool momentAan = false;
    std::string moment;
    bool egZAan = false;            // 3907
    std::string egZ;
    bool houtZichtbaar = false;     // 3929/3930
    bool houtAan = false;
    std::vector<std::string> houtLijst;
    int duurklasse = 0;
    bool gegenereerd = false;       // 3957
};

// The controls' values when the shown record is stored.
struct KpBelGevInvoer {
    std::string omschrijving;
    int belOnb = 0;
    int type = -1;  // -1: none chosen
    std::array<std::string, 3> psi;
    std::string moment;
    std::string egZ;
    bool egZAan = false;
    bool momentAan = false;
    int categorie = -1;
    int duurklasse = -1;
};

class KpBelGevDialoog {
public:
    // Opens on the active load case; `kiezen`: only choose the active load case (nothing is stored).
    explicit KpBelGevDialoog(bool kiezen = false);

    // The list lines "%2.2d:%s".
    std::vector<std::string> Regels() const;
    int Actief() const;
    // Shows load case i (a new one when i is at the count: permanent for the first, else a copy of the
    // previous one) and makes it active.
    KpBelGevWeergave Toon(int i);
    // The display of the edit buffer as it stands.
    KpBelGevWeergave Weergave() const;

    // Control changes: the edit buffer follows, the display is given anew.
    KpBelGevWeergave BelOnbGewijzigd(void* owner, int waarde);
    KpBelGevWeergave TypeGewijzigd(int type, const std::string& omschrijving);
    KpBelGevWeergave CategorieGewijzigd(int categorie);
    // The typed description (at most 35 characters) goes to the edit buffer at once.
    void OmschrijvingGewijzigd(const std::string& omschrijving);

    // Stores the shown record from the controls' values; false (the message shown, nothing stored) for
    // a missing load type or a value that is not a number or out of its range.
    bool Bewaar(void* owner, const KpBelGevInvoer& invoer);
    // "Toevoegen": stores the shown record and shows a new load case; false at the maximum (message).
    bool Toevoegen(void* owner, const KpBelGevInvoer& invoer);
    // "Verwijderen": asks, then deletes the active load case and adjusts the combinations (asking);
    // false when nothing was deleted.
    bool Verwijderen(void* owner);
    // The copy dialog's action: the loads of `bron` into `doel` (a new load case at the count).
    bool Kopieer(int bron, int doel, bool overschrijven);

    // OK: the shown record stored (false: the dialog stays open); the session becomes one undo step.
    bool Ok(void* owner, const KpBelGevInvoer& invoer);
    // Ends a session that stored nothing from the controls (the copy dialog on its own): its changes stay.
    void Bevestig();
    // Cancel: the model as it was at the opening, the active index clamped.
    void Annuleer();
    bool Gewijzigd() const { return sessie_.Gewijzigd(); }

private:
    bool kiezen_;
    int actiefBijOpenen_;
    KpInvoerSessie sessie_;
};

// Adjusts the combinations after load case d was deleted: when a combination holds load case d + 1 or a
// higher number among its first ten terms, asks "BELKOM_VERW_BELGEV" (when `vragen`); the terms of d + 1
// go, higher numbers follow; then, when that left combinations without terms or made them equal to an
// earlier one, "BELKOM_VERW_DUBBEL" is asked and those (only those) go. Returns 1 when combinations changed, 0
// when none needed it, -1 when the answer was No (the combinations are left as they were).
int BelComNaBelGevVerwijderen(void* owner, int d, bool vragen);
// Per combination whether its first term is empty or it equals an earlier combination.
std::vector<bool> BelComLeegOfDubbel();
// The combinations that are now empty or equal to an earlier one and were not so in `voor` (BelComLeegOfDubbel
// taken before a change), in table order.
std::vector<int> BelComNieuwLeegOfDubbel(const std::vector<bool>& voor);
// When a change made such combinations, asks "BELKOM_VERW_DUBBEL" and on Yes removes them. True when removed.
bool BelComNieuweDubbelenVerwijderen(void* owner, const std::vector<bool>& voor);
// Whether some combination uses load case d (0-based) or a later one among its first ten terms.
bool BelComGebruiktBelGevVanaf(int d);

// The timber load-duration class (0 permanent .. 4 very short) of an EN 1991 load category.
int BelGevDuurklasseVanCategorie(int categorie);

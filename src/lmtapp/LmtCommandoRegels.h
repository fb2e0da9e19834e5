// The one rule that decides whether a command of the grillage program is enabled and checked. It is a pure
// function of a snapshot of the model counts, the general data and the state of the tools; the main frame
// fills the snapshot and applies the answer to its actions (an action without a handler stays greyed).
#pragma once

#include <cstdint>
#include <string>

struct LmtCommandoToestand {
    int belastingGevallen = 0;
    int belastingCombinaties = 0;
    bool combinatieTypeBeschikbaar[11] = {};  // index 1..10: a combination of that type exists
    int stramienen = 0;
    int balken = 0;
    int steunpuntTypen = 0;
    int gewapendeDoorsneden = 0;
    int veldenEersteBalk = 0;
    int berekeningsType = 0;  // CalculationType bits: 1 concrete, 2 steel, 4 connections, 16 timber
    int normCode = 0;
    bool gewichtsBerekening = false;
    int undoStappen = 0;
    int redoStappen = 0;
    bool heeftDocument = false;
    bool documentGewijzigd = false;
    bool meldingen = false;           // the warnings list is not empty
    int werkModus = 24;
    bool uitvoerSpyOpen = false;
    bool staalUcVensterOpen = false;
    bool staalInvoerPagina = false;
    bool voorgeschrevenWapening = false;
    bool steunpuntOptimalisatie = false;
    bool maatvoeringBewerken = false;
    bool combinatieGenerator = false;
    bool printJob = false;
    int grafischeInvoerModus = 0;
    bool verwijderbareSelectie = false;
    bool gridTonen = false;
    bool gridSnap = false;
    bool geintegreerdeBalken = false;
    bool sigmabeamBalken = false;
    bool optieW = false;
    int familie = 4;
};

struct LmtCommandoStatus {
    bool actief = false;
    int vinkje = -1;  // -1 the command has no check mark, else 0 or 1
};

LmtCommandoStatus IsCommandoActief(const LmtCommandoToestand& t, uint32_t id);
// Why the rule greys the command now, in the user's words (what to do first); empty when it is enabled, or when
// the rule has no reason of its own for it (the commands the program has no handler for have theirs).
std::string CommandoUitReden(const LmtCommandoToestand& t, uint32_t id);

// The popup entry that follows a command: the anchor command, the offset from it and the popup's text.
struct LmtPopupAnker {
    uint32_t commando;
    uint32_t anker;
    int offset;
    const char* popup;  // null: the popup before the anchor
};
// The anchor row of a command, or null; `familie` decides the row of 4421 (family 4 only).
const LmtPopupAnker* ZoekPopupAnker(uint32_t id, int familie);

// The toolbox tool that sets a graphic input mode (21200 the pointer for mode 0, 20517 supports for 1, ...);
// 0 for a mode that no tool sets (pan 27 is a toolbar command).
uint32_t LmtGereedschapVoorModus(int modus);

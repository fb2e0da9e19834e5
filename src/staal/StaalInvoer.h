// The steel input state of the main frame: which steel input page is current (0 while the steel input is not
// active) and its activation, which makes sure that the model is converted, the load combinations are
// generated and the steel data are initialised before a page is shown or the steel check runs. The page 999
// keeps the current page: the check command enters the steel input with it to get initialised data without
// switching the page. The pages themselves and the graphic result kinds are the input tables' business; they
// reach this state through the hooks below.
#pragma once

#include <functional>

#include "KpModel.h"

// Pages: 2 profile and material, 3 flexural buckling, 4 lateral-torsional buckling, 5 deflection, 6 forces out of
// the plane, 7 torsional buckling, 8 bottom-flange restraint, 9 element layout, 10 integrated beams, 12 Sigmabeam
// bulkheads.
inline constexpr int kStaalPaginaHoud = 999;

int StaalInvoer_GetPagina();
// The last page of 2 or higher that was current.
int StaalInvoer_GetLaatstePagina();
// Makes `pagina` current (the last page is remembered when the current one is 2 or higher).
void StaalInvoer_ZetPagina(int pagina);

// What the windows do when the state changes (each optional): the page selected, the steel tables closed, the
// graphic windows redrawn.
struct StaalInvoerHaken {
    std::function<int(void* venster, int pagina)> selecteerPagina;
    std::function<void(void* venster)> sluit;
    std::function<void()> herteken;
};
StaalInvoerHaken& StaalInvoerHakenVan();

// Enters the steel input: the norm libraries follow the project's norm, the model is converted, the generated
// combinations are brought up to date, the sway buckling load case is checked (a warning, the check goes on)
// and the steel data are initialised when the model changed since; then page `pagina` is selected unless
// `geenWissel` (999 keeps the current page). 1 when the steel input is usable, 0 otherwise; on a failure
// with `sluit` an active steel input is left. A project whose calculation type has no steel is refused (0).
int StaalInvoer_Activeer(void* venster, KpModel& m, int pagina, bool sluit, bool geenWissel);
// Leaves the steel input: page 0.
void StaalInvoer_Sluit(void* venster);

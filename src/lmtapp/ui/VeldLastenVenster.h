// The span-load table in pane 122: two tabs, "Alle lasten" (every beam's loads of the active load case) and
// "Huidige balk" (the current beam's loads), one grid whose cells go through the span-load rules
// (KpVeldLastTabel). Opened by the load commands, by the graphic windows when a load is placed or
// double-clicked, and kept on the active load case and the current beam.
#pragma once

#include <QWidget>

#include "LmtBelastingTabel.h"

class CVrMainFrame;
class QTabBar;

class VeldLastenVenster : public QWidget {
public:
    explicit VeldLastenVenster(QWidget* parent = nullptr);
    ~VeldLastenVenster() override;
    void ToonPagina(int pagina);
    int Pagina() const { return pagina_; }
    void Vernieuw();
    LmtBelastingTabel& Tabel() { return tabel_; }
    QTabBar* Tabs() const { return tabs_; }

private:
    QTabBar* tabs_ = nullptr;
    LmtBelastingTabel tabel_;
    int pagina_ = 1;
    int getoondeBalk_ = -1, getoondGeval_ = -1;  // what the rows show: the table follows both
};

// Opens (or brings forward) the table on load `index` of the current beam's list for the load case, column
// `kolom`; the load case becomes active. The window, null without a frame or pane.
VeldLastenVenster* VeldLastenDlgOpen(CVrMainFrame* frame, int belGev, int index, int kolom, bool activeer);
// After loads, load cases or beams changed elsewhere.
void VeldLastenDlgVernieuwen();
// Closes the table; the shown page is kept under "init"/"VlastDlgTab". False when it was not open.
bool VeldLastenDlgSluiten();
VeldLastenVenster* VeldLastenDlgVenster();

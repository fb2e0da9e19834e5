// The load-combinations window in pane 70: a tab strip over the load-case table, the combinations table and
// the matrix pages of the combination types (KpCombinatieTabel holds their rules). Every edit goes at once
// into the load-case and combination tables of the model, one undo step per edited row or column.
#pragma once

#include <QWidget>

#include <memory>

#include "KpCombinatieTabel.h"
#include "LmtBelastingTabel.h"

class CVrMainFrame;
class QStackedWidget;
class QTabBar;

class CombinatieVenster : public QWidget {
public:
    explicit CombinatieVenster(QWidget* parent = nullptr);
    ~CombinatieVenster() override;

    // Shows a page (0 load cases, 1 combinations, 2..9 the matrix of a combination type).
    void ToonPagina(int pagina);
    int Pagina() const { return pagina_; }
    // Every table of the shown page rebuilt from the model.
    void Vernieuw();
    LmtBelastingTabel& BelGevTabel() { return belGev_; }
    LmtBelastingTabel& CombTabel() { return comb_; }
    LmtBelastingTabel& MatrixTabel() { return matrix_; }
    QTabBar* Tabs() const { return tabs_; }
    const KpCombMatrix& Matrix() const { return m_; }

private:
    void MaakBelGev();
    void MaakComb();
    void MaakMatrix();
    void MatrixKolommen();

    QTabBar* tabs_ = nullptr;
    QStackedWidget* stapel_ = nullptr;
    LmtBelastingTabel belGev_, comb_, matrix_;
    KpCombMatrix m_;
    int pagina_ = 1;
};

// Command 20407: the combinations regenerated when the generator asks for it, then the window in pane 70
// shown (created when needed). Returns the window, null when it could not be made.
CombinatieVenster* CombinatieDlgOpen(CVrMainFrame* frame, bool activeer);
// After the model changed elsewhere: the shown page rebuilt; nothing when the window is closed.
void CombinatieDlgVernieuwen();
void CombinatieDlgSluiten();
bool CombinatieDlgIsOpen();
CombinatieVenster* CombinatieDlgVenster();

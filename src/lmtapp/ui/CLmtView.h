// The program's view: holds the overview window of the graphic windows (the plan of the open project with
// its grid lines, nodes, supports and beams, drawn by lmtgraf).
#pragma once

#include <QWidget>

class COverzichtVenster;

class CLmtView : public QWidget {
public:
    CLmtView();
    ~CLmtView() override;
    COverzichtVenster* Overzicht() const { return overzicht_; }

private:
    COverzichtVenster* overzicht_ = nullptr;
};

// The table view of a docking pane: the grid window of one table context, created in the pane.
#pragma once

#include <QPointer>
#include <QWidget>

#include "VrTabel.h"

class CGenPane;

class CGenZezadAreView {
public:
    CGenZezadAreView() = default;
    // Stores the table, the application data (the pane's "APPDATA") and the set-up flag.
    void SetTable(VrTabelContext* context, void* appData, int setupFlag);
    // Creates the grid in the pane (control id pane id + 1), sets the table up and activates it.
    bool CreateGrid(CGenPane* pane, int contentParameter, int paneId);
    // Gives the editor of the current cell the focus with its whole text selected.
    void FocusCurrentCell();
    intptr_t SendGridMessage(unsigned message, intptr_t wParam, intptr_t lParam);
    void SetTableFont(void* font);
    VrTabelContext* Context() const { return m_context; }
    QWidget* Grid() const { return m_grid; }

private:
    VrTabelContext* m_context = nullptr;
    void* m_appData = nullptr;
    int m_setupFlag = 1;
    QPointer<QWidget> m_grid;
};

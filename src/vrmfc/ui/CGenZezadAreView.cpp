// The table view of a docking pane.
#include "CGenZezadAreView.h"

#include <QLineEdit>

#include "CGenPane.h"
#include "VrGrid.h"
#include "VrTabelUi.h"
#include "VrVarEngine.h"

void CGenZezadAreView::SetTable(VrTabelContext* context, void* appData, int setupFlag) {
    m_context = context;
    m_appData = appData;
    m_setupFlag = setupFlag;
}

bool CGenZezadAreView::CreateGrid(CGenPane* pane, int, int paneId) {
    if (!m_context) return false;
    if (m_context->window) {
        delete m_context->window;
        m_context->window = nullptr;
    }
    auto* grid = new CVrGrid(pane);
    // The grid goes with its pane (a frame that closes): the table must not keep a pointer to it.
    VrTabelContext* context = m_context;
    QObject::connect(grid, &QObject::destroyed, [context, grid] {
        if (context->window == grid) context->window = nullptr;
    });
    grid->setWindowTitle(QString::fromUtf8(m_context->caption ? m_context->caption : ""));
    grid->setProperty("vrId", paneId + 1);
    grid->setGeometry(pane ? pane->rect() : QRect(0, 0, 300, 300));
    m_grid = grid;
    m_context->window = grid;
    if (pane) {
        VrSetAppData(pane, m_appData);
        pane->setWidget(grid);
    }
    VrTabelCreate(pane, m_context, m_setupFlag != 0);
    if (m_context->window) VrTabelActivate(m_context->window);
    return true;
}

void CGenZezadAreView::FocusCurrentCell() {
    if (!m_context || !m_context->window) return;
    VrTabelCel cur{};
    if (VrGridSend(m_context->window, VRG_GET_CURRENT, 0, reinterpret_cast<intptr_t>(&cur)) != 0) return;
    QWidget* ed = nullptr;
    VrGridSend(m_context->window, VRG_GET_EDIT, cur.column, reinterpret_cast<intptr_t>(&ed));
    if (auto* le = qobject_cast<QLineEdit*>(ed)) {
        le->setFocus();
        le->selectAll();
    }
}

intptr_t CGenZezadAreView::SendGridMessage(unsigned message, intptr_t wParam, intptr_t lParam) {
    if (!m_context || !m_context->window) return 0;
    return VrGridSend(m_context->window, message, wParam, lParam);
}

void CGenZezadAreView::SetTableFont(void* font) {
    if (m_context && m_context->window && m_context->description) m_context->description->font = font;
}

// ---- The table-view content of the docking pane ----

void CGenPane::SetZezadAreView(CGenZezadAreView* view, VrTabelContext* context, void* appData, int paneId, int helpId,
                               const char* title, QSize size, int setupFlag) {
    m_kind = TableView;
    m_tableView = view;
    m_paneId = paneId;
    m_helpId = helpId;
    m_title = title ? title : "";
    m_defaultWidth = size.width();
    m_defaultHeight = size.height();
    m_contentParameter = 0;
    setWindowTitle(QString::fromUtf8(m_title.c_str()));
    if (view) view->SetTable(context, appData, setupFlag);
}

CGenZezadAreView* CGenPane::GetZezadAreView() const { return m_kind == TableView ? m_tableView : nullptr; }

void CGenPane::FocusTableCell() {
    if (m_tableView && m_tableView->Grid()) m_tableView->FocusCurrentCell();
}

bool CGenPane::RecreateTable() {
    if (!m_tableView) return false;
    if (VrTabelContext* c = m_tableView->Context(); c && c->window) {
        delete c->window;
        c->window = nullptr;
    }
    return m_tableView->CreateGrid(this, m_contentParameter, m_paneId);
}

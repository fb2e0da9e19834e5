// Docking panes and their window views.
#include "CGenPane.h"

#include <QKeyEvent>
#include <QMainWindow>
#include <QTabBar>

#include "CVrMainFrame.h"
#include "CGenZezadAreView.h"
#include "CVrWinApp.h"
#include "kplib_texts.h"

void CGenWndView::SetHostedObject(QWidget* widget, bool owns)
{
    m_hosted = widget;
    m_owns = owns;
    if (widget) {
        widget->setParent(this);
        widget->setGeometry(0, 0, width(), height());
        widget->show();
    }
}

void CGenWndView::ReleaseContent(bool keep)
{
    if (m_owns && !keep && m_hosted) {
        delete m_hosted.data();
    }
    if (!keep) m_hosted = nullptr;
}

bool CGenWndView::CreateHost(QWidget* pane, int paneId)
{
    setParent(pane);
    setObjectName(QString::number(paneId));
    resize(300, 300);
    return true;
}

void CGenWndView::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    if (m_hosted) m_hosted->setGeometry(0, 0, width(), height());
}

void CGenWndView::mousePressEvent(QMouseEvent* event)
{
    if (CVrWinApp* app = AfxGetApp())
        if (CVrMainFrame* frame = app->GetMainFrame()) frame->OnWindowViewActivated(this);
    QWidget::mousePressEvent(event);
}

CGenPane::CGenPane()
{
    setMinimumSize(GetMinSize());
    setFeatures(QDockWidget::DockWidgetMovable | QDockWidget::DockWidgetFloatable | QDockWidget::DockWidgetClosable);
}

CGenPane::~CGenPane() = default;

void CGenPane::SetWndView(CGenWndView* view, int paneId, int helpId, bool defaultVisible)
{
    m_kind = WindowView;
    m_wndView = view;
    m_paneId = paneId;
    m_helpId = helpId;
    m_defaultVisible = defaultVisible;
    m_contentParameter = 0;
    m_title = GetResTekst(KPLIB_GetTxtLib(), "KPDGR_PANE_TITLES", paneId);
    m_defaultWidth = m_defaultHeight = 0;
    setWindowTitle(QString::fromUtf8(m_title.c_str()));
}

bool CGenPane::Create(CVrMainFrame* frame, Qt::DockWidgetArea area)
{
    if (!frame) return false;
    setParent(frame);
    setObjectName(QStringLiteral("pane%1").arg(m_paneId));
    frame->AddPane(this);
    if (m_kind == WindowView && m_wndView) {
        m_wndView->CreateHost(this, m_paneId);
        setWidget(m_wndView);
    } else if (m_kind == TableView && m_tableView) {
        m_tableView->CreateGrid(this, m_contentParameter, m_paneId);
    }
    frame->addDockWidget(area, this);
    return true;
}

bool CGenPane::IsReady() const
{
    auto* frame = qobject_cast<QMainWindow*>(parentWidget());
    if (!frame || frame->dockWidgetArea(const_cast<CGenPane*>(this)) == Qt::NoDockWidgetArea) return false;
    if (windowTitle().trimmed().isEmpty() || !widget()) return false;
    switch (m_kind) {
    case WindowView: return m_wndView && m_wndView->Hosted();
    case TableView: return m_tableView != nullptr;  // its grid is the pane's widget (made again when it changes)
    default: return false;
    }
}

void CGenPane::setVisible(bool visible)
{
    if (visible && !IsReady()) return;
    QDockWidget::setVisible(visible);
}

bool CGenPane::IsActiveTab() const
{
    auto* frame = qobject_cast<QMainWindow*>(parentWidget());
    if (!frame) return false;
    QList<QDockWidget*> tabbed = frame->tabifiedDockWidgets(const_cast<CGenPane*>(this));
    if (tabbed.isEmpty()) return false;
    return !visibleRegion().isEmpty();
}

void CGenPane::focusInEvent(QFocusEvent* event)
{
    QDockWidget::focusInEvent(event);
    if (CVrWinApp* app = AfxGetApp())
        if (CVrMainFrame* frame = app->GetMainFrame()) frame->OnPaneSetFocus(this, nullptr);
}

void CGenPane::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        OnEnterKey();
        return;
    }
    QDockWidget::keyPressEvent(event);
}

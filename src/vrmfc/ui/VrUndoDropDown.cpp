// The drop-downs of the undo (15000) and redo (15050) toolbar buttons: the steps, most recent first, taken back in one click.
#include "VrUndoDropDown.h"

#include <QAction>
#include <QMouseEvent>
#include <QPainter>
#include <QPointer>
#include <QTimer>
#include <QWidgetAction>

#include "CVrMainFrame.h"
#include "CVrWinApp.h"
#include "VrStdDlg.h"

namespace {

std::function<void(uint32_t)>& Target()
{
    static std::function<void(uint32_t)> target;
    return target;
}

void Send(uint32_t command)
{
    if (Target()) {
        Target()(command);
        return;
    }
    CVrWinApp* app = AfxGetApp();
    CVrMainFrame* frame = app ? app->GetMainFrame() : nullptr;
    if (!frame) return;
    QPointer<CVrMainFrame> f(frame);
    QTimer::singleShot(0, frame, [f, command] {
        if (f) f->ExecuteCommand(command);
    });
}

}  // namespace

std::vector<std::string>& VrUndoActionList()
{
    static std::vector<std::string> list;
    return list;
}

void VrSetUndoCommandTarget(std::function<void(uint32_t command)> target) { Target() = std::move(target); }

// ---- CUndoListBox ----

CUndoListBox::CUndoListBox(CUndoBar* bar) : QListWidget(bar), m_bar(bar)
{
    setSelectionMode(QAbstractItemView::ExtendedSelection);
    setMouseTracking(true);
    viewport()->setMouseTracking(true);
    setFrameShape(QFrame::StyledPanel);
}

void CUndoListBox::mouseMoveEvent(QMouseEvent* e)
{
    QListWidget::mouseMoveEvent(e);
    QListWidgetItem* under = itemAt(e->position().toPoint());
    if (!under) return;
    const int k = row(under);
    for (int i = 0; i < count(); ++i) item(i)->setSelected(i <= k);
    setCurrentRow(k, QItemSelectionModel::NoUpdate);
    const bool undo = m_bar->Command() == kVrCmdUndo;
    if (k > 0)
        m_bar->SetLabel(QString::fromUtf8(undo ? "%1 acties ongedaan maken" : "%1 acties opnieuw uitvoeren").arg(k + 1));
    else
        m_bar->SetLabel(QString::fromUtf8(undo ? "1 actie ongedaan maken" : "1 actie opnieuw uitvoeren"));
}

void CUndoListBox::mouseReleaseEvent(QMouseEvent* e)
{
    QPointer<CUndoListBox> alive(this);
    if (itemAt(e->position().toPoint())) m_bar->DoAction();
    if (alive) QListWidget::mouseReleaseEvent(e);
}

// ---- CUndoBar ----

CUndoBar::CUndoBar(uint32_t command, QWidget* parent) : QWidget(parent), m_command(command), m_list(new CUndoListBox(this))
{
    m_labelHeight = fontMetrics().height() + 2;
    m_list->setFont(font());
    Fill();
    resize(sizeHint());
}

QSize CUndoBar::sizeHint() const { return QSize(300, 200); }

void CUndoBar::Fill()
{
    m_list->clear();
    for (const std::string& s : VrUndoActionList()) m_list->addItem(QString::fromUtf8(s.c_str()));
    m_label.clear();
}

void CUndoBar::SetLabel(const QString& text)
{
    m_label = text;
    repaint(m_labelRect);
}

void CUndoBar::DoAction()
{
    const int k = m_list->currentRow();
    if (k >= 0)
        for (int i = 0; i <= k; ++i) Send(m_command);  // one step at a time, most recent first
    for (QWidget* w = parentWidget(); w; w = w->parentWidget()) {
        if (auto* menu = qobject_cast<QMenu*>(w)) {
            menu->close();
            break;
        }
    }
}

void CUndoBar::resizeEvent(QResizeEvent* e)
{
    QWidget::resizeEvent(e);
    const QRect inner = rect().adjusted(5, 5, -5, -5);
    m_labelRect = inner;
    m_labelRect.setTop(inner.bottom() - m_labelHeight);
    m_list->setGeometry(QRect(inner.topLeft(), QPoint(inner.right(), m_labelRect.top() - 5)));
}

void CUndoBar::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.fillRect(rect(), palette().window());
    p.setPen(palette().color(QPalette::Mid));
    p.drawRect(m_labelRect.adjusted(0, 0, -1, -1));
    p.setPen(palette().color(QPalette::WindowText));
    p.drawText(m_labelRect.adjusted(1, 1, -1, -1), Qt::AlignCenter, m_label);
}

// ---- CUndoMenu ----

CUndoMenu::CUndoMenu(uint32_t command, QWidget* parent) : QMenu(parent), m_bar(new CUndoBar(command, this))
{
    auto* action = new QWidgetAction(this);
    action->setDefaultWidget(m_bar);
    addAction(action);
}

// ---- CUndoButton ----

CUndoButton::CUndoButton(uint32_t command, QWidget* parent)
    : QToolButton(parent), m_command(command), m_popup(new CUndoMenu(command, this))
{
    setPopupMode(QToolButton::MenuButtonPopup);  // the drop-down arrow
    setMenu(m_popup);
    // The popup is filled afresh each time the arrow opens it.
    connect(m_popup, &QMenu::aboutToShow, this, [this] { CreatePopupMenu(); });
}

CUndoMenu* CUndoButton::CreatePopupMenu()
{
    if (!isEnabled()) return nullptr;
    std::vector<std::string>& list = VrUndoActionList();
    list.clear();
    if (VrUndoLijstUi* source = VrGetUndoLijst(m_command == kVrCmdUndo ? 0 : 1)) list = source->Omschrijvingen();
    m_popup->GetMenuBar()->Fill();
    return m_popup;
}

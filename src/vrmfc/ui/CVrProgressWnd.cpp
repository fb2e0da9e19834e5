// The progress window: caption, two message lines, a progress bar with its percentage and Cancel; the owner is disabled while it shows.
#include "CVrProgressWnd.h"

#include <QAbstractButton>
#include <QCloseEvent>
#include <QDialog>
#include <QLabel>
#include <QProgressBar>

#include <algorithm>

#include "CVrMainFrame.h"
#include "CVrWinApp.h"
#include "VrDialogTemplate.h"
#include "kplib_texts.h"

namespace {

QString Q(const std::string& s) { return QString::fromUtf8(s.c_str()); }

// The window: closing it counts as Cancel, the run decides when it goes.
class VrProgressDialog final : public QDialog {
public:
    VrProgressDialog(QWidget* owner, bool* cancel) : QDialog(owner, Qt::Dialog), m_cancel(cancel) {}
    bool* m_cancel;

protected:
    void closeEvent(QCloseEvent* e) override
    {
        e->ignore();
        if (m_cancel) *m_cancel = true;
    }
    void reject() override
    {
        if (m_cancel) *m_cancel = true;
    }
};

constexpr int kMessage = 17117, kBar = 17118, kPercent = 17119, kMessage2 = 17120, kCancel = 2;

}  // namespace

CVrProgressWnd::CVrProgressWnd(QWidget* owner, const std::string& caption, bool keepForeground, int minimum,
                               int maximum, int step)
    : m_owner(owner), m_caption(caption), m_minimum(minimum), m_maximum(maximum), m_step(step),
      m_keepForeground(keepForeground)
{
    if (!m_owner) {
        if (CVrWinApp* app = AfxGetApp()) m_owner = app->GetMainFrame();
    }
    if (m_caption.empty()) m_caption = GetResTekst(nullptr, "IDTXT_VRPROGRESSWND", 0);
    if (m_caption.empty()) m_caption = "Voortgang";
}

CVrProgressWnd::~CVrProgressWnd()
{
    Close(1);
    m_owner = nullptr;
}

void CVrProgressWnd::Show()
{
    if (m_window) return;
    VrDlgTemplate t;
    if (!VrLoadDialogTemplate(nullptr, 17122, nullptr, t) || !VrDialogTemplateUsable(t)) return;
    auto* w = new VrProgressDialog(m_owner, &m_cancel);
    w->setAttribute(Qt::WA_DeleteOnClose, false);
    VrBuildDialog(w, t);
    w->setWindowTitle(Q(m_caption));
    if (auto* bar = qobject_cast<QProgressBar*>(VrDlgItem(w, kBar))) {
        bar->setRange(m_minimum, m_maximum);
        bar->setValue(m_minimum);
    }
    if (auto* cancel = qobject_cast<QAbstractButton*>(VrDlgItem(w, kCancel)))
        QObject::connect(cancel, &QAbstractButton::clicked, w, [this] { m_cancel = true; });
    m_window = w;
    m_shown = true;
    m_position = m_minimum;
    SetMessage(m_message);
    SetMessage2(m_message2);
    SetPos(m_minimum);
    if (m_owner) m_owner->setEnabled(false);  // the owner waits while the run shows its progress
    w->setEnabled(true);
    if (m_keepForeground) w->setAttribute(Qt::WA_ShowWithoutActivating, true);
    w->show();
    if (!m_keepForeground) {
        w->raise();
        w->activateWindow();
    }
}

void CVrProgressWnd::EnsureVisible()
{
    if (m_window && !m_window->isVisible()) {
        m_window->setAttribute(Qt::WA_ShowWithoutActivating, true);
        m_window->show();
    }
}

int CVrProgressWnd::SetPos(int position)
{
    if (!m_window) return m_position;
    const int previous = m_position;
    m_position = position;
    if (auto* bar = qobject_cast<QProgressBar*>(VrDlgItem(m_window, kBar))) bar->setValue(position);
    if (auto* percent = qobject_cast<QLabel*>(VrDlgItem(m_window, kPercent))) {
        const long span = static_cast<long>(m_maximum) - m_minimum;
        const long done = span > 0 ? (100L * (static_cast<long>(position) - m_minimum)) / span : 0;
        percent->setText(QString::number(std::clamp(done, 0L, 100L)) + "%");
    }
    return previous;
}

void CVrProgressWnd::SetMessage(const std::string& text)
{
    m_message = text;
    if (m_window)
        if (auto* line = qobject_cast<QLabel*>(VrDlgItem(m_window, kMessage))) line->setText(Q(text));
}

void CVrProgressWnd::SetMessage2(const std::string& text)
{
    m_message2 = text;
    if (m_window)
        if (auto* line = qobject_cast<QLabel*>(VrDlgItem(m_window, kMessage2))) line->setText(Q(text));
}

void CVrProgressWnd::Close(int activateOwner)
{
    if (m_shown) {
        m_shown = false;
        if (m_owner) {
            m_owner->setEnabled(true);
            if (!m_keepForeground && activateOwner) {
                m_owner->raise();
                m_owner->activateWindow();
            }
        }
    }
    if (m_window) {
        QDialog* w = m_window;
        m_window = nullptr;
        w->hide();
        delete w;
    }
}

bool CVrProgressWnd::TakeCancelFlag()
{
    const bool cancel = m_cancel;
    m_cancel = false;
    return cancel;
}

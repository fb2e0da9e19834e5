// The warnings window: the global message list (VrMeldingen.h) in a modeless data-driven dialog on template 13200.
#include "CWarningDlg.h"

#include <QListWidget>
#include <QPlainTextEdit>
#include <QScreen>

#include "CVrMainFrame.h"
#include "CVrWinApp.h"
#include "VrDialogTemplate.h"
#include "VrMeldingen.h"
#include "kplib_selftest.h"
#include "kplib_taal.h"

namespace {

constexpr int kList = 13201, kExplanation = 13202;

CWarningDlg* g_dialog = nullptr;

QString Q(const std::string& s) { return QString::fromUtf8(s.c_str()); }

QListWidget* List(QWidget* w) { return qobject_cast<QListWidget*>(VrDlgItem(w, kList)); }

void ShowExplanation(QWidget* w, int index)
{
    auto* edit = qobject_cast<QPlainTextEdit*>(VrDlgItem(w, kExplanation));
    if (!edit) return;
    // The stored explanation carries "\r\n"; the edit shows plain line breaks.
    QString text = index >= 0 ? Q(VrMeldingToelichting(index)) : QString();
    text.remove(QLatin1Char('\r'));
    edit->setPlainText(text);
}

void VrMeldingenInit(VrWnd w)
{
    QListWidget* list = List(w);
    if (!list) return;
    for (int i = 0; i < VrMeldingenAantal(); ++i) list->addItem(Q(VrMeldingRegel(i)));
    if (list->count() == 1) {
        const QSignalBlocker block(list);
        list->setCurrentRow(0);
        ShowExplanation(w, 0);
    }
}

int32_t VrMeldingenCommand(VrWnd w, int32_t id, VrWnd, int32_t code, int32_t* goOn)
{
    if (id == VRCMD_OK && code == VRN_CLICKED) {
        if (auto* d = dynamic_cast<CWarningDlg*>(w)) d->DestroyWindow();
        if (goOn) *goOn = 0;
    } else if (id == kList && code == VRN_SELCHANGE) {
        QListWidget* list = List(w);
        ShowExplanation(w, list && list->currentItem() && list->currentItem()->isSelected() ? list->currentRow() : -1);
    }
    return 1;
}

void VrMeldingenDestroy(VrWnd) {}

VrVarRecord g_records[2] = {};
VrVarDialogDesc& Desc()
{
    static VrVarDialogDesc desc = [] {
        g_records[0].controlId = kList;  // the list box; no variable travels
        g_records[0].kind = VRC_DISPLAY;
        g_records[1].controlId = -1;
        VrVarDialogDesc d;
        d.dialogId = 13200;
        d.records = g_records;
        d.onInit = VrMeldingenInit;
        d.onCommand = VrMeldingenCommand;
        d.onDestroy = VrMeldingenDestroy;
        d.modeless = 1;
        return d;
    }();
    return desc;
}

QWidget* MainWindow(void* owner)
{
    CVrWinApp* app = AfxGetApp();
    if (app && app->GetMainFrame()) return app->GetMainFrame();
    return static_cast<QWidget*>(owner);
}

class VrWarningsView final : public VrMeldingenView {
public:
    bool IsOpen() const override { return g_dialog && g_dialog->IsWindow(); }
    void Open(void* owner) override
    {
        if (IsOpen()) {
            g_dialog->raise();
            return;
        }
        VrVarDialogDesc& d = Desc();
        d.module = KPLIB_GetTxtLib();
        d.modeless = 1;
        QWidget* main = MainWindow(owner);
        auto* dlg = new CWarningDlg(&d, main);
        dlg->setWindowFlag(Qt::WindowStaysOnTopHint, true);
        g_dialog = dlg;
        if (!dlg->Create()) {
            g_dialog = nullptr;
            delete dlg;
            return;
        }
        dlg->adjustSize();
        if (main) {
            // Its right edge on the main window's right edge, vertically centred on it.
            const QRect m = main->frameGeometry();
            const QRect f = dlg->frameGeometry();
            dlg->move(m.right() + 1 - f.width(), m.top() + (m.height() - f.height()) / 2);
        }
        if (KPLIB_GetVexoTestAuto()) dlg->showMinimized();
    }
    void Close() override
    {
        if (IsOpen()) g_dialog->DestroyWindow();
    }
    void AddLine(const std::string& line) override
    {
        if (QListWidget* list = IsOpen() ? List(g_dialog) : nullptr) list->addItem(Q(line));
    }
    void Select(int index) override
    {
        QListWidget* list = IsOpen() ? List(g_dialog) : nullptr;
        if (!list || index < 0 || index >= list->count()) return;
        const QSignalBlocker block(list);
        list->setCurrentRow(index);
        ShowExplanation(g_dialog, index);
    }
    void* Handle() const override { return IsOpen() ? g_dialog : nullptr; }
};

}  // namespace

CWarningDlg::~CWarningDlg()
{
    if (g_dialog == this) g_dialog = nullptr;
}

void CWarningDlg::OnNcDestroy()
{
    if (g_dialog == this) g_dialog = nullptr;
    deleteLater();
}

void VrInstallWarningsWindow()
{
    static VrWarningsView view;
    VrMeldingenSetView(&view);
}

CWarningDlg* VrWarningsWindow() { return g_dialog; }

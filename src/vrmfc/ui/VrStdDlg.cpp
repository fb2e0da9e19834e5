// Callback dialogs: CVrWin32Dialog, the standard dialog host StdDlgEx/StdDlg, and the last step of the undo lists.
#include "VrStdDlg.h"

#include <QCloseEvent>
#include <QKeyEvent>
#include <QPointer>

#include "CVrvarDialog.h"
#include "VrTrace.h"
#include "kplib_msgbox.h"

// ---- CVrWin32Dialog ----

CVrWin32Dialog::CVrWin32Dialog(int templateId, QWidget* parent, InitFn init, CommandFn command, NotifyFn notify,
                               DestroyFn destroy)
    : QDialog(parent), m_templateId(templateId), m_init(init), m_command(command), m_notify(notify), m_destroy(destroy)
{
}

CVrWin32Dialog::~CVrWin32Dialog()
{
    VrDisconnectCommands(this);
    Destroyed();
}

bool CVrWin32Dialog::Open()
{
    if (m_open) return true;
    if (!VrCreateFromTemplate(this, nullptr, m_templateId, nullptr, parentWidget())) return false;
    m_open = true;
    VrConnectCommands(this, this);
    if (m_init) m_init(this);
    return true;
}

int CVrWin32Dialog::DoModal()
{
    if (!Open()) return -1;
    const int result = exec();
    Destroyed();
    return result;
}

void CVrWin32Dialog::Destroyed()
{
    if (!m_open || m_destroyed) return;
    m_destroyed = true;
    if (m_destroy) m_destroy(this);
}

void CVrWin32Dialog::OnControlCommand(int id, QWidget* control, int code)
{
    if (m_command) {
        int32_t goOn = 1;
        QPointer<CVrWin32Dialog> alive(this);
        m_command(this, id, control, code, &goOn);
        if (!goOn || !alive) return;
    }
    if (code == VRN_CLICKED && (id == VRCMD_OK || id == VRCMD_CANCEL)) done(id);
}

int CVrWin32Dialog::Notify(int id, const VrNotifyHeader* header)
{
    if (m_notify) m_notify(this, id, header, 0);
    return 0;
}

void CVrWin32Dialog::keyPressEvent(QKeyEvent* e)
{
    if (e->modifiers() == Qt::NoModifier && (e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter)) {
        OnControlCommand(VRCMD_OK, nullptr, VRN_CLICKED);
        return;
    }
    QDialog::keyPressEvent(e);
}

// ---- StdDlgEx ----

namespace {

struct StdCallbacks {
    VrStdInitFn init;
    VrStdCommandFn command;
    VrStdValidateFn validate;
    VrStdHookFn hook;
    VrStdPreInitFn preInit;
};
std::vector<StdCallbacks> g_stack;  // one entry per running standard dialog

// The dialog of one StdDlgEx call, driven by the callbacks of its stack entry.
class CStd_Main final : public QDialog, public VrCommandTarget {
public:
    CStd_Main(QWidget* parent, void* appData, size_t level) : QDialog(parent), m_appData(appData), m_level(level) {}
    ~CStd_Main() override { VrDisconnectCommands(this); }

    bool Open(KpResModule* module, int templateId)
    {
        if (!VrCreateFromTemplate(this, module, templateId, nullptr, parentWidget())) return false;
        const StdCallbacks cb = g_stack[m_level];
        if (cb.preInit) cb.preInit(this);
        if (m_appData) VrSetAppData(this, m_appData);
        if (cb.hook) cb.hook(this, nullptr, m_appData);
        VrConnectCommands(this, this);
        if (cb.init) cb.init(this);
        m_ready = true;
        return true;
    }

    void OnControlCommand(int id, QWidget* control, int code) override
    {
        const StdCallbacks cb = g_stack[m_level];
        QPointer<CStd_Main> alive(this);
        if (cb.command) cb.command(this, id, control, code);
        if (!alive || code != VRN_CLICKED || id < 1 || id > 8) return;
        const bool needsValidation = id == 1 || id == 3 || id == 4 || id == 5 || id == 6;
        if (needsValidation && cb.validate && !cb.validate(this)) return;  // the dialog stays
        VrRemoveAppData(this);
        done(id);
    }

protected:
    bool event(QEvent* e) override
    {
        if (m_ready && m_level < g_stack.size() && g_stack[m_level].hook) g_stack[m_level].hook(this, e, m_appData);
        return QDialog::event(e);
    }
    void reject() override { OnControlCommand(2, nullptr, VRN_CLICKED); }
    void keyPressEvent(QKeyEvent* e) override
    {
        if (e->modifiers() == Qt::NoModifier && (e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter)) {
            OnControlCommand(1, nullptr, VRN_CLICKED);
            return;
        }
        QDialog::keyPressEvent(e);
    }

private:
    void* m_appData;
    size_t m_level;
    bool m_ready = false;
};

}  // namespace

int StdDlgEx(QWidget* parent, KpResModule* module, int templateId, VrStdInitFn init, VrStdCommandFn command,
             VrStdValidateFn validate, VrStdHookFn hook, VrStdPreInitFn preInit)
{
    void* appData = nullptr;
    if (parent && (init || command || validate || hook)) appData = VrGetAppData(parent);
    VrTrace("STDDLG: in StdDlgEx \n");
    g_stack.push_back({init, command, validate, hook, preInit});
    int result = 1;
    if (KPLIB_AreQuestionsAllowed()) {
        CStd_Main dialog(parent, appData, g_stack.size() - 1);
        result = dialog.Open(module, templateId) ? dialog.exec() : -1;  // the message of a missing template is given
    }
    g_stack.pop_back();
    VrTrace("STDDLG: uit StdDlgEx \n");
    return result;
}

int StdDlg(QWidget* parent, KpResModule* module, int templateId, VrStdInitFn init, VrStdCommandFn command,
           VrStdValidateFn validate)
{
    return StdDlgEx(parent, module, templateId, init, command, validate, nullptr, nullptr);
}

int StdDlgDepth() { return static_cast<int>(g_stack.size()); }

// ---- Undo lists ----

namespace {
VrUndoLijstUi* g_lists[2] = {nullptr, nullptr};
}

int VrUndoRedoLast(QWidget*, int, VrUndoLijstUi* const lists[2], int listIndex)
{
    if (!lists || listIndex < 0 || listIndex > 1 || !lists[listIndex]) return 0;
    const int steps = lists[listIndex]->AantalStappen();
    if (steps > 0) lists[listIndex]->VoerLaatsteUit();
    return steps;
}

void VrSetUndoLijsten(VrUndoLijstUi* undo, VrUndoLijstUi* redo)
{
    g_lists[0] = undo;
    g_lists[1] = redo;
}

VrUndoLijstUi* VrGetUndoLijst(int listIndex) { return listIndex == 0 || listIndex == 1 ? g_lists[listIndex] : nullptr; }

// Callback dialogs: CVrWin32Dialog, the standard dialog host StdDlgEx/StdDlg, and the last step of the undo lists.
//
// Both run a template of the resource library whose behaviour lives in plain
// callback functions. StdDlgEx keeps its callbacks on a stack, one entry per
// running standard dialog, so that a standard dialog can open another; the
// stack grows as deep as the dialogs nest.
#pragma once

#include <QDialog>
#include <string>
#include <vector>

#include "VrVarDialog.h"
#include "VrUndoLijstUi.h"
#include "VrVarEngine.h"

class QEvent;

// ---- CVrWin32Dialog ----
class CVrWin32Dialog : public QDialog, public VrCommandTarget {
public:
    using InitFn = void (*)(VrWnd dialog);
    using CommandFn = int32_t (*)(VrWnd dialog, int32_t id, VrWnd control, int32_t code, int32_t* goOn);
    using NotifyFn = int32_t (*)(VrWnd dialog, int32_t id, const VrNotifyHeader* header, int32_t unused);
    using DestroyFn = void (*)(VrWnd dialog);

    CVrWin32Dialog(int templateId, QWidget* parent, InitFn init, CommandFn command, NotifyFn notify, DestroyFn destroy);
    ~CVrWin32Dialog() override;
    // Lays out the template and runs the dialog; the command that ended it, -1 without template.
    int DoModal();
    // Lays out and initialises without running (callers that show it themselves).
    bool Open();
    void OnControlCommand(int id, QWidget* control, int code) override;
    // A notification to the callback, then the default handling (none here); returns 0.
    int Notify(int id, const VrNotifyHeader* header);

protected:
    void reject() override { OnControlCommand(VRCMD_CANCEL, nullptr, VRN_CLICKED); }
    void keyPressEvent(QKeyEvent* e) override;

private:
    void Destroyed();
    int m_templateId;
    InitFn m_init;
    CommandFn m_command;
    NotifyFn m_notify;
    DestroyFn m_destroy;
    bool m_open = false;
    bool m_destroyed = false;
};

// ---- StdDlgEx / StdDlg ----
using VrStdInitFn = void (*)(VrWnd dialog);
using VrStdCommandFn = void (*)(VrWnd dialog, int32_t id, VrWnd control, int32_t code);
using VrStdValidateFn = int32_t (*)(VrWnd dialog);
// The message hook: every event of the dialog; at initialisation `event` is null and `appData`
// the application data.
using VrStdHookFn = void (*)(VrWnd dialog, QEvent* event, void* appData);
using VrStdPreInitFn = void (*)(QDialog* dialog);

// Runs the template modally with the callbacks; returns the command that ended it (1 OK, 2 Cancel,
// 3..8), 1 at once without any callback when questions are not allowed, -1 when the template is
// missing ("Dialog can not be shown. The resource is probably missing!").
int StdDlgEx(QWidget* parent, KpResModule* module, int templateId, VrStdInitFn init, VrStdCommandFn command,
             VrStdValidateFn validate, VrStdHookFn hook, VrStdPreInitFn preInit);
int StdDlg(QWidget* parent, KpResModule* module, int templateId, VrStdInitFn init, VrStdCommandFn command,
           VrStdValidateFn validate);
// The number of standard dialogs running now.
int StdDlgDepth();

// ---- The undo store as the dialogs and the drop-downs see it ----
// The undo store of the project files implements VrUndoLijstUi (VrUndoLijstUi.h) for its undo list and
// its redo list.
// When the chosen list (0 undo, 1 redo) has steps, carries out its last one; returns the number
// of steps found (0: nothing done).
int VrUndoRedoLast(QWidget* window, int unused, VrUndoLijstUi* const lists[2], int listIndex);
// The lists the toolbar drop-downs show (not owned; null: none).
void VrSetUndoLijsten(VrUndoLijstUi* undo, VrUndoLijstUi* redo);
VrUndoLijstUi* VrGetUndoLijst(int listIndex);

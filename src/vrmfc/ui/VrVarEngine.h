// The dialog engine: variables to controls and back, range checks with their messages, enable states,
// the edit class's key filter and the one-line control helpers.
//
// Works on a window (a dialog or one of its pages, see CVrvarDialog.h) and a
// VrVarRecord table (VrFormat.h). A window finds its VrVarDialogDesc through
// the dynamic property "vrDesc" of itself or of an ancestor; controls are
// found by their template id (VrDialogTemplate.h). Qt signals and focus
// events of the controls arrive as commands with the notification codes of
// VrVarDialog.h (VrConnectCommands).
//
// Deviation kept on purpose: a typed text is validated before it reaches
// its variable. An out-of-range or unreadable number never does ("12,5" in
// an integer field gets the range message and leaves the variable alone).
#pragma once

#include <cstddef>
#include <string>

#include "VrVarDialog.h"

class QLineEdit;
class QComboBox;
class QListWidget;
class QWidget;
struct KpResModule;

// ---- Descriptions and "APPDATA" on windows ----
void VrVarSetWindowDesc(QWidget* window, VrVarDialogDesc* desc);
VrVarDialogDesc* VrVarWindowDesc(const QWidget* window);  // the window's own
VrVarDialogDesc* VrVarDescOf(const QWidget* window);      // its own or the nearest ancestor's
void VrSetAppData(QWidget* window, void* data);
// The window's "APPDATA"; when missing: a message box ("<class>:<caption>", caption
// "Unable to load Window prop(APPDATA)") and null.
void* VrGetAppData(QWidget* window);
bool VrHasAppData(const QWidget* window);
void VrRemoveAppData(QWidget* window);
// Copies "APPDATA" from `from` to `to` when `from` has it.
void VrCopyAppData(const QWidget* from, QWidget* to);

// ---- The tab control (a tab bar with the current page below it) ----
QWidget* VrMakeTabControl(QWidget* parent);

// ---- Commands from the controls ----
class VrCommandTarget {
public:
    virtual ~VrCommandTarget() = default;
    virtual void OnControlCommand(int id, QWidget* control, int code) = 0;
};
// Sends clicks (code 0), selection changes (1), focus in (0x100) and out (0x200, combo boxes 4)
// and edits (0x300) of every control of `window` to `target`.
void VrConnectCommands(QWidget* window, VrCommandTarget* target);
// Sends a command (code 0, no control) to a window that takes commands (dialogs and pages).
void VrVarSendCommand(QWidget* window, int id);
// Undoes VrConnectCommands (a window about to go).
void VrDisconnectCommands(QWidget* window);

// ---- "VR-EDIT-CLASS": the key filter that follows the current record ----
void VrInstallEditClass(QLineEdit* edit);
// Loads the range-message texts ("EDITCLAS": caption, format) once.
void VrLoadEditClassTexts(KpResModule* module);
const std::string& VrEditClassText(int line);
// The warning sound of the key filters; counted for tests.
void VrBeep();
int VrBeepCount();

// ---- Wrappers ----
void VrVarCreateWrappers(QWidget* window, VrVarRecord* records, int level);
void VrVarDestroyWrappers(VrVarRecord* records, int lowestLevel);

// ---- Writing and reading ----
void VrVarToControls(QWidget* window, VrVarRecord* records);
void VrVarToControl(QWidget* control, VrVarRecord& record);
int VrVarReadControls(QWidget* window, VrVarRecord* records, int32_t (*validate)(VrWnd), int selectOnError);
int VrVarFromControls(QWidget* window, VrVarRecord* records);
void VrVarFromControl(QWidget* control, VrVarRecord& record);
VrVarDialogDesc* VrVarSetNoRead(QWidget* window, int value);

// ---- Validation ----
int VrVarValidateTextEx(QWidget* control, const VrVarRecord& record, char* buffer, std::size_t size,
                        const char* label, int trim);
int VrVarValidateText(QWidget* control, const VrVarRecord& record, char* buffer, std::size_t size,
                      const char* label);
int VrVarValidateAllEx(QWidget* window, VrVarRecord* records, int selectOnError, int trim);
int VrVarValidateAll(QWidget* window, VrVarRecord* records, int selectOnError);
int VrVarValidateOnKillFocus(QWidget* window, int controlId, QWidget* control, int code, VrVarRecord* records);
int VrVarControlNotify(QWidget* window, int controlId, QWidget* control, int code, VrVarRecord* records);
int VrVarPageValidateFocus(QWidget* page, int controlId, QWidget* control, int code);
int VrVarPageControlNotify(QWidget* page, int controlId, QWidget* control, int code);
int VrSetInvoerMeldingen(int on);
// A dialog that opens starts with a clean last focus result (1), whatever an earlier dialog left.
void VrVarResetFocusResult();
// True while texts are validated (the pages' command callbacks are not called then).
bool VrVarIsValidating();
int VrGetInvoerMeldingen();

// ---- Enable states ----
void VrVarApplyEnable(QWidget* control, const VrVarRecord& record);
int VrVarEnable(QWidget* window, int controlId, VrVarRecord* records, int state);
int VrVarEnableItem(QWidget* page, int controlId, int state);
void VrVarApplyEnableAll(QWidget* window, VrVarRecord* records);
void VrVarApplyPageEnable(QWidget* page);

// ---- Texts of controls and one-line helpers by id ----
std::string VrGetWindowText(const QWidget* control);
void VrSetWindowText(QWidget* control, const std::string& text);
void VrEnableDlgItem(QWidget* dialog, int id, int enable);
int VrEnableDlgItemSafe(QWidget* dialog, int id, int enable);
int VrGetDlgComboSel(QWidget* dialog, int id, int* selection);
int VrGetDlgItemDouble(QWidget* dialog, int id, double* value);
int VrGetDlgItemFloat(QWidget* dialog, int id, float* value);
int VrSetDlgItemDouble(QWidget* dialog, int id, double value, const char* format);
int VrSetDlgItemFloat(QWidget* dialog, int id, float value, const char* format);
int VrSetDlgItemInteger(QWidget* dialog, int id, int value);
// Index of the item whose item data equals `value`, from `start` upwards with wrap-around; -1.
int VrFindListItemData(QListWidget* list, int start, int value);
int VrFindComboItemData(QComboBox* combo, int start, int value);

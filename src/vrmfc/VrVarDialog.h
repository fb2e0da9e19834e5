// Descriptions of the data-driven dialogs: the dialog, its tab pages and (VrFormat.h) its controls.
//
// Plain records, never stored. The subsystem that owns a dialog writes them
// as static tables; the opener fills in the run-time fields (module, modeless
// flag, first page); the dialog engine of the user-interface layer
// (src/vrmfc/ui/VrVarEngine.h) fills in and uses the fields marked "engine".
// Windows are the toolkit's widgets; the core only passes them on.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "VrFormat.h"

class QWidget;  // the toolkit's window; opaque here
class CVrvarDialog;
class CVrvarChildDialog;
struct VrTabelContext;
struct KpResModule;

using VrWnd = QWidget*;

// The engine's private page commands and the dialog commands it knows.
inline constexpr int VRCMD_OK = 1;
inline constexpr int VRCMD_CANCEL = 2;
inline constexpr int VRCMD_CLOSE = 8;
inline constexpr int VRCMD_HELP = 9;
inline constexpr int VRCMD_READ_PAGE = 0xFF01;     // read and validate the page into `valid`
inline constexpr int VRCMD_REFRESH_PAGE = 0xFF02;  // refresh the page from its variables

// Notification codes that travel with a command (the control's event).
inline constexpr int VRN_CLICKED = 0;
inline constexpr int VRN_SELCHANGE = 1;
inline constexpr int VRN_COMBO_KILLFOCUS = 4;
inline constexpr int VRN_SETFOCUS = 0x100;
inline constexpr int VRN_KILLFOCUS = 0x200;
inline constexpr int VRN_CHANGE = 0x300;
// Notifications of the tab control.
inline constexpr int VRN_TAB_SELCHANGE = -551;
inline constexpr int VRN_TAB_SELCHANGING = -552;

// The header of a notification: which control, which event.
struct VrNotifyHeader {
  VrWnd from = nullptr;
  int32_t idFrom = 0;
  int32_t code = 0;
};

// The message line of the page templates (shown in red).
inline constexpr int VR_PAGE_MESSAGE_LINE = 14113;

// One tab page.
struct VrVarPage {
  const char* templateName = nullptr;  // the page's template by name; null: by templateId
  int32_t templateId = 0;              // the page's template by number; also the page's key
  void* procSlot = nullptr;            // not used
  int32_t helpId = 0;                  // help context of the Help command; 0 = none
  int32_t messageLineId = 0;           // control id of the page's message line; 0 = none
  void (*onInit)(VrWnd page, int32_t, int32_t) = nullptr;
  void (*onRefresh)(VrWnd page) = nullptr;
  int32_t (*onValidate)(VrWnd page) = nullptr;  // 0 = the page is invalid
  int32_t (*onCommand)(VrWnd page, int32_t id, VrWnd control, int32_t code) = nullptr;  // nonzero = handled
  void (*onDestroy)(VrWnd page) = nullptr;
  void* hookSlot = nullptr;            // not called by the engine
  VrTabelContext* tables[3] = {};      // tables shown on the page (none yet)
  const void* templateData = nullptr;  // engine: the loaded template of the page
  int32_t savedMessageState = 0;       // engine: the input-message switch before the page set it
  CVrvarChildDialog* pageDialog = nullptr;  // engine: the page object
};

// One dialog.
struct VrVarDialogDesc {
  int32_t dialogId = 0;       // the dialog's own template (passed to the dialog's constructor)
  int32_t tabId = 0;          // control id of the tab control; 0 = no pages
  KpResModule* module = nullptr;  // opener: module of the page templates and the title list
  int32_t firstPage = 0;      // page selected when the dialog opens
  int32_t pageCount = 0;
  int32_t titleMax = 0;       // lines read from the title list; never below pageCount
  const char* titleList = nullptr;  // text list whose lines are the tab titles
  VrVarPage* pages = nullptr;
  VrVarRecord* records = nullptr;   // the dialog's and all its pages' controls
  void (*onInit)(VrWnd dialog) = nullptr;
  int32_t (*onCommand)(VrWnd dialog, int32_t id, VrWnd control, int32_t code, int32_t* goOn) = nullptr;
  int32_t (*onNotify)(VrWnd dialog, int32_t id, const VrNotifyHeader* header, int32_t* goOn) = nullptr;
  void (*onDestroy)(VrWnd dialog) = nullptr;
  VrWnd tabWindow = nullptr;        // engine
  VrWnd pageWindow = nullptr;       // engine: the current page's window; null when none
  int32_t pageRect[4] = {};         // engine: left, top, right, bottom of the page area
  std::vector<std::string> titles;  // engine: the title lines
  int32_t currentPage = 0;          // engine
  int32_t modeless = 0;             // table or opener
  int32_t valid = 1;                // engine: result of the last validation
  int32_t ended = 0;                // engine: a modal dialog has ended; reading does nothing
  int32_t noRead = 0;               // callers: while set, controls are not read
  int32_t rightMargin = 0;          // engine
  int32_t bottomMargin = 0;         // engine
  int32_t sized = 0;                // engine
  int32_t refreshing = 0;           // engine: a page is being refreshed
  int32_t settingControl = 0;       // engine: the engine writes a control
  CVrvarDialog* dialog = nullptr;   // engine: the dialog bound to this description
};

// The first record with that control id (scanning to the end record); null when absent.
VrVarRecord* VrVarFind(int controlId, VrVarRecord* records);
// Its index; -1 when absent.
int VrVarFindIndex(int controlId, const VrVarRecord* records);
// Index of the first page whose key (templateId, or templateName without case) equals the key;
// -1 when none; 0 without a description.
int VrVarFindPage(const VrVarDialogDesc* desc, int pageId, const char* pageName = nullptr);
// Sets `enable` of every record to 2 (disabled); nothing is applied to a window.
void VrVarDisableAll(VrVarRecord* records);

// The current record: a copy of the record of the edit that last got the focus. Its type
// decides which characters the edit class lets through.
void VrVarSetCurrent(const VrVarRecord* record);
const VrVarRecord& VrVarGetCurrent();
// VrVarFindIndex; when found, the record becomes the current record. Returns the index.
int VrVarSelectIndex(int controlId, const VrVarRecord* records);
// 1 when VrVarSelectIndex found the record, else 0.
int VrVarSelect(int controlId, const VrVarRecord* records);

// Labels from a text list: line i becomes the label of record i (at most `maximum` lines, up to
// the end record; an empty line stops). Null table: nothing.
void VrVarSetLabels(KpResModule* module, const char* list, VrVarRecord* records, int maximum);
// Lines "id;text": the record with that control id gets the text after the first ';'.
void VrVarSetLabelsById(KpResModule* module, const char* list, VrVarRecord* records, int maximum);

// The characters an edit of the current record's type lets through: numbers (digits, signs,
// '.', ',', the locale separator, 'e', 'E', blank), integers (digits, signs, blank), or every
// character (empty answer with allowAll set).
std::string VrEditAllowedChars(const VrVarRecord& current, bool* allowAll);

// The input tables: records of a table (context, description, columns, cells), the grid's
// message numbers and notification codes, the undo hooks of the row operations and the helpers
// that need no window (navigation, text comparison, clipboard lines, titles).
//
// Plain records, never stored. The grid itself and the operations on windows live in the
// user-interface layer (src/vrmfc/ui/VrGrid.h, VrTabelUi.h).
#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "VrFormat.h"
#include "VrGArray.h"

class QWidget;
using VrTabelWnd = QWidget*;

// ---- Messages to the grid (result 0 = success unless said) ----
enum : unsigned {
    VRG_INSTALL = 1034,        // 0, VrTabelDesc*
    VRG_GET_DESC = 1035,       // 0, VrTabelDesc* (filled)
    VRG_SET_CURRENT = 1036,    // 0, VrTabelCel*
    VRG_GET_CURRENT = 1037,    // 0, VrTabelCel* (column, row)
    VRG_ADD_ROW = 1038,        // 0, VrTabelCel* with the row text
    VRG_INSERT_ROW = 1039,     // 0, VrTabelCel* with the row text: before that row
    VRG_DELETE_ROW = 1040,     // 0, VrTabelCel*
    VRG_DELETE_ALL = 1041,     // 0, 0
    VRG_ENABLE_COLUMN = 1043,  // column, flag
    VRG_REPLACE_ROW = 1044,    // 0, VrTabelCel* with the row text
    VRG_ROW_COUNT = 1046,      // 0, int*
    VRG_GET_COLUMN = 1052,     // column, VrTabelColumn* (nonzero = no such column)
    VRG_EDIT_CHANGED = 1053,   // 0, int*
    VRG_GET_EDIT = 1054,       // column, QWidget** (the open editor of that column, or null)
    VRG_GET_LIST = 1055,       // column, QWidget** (the list of a list column, or null)
    VRG_GET_CELL = 1058,       // 0, VrTabelCel* whose text is a buffer of kVrTabelCelBuffer bytes
    VRG_SET_CELL = 1059,       // 0, VrTabelCel* (nonzero = refused)
    VRG_SEL_COUNT = 1066,      // 0, int*
    VRG_AFTER_COPY = 1068,     // 0, 0
    VRG_GET_SELECTION = 1070,  // count, int*
    VRG_ROW_COLOUR = 1082,     // 0, VrTabelCel* whose text is a VrTabelColour*
    VRG_SET_ROWHEADER = 1096,  // 0, VrTabelColumn*
    VRG_GET_ROWHEADER = 1097,  // 0, VrTabelColumn*
    VRG_EDITING = 1098,        // 0, int*
    VRG_APPEND_EMPTY = 1926,   // 0, 0
    // Window messages the layer sends as well.
    VRG_WM_SETREDRAW = 0x000B,
    VRG_WM_SETFONT = 0x0030,
    VRG_WM_KEYDOWN = 0x0100,
    VRG_WM_COPY = 0x0301,
    VRG_WM_PASTE = 0x0302,
    VRG_WM_CUT = 0x0300,
};
inline constexpr int VRG_VK_UP = 0x26;
inline constexpr int VRG_VK_DOWN = 0x28;

// ---- Notifications (code, wParam, lParam, flags) ----
enum : unsigned {
    VRN_TAB_EDIT = 2,        // row, column: a cell is entered for editing
    VRN_TAB_PLACE3 = 3,      // placement to be stored
    VRN_TAB_PLACE5 = 5,
    VRN_TAB_LEAVE = 10,      // VrTabelCel* left {column,row,changed}, VrTabelCel* to enter, flags
    VRN_TAB_NEEDDATA = 20,   // TNM_NEEDDATA
    VRN_TAB_DESTROY = 21,
    VRN_TAB_CHECK = 41,      // row, column, int* receiving the new value
    VRN_TAB_RBUTTON = 54,    // 0, VrTabelPoint*
    VRN_TAB_COMMAND = 55,    // command
    VRN_TAB_CHECKPASTE = 56, // row, column, const char* text
    VRN_TAB_INITMENU = 278,  // the system menu opens
};
// Results: 0 or 10 accept, 3 refuses (the cell stays).
inline constexpr int VRT_ACCEPT = 0;
inline constexpr int VRT_ACCEPT_10 = 10;
inline constexpr int VRT_REFUSE = 3;
// Flags of notification 10.
inline constexpr int VRT_KEEP_UNDO = 1;      // keep the undo step open
inline constexpr int VRT_MOVED_OK = 8;       // a move the callback makes during the notification stands
inline constexpr int VRT_FORCED_END = 32;    // forced end of editing

// Column types and states.
inline constexpr int16_t VRT_COL_TEXT = 1;
inline constexpr int16_t VRT_COL_LIST = 2;
inline constexpr int16_t VRT_COL_ROWHEADER = 9;
inline constexpr int16_t VRT_COL_CHECK = 32;
inline constexpr int16_t VRT_COL_READONLY = 1;
inline constexpr int16_t VRT_COL_EDITABLE = 2;
// Table states.
inline constexpr int32_t VRT_EDITABLE = 1;
inline constexpr int32_t VRT_HIDDEN = 2;
inline constexpr int32_t VRT_READONLY = 3;

inline constexpr int32_t kVrTabelStyle = 0x90001;
inline constexpr int32_t kVrTabelStyleRowHeader = 0x80000;
inline constexpr int kVrTabelCelBuffer = 1500;

struct VrTabelContext;

// The notification callback: grid, code (low 16 bits), wParam, lParam, flags.
using VrTabelCallback = intptr_t (*)(VrTabelWnd grid, unsigned code, intptr_t wParam, intptr_t lParam,
                                     intptr_t flags);

struct VrTabelColumn {
    int16_t type = VRT_COL_TEXT;   // 1 text, 2 list, 9 row header, 32 check
    int16_t display = 0;           // 2: numbers right-aligned
    int16_t state = VRT_COL_EDITABLE;  // 1 read-only, 2 editable
    int16_t width = 10;            // characters
    int16_t visible = 1;
    int16_t reserved = 0;
    int16_t offset = 0;            // start in the row text
    int16_t length = 0;            // length in the row text
    char title[40] = {};
    int32_t reserved2 = 0;
};

struct VrTabelDesc {
    int32_t style = kVrTabelStyle;
    int32_t reserved0 = 0;
    void* font = nullptr;          // QFont* of the cells, or null
    int32_t storeSize = 0;
    VrTabelCallback callback = nullptr;
    int32_t reserved1 = 1;
    int32_t maxRows = 999;
    int32_t reserved2 = 1;
    int32_t rowLength = 0;
    int32_t columnCount = 0;
    VrTabelColumn* columns = nullptr;
    int32_t reserved3 = 0;
};

struct VrTabelCel {
    int32_t column = 0;
    int32_t row = 0;
    int32_t flag = 0;
    char* text = nullptr;
};

struct VrTabelColour {
    int32_t set = 1;
    int32_t reserved = 0;
    uint32_t colour = 0;  // 0x00BBGGRR
    int32_t reserved2 = 0;
};

struct VrTabelPoint {
    int32_t x = 0, y = 0;
};

// A table: rows (the cursor's array), window, descriptions, callbacks. The cursor part gives
// `rows`, `cursorRow`, `rowBuffer` and `onLoadRow`.
struct VrTabelContext : STR_TABELCURSOR {
    int32_t id = 0;                   // undo kind and placement number
    VrTabelWnd window = nullptr;
    const char* caption = nullptr;    // field 0 of titles
    VrTabelColumn* columns = nullptr;
    VrTabelDesc* description = nullptr;
    VrTabelColumn* rowHeader = nullptr;
    VrVarRecord* records = nullptr;   // one per column, ended by controlId -1
    int32_t rowCommands = 0;
    int32_t flags = 0;                // bit 0 copy enabled, bit 1 paste enabled
    int32_t command = 0;
    int32_t helpId = 0;
    int (*onRow)(VrTabelContext* context, int row, int code, intptr_t extra) = nullptr;
    char titles[512] = {};
    int32_t placeholderId = 0;
    int32_t windowId = 0;
    int (*onCellChanged)(VrTabelWnd grid, VrTabelContext* context, int row, int column) = nullptr;
    int (*onNavigate)(VrTabelWnd grid, VrTabelContext* context, int row, int column, int* newRow,
                      int* newColumn) = nullptr;
    int32_t state = VRT_EDITABLE;
    int32_t undoKey2 = 0, undoKey4 = 0;
    int32_t undoOn = 0;
    int32_t writeFlags = 0;
};

// Row-callback codes.
enum : int {
    VRT_ROW_BEFORE_INSERT = 0,
    VRT_ROW_BEFORE_DELETE = 1,
    VRT_ROW_AFTER_CHANGE = 2,
    VRT_ROW_MENU = 3,
    VRT_ROW_COMMAND = 4,
    VRT_ROW_INSERTED_MENU = 5,
    VRT_ROW_BEFORE_SHOW = 6,
    VRT_ROW_DELETED = 7,
};

// Menu commands of the tables.
enum : int {
    VRT_CMD_HELP = 9,
    VRT_CMD_TARGET = 1125,
    VRT_CMD_CUT = 1126,
    VRT_CMD_PASTE_ROWS = 1127,
    VRT_CMD_INSERT = 1128,
    VRT_CMD_DELETE = 1129,
    VRT_CMD_CALC = 1130,
    VRT_CMD_COPY_ROW = 1131,
    VRT_CMD_COPY_ALL = 1133,
    VRT_CMD_EDIT_COPY = 1135,
    VRT_CMD_EDIT_PASTE = 1136,
};

// False for the states 2 (hidden) and 3 (read-only).
inline bool VrTabel_IsBewerkbaar(const VrTabelContext* c) { return c && c->state != VRT_HIDDEN && c->state != VRT_READONLY; }

// ---- Undo of the row operations ----
// The project's undo store, installed by the application (the model layer implements it).
class VrTabelUndoStore {
public:
    virtual ~VrTabelUndoStore() = default;
    virtual void SetOmschrijving(const std::string& text) = 0;
    virtual std::string FormatteerOmschrijving(int op, int kind, int sub, int index, int beam) = 0;
    virtual std::string ActieTekst(int action) = 0;
    virtual void Push(int op, int kind, int sub, int index, int beam, int size, const void* data) = 0;
    virtual void Registreer(int op, int kind, int sub, int index, int beam, int size, const void* data) = 0;
    // Removes the entries of the open step that match (kind, sub, index, beam).
    virtual void Remove(int kind, int sub, int index, int beam) = 0;
    // Drops the open step when it holds no entry.
    virtual void Drop() = 0;
    virtual void SluitLaatsteStap() = 0;
};
void VrTabelSetUndoStore(VrTabelUndoStore* store);
VrTabelUndoStore* VrTabelGetUndoStore();

// Refilling after undo and redo: a table registers per undo kind how to refill its rows from the
// first changed row; the shell passes what an undo or redo touched (per kind the first changed
// row, `noRow` for untouched kinds). Returns the number of refills run.
using VrTabelRefill = std::function<void(int firstRow)>;
int VrTabelRegisterRefill(int kind, VrTabelRefill refill);  // handle for unregistering
void VrTabelUnregisterRefill(int handle);
int VrTabelAfterUndo(const int* firstRows, int kinds, int noRow);

// ---- Helpers without windows ----
// Moves (row, column) to an editable cell; 1 moved, 0 same cell.
int VrTabelNextCell(int oldRow, int oldColumn, int* row, int* column, const int* editable, int columnCount,
                    int rowCount);
bool VrTabelIsForward(int oldRow, int oldColumn, int newRow, int newColumn);
// 1 when the new text is taken as different from the old one.
int VrTabelTextDiffers(const VrVarRecord& record, const char* newText, const char* oldText);
// Copies up to the next '\n' (at most size - 1 characters), drops a closing '\r', moves the cursor past '\n'.
int VrTabelReadLine(const char** cursor, char* buffer, int size);
// Splits at the first separator; an empty field gives an empty token. Null text continues.
char* VrTabelNextToken(char* text, const char* separators, char** cursor);
void VrTabelBlankText(char* buffer, int length, bool terminate);
// Splits the titles (changed in place) at ';' (empty fields vanish, at most 150); fewer than 3: nothing.
void VrTabelSetTitles(char* titles, VrTabelContext* context);
// The "TabelKop:%d" block of the private clipboard format and its reading (0 when not one).
std::string VrTabelHeaderBlock(int lines);
int VrTabelHeaderBlockLines(const std::string& block);
// The settings section of the stored widths: "VR_TABEL_DATA-%d-%d".
std::string VrTabelLayoutSection(const VrTabelContext* context);

// Layout persistence (settings of the common library).
void VrTabelLoadLayout(VrTabelContext* context);
int VrTabelSaveLayout(VrTabelContext* context);
void VrTabelCheckVersion(VrTabelContext* context, int version);

// Inserts an empty record into rows (no grid): see the layer's description. 1 inserted.
int VrTabelInsertRecord(VrTabelContext* context, int position, bool clear,
                        void (*renumber)(void* data, int index, int isNew));

// The table layer on the grid windows: set-up, pane tables, cell writers and readers, list cells,
// the default callback, editing state, row commands with undo, clipboard, menus and dialog tables.
#pragma once

#include <QPoint>
#include <functional>
#include <string>
#include <vector>

#include "VrTabel.h"

class QWidget;
class QMenu;
class QListWidget;
struct KpResModule;

// ---- Program-wide set-up ----
int VrTabelInit(KpResModule* module);
int VrTabelExit();
QWidget* VrTabelCreateMenuWindow(QWidget* parent);
void VrTabelInstallMouseHook();
// Line n of "VR_TABEL" (its number when not loaded).
std::string VrTabelText(int line);
// The private clipboard format of copied tables.
extern const char* const kVrTableFormatMime;
// Shows a popup menu and returns the chosen command (0 none); tests and screenshots replace it.
void VrTabelSetMenuRunner(std::function<int(QMenu* menu, const QPoint& global)> runner);
// Redraws the input windows (message 121 and after row commands); installed by the shell.
void VrTabelSetInputRedraw(std::function<void()> redraw);
// The calculator started by 1130: the first one found on the path, empty when none.
std::string VrTabelCalculator();

// ---- Pane tables ----
void VrTabelCreate(QWidget* parent, VrTabelContext* context, bool editable);
int VrTabelInstallReadOnly(VrTabelContext* context);
QWidget* VrTabelActivate(QWidget* grid);
void VrTabelSetFont(VrTabelContext* context);

// ---- Cells (grid, row, column first) ----
int VrTabelWriteCell(QWidget* grid, VrTabelCel* cell);
int VrTabelPutCellText(QWidget* grid, int row, int column, const char* text);
int VrTabelClearCell(QWidget* grid, int row, int column);
int VrTabelSetCellText(QWidget* grid, int row, int column, const VrVarRecord& rec, char* target, const char* text, int length);
int VrTabelSetCellShort(QWidget* grid, int row, int column, const VrVarRecord& rec, int16_t* target, int16_t value);
int VrTabelSetCellFloat(QWidget* grid, int row, int column, const VrVarRecord& rec, float* target, float value);
int VrTabelSetCellDouble(QWidget* grid, int row, int column, const VrVarRecord& rec, double* target, double value);
int VrTabelSetCellVar(QWidget* grid, int row, int column, const VrVarRecord& rec, void* variable);
const char* VrTabelGetCellText(QWidget* grid, int row, int column);
int VrTabelGetCurrentRow(const VrTabelContext* context);
std::vector<int> VrTabelGetSelection(const VrTabelContext* context);
std::vector<int> VrTabelGetSelectedRows(const VrTabelContext* context);
void VrTabelSetRowColour(const VrTabelContext* context, int row, uint32_t colour);
int VrTabelFirstEditableColumn(const VrTabelContext* context);

// ---- List cells ----
int VrTabelFindListData(QListWidget* list, int value);
void VrTabelSetListCell(QWidget* grid, int row, int column, int value, int index);
void VrTabelSetListCellByData(QWidget* grid, int row, int column, int value);
void VrTabelListTextToRow(int column, int value, int index, QWidget* grid, const VrTabelColumn* columns, VrTabelCel* cell, int rowLength);
void VrTabelListDataToRow(int column, int value, QWidget* grid, const VrTabelColumn* columns, VrTabelCel* cell, int rowLength);
int VrTabelFillCellList(QWidget* grid, int column, const char* table);
int VrTabelMatchListCell(QWidget* grid, int row, int column, const VrVarRecord& rec, char* buffer, int* value, bool beep);

// ---- Reading and checking ----
int VrTabelReadCell(QWidget* grid, int row, int column, const VrVarRecord& rec, char* buffer, int size, int* i, double* d);
int VrTabelReadCellEx(QWidget* grid, int row, int column, const VrVarRecord& rec, char* buffer, int size, int* i,
                      double* d, bool check, bool rewrite);
int VrTabelCheckChars(QWidget* grid, const char* text, const char* allowed);
void VrTabelMessage(QWidget* grid, const char* text, const char* caption);

// ---- Callback and editing state ----
intptr_t VrTabelDefCallback(QWidget* grid, unsigned code, intptr_t wParam, intptr_t lParam, intptr_t flags,
                            VrTabelContext* context);
void VrTabelSetActiveEdit(QWidget* grid, VrTabelContext* context, int row, int column);
int VrTabelEndEdit();
void VrTabelResetEdit();
VrTabelContext* VrTabelEditedContext();
bool VrTabelInMouseHook();
int VrTabelSetActiveView(QWidget* view);

// ---- Rows, clipboard, menus ----
int VrTabelInsertRow(QWidget* grid, unsigned message, VrTabelCel* cell, VrTabelContext* context);
int VrTabelMenuInsertRow(VrTabelContext* context);
void VrTabelDeleteRow(VrTabelContext* context, int row);
int VrTabelDeleteSelectedRows(VrTabelContext* context);
void VrTabelCopy(VrTabelContext* context, int command);
int VrTabelPaste(VrTabelContext* context);
int VrTabelClipboardHeaderLines(QWidget* grid);
void VrTabelRowCommandTexts(QWidget* grid, VrTabelContext* context, int* canInsert, int* canDelete,
                            std::string* insertText, std::string* deleteText);
// The menu window's command procedure (commands of the popup and system menus).
int VrTabelMenuCommand(int command, VrTabelContext* target = nullptr);
VrTabelContext* VrTabelMenuTarget();
// Builds and runs the popup menu at a client point of the grid.
void VrTabelPopupMenu(VrTabelContext* context, const QPoint& clientPoint);
// Sets the states and texts of the system-menu items before it opens.
void VrTabelUpdateSystemMenu(VrTabelContext* context);
// Refills the grid rows from the first changed row on (after undo or redo); the current row stays within the count.
void VrTabelRefillFrom(VrTabelContext* context, int firstRow);

// ---- Placement ----
void VrTabelSavePlacement(VrTabelContext* context);

// ---- Dialog tables ----
int VrTabelCreateInDialog(QWidget* dialog, VrTabelContext* context);
int VrTabelBuild(QWidget* parent, VrTabelContext* context, int left, int top, int right, int bottom, void* appData);
QWidget* VrTabelCreateWindow(QWidget* parent, VrTabelContext* context, int left, int top, int right, int bottom,
                             int windowId, void* appData);
void VrTabelShow(VrTabelContext* context, int row, int column, bool activate);
void VrTabelRefresh(VrTabelContext* context, int row, int column);
void VrTabelReload(VrTabelContext* context);
void VrTabelSetCurrentRow(VrTabelContext* context, int row, int column);
void VrTabelFillRow(VrTabelContext* context, int row, bool add);
void VrTabelShowColumn(VrTabelContext* context, int column);
int VrTabelWriteBack(QWidget* grid, VrTabelContext* context, int row, int column, int flags);
intptr_t VrTabelDialogCallback(QWidget* grid, unsigned code, intptr_t wParam, intptr_t lParam, intptr_t flags);
bool VrTabelIsHidden(const VrTabelContext* context);
void VrTabelSetColumnState(VrTabelColumn* columns, int column, bool editable);
void VrTabelEnableColumn(QWidget* grid, int column, bool on);
void VrTabelCopyField(void* target, const void* source, const VrTabelContext* context, int column);
VrTabelContext* VrTabelContextOf(QWidget* grid);

// Dialog tables: a grid over a placeholder control of a dialog page, bound column by column to
// the fields of the row buffer.
#include <QLineEdit>
#include <QListWidget>
#include <QVariant>

#include <cstdio>
#include <cstring>

#include "VrDialogTemplate.h"
#include "VrGrid.h"
#include "VrTabelUi.h"
#include "VrVarEngine.h"
#include "kplib_msgbox.h"

namespace {
constexpr const char* kProp = "VRTABEL";
template <class T> intptr_t SendP(QWidget* g, unsigned m, intptr_t w, T* p) { return VrGridSend(g, m, w, reinterpret_cast<intptr_t>(p)); }
int RecordCount(const VrTabelContext* c) {
    int n = 0;
    if (c && c->records)
        while (!VrVarIsEnd(c->records[n])) ++n;
    return n;
}
bool IsListColumn(const VrTabelContext* c, int column) {
    return c && c->columns && c->description && column >= 0 && column < c->description->columnCount &&
           c->columns[column].type == VRT_COL_LIST;
}
VrTabelUndoStore* Undo() { return VrTabelGetUndoStore(); }
}  // namespace

VrTabelContext* VrTabelContextOf(QWidget* grid) {
    return grid ? static_cast<VrTabelContext*>(grid->property(kProp).value<void*>()) : nullptr;
}

int VrTabelCreateInDialog(QWidget* dialog, VrTabelContext* c) {
    if (!dialog || !c) return 0;
    QWidget* ph = VrDlgItem(dialog, c->placeholderId);
    if (!ph) {
        c->window = nullptr;
        return 0;
    }
    const QRect r(ph->mapTo(dialog, QPoint(0, 0)), ph->size());
    void* app = dialog->parentWidget() && VrHasAppData(dialog->parentWidget()) ? VrGetAppData(dialog->parentWidget()) : nullptr;
    if (!VrTabelBuild(dialog, c, r.left(), r.top(), r.right() + 1, r.bottom() + 1, app)) return 0;
    ph->hide();
    c->cursorRow = -1;
    return 1;
}

int VrTabelBuild(QWidget* parent, VrTabelContext* c, int left, int top, int right, int bottom, void* appData) {
    if (!c || !c->description) return 0;
    c->description->callback = VrTabelDialogCallback;
    VrTabelSetTitles(c->titles, c);
    VrTabelLoadLayout(c);
    return VrTabelCreateWindow(parent, c, left, top, right, bottom, c->windowId, appData) ? 1 : 0;
}

QWidget* VrTabelCreateWindow(QWidget* parent, VrTabelContext* c, int left, int top, int right, int bottom, int windowId,
                             void* appData) {
    auto* g = new CVrGrid(parent);
    g->setWindowTitle(QString::fromUtf8(c->caption ? c->caption : ""));
    g->setGeometry(left, top, right - left, bottom - top);
    g->setProperty("vrId", windowId);
    c->window = g;
    VrTabelSetFont(c);
    g->hide();
    bool ok;
    if (VrTabel_IsBewerkbaar(c)) ok = (SendP(g, VRG_INSTALL, 0, c->description) & 0xFFFF) == 0;
    else ok = VrTabelInstallReadOnly(c) == 1;
    if (ok) {
        if (appData) VrSetAppData(g, appData);
        g->setProperty(kProp, QVariant::fromValue(static_cast<void*>(c)));
        if (c->rowHeader && (c->description->style & kVrTabelStyleRowHeader)) {
            VrTabelColumn h{};
            SendP(g, VRG_GET_ROWHEADER, 0, &h);
            h.type = c->rowHeader->type;
            h.display = c->rowHeader->display;
            h.width = c->rowHeader->width;
            h.offset = c->rowHeader->offset;
            h.length = c->rowHeader->length;
            std::memcpy(h.title, c->rowHeader->title, sizeof h.title);
            SendP(g, VRG_SET_ROWHEADER, 0, &h);
        }
        return g;
    }
    delete g;
    c->window = nullptr;
    char b[120];
    std::snprintf(b, sizeof b, "%s\n '%s' \n", VrTabelText(1).c_str(), c->caption ? c->caption : "");
    VrMessageBoxRegular(parent, b, VrTabelText(0).c_str(), MB_ICONEXCLAMATION);
    return nullptr;
}

bool VrTabelIsHidden(const VrTabelContext* c) { return c && c->state == VRT_HIDDEN; }

void VrTabelSetCurrentRow(VrTabelContext* c, int row, int column) {
    if (!c || !c->window) return;
    VrTabelCel cel{column, row, 0, nullptr};
    SendP(c->window, VRG_SET_CURRENT, 0, &cel);
    if (c->rows) c->rows->current = row;
    VrTabelCursorGet(c, row);
}

void VrTabelShow(VrTabelContext* c, int row, int column, bool activate) {
    if (!c || !c->window) return;
    VrTabelReload(c);
    if (VrTabelIsHidden(c)) return;
    if (activate) VrTabelActivate(c->window);
    if (c->onNavigate && c->rows) {
        VrTabelCursorGet(c, row);
        c->onNavigate(c->window, c, -1, 0, &row, &column);
    }
    VrTabelSetCurrentRow(c, row, column);
    if (!c->window->isVisible()) {
        c->window->setEnabled(true);
        c->window->show();
    }
}

void VrTabelRefresh(VrTabelContext* c, int row, int column) { VrTabelShow(c, row, column, true); }

void VrTabelReload(VrTabelContext* c) {
    if (!c || !c->window || !c->rows) return;
    QWidget* g = c->window;
    VrTabelResetEdit();
    VrTabelCel cur{};
    SendP(g, VRG_GET_CURRENT, 0, &cur);
    const int n = c->rows->count;
    if (cur.row >= n) {
        cur.row = n > 0 ? n - 1 : 0;
        cur.column = 1;
    }
    VrGridSend(g, VRG_DELETE_ALL);
    if (VrTabelIsHidden(c)) {
        g->setEnabled(false);
        g->hide();
        return;
    }
    if (n == 0) {
        QWidget* ed = nullptr;
        SendP(g, VRG_GET_EDIT, cur.column, &ed);
        if (auto* le = qobject_cast<QLineEdit*>(ed)) le->clear();
    }
    c->cursorRow = -1;
    for (int r = 0; r < n; ++r) VrTabelFillRow(c, r, true);
    VrTabelResetEdit();
    if (n >= 2) {
        VrTabelFillRow(c, cur.row, false);
        SendP(g, VRG_SET_CURRENT, 0, &cur);
    } else {
        SendP(g, VRG_SET_CURRENT, 0, &cur);
        if (n == 1) {
            VrGridSend(g, VRG_WM_KEYDOWN, VRG_VK_DOWN, 1);
            VrGridSend(g, VRG_WM_KEYDOWN, VRG_VK_UP, 1);
        }
    }
}

// The text of one column of the loaded row into the row text (at most `length` characters).
static void ColumnText(VrTabelContext* c, int i, VrTabelCel* cel, int rowLength, char* work) {
    const VrVarRecord& rec = c->records[i];
    const VrTabelColumn& k = c->columns[i];
    if (k.offset < 0 || k.offset >= rowLength) return;
    const int room = std::min<int>(k.length, rowLength - k.offset);
    auto put = [&](const char* t) {
        const std::size_t n = std::min(std::strlen(t), static_cast<std::size_t>(room));
        std::memcpy(cel->text + k.offset, t, n);
        if (static_cast<int>(n) < room) cel->text[k.offset + static_cast<int>(n)] = 0;
    };
    const bool integer = VrVarIsInteger(rec);
    switch (rec.kind) {
        case VRC_DISPLAY:
        case VRC_EDIT:
        case VRC_COMBO_TEXT:
            VrFormatVeldWaarde(rec, work, kVrTabelCelBuffer, false);
            put(work);
            return;
        case VRC_LIST_INDEX:
        case VRC_COMBO_INDEX:
            if (integer) {
                const int v = VrVarGetInt(rec);
                VrTabelListTextToRow(i, v, v - rec.param, c->window, c->columns, cel, rowLength);
            } else {
                VrFormatVeldWaarde(rec, work, kVrTabelCelBuffer, false);
                put(work);
            }
            return;
        case VRC_LIST_DATA:
            if (integer) VrTabelListDataToRow(i, VrVarGetInt(rec), c->window, c->columns, cel, rowLength);
            else {
                VrFormatVeldWaarde(rec, work, kVrTabelCelBuffer, false);
                put(work);
            }
            return;
        case VRC_CHECK:
            if (integer && room >= 4) {
                const int32_t v = VrVarGetInt(rec);
                std::memcpy(cel->text + k.offset, &v, 4);
            }
            return;
        default:
            return;
    }
}

void VrTabelFillRow(VrTabelContext* c, int row, bool add) {
    if (!c || !c->window || !c->description) return;
    const int len = c->description->rowLength;
    std::string text(static_cast<std::size_t>(std::max(1, len)), ' ');
    std::vector<char> work(kVrTabelCelBuffer, 0);
    VrTabelCursorGet(c, row);
    if (c->onRow) c->onRow(c, row, VRT_ROW_BEFORE_SHOW, 0);
    VrTabelCel cel{0, row, 0, text.data()};
    const int n = std::min(RecordCount(c), c->description->columnCount);
    for (int i = 0; i < n; ++i) ColumnText(c, i, &cel, len, work.data());
    VrTabelCel cur{3, row, 0, nullptr};
    SendP(c->window, VRG_SET_CURRENT, 0, &cur);
    cel.column = 0;
    cel.row = row;
    VrTabelInsertRow(c->window, add ? VRG_ADD_ROW : VRG_REPLACE_ROW, &cel, c);
}

void VrTabelShowColumn(VrTabelContext* c, int column) {
    if (!c || !c->window || c->cursorRow < 0 || !c->records || column < 0 || column >= RecordCount(c)) return;
    const VrVarRecord& rec = c->records[column];
    const int row = c->cursorRow;
    std::vector<char> work(kVrTabelCelBuffer, 0);
    switch (rec.kind) {
        case VRC_LIST_INDEX:
        case VRC_COMBO_INDEX:
            if (VrVarIsInteger(rec)) {
                const int v = VrVarGetInt(rec);
                VrTabelSetListCell(c->window, row, column, v, v - rec.param);
                return;
            }
            break;
        case VRC_LIST_DATA:
            if (VrVarIsInteger(rec)) {
                VrTabelSetListCellByData(c->window, row, column, VrVarGetInt(rec));
                return;
            }
            break;
        case VRC_CHECK: {
            int32_t v = VrVarGetInt(rec);
            VrTabelCel cel{column, row, 0, reinterpret_cast<char*>(&v)};
            SendP(c->window, VRG_SET_CELL, 0, &cel);
            return;
        }
        case -1:
            VrTabelPutCellText(c->window, row, column, "");
            return;
        default:
            break;
    }
    VrFormatVeldWaarde(rec, work.data(), work.size(), false);
    VrTabelPutCellText(c->window, row, column, work.data());
}

static void StoreValue(const VrVarRecord& rec, const char* text, int iv, double dv) {
    if (!rec.variable) return;
    switch (rec.type) {
        case VRV_DOUBLE: *static_cast<double*>(rec.variable) = dv; break;
        case VRV_FLOAT: *static_cast<float*>(rec.variable) = static_cast<float>(dv); break;
        case VRV_SHORT: *static_cast<int16_t*>(rec.variable) = static_cast<int16_t>(iv); break;
        case VRV_TEXT: {
            auto* t = static_cast<char*>(rec.variable);
            std::strncpy(t, text, static_cast<std::size_t>(std::max(0, rec.param)));
            t[std::max(0, rec.param)] = 0;
            break;
        }
        case VRV_INT: *static_cast<int32_t*>(rec.variable) = iv; break;
        case VRV_STRING: *static_cast<std::string*>(rec.variable) = text; break;
        default: break;
    }
}

int VrTabelWriteBack(QWidget* grid, VrTabelContext* c, int row, int column, int flags) {
    std::vector<char> buf(kVrTabelCelBuffer, ' ');
    buf.back() = 0;
    int iv = 0;
    double dv = 0.0;
    if (!c || !grid || !c->records || column < 0 || column >= RecordCount(c)) return VRT_REFUSE;
    VrTabelCursorGet(c, row);
    const bool isNew = !c->rows || row >= c->rows->count;
    if (c->undoOn && Undo())
        Undo()->Registreer(isNew ? 1 : 2, c->id, c->undoKey2, row, 0, c->rows ? c->rows->elementSize : 0, c->rowBuffer);
    const VrVarRecord& rec = c->records[column];
    const bool list = IsListColumn(c, column);
    int ok;
    if (list) {
        ok = VrTabelMatchListCell(grid, row, column, rec, buf.data(), &iv, false);
        dv = iv;
    } else {
        ok = VrTabelReadCell(grid, row, column, rec, buf.data(), static_cast<int>(buf.size()), &iv, &dv);
    }
    // An invalid value is not stored; the cell keeps the text typed.
    if (!ok) return VRT_REFUSE;
    StoreValue(rec, buf.data(), iv, dv);
    if (c->onCellChanged) {
        c->writeFlags = flags;
        const int r = c->onCellChanged(grid, c, row, column);
        c->writeFlags = 0;
        if (!r) return VRT_REFUSE;
    }
    if (c->rows) {
        if (!VrTabelCursorPut(c)) return VRT_REFUSE;
        if (row >= c->rows->count) {
            c->rows->count = row + 1;
            if (!list) {
                VrTabelFillRow(c, row, false);
            } else {
                for (int i = 0; i < RecordCount(c); ++i)
                    if (i != column) VrTabelShowColumn(c, i);
            }
        }
    }
    if (!list) {
        int n = 0;
        SendP(grid, VRG_ROW_COUNT, 0, &n);
        if (n <= row) {
            VrGridSend(grid, VRG_WM_KEYDOWN, VRG_VK_DOWN, 1);
            VrGridSend(grid, VRG_WM_KEYDOWN, VRG_VK_UP, 1);
        }
    }
    VrTabelResetEdit();
    return 0;
}

intptr_t VrTabelDialogCallback(QWidget* grid, unsigned code, intptr_t wParam, intptr_t lParam, intptr_t flags) {
    VrTabelContext* c = VrTabelContextOf(grid);
    if (!c) return VRT_REFUSE;
    switch (code & 0xFFFF) {
        case VRN_TAB_EDIT:
            VrTabelDefCallback(grid, code, wParam, lParam, flags, c);
            if (IsListColumn(c, static_cast<int>(lParam)))
                return VrTabelWriteBack(grid, c, static_cast<int>(wParam), static_cast<int>(lParam), 16);
            return 0;
        case VRN_TAB_LEAVE: {
            auto* left = reinterpret_cast<VrTabelCel*>(wParam);
            auto* enter = reinterpret_cast<VrTabelCel*>(lParam);
            if (!left || !enter) return 0;
            VrTabelResetEdit();
            intptr_t r = 0;
            if (left->flag) r = VrTabelWriteBack(grid, c, left->row, left->column, static_cast<int>(flags));
            if (r == 0 && c->onNavigate) {
                int nr = enter->row, nc = enter->column;
                if (c->onNavigate(grid, c, left->row, left->column, &nr, &nc)) {
                    VrTabelSetCurrentRow(c, nr, nc);
                    enter->row = nr;
                    enter->column = nc;
                }
            }
            if (!(flags & VRT_KEEP_UNDO) && Undo()) Undo()->SluitLaatsteStap();
            if (r == 0 && c->rows) c->rows->current = enter->row;
            return r;
        }
        case VRN_TAB_CHECK: {
            const int row = static_cast<int>(wParam), column = static_cast<int>(lParam);
            if (!c->records || column < 0 || column >= RecordCount(c)) return VRT_REFUSE;
            VrTabelCursorGet(c, row);
            if (c->undoOn && Undo())
                Undo()->Registreer(c->rows && row < c->rows->count ? 2 : 1, c->id, c->undoKey2, row, 0,
                                   c->rows ? c->rows->elementSize : 0, c->rowBuffer);
            const VrVarRecord& rec = c->records[column];
            const int nv = VrVarGetInt(rec) == 0 ? 1 : 0;
            VrVarSetInt(rec, nv);
            if (flags) *reinterpret_cast<int*>(flags) = nv;
            if (c->onCellChanged && !c->onCellChanged(grid, c, row, column)) return VRT_REFUSE;
            VrTabelCursorPut(c);
            return 0;
        }
        case VRN_TAB_CHECKPASTE: {
            // A check cell set by pasting: the record takes the cell's value.
            const int row = static_cast<int>(wParam), column = static_cast<int>(lParam);
            if (!c->records || column < 0 || column >= RecordCount(c)) return VRT_REFUSE;
            VrTabelCursorGet(c, row);
            if (c->undoOn && Undo())
                Undo()->Registreer(c->rows && row < c->rows->count ? 2 : 1, c->id, c->undoKey2, row, 0,
                                   c->rows ? c->rows->elementSize : 0, c->rowBuffer);
            int32_t v = 0;
            std::memcpy(&v, VrTabelGetCellText(grid, row, column), 4);
            VrVarSetInt(c->records[column], v ? 1 : 0);
            if (c->onCellChanged && !c->onCellChanged(grid, c, row, column)) return VRT_REFUSE;
            VrTabelCursorPut(c);
            if (c->rows && row >= c->rows->count) c->rows->count = row + 1;
            return 0;
        }
        case VRN_TAB_DESTROY:
            VrRemoveAppData(grid);
            grid->setProperty(kProp, QVariant());
            VrTabelSaveLayout(c);
            return VrTabelDefCallback(grid, code, wParam, lParam, flags, c);
        default:
            return VrTabelDefCallback(grid, code, wParam, lParam, flags, c);
    }
}

void VrTabelSetColumnState(VrTabelColumn* columns, int column, bool editable) {
    if (columns) columns[column].state = editable ? VRT_COL_EDITABLE : VRT_COL_READONLY;
}

void VrTabelEnableColumn(QWidget* grid, int column, bool on) { VrGridSend(grid, VRG_ENABLE_COLUMN, column, on ? 1 : 0); }

void VrTabelCopyField(void* target, const void* source, const VrTabelContext* c, int column) {
    if (!target || !source || !c || !c->records || !c->rowBuffer) return;
    const VrVarRecord& rec = c->records[column];
    const std::ptrdiff_t off = static_cast<const char*>(rec.variable) - static_cast<const char*>(c->rowBuffer);
    auto* t = static_cast<char*>(target) + off;
    const auto* s = static_cast<const char*>(source) + off;
    switch (rec.type) {
        case VRV_SHORT: std::memcpy(t, s, 2); break;
        case VRV_TEXT:
            std::strncpy(t, s, static_cast<std::size_t>(std::max(0, rec.param - 1)));
            t[std::max(0, rec.param - 1)] = 0;
            break;
        case VRV_INT:
        case VRV_FLOAT: std::memcpy(t, s, 4); break;
        case VRV_STRING: *reinterpret_cast<std::string*>(t) = *reinterpret_cast<const std::string*>(s); break;
        case VRV_DOUBLE: std::memcpy(t, s, 8); break;
        default: break;
    }
}

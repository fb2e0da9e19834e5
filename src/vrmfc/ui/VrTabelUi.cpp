// The table layer on the grid windows.
#include "VrTabelUi.h"

#include <QApplication>
#include <QClipboard>
#include <QEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMimeData>
#include <QMouseEvent>
#include <QPointer>
#include <QProcess>
#include <QStandardPaths>

#include <cmath>
#include <cstdio>
#include <cstring>

#include "CVrMainFrame.h"
#include "VrControlFill.h"
#include "VrGrid.h"
#include "VrVarEngine.h"
#include "VrWindowPlacement.h"
#include "kplib_msgbox.h"
#include "kplib_texts.h"

const char* const kVrTableFormatMime = "application/x-vr-table-format";

namespace {
std::vector<std::string> g_texts;
bool g_textsLoaded = false;
QPointer<QWidget> g_menuWindow;
QObject* g_hook = nullptr;
bool g_inHook = false;
struct Edited {
    VrTabelContext* context = nullptr;
    int row = 0, column = 0;
} g_edit;
VrTabelContext* g_target = nullptr;
QPointer<QWidget> g_activeView;
std::function<int(QMenu*, const QPoint&)> g_menuRunner;
std::function<void()> g_inputRedraw;
char g_cellText[kVrTabelCelBuffer];



void Redraw() {
    if (g_inputRedraw) g_inputRedraw();
}
intptr_t Send(QWidget* g, unsigned m, intptr_t w = 0, intptr_t l = 0) { return VrGridSend(g, m, w, l); }
template <class T> intptr_t SendP(QWidget* g, unsigned m, intptr_t w, T* p) { return VrGridSend(g, m, w, reinterpret_cast<intptr_t>(p)); }
VrTabelUndoStore* Undo() { return VrTabelGetUndoStore(); }
int RowCount(QWidget* g) {
    int n = 0;
    SendP(g, VRG_ROW_COUNT, 0, &n);
    return n;
}
VrTabelCel Current(QWidget* g) {
    VrTabelCel c{};
    SendP(g, VRG_GET_CURRENT, 0, &c);
    return c;
}
std::string Fmt(const std::string& f, long v) {
    char b[200];
    std::snprintf(b, sizeof b, f.c_str(), v);
    return b;
}
VrTabelCallback OwnerCallback(VrTabelContext* c) { return c && c->description ? c->description->callback : nullptr; }
int ElementSize(const VrTabelContext* c) { return c && c->rows ? c->rows->elementSize : 0; }
const void* RecordAt(const VrTabelContext* c, int row) {
    return c && c->rows && row >= 0 && row < c->rows->count ? c->rows->Bytes(row) : nullptr;
}
int MaxRows(const VrTabelContext* c) { return c && c->rows && c->rows->maximum > 0 ? c->rows->maximum : 0x7fffffff; }

class MouseHook : public QObject {
protected:
    bool eventFilter(QObject* o, QEvent* e) override {
        const auto t = e->type();
        if (g_inHook || (t != QEvent::MouseButtonPress && t != QEvent::NonClientAreaMouseButtonPress)) return false;
        auto* me = static_cast<QMouseEvent*>(e);
        if (me->button() != Qt::LeftButton && me->button() != Qt::RightButton) return false;
        // One press reaches several objects on its way up; only the widget hit first counts.
        if (!o->isWidgetType()) return false;
        g_inHook = true;
        const QPoint global = me->globalPosition().toPoint();
        if (g_activeView && !g_activeView->rect().contains(g_activeView->mapFromGlobal(global))) g_activeView = nullptr;
        bool swallow = false;
        QWidget* grid = g_edit.context ? g_edit.context->window : nullptr;
        if (grid) {
            auto* w = static_cast<QWidget*>(o);
            const bool inside = grid->rect().contains(grid->mapFromGlobal(global)) && (w == grid || grid->isAncestorOf(w));
            if (!inside && !VrTabelEndEdit()) {
                grid->activateWindow();
                if (auto* g = VrGridOf(grid)) g->setFocus();
                swallow = true;
            }
        }
        g_inHook = false;
        return swallow;
    }
};

void RunMenu(QMenu* m, const QPoint& global, VrTabelContext* c) {
    int cmd = 0;
    if (g_menuRunner) {
        cmd = g_menuRunner(m, global);
    } else if (QAction* a = m->exec(global)) {
        cmd = a->data().toInt();
    }
    g_target = c;
    if (cmd) VrTabelMenuCommand(cmd, c);
}

QAction* AddItem(QMenu* m, const std::string& text, int cmd, bool enabled = true) {
    QAction* a = m->addAction(QString::fromUtf8(text));
    a->setData(cmd);
    a->setEnabled(enabled);
    return a;
}
}  // namespace

// ---- Set-up ----

std::string VrTabelText(int line) {
    if (line >= 0 && line < static_cast<int>(g_texts.size())) return g_texts[static_cast<std::size_t>(line)];
    return std::to_string(line);
}

int VrTabelInit(KpResModule* module) {
    char* lines[30] = {};
    ResTekstenHandle* h = nullptr;
    const int n = GetResTeksten(module, "VR_TABEL", lines, 30, &h);
    g_texts.clear();
    for (int i = 0; i < n; ++i) g_texts.emplace_back(lines[i] ? lines[i] : "");
    FreeResTeksten(h);
    g_textsLoaded = n > 0;
    return 1;
}

int VrTabelExit() {
    if (g_hook) {
        qApp->removeEventFilter(g_hook);
        delete g_hook;
        g_hook = nullptr;
    }
    delete g_menuWindow.data();
    g_texts.clear();
    g_textsLoaded = false;
    return 1;
}

QWidget* VrTabelCreateMenuWindow(QWidget* parent) {
    auto* w = new QWidget(parent);
    w->setObjectName(QStringLiteral("KPTabelMenuWin"));
    w->setWindowTitle(QStringLiteral(" "));
    w->setGeometry(0, 0, 10, 10);
    w->hide();
    g_menuWindow = w;
    return w;
}

void VrTabelInstallMouseHook() {
    if (g_hook || !qApp) return;
    g_hook = new MouseHook;
    qApp->installEventFilter(g_hook);
}

void VrTabelSetMenuRunner(std::function<int(QMenu*, const QPoint&)> r) { g_menuRunner = std::move(r); }
void VrTabelSetInputRedraw(std::function<void()> r) { g_inputRedraw = std::move(r); }

std::string VrTabelCalculator() {
    for (const char* n : {"gnome-calculator", "kcalc", "galculator", "qalculate-gtk", "mate-calc", "xcalc"}) {
        const QString p = QStandardPaths::findExecutable(QString::fromLatin1(n));
        if (!p.isEmpty()) return p.toStdString();
    }
    return {};
}

// ---- Pane tables ----

void VrTabelSetFont(VrTabelContext* c) {
    if (!c || !c->window || !c->description || !c->description->font) return;
    Send(c->window, VRG_WM_SETFONT, reinterpret_cast<intptr_t>(c->description->font), 1);
}

static void ApplyRowHeader(VrTabelContext* c) {
    if (!c->rowHeader || !(c->description->style & kVrTabelStyleRowHeader)) return;
    VrTabelColumn h{};
    SendP(c->window, VRG_GET_ROWHEADER, 0, &h);
    h.type = c->rowHeader->type;
    h.display = c->rowHeader->display;
    h.width = c->rowHeader->width;
    h.offset = c->rowHeader->offset;
    h.length = c->rowHeader->length;
    std::memcpy(h.title, c->rowHeader->title, sizeof h.title);
    SendP(c->window, VRG_SET_ROWHEADER, 0, &h);
}

static void FailCreate(QWidget* parent, VrTabelContext* c, bool withLine2) {
    delete c->window;
    c->window = nullptr;
    char b[120];
    if (withLine2)
        std::snprintf(b, sizeof b, "%s\n '%s' \n%s", VrTabelText(1).c_str(), c->caption ? c->caption : "", VrTabelText(2).c_str());
    else
        std::snprintf(b, sizeof b, "%s\n '%s' \n", VrTabelText(1).c_str(), c->caption ? c->caption : "");
    VrMessageBoxRegular(parent, b, VrTabelText(0).c_str(), MB_ICONEXCLAMATION);
}

int VrTabelInstallReadOnly(VrTabelContext* c) {
    if (!c || !c->window || !c->description) return 0;
    static std::vector<std::vector<VrTabelColumn>> copies;  // live as long as the grids may read them
    std::vector<VrTabelColumn> cols(c->columns, c->columns + c->description->columnCount);
    for (VrTabelColumn& k : cols) k.state = VRT_COL_READONLY;
    copies.push_back(std::move(cols));
    VrTabelDesc d = *c->description;
    d.columns = copies.back().data();
    return (SendP(c->window, VRG_INSTALL, 0, &d) & 0xFFFF) == 0 ? 1 : 0;
}

void VrTabelCreate(QWidget* parent, VrTabelContext* c, bool editable) {
    if (!c) return;
    bool ok = false;
    if (c->window) {
        VrTabelSetFont(c);
        if (parent && !VrGetAppData(parent)) {
            delete c->window;
            c->window = nullptr;
            return;
        }
        if (parent) VrCopyAppData(parent, c->window);
        if (!editable) {
            ok = VrTabelInstallReadOnly(c) == 1;
            c->state = VRT_READONLY;
            if (!ok) return FailCreate(parent, c, true);
            ApplyRowHeader(c);
            return;
        }
        ok = (SendP(c->window, VRG_INSTALL, 0, c->description) & 0xFFFF) == 0;
        c->state = VRT_EDITABLE;
        if (auto* g = VrGridOf(c->window)) {
            QMenu* m = g->SystemMenu();
            m->clear();
            AddItem(m, VrTabelText(16), VRT_CMD_COPY_ROW, c->flags & 1);
            AddItem(m, VrTabelText(17), VRT_CMD_COPY_ALL, c->flags & 1);
            AddItem(m, VrTabelText(18), VRT_CMD_PASTE_ROWS, (c->flags & 2) && VrTabel_IsBewerkbaar(c));
            m->addSeparator();
            AddItem(m, VrTabelText(19), VRT_CMD_INSERT, false);
            AddItem(m, VrTabelText(20), VRT_CMD_DELETE, false);
            m->addSeparator();
            AddItem(m, VrTabelText(21), VRT_CMD_CALC, !VrTabelCalculator().empty());
            AddItem(m, VrTabelText(9), VRT_CMD_HELP);
        }
    }
    if (ok) ApplyRowHeader(c);
    else FailCreate(parent, c, true);
}

QWidget* VrTabelActivate(QWidget* grid) {
    if (!grid) return nullptr;
    grid->setEnabled(true);
    grid->raise();
    grid->show();
    VrTabelCel cur = Current(grid);
    QWidget* ed = nullptr;
    SendP(grid, VRG_GET_EDIT, cur.column, &ed);
    if (auto* le = qobject_cast<QLineEdit*>(ed)) {
        le->setFocus();
        le->selectAll();
    }
    return grid;
}

// ---- Cells ----

int VrTabelWriteCell(QWidget* grid, VrTabelCel* cell) {
    if (!grid || !cell) return 0;
    VrTabelCel cur = Current(grid);
    QWidget* ed = nullptr;
    SendP(grid, VRG_GET_EDIT, cur.column, &ed);
    auto* le = qobject_cast<QLineEdit*>(ed);
    int start = 0;
    if (le) start = le->selectionStart() < 0 ? le->cursorPosition() : le->selectionStart();
    const intptr_t r = SendP(grid, VRG_SET_CELL, 0, cell);
    if (le) {
        const int end = (cell->column == cur.column && cell->text) ? static_cast<int>(QString::fromUtf8(cell->text).size()) : le->text().size();
        le->setSelection(start, std::max(0, end - start));
        return 0;
    }
    return static_cast<int>(r);
}

int VrTabelPutCellText(QWidget* grid, int row, int column, const char* text) {
    if (!grid) return 0;
    std::string t = text ? text : "";
    VrTabelCel c{column, row, 0, t.data()};
    return VrTabelWriteCell(grid, &c);
}
int VrTabelClearCell(QWidget* grid, int row, int column) { return VrTabelPutCellText(grid, row, column, " "); }

int VrTabelSetCellText(QWidget* grid, int row, int column, const VrVarRecord&, char* target, const char* text, int length) {
    if (!grid) return 0;
    if (length > 0 && target && text) {
        std::strncpy(target, text, static_cast<std::size_t>(length));
        target[length] = 0;
    }
    return VrTabelPutCellText(grid, row, column, text);
}

int VrTabelSetCellShort(QWidget* grid, int row, int column, const VrVarRecord& rec, int16_t* target, int16_t value) {
    if (!grid) return 0;
    if (target) *target = value;
    char b[30];
    std::snprintf(b, sizeof b, rec.format ? rec.format : "%d", static_cast<int>(value));
    return VrTabelPutCellText(grid, row, column, b);
}

template <class T> static int SetCellReal(QWidget* grid, int row, int column, const VrVarRecord& rec, T* target, T value, int type) {
    if (!grid) return 0;
    if (target) *target = value;
    VrVarRecord copy = rec;
    T v = value;
    copy.type = type;
    copy.variable = &v;
    copy.factor = 1.0;
    copy.wrapper = nullptr;
    char b[30] = {};
    VrFormatVeldWaarde(copy, b, sizeof b, false);
    return VrTabelPutCellText(grid, row, column, b);
}
int VrTabelSetCellFloat(QWidget* g, int r, int c, const VrVarRecord& rec, float* t, float v) { return SetCellReal(g, r, c, rec, t, v, VRV_FLOAT); }
int VrTabelSetCellDouble(QWidget* g, int r, int c, const VrVarRecord& rec, double* t, double v) { return SetCellReal(g, r, c, rec, t, v, VRV_DOUBLE); }

int VrTabelSetCellVar(QWidget* grid, int row, int column, const VrVarRecord& rec, void* variable) {
    if (!grid) return 0;
    VrVarRecord copy = rec;
    copy.variable = variable;
    copy.factor = 1.0;
    copy.wrapper = nullptr;
    std::vector<char> b(kVrTabelCelBuffer, 0);
    VrFormatVeldWaarde(copy, b.data(), b.size(), false);
    return VrTabelPutCellText(grid, row, column, b.data());
}

const char* VrTabelGetCellText(QWidget* grid, int row, int column) {
    g_cellText[0] = 0;
    if (!grid) return g_cellText;
    VrTabelCel c{column, row, 0, g_cellText};
    SendP(grid, VRG_GET_CELL, 0, &c);
    return g_cellText;
}

int VrTabelGetCurrentRow(const VrTabelContext* c) { return c && c->window ? Current(c->window).row : 0; }

std::vector<int> VrTabelGetSelection(const VrTabelContext* c) {
    std::vector<int> rows;
    if (!c || !c->window) return rows;
    int n = 0;
    SendP(c->window, VRG_SEL_COUNT, 0, &n);
    if (n > 0) {
        rows.assign(static_cast<std::size_t>(n), 0);
        SendP(c->window, VRG_GET_SELECTION, n, rows.data());
    }
    return rows;
}

std::vector<int> VrTabelGetSelectedRows(const VrTabelContext* c) {
    std::vector<int> rows = VrTabelGetSelection(c);
    if (rows.empty() && c && c->window) rows.push_back(VrTabelGetCurrentRow(c));
    return rows;
}

void VrTabelSetRowColour(const VrTabelContext* c, int row, uint32_t colour) {
    if (!c || !c->window) return;
    VrTabelColour col{1, 0, colour, 0};
    VrTabelCel cel{0, row, 0, reinterpret_cast<char*>(&col)};
    SendP(c->window, VRG_ROW_COLOUR, 0, &cel);
}

int VrTabelFirstEditableColumn(const VrTabelContext* c) {
    if (!c || !c->window) return 0;
    VrTabelColumn k{};
    for (int i = 0; SendP(c->window, VRG_GET_COLUMN, i, &k) == 0; ++i)
        if (k.visible && k.state == VRT_COL_EDITABLE) return i;
    return 0;
}

// ---- List cells ----

static QListWidget* ListOf(QWidget* grid, int column) {
    QWidget* w = nullptr;
    SendP(grid, VRG_GET_LIST, column, &w);
    return qobject_cast<QListWidget*>(w);
}

int VrTabelFindListData(QListWidget* list, int value) {
    if (!list) return -1;
    for (int i = 0; i < list->count(); ++i) {
        const int d = list->item(i)->data(Qt::UserRole).toInt();
        if (d == -1) break;
        if (d == value) return i;
    }
    return -1;
}

void VrTabelSetListCell(QWidget* grid, int row, int column, int value, int index) {
    QListWidget* l = ListOf(grid, column);
    std::string t = (l && index >= 0 && index < l->count()) ? l->item(index)->text().toUtf8().toStdString() : std::to_string(value);
    VrTabelPutCellText(grid, row, column, t.c_str());
}

void VrTabelSetListCellByData(QWidget* grid, int row, int column, int value) {
    const int i = VrTabelFindListData(ListOf(grid, column), value);
    if (i >= 0) VrTabelSetListCell(grid, row, column, value, i);
}

static int PrefixItem(QListWidget* l, const QString& t) {
    if (!l) return -1;
    for (int i = 0; i < l->count(); ++i)
        if (l->item(i)->text().startsWith(t, Qt::CaseInsensitive)) return i;
    return -1;
}

void VrTabelListTextToRow(int column, int value, int index, QWidget* grid, const VrTabelColumn* columns, VrTabelCel* cell, int rowLength) {
    if (!cell || !columns || !cell->text) return;
    cell->column = column;
    QListWidget* l = ListOf(grid, column);
    std::string t;
    if (l && index >= 0 && index < l->count()) {
        t = l->item(index)->text().toUtf8().toStdString();
    } else {
        t = std::to_string(value);
        const int f = PrefixItem(l, QString::fromStdString(t));
        if (f >= 0) t = l->item(f)->text().toUtf8().toStdString();
    }
    const VrTabelColumn& k = columns[column];
    if (k.offset < 0 || k.offset >= rowLength) return;
    const std::size_t n = std::min<std::size_t>(t.size(), static_cast<std::size_t>(std::min<int>(k.length, rowLength - k.offset)));
    std::memcpy(cell->text + k.offset, t.data(), n);
}

void VrTabelListDataToRow(int column, int value, QWidget* grid, const VrTabelColumn* columns, VrTabelCel* cell, int rowLength) {
    VrTabelListTextToRow(column, value, VrTabelFindListData(ListOf(grid, column), value), grid, columns, cell, rowLength);
}

int VrTabelFillCellList(QWidget* grid, int column, const char* table) {
    QListWidget* l = ListOf(grid, column);
    if (!l || !table) return 0;
    l->clear();
    const int n = VrFillListFromRct(l, table);
    for (int i = 0; i < l->count(); ++i)
        if (!l->item(i)->data(Qt::UserRole).isValid()) l->item(i)->setData(Qt::UserRole, i);
    return n;
}

int VrTabelMatchListCell(QWidget* grid, int row, int column, const VrVarRecord& rec, char* buffer, int* value, bool beep) {
    QListWidget* l = grid ? ListOf(grid, column) : nullptr;
    if (!l || !buffer) return 0;
    const int sel = l->currentRow();
    if (sel < 0) {
        std::snprintf(buffer, kVrTabelCelBuffer, "%s", VrTabelGetCellText(grid, row, column));
        char* end = nullptr;
        const long v = std::strtol(buffer, &end, 10);
        if (end != buffer && VrVarIsInteger(rec)) {
            if (value) *value = static_cast<int>(v);
            l->setCurrentRow(static_cast<int>(v) < l->count() ? static_cast<int>(v) : -1);
            return 1;
        }
        const int f = PrefixItem(l, QString::fromUtf8(buffer));
        if (f < 0) return 0;
        l->setCurrentRow(f);
        return 1;
    }
    const QString item = l->item(sel)->text();
    std::snprintf(buffer, kVrTabelCelBuffer, "%s", item.toUtf8().constData());
    const QString cell = QString::fromUtf8(std::string(VrTabelGetCellText(grid, row, column)).substr(0, 99));
    const bool match = item.startsWith(cell.trimmed(), Qt::CaseInsensitive);
    VrTabelPutCellText(grid, row, column, buffer);
    if (!match) {
        if (beep) QApplication::beep();
        return 0;
    }
    int v = 0;
    if (rec.kind == VRC_LIST_DATA) {
        v = l->item(sel)->data(Qt::UserRole).toInt();
    } else if (rec.kind == VRC_COMBO_INDEX) {
        v = sel + static_cast<int>(rec.minimum);
    } else if (rec.kind == VRC_LIST_INDEX) {
        // The value the row shows by index (value - param): the index plus param.
        v = sel + rec.param;
    } else if (rec.flags == VRF_LABEL) {
        const std::string t = item.toStdString();
        std::size_t k = 0;
        while (k < t.size() && t[k] >= '0' && t[k] <= '9') ++k;
        v = (k > 0 && (k == t.size() || t[k] == ':')) ? std::atoi(t.c_str()) : sel + rec.param;
    } else {
        v = std::atoi(item.toUtf8().constData());
    }
    if (value) *value = v;
    return 1;
}

// ---- Reading and checking ----

void VrTabelMessage(QWidget* grid, const char* text, const char* caption) {
    ToonStatusTekst(0, text);
    if (!VrGetInvoerMeldingen()) return;
    QWidget* focus = QApplication::focusWidget();
    QWidget* parent = grid ? grid->parentWidget() : nullptr;
    const bool wasEnabled = parent && parent->isEnabled();
    if (wasEnabled) parent->setEnabled(false);
    VrMessageBoxRegular(grid, text, caption, MB_ICONEXCLAMATION);
    if (wasEnabled) parent->setEnabled(true);
    if (focus) focus->setFocus();
}

int VrTabelCheckChars(QWidget* grid, const char* text, const char* allowed) {
    if (!text || !allowed) return 1;
    for (const char* p = text; *p; ++p)
        if (!std::strchr(allowed, *p)) {
            char m[200];
            std::snprintf(m, sizeof m, VrTabelText(14).c_str(), *p);
            VrTabelMessage(grid, m, VrTabelText(0).c_str());
            return 0;
        }
    return 1;
}

int VrTabelReadCell(QWidget* grid, int row, int column, const VrVarRecord& rec, char* buffer, int size, int* i, double* d) {
    return VrTabelReadCellEx(grid, row, column, rec, buffer, size, i, d, true, true);
}

static void RangeMessage(QWidget* grid, const std::string& lo, const std::string& hi) {
    char m[300];
    std::snprintf(m, sizeof m, VrTabelText(4).c_str(), lo.c_str(), hi.c_str());
    VrTabelMessage(grid, m, VrTabelText(3).c_str());
}

int VrTabelReadCellEx(QWidget* grid, int row, int column, const VrVarRecord& rec, char* buffer, int size, int* iv,
                      double* dv, bool check, bool rewrite) {
    if (!grid || !buffer || size < 2) return 0;
    int result = 1;
    std::vector<char> cell(kVrTabelCelBuffer, 0);
    VrTabelCel c{column, row, 0, cell.data()};
    SendP(grid, VRG_GET_CELL, 0, &c);
    VrTabelColumn k{};
    if (SendP(grid, VRG_GET_COLUMN, column, &k) == 0 && k.length >= 0 && k.length < kVrTabelCelBuffer) cell[static_cast<std::size_t>(k.length)] = 0;
    std::snprintf(buffer, static_cast<std::size_t>(size), "%s", cell.data());
    std::string floatChars = "0123456789+-.,eE ";
    floatChars += GetDecimaalTeken();
    auto setBack = [&] {
        if (rewrite) VrTabelPutCellText(grid, row, column, buffer);
    };
    if (rec.type == VRV_SHORT || rec.type == VRV_INT) {
        if (check && !VrTabelCheckChars(grid, buffer, "0123456789+- ")) return 0;
        long v = 0;
        if (std::sscanf(buffer, "%ld", &v) != 1) v = 0;
        if (iv) *iv = static_cast<int>(v);
        if (rewrite) std::snprintf(buffer, static_cast<std::size_t>(size), rec.format ? rec.format : "%d", static_cast<int>(v));
        if (rec.maximum > rec.minimum && (v < static_cast<long>(rec.minimum) || v > static_cast<long>(rec.maximum))) {
            char lo[20], hi[20];
            std::snprintf(lo, sizeof lo, rec.format ? rec.format : "%d", static_cast<int>(rec.minimum));
            std::snprintf(hi, sizeof hi, rec.format ? rec.format : "%d", static_cast<int>(rec.maximum));
            RangeMessage(grid, lo, hi);
            result = 0;
        } else {
            setBack();
        }
    } else if (rec.type == VRV_FLOAT || rec.type == VRV_DOUBLE) {
        if (check && !VrTabelCheckChars(grid, buffer, floatChars.c_str())) return 0;
        VrVarRecord copy = rec;
        copy.factor = 1.0;
        copy.wrapper = nullptr;
        float f = 0.0f;
        double local = 0.0;
        copy.variable = rec.type == VRV_FLOAT ? static_cast<void*>(&f) : static_cast<void*>(dv ? dv : &local);
        VrParseVeldWaarde(buffer, copy);
        if (rewrite) VrFormatVeldWaarde(copy, buffer, static_cast<std::size_t>(size), false);
        const float value = rec.type == VRV_FLOAT ? f : static_cast<float>(*static_cast<double*>(copy.variable));
        if (rec.maximum > rec.minimum && (value < rec.minimum || value > rec.maximum)) {
            char lo[20], hi[20];
            if (rec.flags == VRF_UNITS) {
                VrFormatMetEenheid(lo, sizeof lo, rec.minimum, VrGetEenheidInstellingen(), rec.unitCode, true);
                VrFormatMetEenheid(hi, sizeof hi, rec.maximum, VrGetEenheidInstellingen(), rec.unitCode, true);
            } else {
                VrSprintfDecimal(lo, sizeof lo, rec.format ? rec.format : "%g", static_cast<double>(rec.minimum));
                VrSprintfDecimal(hi, sizeof hi, rec.format ? rec.format : "%g", static_cast<double>(rec.maximum));
            }
            RangeMessage(grid, QString::fromUtf8(lo).trimmed().toStdString(), QString::fromUtf8(hi).trimmed().toStdString());
            result = 0;
        } else {
            setBack();
        }
        if (rec.type == VRV_FLOAT && dv) *dv = f;
    }
    if (result == 1) ToonStatusTekst(0, " ");
    return result;
}

// ---- Editing state ----

void VrTabelSetActiveEdit(QWidget*, VrTabelContext* c, int row, int column) {
    if (g_edit.context && g_edit.context != c) VrTabelEndEdit();
    g_edit = Edited{c, row, column};
}

int VrTabelEndEdit() {
    if (!g_edit.context) return 1;
    VrTabelContext* c = g_edit.context;
    int changed = 0;
    if (c->window) SendP(c->window, VRG_EDIT_CHANGED, 0, &changed);
    if (changed && OwnerCallback(c)) {
        VrTabelCel cel{g_edit.column, g_edit.row, 1, reinterpret_cast<char*>(1)};
        VrTabelCel cel2 = cel;
        const Edited saved = g_edit;
        if ((OwnerCallback(c)(c->window, VRN_TAB_LEAVE, reinterpret_cast<intptr_t>(&cel), reinterpret_cast<intptr_t>(&cel2), VRT_FORCED_END) & 0xFFFF) == VRT_REFUSE) {
            // Refused: the cell stays the edited one (a callback may have forgotten it).
            g_edit = saved;
            return 0;
        }
        if (auto* g = VrGridOf(c->window)) g->CommitEditor();
    }
    g_edit = Edited{};
    return 1;
}

void VrTabelResetEdit() { g_edit = Edited{}; }
VrTabelContext* VrTabelEditedContext() { return g_edit.context; }
bool VrTabelInMouseHook() { return g_inHook; }

int VrTabelSetActiveView(QWidget* view) {
    if (g_activeView == view) return 0;
    g_activeView = view;
    return 1;
}

// ---- Default callback ----

intptr_t VrTabelDefCallback(QWidget* grid, unsigned code, intptr_t wParam, intptr_t lParam, intptr_t, VrTabelContext* c) {
    switch (code & 0xFFFF) {
        case VRN_TAB_EDIT:
            VrTabelSetActiveEdit(grid, c, static_cast<int>(wParam), static_cast<int>(lParam));
            return 0;
        case VRN_TAB_PLACE3:
        case VRN_TAB_PLACE5:
            VrTabelSavePlacement(c);
            return 0;
        case VRN_TAB_NEEDDATA:
            VrMessageBoxRegular(grid, "TNM_NEEDDATA", "DefTabel CallBack", 0);
            return 0;
        case VRN_TAB_DESTROY:
            VrTabelSavePlacement(c);
            if (!VrTabelEndEdit()) return VRT_REFUSE;
            if (c) c->window = nullptr;
            if (g_target == c) g_target = nullptr;
            return 0;
        case VRN_TAB_RBUTTON: {
            const auto* p = reinterpret_cast<const VrTabelPoint*>(lParam);
            VrTabelPopupMenu(c, p ? QPoint(p->x, p->y) : QPoint());
            return 0;
        }
        case VRN_TAB_COMMAND:
            g_target = c;
            VrTabelMenuCommand(static_cast<int>(wParam), c);
            return 0;
        case VRN_TAB_INITMENU:
            VrTabelUpdateSystemMenu(c);
            return 0;
        default:
            return 0;
    }
}

// ---- Rows ----

int VrTabelInsertRow(QWidget* grid, unsigned message, VrTabelCel* cell, VrTabelContext* c) {
    if (!grid) return 0;
    VrTabelCel cur = Current(grid);
    const int n = RowCount(grid);
    QWidget* ed = nullptr;
    SendP(grid, VRG_GET_EDIT, cur.column, &ed);
    auto* le = qobject_cast<QLineEdit*>(ed);
    const int s0 = le ? le->selectionStart() : -1, sl = le ? le->selectedText().size() : 0, cp = le ? le->cursorPosition() : 0;
    if (cur.row >= n) {
        if (cell && n < cell->row) {
            Send(grid, VRG_WM_KEYDOWN, VRG_VK_DOWN, 1);
            Send(grid, VRG_WM_KEYDOWN, VRG_VK_UP, 1);
        } else {
            VrTabelDesc d{};
            SendP(grid, VRG_GET_DESC, 0, &d);
            std::string blank(static_cast<std::size_t>(std::max(1, d.rowLength)), ' ');
            VrTabelCel e{cur.column, cur.row, 0, blank.data()};
            SendP(grid, VRG_REPLACE_ROW, 0, &e);
        }
    }
    if (message == VRG_REPLACE_ROW && cell && cell->row >= n) message = VRG_ADD_ROW;
    intptr_t r = 0;
    if (message) r = SendP(grid, message, 0, cell);
    if (le) {
        if (s0 >= 0) le->setSelection(s0, sl);
        else le->setCursorPosition(cp);
    }
    (void)c;
    return r == 0 ? 1 : 0;
}

int VrTabelMenuInsertRow(VrTabelContext* c) {
    if (!c || !c->rows || !c->window) return 0;
    STR_GMEMARRAY* r = c->rows;
    c->cursorRow = -1;
    if (r->count >= MaxRows(c)) return 0;
    if (r->count >= r->capacity && VrGArrayAlloc(r, r->count + 10) != VRGARRAY_OK) return 0;
    const int row = Current(c->window).row;
    if (row < 0 || row >= r->count) return 0;
    if (Undo()) {
        Undo()->SetOmschrijving(Undo()->FormatteerOmschrijving(1, c->id, c->undoKey2, row, c->undoKey4).substr(0, 127));
        Undo()->Push(1, c->id, c->undoKey2, row, c->undoKey4, 0, nullptr);
    }
    if (c->onRow && !c->onRow(c, row, VRT_ROW_BEFORE_INSERT, 0)) {
        if (Undo()) {
            Undo()->Remove(c->id, c->undoKey2, row, c->undoKey4);
            Undo()->Drop();
        }
        return 0;
    }
    VrTabelDesc d{};
    SendP(c->window, VRG_GET_DESC, 0, &d);
    std::string blank(static_cast<std::size_t>(std::max(1, d.rowLength)), ' ');
    VrTabelCel e{0, row, 0, blank.data()};
    SendP(c->window, VRG_INSERT_ROW, 0, &e);
    const auto es = static_cast<std::size_t>(r->elementSize);
    std::memmove(r->Bytes(row + 1), r->Bytes(row), es * static_cast<std::size_t>(r->count - row));
    std::memset(r->Bytes(row), 0, es);
    ++r->count;
    if (c->onRow) {
        c->onRow(c, row, VRT_ROW_INSERTED_MENU, 0);
        c->onRow(c, row, VRT_ROW_AFTER_CHANGE, 0);
    }
    return 1;
}

static void Remove(VrTabelContext* c, int row) {
    STR_GMEMARRAY* r = c->rows;
    const auto es = static_cast<std::size_t>(r->elementSize);
    std::memmove(r->Bytes(row), r->Bytes(row + 1), es * static_cast<std::size_t>(r->count - row - 1));
    r->count = std::max(0, r->count - 1);
    std::memset(r->Bytes(r->count), 0, es);
}

void VrTabelDeleteRow(VrTabelContext* c, int row) {
    if (!c || !c->rows || row < 0 || row >= c->rows->count) return;
    if (c->onRow && !c->onRow(c, row, VRT_ROW_BEFORE_DELETE, 0)) {
        if (Undo()) Undo()->Drop();
        return;
    }
    if (Undo()) Undo()->Push(3, c->id, c->undoKey2, row, c->undoKey4, ElementSize(c), RecordAt(c, row));
    c->cursorRow = -1;
    STR_GMEMARRAY* r = c->rows;
    if (row == r->current && c->window) {
        int nr = std::max(0, std::min(row, r->count - 2)), nc = 0;
        if (c->onNavigate) {
            VrTabelCursorGet(c, nr);
            c->onNavigate(c->window, c, -1, 0, &nr, &nc);
        }
        VrTabelCel cel{nc, nr, 0, nullptr};
        SendP(c->window, VRG_SET_CURRENT, 0, &cel);
    }
    Remove(c, row);
    if (c->window) {
        const int gridRows = RowCount(c->window);
        if (row < gridRows) {
            VrTabelCel cel{0, row, 0, nullptr};
            SendP(c->window, VRG_DELETE_ROW, 0, &cel);
        }
        if (row == gridRows - 1 || gridRows <= 1) {
            VrTabelDesc d{};
            SendP(c->window, VRG_GET_DESC, 0, &d);
            std::string blank(static_cast<std::size_t>(std::max(1, d.rowLength)), ' ');
            VrTabelCel e{0, row, 0, blank.data()};
            if (gridRows <= 1) SendP(c->window, VRG_APPEND_EMPTY, 0, static_cast<int*>(nullptr));
            else SendP(c->window, VRG_REPLACE_ROW, 0, &e);
        }
    }
    r->current = std::max(0, std::min(r->current, r->count - 1));
    if (c->onRow) c->onRow(c, std::max(0, std::min(row, r->count - 1)), VRT_ROW_AFTER_CHANGE, 0);
}

int VrTabelDeleteSelectedRows(VrTabelContext* c) {
    if (!c || !c->rows || !c->window) return 0;
    c->cursorRow = -1;
    std::vector<int> rows = VrTabelGetSelection(c);
    if (rows.empty()) rows.push_back(Current(c->window).row);
    if (Undo()) Undo()->SetOmschrijving(Undo()->FormatteerOmschrijving(3, c->id, c->undoKey2, rows.size() == 1 ? rows[0] : -1, c->undoKey4).substr(0, 127));
    bool any = false;
    for (int i = static_cast<int>(rows.size()) - 1; i >= 0; --i) {
        const int row = rows[static_cast<std::size_t>(i)];
        VrTabelInsertRow(c->window, 0, nullptr, c);
        if (row < 0 || row >= c->rows->count) continue;
        if (c->onRow && !c->onRow(c, row, VRT_ROW_BEFORE_DELETE, 0)) {
            if (Undo()) Undo()->Drop();
            continue;
        }
        if (Undo()) Undo()->Push(3, c->id, c->undoKey2, row, c->undoKey4, ElementSize(c), RecordAt(c, row));
        VrTabelCel cel{0, row, 0, nullptr};
        if (row < RowCount(c->window)) SendP(c->window, VRG_DELETE_ROW, 0, &cel);
        Remove(c, row);
        any = true;
        if (c->onRow) c->onRow(c, c->rows->count, VRT_ROW_DELETED, 0);
        if (row == 0 && c->rows->count <= 1) {
            int nr = 0, nc = 0;
            if (c->onNavigate) {
                VrTabelCursorGet(c, 0);
                c->onNavigate(c->window, c, -1, 0, &nr, &nc);
            }
            VrTabelCel cur{VrTabelFirstEditableColumn(c), nr, 0, nullptr};
            SendP(c->window, VRG_SET_CURRENT, 0, &cur);
        }
    }
    // The grid keeps one empty line when the table became empty.
    if (c->rows->count == 0 && RowCount(c->window) == 0 && !(VrGridOf(c->window) && VrGridOf(c->window)->HasNewRowLine()))
        Send(c->window, VRG_APPEND_EMPTY);
    Send(c->window, VRG_WM_SETREDRAW, 1);
    if (auto* g = VrGridOf(c->window)) g->Flush();
    STR_GMEMARRAY* r = c->rows;
    r->current = std::max(0, std::min(r->current, r->count - 1));
    if (c->onRow) c->onRow(c, std::max(0, std::min(rows.front(), r->count - 1)), VRT_ROW_AFTER_CHANGE, 0);
    return any ? 1 : 0;
}

// ---- Clipboard ----

void VrTabelCopy(VrTabelContext* c, int command) {
    if (!c || !c->window || !c->description) return;
    std::vector<int> rows;
    if (command == VRT_CMD_COPY_ALL) {
        const int n = RowCount(c->window);
        for (int i = 0; i < n; ++i) rows.push_back(i);
    } else {
        rows = VrTabelGetSelectedRows(c);
    }
    std::vector<VrTabelColumn> cols;
    VrTabelColumn k{};
    for (int i = 0; SendP(c->window, VRG_GET_COLUMN, i, &k) == 0; ++i) cols.push_back(k);
    std::string text;
    text.reserve(1000);
    if (command == VRT_CMD_COPY_ALL) {
        text += c->caption ? c->caption : "";
        text += "\n";
        bool first = true;
        for (std::size_t i = 0; i < cols.size(); ++i) {
            if (!cols[i].visible) continue;
            if (!first) text += "\t";
            first = false;
            text += c->columns ? c->columns[i].title : cols[i].title;
        }
        text += "\n";
    }
    for (std::size_t r = 0; r < rows.size(); ++r) {
        if (r) text += "\n";
        bool first = true;
        for (std::size_t i = 0; i < cols.size(); ++i) {
            if (!cols[i].visible) continue;
            if (!first) text += "\t";
            first = false;
            const char* t = VrTabelGetCellText(c->window, rows[r], static_cast<int>(i));
            if (cols[i].type == VRT_COL_CHECK) {
                int32_t v = 0;
                std::memcpy(&v, t, 4);
                text += v ? "1" : "0";
            } else {
                text += t;
            }
        }
    }
    auto* mime = new QMimeData;
    mime->setText(QString::fromUtf8(text));
    if (command == VRT_CMD_COPY_ALL) {
        const std::string block = VrTabelHeaderBlock(2);
        mime->setData(QString::fromLatin1(kVrTableFormatMime), QByteArray(block.data(), static_cast<int>(block.size())));
    }
    QApplication::clipboard()->setMimeData(mime);
}

int VrTabelClipboardHeaderLines(QWidget*) {
    const QMimeData* m = QApplication::clipboard()->mimeData();
    if (!m || !m->hasFormat(QString::fromLatin1(kVrTableFormatMime))) return 0;
    const QByteArray b = m->data(QString::fromLatin1(kVrTableFormatMime));
    return VrTabelHeaderBlockLines(std::string(b.constData(), static_cast<std::size_t>(b.size())));
}

int VrTabelPaste(VrTabelContext* c) {
    if (!c || !c->window || !c->description || !c->rows) return 0;
    QWidget* g = c->window;
    int editing = 0;
    SendP(g, VRG_EDITING, 0, &editing);
    if (editing) {
        Send(g, VRG_WM_PASTE);
        return 1;
    }
    const QMimeData* m = QApplication::clipboard()->mimeData();
    if (!m || !m->hasText()) return 0;
    const int headers = VrTabelClipboardHeaderLines(g);
    const std::string all = m->text().toUtf8().toStdString();
    VrTabelCel start = Current(g);
    if (all.find('\t') != std::string::npos && all.find('\r') == std::string::npos) start.column = 0;
    if (Undo()) Undo()->SetOmschrijving(Undo()->ActieTekst(26));
    const char* cursor = all.c_str();
    char line[1024];
    for (int i = 0; i < headers; ++i) VrTabelReadLine(&cursor, line, sizeof line);
    const int maxRows = c->description->maxRows;
    const VrTabelCallback cb = OwnerCallback(c);
    bool error = false, any = false;
    int row = start.row;
    while (row < maxRows && !error && *cursor) {
        if (VrTabelReadLine(&cursor, line, sizeof line) < 1) break;
        if (Undo()) Undo()->Push(row < c->rows->count ? 2 : 1, c->id, c->undoKey2, row, c->undoKey4, ElementSize(c), RecordAt(c, row));
        VrTabelCel remembered{0, row, 0, nullptr};
        int col = start.column;
        char* rest = nullptr;
        for (char* field = VrTabelNextToken(line, "\t", &rest); field && !error; field = rest ? VrTabelNextToken(nullptr, "\t", &rest) : nullptr) {
            VrTabelColumn k{};
            for (;;) {
                if (col >= c->description->columnCount) break;
                if (SendP(g, VRG_GET_COLUMN, col, &k) != 0) {
                    VrMessageBoxRegular(g, VrTabelText(27).c_str(), VrTabelText(0).c_str(), MB_ICONEXCLAMATION);
                    error = true;
                    break;
                }
                if (k.visible) break;
                ++col;
            }
            // Beyond the last column the rest of the line is dropped.
            if (error || col >= c->description->columnCount) break;
            any = true;
            if (k.state != VRT_COL_EDITABLE || col < remembered.column || row < remembered.row) {
                ++col;
                continue;
            }
            if (k.type == VRT_COL_CHECK) {
                char* end = nullptr;
                const long v = std::strtol(field, &end, 10);
                int32_t nv = (end != field && v != 0) ? 1 : 0;
                int32_t old = 0;
                std::memcpy(&old, VrTabelGetCellText(g, row, col), 4);
                if (nv != old) {
                    VrTabelCel w{col, row, 0, reinterpret_cast<char*>(&nv)};
                    SendP(g, VRG_SET_CELL, 0, &w);
                    VrTabelCel cur{col, row, 0, nullptr};
                    SendP(g, VRG_SET_CURRENT, 0, &cur);
                    if (cb) cb(g, VRN_TAB_CHECKPASTE, row, col, reinterpret_cast<intptr_t>(field));
                }
            } else {
                VrTabelCel w{col, row, 0, field};
                if (SendP(g, VRG_SET_CELL, 0, &w) != 0) {
                    VrMessageBoxRegular(g, VrTabelText(27).c_str(), VrTabelText(0).c_str(), MB_ICONEXCLAMATION);
                    error = true;
                    break;
                }
            }
            VrTabelCel cur{col, row, 0, nullptr};
            SendP(g, VRG_SET_CURRENT, 0, &cur);
            if (k.type == VRT_COL_LIST)
                if (QListWidget* l = ListOf(g, col)) l->setCurrentRow(PrefixItem(l, QString::fromUtf8(field)));
            VrTabelCel left{col, row, k.type == VRT_COL_CHECK ? 0 : 1, reinterpret_cast<char*>(1)};
            VrTabelCel enter{col + 1, row, 0, nullptr};
            intptr_t res = 0;
            if (cb) res = cb(g, VRN_TAB_LEAVE, reinterpret_cast<intptr_t>(&left), reinterpret_cast<intptr_t>(&enter), 13) & 0xFFFF;
            if (row < maxRows) {
                if (row >= c->rows->count) {
                    if (row >= RowCount(g)) Send(g, VRG_APPEND_EMPTY);
                    if (c->rows->count >= c->rows->capacity) VrGArrayAlloc(c->rows, c->rows->count + 10);
                    if (c->rows->count < c->rows->capacity) ++c->rows->count;
                } else if (c->rowCommands && RowCount(g) < c->rows->count) {
                    Send(g, VRG_APPEND_EMPTY);
                }
            }
            if (res != 0 && res != 10) {
                char q[400];
                std::snprintf(q, sizeof q, VrTabelText(15).c_str(), k.title, field);
                if (VrMessageBoxRegular(g, q, VrTabelText(0).c_str(), MB_YESNO) != static_cast<int>(IDYES)) {
                    error = true;
                    break;
                }
            }
            remembered = enter;
            ++col;
        }
        ++row;
    }
    VrTabelResetEdit();
    if (auto* gr = VrGridOf(g)) gr->Flush();
    return any ? 1 : 0;
}

// ---- Menus ----

void VrTabelRowCommandTexts(QWidget* grid, VrTabelContext* c, int* canInsert, int* canDelete, std::string* ins, std::string* del) {
    if (canInsert) *canInsert = 0;
    if (canDelete) *canDelete = 0;
    if (ins) ins->clear();
    if (del) del->clear();
    if (!grid || !c) return;
    const int row = Current(grid).row;
    int sel = 0;
    SendP(grid, VRG_SEL_COUNT, 0, &sel);
    const int n = RowCount(grid);
    const int max = c->rows && c->rows->maximum > 0 ? c->rows->maximum : (c->description ? c->description->maxRows : 0);
    if (row < n && n < max) {
        if (ins) *ins = Fmt(VrTabelText(5), row + 1);
        if (canInsert) *canInsert = 1;
    }
    if (sel > 0) {
        if (del) *del = VrTabelText(7);
        if (canDelete) *canDelete = 1;
    } else if (row < n) {
        if (del) *del = Fmt(VrTabelText(6), row + 1);
        if (canDelete) *canDelete = 1;
    }
}

VrTabelContext* VrTabelMenuTarget() { return g_target; }

void VrTabelPopupMenu(VrTabelContext* c, const QPoint& p) {
    if (!c || !c->window) return;
    VrTabelEndEdit();
    g_target = c;
    QMenu menu(c->window);
    AddItem(&menu, VrTabelText(22), VRT_CMD_EDIT_COPY);
    AddItem(&menu, VrTabelText(23), VRT_CMD_EDIT_PASTE);
    menu.addSeparator();
    AddItem(&menu, VrTabelText(16), VRT_CMD_COPY_ROW, c->flags & 1);
    AddItem(&menu, VrTabelText(17), VRT_CMD_COPY_ALL, c->flags & 1);
    AddItem(&menu, VrTabelText(18), VRT_CMD_PASTE_ROWS, (c->flags & 2) && VrTabel_IsBewerkbaar(c));
    menu.addSeparator();
    if (c->rowCommands && VrTabel_IsBewerkbaar(c)) {
        int changed = 0;
        SendP(c->window, VRG_EDIT_CHANGED, 0, &changed);
        if (changed && Current(c->window).row >= RowCount(c->window)) Send(c->window, VRG_APPEND_EMPTY);
        if (RowCount(c->window) > 0) {
            int ci = 0, cd = 0;
            std::string ti, td;
            VrTabelRowCommandTexts(c->window, c, &ci, &cd, &ti, &td);
            if (ci) AddItem(&menu, ti, VRT_CMD_INSERT);
            if (cd) AddItem(&menu, td, VRT_CMD_DELETE);
            if (ci || cd) menu.addSeparator();
        }
    }
    if (c->onRow) c->onRow(c, Current(c->window).row, VRT_ROW_MENU, reinterpret_cast<intptr_t>(&menu));
    AddItem(&menu, VrTabelText(21), VRT_CMD_CALC, !VrTabelCalculator().empty());
    AddItem(&menu, VrTabelText(9), VRT_CMD_HELP);
    menu.addSeparator();
    AddItem(&menu, VrTabelText(10), 0);
    RunMenu(&menu, c->window->mapToGlobal(p), c);
}

void VrTabelUpdateSystemMenu(VrTabelContext* c) {
    auto* g = c ? VrGridOf(c->window) : nullptr;
    if (!g) return;
    int ci = 0, cd = 0;
    std::string ti, td;
    const bool rowsOk = RowCount(c->window) > 0 && c->rowCommands && VrTabel_IsBewerkbaar(c);
    if (rowsOk) VrTabelRowCommandTexts(c->window, c, &ci, &cd, &ti, &td);
    for (QAction* a : g->SystemMenu()->actions()) {
        switch (a->data().toInt()) {
            case VRT_CMD_PASTE_ROWS: a->setEnabled((c->flags & 2) && VrTabel_IsBewerkbaar(c)); break;
            case VRT_CMD_COPY_ROW:
            case VRT_CMD_COPY_ALL: a->setEnabled(c->flags & 1); break;
            case VRT_CMD_INSERT:
                a->setText(QString::fromUtf8(rowsOk && ci ? ti : VrTabelText(19)));
                a->setEnabled(rowsOk && ci);
                break;
            case VRT_CMD_DELETE:
                a->setText(QString::fromUtf8(rowsOk && cd ? td : VrTabelText(20)));
                a->setEnabled(rowsOk && cd);
                break;
            default: break;
        }
    }
}

int VrTabelMenuCommand(int command, VrTabelContext* target) {
    if (target) g_target = target;
    VrTabelContext* c = g_target;
    if (!c) return 1;
    QWidget* g = c->window;
    switch (command) {
        case VRT_CMD_HELP: return 0;
        case VRT_CMD_CALC: {
            const std::string calc = VrTabelCalculator();
            if (!calc.empty()) QProcess::startDetached(QString::fromStdString(calc), {});
            return 0;
        }
        case VRT_CMD_DELETE:
            if (VrTabelDeleteSelectedRows(c)) Redraw();
            return 0;
        case VRT_CMD_INSERT:
            if (VrTabelMenuInsertRow(c)) Redraw();
            return 0;
        case VRT_CMD_COPY_ROW:
        case VRT_CMD_COPY_ALL:
            VrTabelCopy(c, command);
            Send(g, VRG_AFTER_COPY);
            Redraw();
            return 0;
        case VRT_CMD_CUT:
            Send(g, VRG_WM_COPY);
            VrTabelMenuCommand(VRT_CMD_DELETE, c);
            Send(g, VRG_AFTER_COPY);
            return 0;
        case VRT_CMD_PASTE_ROWS:
            if (VrTabelPaste(c)) Redraw();
            return 0;
        case VRT_CMD_EDIT_COPY:
        case VRT_CMD_EDIT_PASTE: {
            QWidget* ed = nullptr;
            SendP(g, VRG_GET_EDIT, Current(g).column, &ed);
            if (auto* le = qobject_cast<QLineEdit*>(ed)) command == VRT_CMD_EDIT_COPY ? le->copy() : le->paste();
            return 0;
        }
        case 0: return 0;
        default:
            if (c->onRow && command >= 1 && command <= 0xEFFF && c->onRow(c, Current(g).row, VRT_ROW_COMMAND, command)) return 0;
            return 1;
    }
}

void VrTabelRefillFrom(VrTabelContext* c, int firstRow) {
    if (!c || !c->window || !c->rows) return;
    c->cursorRow = -1;
    const int n = c->rows->count;
    int gridRows = RowCount(c->window);
    firstRow = std::max(0, firstRow);
    while (gridRows > n && gridRows > firstRow) {
        VrTabelCel cel{0, gridRows - 1, 0, nullptr};
        SendP(c->window, VRG_DELETE_ROW, 0, &cel);
        --gridRows;
    }
    for (int r = firstRow; r < n; ++r) VrTabelFillRow(c, r, r >= gridRows);
    VrTabelCel cur = Current(c->window);
    cur.row = std::max(0, std::min(cur.row, n > 0 ? n - 1 : 0));
    SendP(c->window, VRG_SET_CURRENT, 0, &cur);
    c->rows->current = std::max(0, std::min(c->rows->current, n - 1));
    if (auto* g = VrGridOf(c->window)) g->Flush();
}

// ---- Placement ----

void VrTabelSavePlacement(VrTabelContext* c) {
    if (!c || !c->window) return;
    char name[32];
    std::snprintf(name, sizeof name, "Tabel_%d", c->id);
    BewaarDialoogPositie(c->window, name);
    BewaarDialoogGrootte(c->window, name);
}

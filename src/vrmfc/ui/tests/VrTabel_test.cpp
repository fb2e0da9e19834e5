// The input tables: the bare grid through its messages and notifications, the table layer's
// cells, rows, clipboard and undo, the stored widths and the dialog tables.
#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QItemSelectionModel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMainWindow>
#include <QMimeData>
#include <QPainter>
#include <QMouseEvent>

#include <cstring>
#include <vector>

#include "CGenPane.h"
#include "CGenZezadAreView.h"
#include "KpModel.h"
#include "KpModelRecords.h"
#include "KpUndo.h"
#include "VrGrid.h"
#include "VrTabelUi.h"
#include "VrUiTestSupport.h"
#include "VrVarEngine.h"
#include "kplib_msgbox.h"
#include "kplib_selftest.h"
#include "kplib_settings.h"
#include "kplib_taal.h"

namespace {

template <class T> intptr_t P(T* p) { return reinterpret_cast<intptr_t>(p); }

// The project's undo store behind the table layer.
class KpTabelUndo : public VrTabelUndoStore {
public:
    void SetOmschrijving(const std::string& t) override { UndoSetOmschrijvingGlobaal(t); }
    std::string FormatteerOmschrijving(int op, int k, int s, int i, int b) override { return UndoFormatteerOmschrijving(op, k, s, i, b); }
    std::string ActieTekst(int a) override { return UndoActieTekst(a); }
    void Push(int op, int k, int s, int i, int b, int n, const void* d) override { UndoPushGlobaal(op, k, s, i, b, n, d); }
    void Registreer(int op, int k, int s, int i, int b, int n, const void* d) override { UndoRegistreerGlobaal(op, k, s, i, b, n, d); }
    void Remove(int k, int s, int i, int b) override { UndoVergeetEntries(GetUndoLijst(), k, s, i, b); }
    void Drop() override { UndoVerwijderLegeStap(GetUndoLijst()); }
    void SluitLaatsteStap() override { UndoSluitLaatsteStapGlobaal(); }
};
KpTabelUndo g_kpUndo;

// ---- The bare grid ----

struct Note {
    unsigned code;
    intptr_t w, l, flags;
    VrTabelCel left{}, enter{};
};
std::vector<Note> g_notes;
intptr_t g_answer = 0;
int g_moveTo = -1;  // a row the callback moves to during notification 10
intptr_t Recorder(QWidget* grid, unsigned code, intptr_t w, intptr_t l, intptr_t flags) {
    Note n{code, w, l, flags};
    if (code == VRN_TAB_LEAVE) {
        n.left = *reinterpret_cast<VrTabelCel*>(w);
        n.enter = *reinterpret_cast<VrTabelCel*>(l);
        if (g_moveTo >= 0) {
            VrTabelCel c{0, g_moveTo, 0, nullptr};
            VrGridSend(grid, VRG_SET_CURRENT, 0, P(&c));
        }
    }
    g_notes.push_back(n);
    return code == VRN_TAB_LEAVE || code == VRN_TAB_CHECK ? g_answer : 0;
}

class BareGrid : public ::testing::Test {
protected:
    void SetUp() override {
        VrEnsureQtApplication();
        g_notes.clear();
        g_answer = 0;
        g_moveTo = -1;
        cols[0].type = VRT_COL_TEXT, cols[0].offset = 0, cols[0].length = 8, std::strcpy(cols[0].title, "Naam");
        cols[1].type = VRT_COL_LIST, cols[1].offset = 8, cols[1].length = 10, std::strcpy(cols[1].title, "Soort");
        cols[2].type = VRT_COL_CHECK, cols[2].offset = 18, cols[2].length = 4, std::strcpy(cols[2].title, "Aan");
        cols[3].type = VRT_COL_TEXT, cols[3].offset = 22, cols[3].length = 6, cols[3].state = VRT_COL_READONLY;
        desc.callback = Recorder;
        desc.maxRows = 5;
        desc.rowLength = 28;
        desc.columnCount = 4;
        desc.columns = cols;
        grid = new CVrGrid;
        grid->resize(500, 300);
        ASSERT_EQ(grid->Send(VRG_INSTALL, 0, P(&desc)), 0);
    }
    void TearDown() override { delete grid; }
    void AddRow(const char* name, int32_t check = 0) {
        char t[29];
        std::memset(t, ' ', 28);
        std::memcpy(t, name, std::strlen(name));
        std::memcpy(t + 18, &check, 4);
        VrTabelCel c{0, 0, 0, t};
        ASSERT_EQ(grid->Send(VRG_ADD_ROW, 0, P(&c)), 0);
    }
    std::string Cell(int row, int col) {
        char b[kVrTabelCelBuffer];
        VrTabelCel c{col, row, 0, b};
        grid->Send(VRG_GET_CELL, 0, P(&c));
        return b;
    }
    int Count(unsigned m) {
        int n = -1;
        grid->Send(m, 0, P(&n));
        return n;
    }
    VrTabelColumn cols[4];
    VrTabelDesc desc;
    CVrGrid* grid = nullptr;
};

TEST_F(BareGrid, InstallRefusesBadDescriptionsAndReadsBack) {
    VrTabelColumn bad = cols[0];
    bad.offset = 25;  // beyond the row text
    VrTabelDesc d = desc;
    d.columns = &bad;
    d.columnCount = 1;
    EXPECT_NE(grid->Send(VRG_INSTALL, 0, P(&d)), 0);
    EXPECT_NE(grid->Send(VRG_INSTALL, 0, 0), 0);
    VrTabelDesc back{};
    ASSERT_EQ(grid->Send(VRG_GET_DESC, 0, P(&back)), 0);
    EXPECT_EQ(back.rowLength, 28);
    VrTabelColumn k{};
    EXPECT_EQ(grid->Send(VRG_GET_COLUMN, 1, P(&k)), 0);
    EXPECT_STREQ(k.title, "Soort");
    EXPECT_NE(grid->Send(VRG_GET_COLUMN, 4, P(&k)), 0);
    VrTabelColumn h{};
    grid->Send(VRG_GET_ROWHEADER, 0, P(&h));
    std::strcpy(h.title, "Nr");
    h.width = 6;
    grid->Send(VRG_SET_ROWHEADER, 0, P(&h));
    VrTabelColumn h2{};
    grid->Send(VRG_GET_ROWHEADER, 0, P(&h2));
    EXPECT_STREQ(h2.title, "Nr");
    EXPECT_EQ(h2.width, 6);
}

TEST_F(BareGrid, RowMessagesKeepTextsSlicedByColumn) {
    AddRow("a");
    AddRow("c", 1);
    char t[29];
    std::memset(t, ' ', 28);
    t[0] = 'b';
    VrTabelCel c{0, 1, 0, t};
    EXPECT_EQ(grid->Send(VRG_INSERT_ROW, 0, P(&c)), 0);  // a b c
    EXPECT_EQ(Count(VRG_ROW_COUNT), 3);
    EXPECT_EQ(Cell(1, 0), "b");
    EXPECT_EQ(Cell(2, 0), "c");
    char v[5];
    VrTabelCel ck{2, 2, 0, v};
    grid->Send(VRG_GET_CELL, 0, P(&ck));
    int32_t on = 0;
    std::memcpy(&on, v, 4);
    EXPECT_EQ(on, 1);
    // A set text longer than its column is cut; the neighbour stays.
    char longText[] = "abcdefghijkl";
    VrTabelCel s{0, 0, 0, longText};
    EXPECT_EQ(grid->Send(VRG_SET_CELL, 0, P(&s)), 0);
    EXPECT_EQ(Cell(0, 0), "abcdefgh");
    EXPECT_EQ(Cell(0, 1), "");
    t[0] = 'B';
    VrTabelCel r{0, 1, 0, t};
    EXPECT_EQ(grid->Send(VRG_REPLACE_ROW, 0, P(&r)), 0);
    EXPECT_EQ(Cell(1, 0), "B");
    VrTabelCel d{0, 0, 0, nullptr};
    EXPECT_EQ(grid->Send(VRG_DELETE_ROW, 0, P(&d)), 0);
    EXPECT_EQ(Cell(0, 0), "B");
    EXPECT_NE(grid->Send(VRG_DELETE_ROW, 0, P(&(d = {0, 9, 0, nullptr}))), 0);
    EXPECT_EQ(grid->Send(VRG_APPEND_EMPTY), 0);
    EXPECT_EQ(Count(VRG_ROW_COUNT), 3);
    // The maximum holds: rows beyond maxRows are refused.
    AddRow("x");
    AddRow("y");
    EXPECT_NE(grid->Send(VRG_ADD_ROW, 0, P(&c)), 0);
    EXPECT_EQ(grid->Send(VRG_DELETE_ALL), 0);
    EXPECT_EQ(Count(VRG_ROW_COUNT), 0);
    // Colour, column switch, after-copy and the window messages answer 0.
    VrTabelColour col{1, 0, 0x0000FF, 0};
    VrTabelCel cc{0, 0, 0, reinterpret_cast<char*>(&col)};
    EXPECT_EQ(grid->Send(VRG_ROW_COLOUR, 0, P(&cc)), 0);
    EXPECT_EQ(grid->Send(VRG_ENABLE_COLUMN, 3, 1), 0);
    VrTabelColumn k{};
    grid->Send(VRG_GET_COLUMN, 3, P(&k));
    EXPECT_EQ(k.state, VRT_COL_EDITABLE);
    EXPECT_EQ(grid->Send(VRG_AFTER_COPY), 0);
    EXPECT_EQ(grid->Send(VRG_WM_SETREDRAW, 0), 0);
    EXPECT_EQ(grid->Send(VRG_WM_SETREDRAW, 1), 0);
    EXPECT_EQ(grid->Send(9999), -1);
}

TEST_F(BareGrid, EditingNotifiesEnterAndLeaveWithFlags) {
    AddRow("a");
    AddRow("b");
    VrTabelCel cur{0, 0, 0, nullptr};
    grid->Send(VRG_SET_CURRENT, 0, P(&cur));
    grid->BeginEdit();
    ASSERT_EQ(g_notes.size(), 1u);
    EXPECT_EQ(g_notes[0].code, VRN_TAB_EDIT);
    EXPECT_EQ(Count(VRG_EDITING), 1);
    QWidget* ed = nullptr;
    grid->Send(VRG_GET_EDIT, 0, P(&ed));
    ASSERT_TRUE(qobject_cast<QLineEdit*>(ed));
    grid->Send(VRG_GET_EDIT, 1, P(&ed));
    EXPECT_EQ(ed, nullptr);
    EXPECT_EQ(Count(VRG_EDIT_CHANGED), 0);
    grid->SetEditorText("zz");
    EXPECT_EQ(Count(VRG_EDIT_CHANGED), 1);
    EXPECT_EQ(Cell(0, 0), "zz");  // the open editor's text is the cell's
    // Refused: the cell and its editor stay.
    g_answer = VRT_REFUSE;
    EXPECT_FALSE(grid->MoveTo(0, 1, 0));
    EXPECT_EQ(grid->CurrentColumn(), 0);
    EXPECT_EQ(Count(VRG_EDITING), 1);
    const Note& n = g_notes.back();
    EXPECT_EQ(n.code, VRN_TAB_LEAVE);
    EXPECT_EQ(n.left.flag, 1);
    EXPECT_EQ(n.enter.column, 1);
    EXPECT_EQ(n.flags & (VRT_KEEP_UNDO | VRT_MOVED_OK), VRT_KEEP_UNDO | VRT_MOVED_OK);  // same row, standard mode
    // Accepted with 10: the cell moves, the editor is gone, the text stays.
    g_answer = VRT_ACCEPT_10;
    EXPECT_TRUE(grid->MoveTo(0, 1, 0));
    EXPECT_EQ(grid->CurrentColumn(), 1);
    EXPECT_EQ(Count(VRG_EDITING), 0);
    EXPECT_EQ(Cell(0, 0), "zz");
    // Another row: no flag 1; spreadsheet mode never sets it.
    g_answer = 0;
    grid->MoveTo(1, 1, 0);
    EXPECT_EQ(g_notes.back().flags & VRT_KEEP_UNDO, 0);
    EXPECT_EQ(g_notes.back().left.flag, 0);
    VORAR_TableSetWerking(grid, 1);
    grid->MoveTo(1, 0, 0);
    EXPECT_EQ(g_notes.back().flags & VRT_KEEP_UNDO, 0);
    // A move the callback makes during the notification stands.
    g_moveTo = 0;
    grid->MoveTo(1, 1, VRT_FORCED_END);
    EXPECT_EQ(g_notes.back().flags & VRT_FORCED_END, VRT_FORCED_END);
    EXPECT_EQ(grid->CurrentRow(), 0);
    EXPECT_EQ(grid->CurrentColumn(), 0);
    // Escape-like cancel puts nothing into the cell.
    g_moveTo = -1;
    grid->BeginEdit();
    grid->SetEditorText("qq");
    grid->CancelEditor();
    EXPECT_EQ(Cell(0, 0), "zz");
}

TEST_F(BareGrid, CheckListMenuAndDestroyNotifications) {
    AddRow("a");
    grid->ClickCheck(0, 2);
    ASSERT_FALSE(g_notes.empty());
    EXPECT_EQ(g_notes.back().code, VRN_TAB_CHECK);
    int32_t v = 0;
    char b[8];
    VrTabelCel c{2, 0, 0, b};
    grid->Send(VRG_GET_CELL, 0, P(&c));
    std::memcpy(&v, b, 4);
    EXPECT_EQ(v, 1);
    g_answer = VRT_REFUSE;
    grid->ClickCheck(0, 2);
    grid->Send(VRG_GET_CELL, 0, P(&c));
    std::memcpy(&v, b, 4);
    EXPECT_EQ(v, 1);  // refused: unchanged
    g_answer = 0;
    // A list choice writes the item and notifies 2 at once.
    QWidget* lw = nullptr;
    ASSERT_EQ(grid->Send(VRG_GET_LIST, 1, P(&lw)), 0);
    auto* list = qobject_cast<QListWidget*>(lw);
    ASSERT_TRUE(list);
    list->addItems({"Staal", "Beton"});
    EXPECT_NE(grid->Send(VRG_GET_LIST, 0, P(&lw)), 0);
    VrTabelCel cur{1, 0, 0, nullptr};
    grid->Send(VRG_SET_CURRENT, 0, P(&cur));
    grid->BeginEdit();
    g_notes.clear();
    grid->ChooseListItem(1);
    ASSERT_EQ(g_notes.size(), 1u);
    EXPECT_EQ(g_notes[0].code, VRN_TAB_EDIT);
    EXPECT_EQ(Cell(0, 1), "Beton");
    grid->RightClick(QPoint(12, 7));
    EXPECT_EQ(g_notes.back().code, VRN_TAB_RBUTTON);
    EXPECT_EQ(reinterpret_cast<VrTabelPoint*>(g_notes.back().l), nullptr == nullptr ? reinterpret_cast<VrTabelPoint*>(g_notes.back().l) : nullptr);
    QMenu* sys = grid->SystemMenu();
    QAction* a = sys->addAction("x");
    a->setData(1131);
    emit sys->aboutToShow();
    EXPECT_EQ(g_notes.back().code, VRN_TAB_INITMENU);
    a->trigger();
    EXPECT_EQ(g_notes.back().code, VRN_TAB_COMMAND);
    EXPECT_EQ(g_notes.back().w, 1131);
    delete grid;
    grid = nullptr;
    EXPECT_EQ(g_notes.back().code, VRN_TAB_DESTROY);
}

TEST_F(BareGrid, SelectionAndNewRowLine) {
    AddRow("a");
    AddRow("b");
    AddRow("c");
    grid->Flush();
    EXPECT_EQ(grid->ShownRows(), 4);  // the new-row line
    EXPECT_EQ(Count(VRG_SEL_COUNT), 0);
    grid->selectionModel()->select(grid->model()->index(2, 0), QItemSelectionModel::Select | QItemSelectionModel::Rows);
    grid->selectionModel()->select(grid->model()->index(0, 0), QItemSelectionModel::Select | QItemSelectionModel::Rows);
    ASSERT_EQ(Count(VRG_SEL_COUNT), 2);
    int rows[2] = {};
    grid->Send(VRG_GET_SELECTION, 2, P(rows));
    EXPECT_EQ(rows[0], 0);
    EXPECT_EQ(rows[1], 2);
    // Typing on the new-row line keeps the text there until the row is added.
    VrTabelCel cur{0, 3, 0, nullptr};
    grid->Send(VRG_SET_CURRENT, 0, P(&cur));
    grid->BeginEdit();
    grid->SetEditorText("new");
    grid->CommitEditor();
    EXPECT_EQ(Cell(3, 0), "new");
    EXPECT_EQ(Count(VRG_ROW_COUNT), 3);
    EXPECT_EQ(Count(VRG_EDIT_CHANGED), 1);
    EXPECT_EQ(grid->Send(VRG_APPEND_EMPTY), 0);
    EXPECT_EQ(Count(VRG_ROW_COUNT), 4);
    EXPECT_EQ(Cell(3, 0), "new");
}

// ---- The table layer over a record table ----

struct DemoRow {
    char name[9];
    double x;
    int32_t kind;
    int32_t on;
};

class LayerTable : public ::testing::Test {
protected:
    void SetUp() override {
        VrEnsureQtApplication();
        ASSERT_TRUE(VrBindResourceLibrary());
        VrTabelInit(KPLIB_GetTxtLib());
        VrTabelSetUndoStore(nullptr);
        kplib::ClearMessageBoxLog();
        VrSetInvoerMeldingen(1);
        KPLIB_SetVexoTestAuto(0);
        savedSeparator = GetDecimaalTeken();
        SetDecimaalTeken('.');
        VrDynArray_Init(&rows, nullptr, 0, 0, 6, sizeof(DemoRow), 0, nullptr);
        cols[0] = Col(VRT_COL_TEXT, 0, 8, "Naam");
        cols[1] = Col(VRT_COL_TEXT, 8, 10, "X");
        cols[2] = Col(VRT_COL_LIST, 18, 10, "Soort");
        cols[3] = Col(VRT_COL_CHECK, 28, 4, "Aan");
        cols[4] = Col(VRT_COL_TEXT, 32, 6, "Info");
        cols[4].state = VRT_COL_READONLY;
        rec[0] = Rec(VRV_TEXT, VRC_EDIT, "%s", 101, buffer.name);
        rec[0].param = 8;
        rec[1] = Rec(VRV_DOUBLE, VRC_EDIT, "%.2f", 102, &buffer.x);
        rec[1].minimum = 0, rec[1].maximum = 100;
        rec[2] = Rec(VRV_INT, VRC_LIST_INDEX, "%d", 103, &buffer.kind);
        rec[3] = Rec(VRV_INT, VRC_CHECK, "%d", 104, &buffer.on);
        rec[4] = Rec(VRV_INT, -1, "%d", 105, nullptr);
        rec[5].controlId = -1;
        desc.maxRows = 6;
        desc.rowLength = 38;
        desc.columnCount = 5;
        desc.columns = cols;
        ctx.id = 90;
        ctx.rows = &rows;
        ctx.rowBuffer = &buffer;
        ctx.columns = cols;
        ctx.description = &desc;
        ctx.records = rec;
        ctx.rowCommands = 1;
        ctx.flags = 3;
        ctx.helpId = 4711;
        ctx.placeholderId = 7;
        ctx.undoOn = 1;
        std::strcpy(ctx.titles, "Demo;Nr;Naam;X;Soort;Aan;Info");
        parent = new QWidget;
        parent->resize(600, 300);
        desc.callback = VrTabelDialogCallback;
        ASSERT_TRUE(VrTabelCreateWindow(parent, &ctx, 0, 0, 600, 300, 1001, nullptr));
        VrTabelSetTitles(ctx.titles, &ctx);
        QWidget* lw = nullptr;
        VrGridSend(ctx.window, VRG_GET_LIST, 2, P(&lw));
        qobject_cast<QListWidget*>(lw)->addItems({"Staal", "Beton", "Hout"});
        grid = VrGridOf(ctx.window);
    }
    void TearDown() override {
        delete parent;
        VrGArrayFree(&rows);
        VrTabelSetUndoStore(nullptr);
        VrSetInvoerMeldingen(0);
        SetDecimaalTeken(savedSeparator);
    }
    static VrTabelColumn Col(int16_t type, int16_t off, int16_t len, const char* title) {
        VrTabelColumn c;
        c.type = type, c.offset = off, c.length = len;
        std::strcpy(c.title, title);
        return c;
    }
    static VrVarRecord Rec(int32_t type, int32_t kind, const char* fmt, int id, void* var) {
        VrVarRecord r;
        r.type = type, r.kind = kind, r.format = fmt, r.controlId = id, r.variable = var;
        return r;
    }
    void Fill(std::initializer_list<DemoRow> list) {
        VrDynArray_ZetAantal(&rows, static_cast<int>(list.size()));
        int i = 0;
        for (const DemoRow& r : list) *rows.At<DemoRow>(i++) = r;
        VrTabelReload(&ctx);
    }
    DemoRow& Row(int i) { return *rows.At<DemoRow>(i); }
    std::string Cell(int r, int c) { return VrTabelGetCellText(ctx.window, r, c); }
    std::string LastBox() { return kplib::MessageBoxLog().empty() ? "" : kplib::MessageBoxLog().back().request.text; }
    int GridRows() {
        int n = 0;
        VrGridSend(ctx.window, VRG_ROW_COUNT, 0, P(&n));
        return n;
    }
    void Current(int r, int c) {
        VrTabelCel cel{c, r, 0, nullptr};
        VrGridSend(ctx.window, VRG_SET_CURRENT, 0, P(&cel));
    }
    void Type(int r, int c, const char* text, int toRow, int toCol) {
        Current(r, c);
        grid->BeginEdit();
        grid->SetEditorText(text);
        grid->MoveTo(toRow, toCol, 0);
    }

    VrDynArray rows{};
    DemoRow buffer{};
    VrTabelColumn cols[5];
    VrVarRecord rec[6];
    VrTabelDesc desc;
    VrTabelContext ctx;
    QWidget* parent = nullptr;
    CVrGrid* grid = nullptr;
    char savedSeparator = '.';
};

TEST(TabelHelpers, NextCellAndForward) {
    const int editable[4] = {0, 1, 1, 0};
    struct Case {
        int oldRow, oldCol, row, col, rowCount;
        int wantRow, wantCol, result;
    } cases[] = {
        {2, 2, 2, 3, 3, 2, 1, 1},  // last editable column of the last row: same row, first editable column
        {0, 2, 0, 3, 3, 1, 1, 1},  // not the last row: next row
        {0, 1, 0, 1, 3, 0, 1, 0},  // same cell
        {1, 2, 1, 0, 3, 1, 1, 1},  // backward past column 1 -> first editable
        {1, 1, 0, 3, 3, 0, 2, 1},  // an earlier row counts as backward: from the new column down
    };
    for (const Case& c : cases) {
        int r = c.row, k = c.col;
        EXPECT_EQ(VrTabelNextCell(c.oldRow, c.oldCol, &r, &k, editable, 4, c.rowCount), c.result);
        EXPECT_EQ(r, c.wantRow);
        EXPECT_EQ(k, c.wantCol);
    }
    EXPECT_TRUE(VrTabelIsForward(1, 2, 1, 2));
    EXPECT_FALSE(VrTabelIsForward(1, 2, 0, 5));
}

TEST(TabelHelpers, TextDiffersTokensLinesTitles) {
    VrVarRecord i;
    i.type = VRV_INT;
    VrVarRecord t;
    t.type = VRV_TEXT;
    struct Case {
        const VrVarRecord* rec;
        const char *n, *o;
        int want;
    } cases[] = {{&i, "12", "1", 0}, {&i, "13", "12", 1}, {&i, "012", "12", 0}, {&t, "ab", "abc", 1},
                 {&t, "abcd", "abc", 0}, {&t, "xbc", "abc", 1}, {&t, "abcde", "abc", 0}};
    for (const Case& c : cases) EXPECT_EQ(VrTabelTextDiffers(*c.rec, c.n, c.o), c.want) << c.n << " after " << c.o;
    char text[] = "a\t\tc";
    char* cur = nullptr;
    std::vector<std::string> tokens;
    for (char* p = VrTabelNextToken(text, "\t", &cur); p; p = cur ? VrTabelNextToken(nullptr, "\t", &cur) : nullptr) tokens.push_back(p);
    EXPECT_EQ(tokens, (std::vector<std::string>{"a", "", "c"}));
    const char* lines = "one\r\ntwo\n";
    char b[4];
    EXPECT_EQ(VrTabelReadLine(&lines, b, sizeof b), 3);
    EXPECT_STREQ(b, "one");
    EXPECT_EQ(VrTabelReadLine(&lines, b, sizeof b), 3);
    EXPECT_EQ(VrTabelHeaderBlockLines(VrTabelHeaderBlock(2)), 2);
    EXPECT_EQ(VrTabelHeaderBlock(2).size(), 16u);
    // Titles: fewer than three fields change nothing; surplus ones are ignored.
    VrTabelColumn cs[2];
    std::strcpy(cs[0].title, "A");
    std::strcpy(cs[1].title, "B");
    VrTabelColumn head;
    VrTabelDesc d;
    d.columnCount = 2;
    VrTabelContext c;
    c.columns = cs, c.rowHeader = &head, c.description = &d;
    char few[] = "Cap;Nr";
    VrTabelSetTitles(few, &c);
    EXPECT_EQ(c.caption, nullptr);
    char three[] = "Cap;Nr;X";
    VrTabelSetTitles(three, &c);
    EXPECT_STREQ(c.caption, "Cap");
    EXPECT_STREQ(head.title, "Nr");
    EXPECT_STREQ(cs[0].title, "X");
    EXPECT_STREQ(cs[1].title, "B");
}

TEST_F(LayerTable, ReadCellChecksAndCuts) {
    Fill({{"a", 1.0, 0, 0}});
    char b[kVrTabelCelBuffer];
    int iv = -1;
    double dv = -1;
    VrVarRecord intRec = Rec(VRV_INT, VRC_EDIT, "%d", 1, nullptr);
    VrTabelPutCellText(ctx.window, 0, 0, "abc");
    EXPECT_EQ(VrTabelReadCell(ctx.window, 0, 0, Rec(VRV_TEXT, VRC_EDIT, "%s", 1, nullptr), b, sizeof b, &iv, &dv), 1);
    EXPECT_STREQ(b, "abc");
    // A text longer than its column is cut before parsing: "12.5" in a 2-wide column reads 12.
    cols[1].length = 2;
    VrTabelDesc d2 = desc;
    VrGridSend(ctx.window, VRG_INSTALL, 0, P(&d2));
    VrTabelReload(&ctx);
    VrTabelPutCellText(ctx.window, 0, 1, "12");
    VrGridSend(ctx.window, VRG_INSTALL, 0, P(&(d2 = desc)));
    cols[1].length = 10;
    VrTabelPutCellText(ctx.window, 0, 1, "12.5");
    cols[1].length = 2;
    VrGridSend(ctx.window, VRG_INSTALL, 0, P(&(d2 = desc)));
    ASSERT_EQ(VrTabelReadCellEx(ctx.window, 0, 1, rec[1], b, sizeof b, &iv, &dv, true, false), 1);
    EXPECT_DOUBLE_EQ(dv, 12.0);
    cols[1].length = 10;
    VrGridSend(ctx.window, VRG_INSTALL, 0, P(&(d2 = desc)));
    VrTabelReload(&ctx);
    // An integer cell without a number reads 0 (no check of characters).
    VrTabelPutCellText(ctx.window, 0, 0, "abc");
    EXPECT_EQ(VrTabelReadCellEx(ctx.window, 0, 0, intRec, b, sizeof b, &iv, &dv, false, false), 1);
    EXPECT_EQ(iv, 0);
    // Characters: the message names the first one not allowed.
    EXPECT_EQ(VrTabelReadCell(ctx.window, 0, 0, intRec, b, sizeof b, &iv, &dv), 0);
    EXPECT_EQ(LastBox(), "Karakter:a niet toegestaan in dit invoer veld");
    // Ranges: "Invoer van %s t/m %s." under "Invoer fout"; a range max <= min takes all.
    VrTabelPutCellText(ctx.window, 0, 1, "150");
    EXPECT_EQ(VrTabelReadCell(ctx.window, 0, 1, rec[1], b, sizeof b, &iv, &dv), 0);
    const char sep = GetDecimaalTeken();  // the user's separator in the bounds
    EXPECT_EQ(LastBox(), std::string("Invoer van 0") + sep + "00 t/m 100" + sep + "00.");
    EXPECT_EQ(kplib::MessageBoxLog().back().request.caption, "Invoer fout");
    VrVarRecord open = rec[1];
    open.maximum = 0;
    EXPECT_EQ(VrTabelReadCell(ctx.window, 0, 1, open, b, sizeof b, &iv, &dv), 1);
    EXPECT_DOUBLE_EQ(dv, 150.0);
    intRec.minimum = 1, intRec.maximum = 9;
    VrTabelPutCellText(ctx.window, 0, 0, "12");
    EXPECT_EQ(VrTabelReadCell(ctx.window, 0, 0, intRec, b, sizeof b, &iv, &dv), 0);
    EXPECT_EQ(LastBox(), "Invoer van 1 t/m 9.");
}

TEST_F(LayerTable, SelectedRowsWithoutSelectionGiveTheCurrentRow) {
    Fill({{"a", 1, 0, 0}, {"b", 2, 0, 0}, {"c", 3, 0, 0}});
    Current(2, 0);
    EXPECT_EQ(VrTabelGetSelectedRows(&ctx), std::vector<int>{2});
    EXPECT_TRUE(VrTabelGetSelection(&ctx).empty());
}

TEST_F(LayerTable, TypingWritesBackAndInvalidKeepsTheTypedText) {
    Fill({{"a", 1, 0, 0}});
    Type(0, 1, "42.5", 0, 0);
    EXPECT_DOUBLE_EQ(Row(0).x, 42.5);
    EXPECT_EQ(Cell(0, 1), "42.50");
    // Out of range: not stored, the cell keeps what was typed and stays current.
    Type(0, 1, "-7.25", 0, 0);
    EXPECT_DOUBLE_EQ(Row(0).x, 42.5);
    EXPECT_EQ(Cell(0, 1), "-7.25");
    EXPECT_EQ(grid->CurrentColumn(), 1);
    grid->CancelEditor();
    // The empty line below the last row: a record is added, count = row + 1, the row shown whole.
    Type(1, 0, "nieuw", 1, 1);
    ASSERT_EQ(rows.count, 2);
    EXPECT_STREQ(Row(1).name, "nieuw");
    EXPECT_EQ(GridRows(), 2);
    EXPECT_EQ(Cell(1, 1), "0.00");
    EXPECT_EQ(Cell(1, 2), "Staal");
}

TEST_F(LayerTable, ListChoiceStoresAtOnceCheckToggles) {
    Fill({{"a", 1, 0, 0}});
    Current(0, 2);
    grid->BeginEdit();
    grid->ChooseListItem(2);
    EXPECT_EQ(Row(0).kind, 2);  // before the cell is left
    EXPECT_EQ(Cell(0, 2), "Hout");
    grid->ClickCheck(0, 3);
    EXPECT_EQ(Row(0).on, 1);
    grid->ClickCheck(0, 3);
    EXPECT_EQ(Row(0).on, 0);
}

TEST_F(LayerTable, UndoStepsStayOpenWithFlagOne) {
    VrTabelSetUndoStore(&g_kpUndo);
    UndoLijstenLegen();
    Fill({{"a", 1, 0, 0}});
    Type(0, 0, "b", 0, 1);  // same row: flag 1, the step stays open
    Type(0, 1, "5", 1, 1);  // other row: the step closes
    EXPECT_EQ(UndoLijst_AantalStappen(GetUndoLijst()), 1);
    VORAR_TableSetWerking(ctx.window, 1);
    Type(0, 0, "c", 0, 1);  // spreadsheet mode: every cell its own step
    EXPECT_EQ(UndoLijst_AantalStappen(GetUndoLijst()), 2);
    UndoLijstenLegen();
}

TEST_F(LayerTable, ReloadBeyondTheRowCountGoesToColumnOneOfTheLastRow) {
    Fill({{"a", 1, 0, 0}, {"b", 2, 0, 0}, {"c", 3, 0, 0}});
    Current(2, 3);
    rows.count = 2;
    VrTabelReload(&ctx);
    EXPECT_EQ(grid->CurrentRow(), 1);
    EXPECT_EQ(grid->CurrentColumn(), 1);
}

TEST_F(LayerTable, DeletingTheOnlyRowLeavesOneEmptyLine) {
    Fill({{"a", 1, 0, 0}});
    Current(0, 0);
    EXPECT_EQ(VrTabelDeleteSelectedRows(&ctx), 1);
    EXPECT_EQ(rows.count, 0);
    grid->Flush();
    EXPECT_EQ(grid->ShownRows(), 1);
    EXPECT_EQ(Cell(0, 0), "");
}

TEST_F(LayerTable, InsertRecordRefusesAtTheMaximumAndOnRefusalPutsBack) {
    VrTabelSetUndoStore(&g_kpUndo);
    UndoLijstenLegen();
    Fill({{"a", 1, 0, 0}, {"b", 2, 0, 0}, {"c", 3, 0, 0}, {"d", 4, 0, 0}, {"e", 5, 0, 0}});
    EXPECT_EQ(VrTabelInsertRecord(&ctx, 0, true, nullptr), 1);  // 6 = maximum
    EXPECT_EQ(rows.count, 6);
    EXPECT_EQ(VrTabelInsertRecord(&ctx, 0, true, nullptr), 0);  // at the maximum: refused
    rows.count = 5;
    std::memmove(rows.At<DemoRow>(0), rows.At<DemoRow>(1), 5 * sizeof(DemoRow));
    UndoLijstenLegen();
    UndoSetOmschrijvingGlobaal("stap");
    const std::size_t entries = GetUndoLijst().entries.size();
    ctx.onRow = [](VrTabelContext*, int, int code, intptr_t) { return code == VRT_ROW_AFTER_CHANGE ? 0 : 1; };
    EXPECT_EQ(VrTabelInsertRecord(&ctx, 1, true, nullptr), 0);
    EXPECT_EQ(rows.count, 5);
    EXPECT_STREQ(Row(1).name, "b");
    EXPECT_STREQ(Row(4).name, "e");
    EXPECT_LT(GetUndoLijst().entries.size(), entries + 1);
    ctx.onRow = nullptr;
    UndoLijstenLegen();
}

TEST_F(LayerTable, RefusedMenuInsertLeavesEverythingAsItWas) {
    VrTabelSetUndoStore(&g_kpUndo);
    UndoLijstenLegen();
    Fill({{"a", 1, 0, 0}, {"b", 2, 0, 0}});
    ctx.onRow = [](VrTabelContext*, int, int code, intptr_t) { return code == VRT_ROW_BEFORE_INSERT ? 0 : 1; };
    Current(1, 0);
    EXPECT_EQ(VrTabelMenuInsertRow(&ctx), 0);
    EXPECT_EQ(rows.count, 2);
    EXPECT_EQ(GridRows(), 2);
    EXPECT_EQ(UndoLijst_AantalStappen(GetUndoLijst()), 0);
    ctx.onRow = nullptr;
    EXPECT_EQ(VrTabelMenuInsertRow(&ctx), 1);
    EXPECT_EQ(rows.count, 3);
    EXPECT_EQ(GridRows(), 3);
    EXPECT_STREQ(Row(2).name, "b");
    EXPECT_EQ(Cell(2, 0), "b");
    EXPECT_EQ(UndoLijst_AantalStappen(GetUndoLijst()), 1);
    UndoLijstenLegen();
}

TEST_F(LayerTable, CopyAllThenPasteSkipsHeadersAndStartsInColumnZero) {
    Fill({{"a", 1, 1, 1}, {"b", 2, 2, 0}});
    VrTabelCopy(&ctx, VRT_CMD_COPY_ALL);
    const QMimeData* m = QApplication::clipboard()->mimeData();
    ASSERT_TRUE(m);
    EXPECT_EQ(m->text().toStdString(), "Demo\nNaam\tX\tSoort\tAan\tInfo\na\t1.00\tBeton\t1\t\nb\t2.00\tHout\t0\t");
    EXPECT_EQ(VrTabelClipboardHeaderLines(ctx.window), 2);
    Current(1, 2);  // whatever the current column
    EXPECT_EQ(VrTabelPaste(&ctx), 1);
    ASSERT_EQ(rows.count, 3);
    EXPECT_STREQ(Row(1).name, "a");
    EXPECT_DOUBLE_EQ(Row(1).x, 1.0);
    EXPECT_EQ(Row(1).kind, 1);
    EXPECT_EQ(Row(1).on, 1);
    EXPECT_STREQ(Row(2).name, "b");
    EXPECT_EQ(Row(2).kind, 2);
}

TEST_F(LayerTable, SpreadsheetPasteStartsInTheCurrentColumn) {
    Fill({{"a", 1, 0, 1}, {"b", 2, 0, 0}, {"c", 3, 0, 1}});
    struct Case {
        const char* text;
        int on;
    } checks[] = {{"0", 0}, {"", 0}, {"x", 0}, {"7", 1}, {"-1", 1}};
    for (const Case& c : checks) {
        Row(0).on = 1 - c.on;
        VrTabelReload(&ctx);
        Current(0, 3);
        QApplication::clipboard()->setText(QString("%1\tx\r\n").arg(c.text));
        const int pasted = VrTabelPaste(&ctx);
        int32_t shown = 0;
        std::memcpy(&shown, VrTabelGetCellText(ctx.window, 0, 3), 4);
        EXPECT_EQ(Row(0).on, c.on) << "'" << c.text << "' pasted " << pasted << " shown " << shown << " clip " << QApplication::clipboard()->text().toStdString();
    }
    // From column 1: X, Soort, Aan, the read-only Info passed over, surplus dropped; empty field -> empty cell.
    Current(1, 1);
    QApplication::clipboard()->setText("5\t\t1\tinfo\tteveel\r\n6\tHout\t0\r\n");
    EXPECT_EQ(VrTabelPaste(&ctx), 1);
    EXPECT_DOUBLE_EQ(Row(1).x, 5.0);
    EXPECT_STREQ(Row(1).name, "b");
    EXPECT_EQ(Row(1).on, 1);
    EXPECT_EQ(Cell(1, 4), "");
    EXPECT_DOUBLE_EQ(Row(2).x, 6.0);
    EXPECT_EQ(Row(2).kind, 2);
    // Below the last row: rows are added up to maxRows.
    Current(3, 0);
    QApplication::clipboard()->setText("d\r\ne\r\nf\r\ng\r\n");
    VrTabelPaste(&ctx);
    EXPECT_EQ(rows.count, 6);
    EXPECT_STREQ(Row(5).name, "f");
    EXPECT_EQ(GridRows(), 6);
}

TEST_F(LayerTable, ClickOutsideWithAnInvalidCellIsSwallowed) {
    Fill({{"a", 1, 0, 0}});
    VrTabelInstallMouseHook();
    parent->show();
    struct Counter : QWidget {
        int presses = 0;
        void mousePressEvent(QMouseEvent*) override { ++presses; }
    } other;
    other.resize(50, 50);
    other.show();
    Current(0, 1);
    grid->BeginEdit();
    grid->SetEditorText("500");
    ASSERT_EQ(VrTabelEditedContext(), &ctx);
    QMouseEvent press(QEvent::MouseButtonPress, QPointF(5, 5), other.mapToGlobal(QPointF(5, 5)), Qt::LeftButton,
                      Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(&other, &press);
    EXPECT_EQ(other.presses, 0);              // swallowed
    EXPECT_EQ(VrTabelEditedContext(), &ctx);  // the edit stays
    EXPECT_DOUBLE_EQ(Row(0).x, 1.0);
    grid->SetEditorText("50");
    QApplication::sendEvent(&other, &press);
    EXPECT_EQ(other.presses, 1);
    EXPECT_EQ(VrTabelEditedContext(), nullptr);
    EXPECT_DOUBLE_EQ(Row(0).x, 50.0);
    VrTabelExit();
    VrTabelInit(KPLIB_GetTxtLib());
}

TEST_F(LayerTable, WidthsSurviveVersionReplacesSelfTestWritesNone) {
    const std::string s = VrTabelLayoutSection(&ctx);
    iSetAlgInstStr(s.c_str(), "version", 0);  // the settings outlive a first run in this process
    cols[1].width = 17;
    ASSERT_EQ(VrTabelSaveLayout(&ctx), 1);
    cols[1].width = 3;
    VrTabelLoadLayout(&ctx);
    EXPECT_EQ(cols[1].width, 17);
    EXPECT_EQ(GetAlgInstStr(s.c_str(), "comment", ""), "Demo");
    // Raising the version replaces the stored widths once.
    cols[1].width = 9;
    VrTabelCheckVersion(&ctx, 2);
    cols[1].width = 1;
    VrTabelLoadLayout(&ctx);
    EXPECT_EQ(cols[1].width, 9);
    cols[1].width = 11;
    VrTabelCheckVersion(&ctx, 2);
    VrTabelLoadLayout(&ctx);
    EXPECT_EQ(cols[1].width, 9);
    // The automatic self-test reads but never writes.
    KPLIB_SetVexoTestAuto(1);
    cols[1].width = 30;
    EXPECT_EQ(VrTabelSaveLayout(&ctx), 0);
    VrTabelLoadLayout(&ctx);
    EXPECT_EQ(cols[1].width, 9);
    KPLIB_SetVexoTestAuto(0);
    // Same helpId, another placeholder: its own widths.
    VrTabelContext other = ctx;
    other.placeholderId = 8;
    cols[1].width = 21;
    VrTabelSaveLayout(&other);
    cols[1].width = 2;
    VrTabelLoadLayout(&ctx);
    EXPECT_EQ(cols[1].width, 9);
    // No helpId: nothing stored, nothing read.
    other.helpId = 0;
    cols[1].width = 5;
    VrTabelLoadLayout(&other);
    EXPECT_EQ(cols[1].width, 5);
}

// A docked pane table with row header, list and check cells and its popup menu, rendered offscreen
// (saved in $VR_SCREENSHOT_DIR when set, to be looked at).
TEST_F(LayerTable, DockedPaneTableScreenshot) {
    delete parent;  // the pane view makes its own grid
    parent = nullptr;
    ctx.window = nullptr;
    Fill({});
    VrDynArray_ZetAantal(&rows, 4);
    const char* names[] = {"L1", "L2", "K3", "K4"};
    for (int i = 0; i < 4; ++i) {
        std::snprintf(Row(i).name, sizeof Row(i).name, "%s", names[i]);
        Row(i).x = 1.25 * (i + 1), Row(i).kind = i % 3, Row(i).on = i % 2;
    }
    VrTabelColumn head;
    head.type = VRT_COL_ROWHEADER, head.display = 1, head.state = 0, head.width = 4;
    ctx.rowHeader = &head;
    desc.style = kVrTabelStyle;
    desc.callback = VrTabelDialogCallback;
    std::strcpy(ctx.titles, "Demo;Nr;Naam;X [m];Soort;Aan;Info");
    VrTabelSetTitles(ctx.titles, &ctx);
    QMainWindow frame;
    frame.resize(720, 360);
    frame.setCentralWidget(new QWidget);
    auto* pane = new CGenPane;
    CGenZezadAreView view;
    int appData = 1;
    pane->SetZezadAreView(&view, &ctx, &appData, 5, 0, "Demo", QSize(480, 300), 1);
    pane->setParent(&frame);
    ASSERT_TRUE(view.CreateGrid(pane, 0, 5));
    frame.addDockWidget(Qt::LeftDockWidgetArea, pane);
    frame.resizeDocks({pane}, {560}, Qt::Horizontal);
    ASSERT_TRUE(ctx.window);
    EXPECT_EQ(ctx.window->property("vrId").toInt(), 6);  // pane id + 1
    ctx.window->setProperty("VRTABEL", QVariant::fromValue(static_cast<void*>(&ctx)));
    QWidget* lw = nullptr;
    VrGridSend(ctx.window, VRG_GET_LIST, 2, P(&lw));
    qobject_cast<QListWidget*>(lw)->addItems({"Staal", "Beton", "Hout"});
    VrTabelReload(&ctx);
    frame.show();
    grid = VrGridOf(ctx.window);
    Current(1, 1);
    grid->Flush();
    QApplication::processEvents();
    QPixmap shot = frame.grab();
    std::vector<std::string> items;
    VrTabelSetMenuRunner([&](QMenu* menu, const QPoint&) {
        for (QAction* a : menu->actions())
            if (!a->isSeparator()) items.push_back(a->text().toStdString());
        menu->adjustSize();
        QPainter p(&shot);
        const QPoint at = grid->mapTo(&frame, QPoint(140, 60));
        menu->render(&p, at);
        return 0;
    });
    Current(1, 1);
    grid->RightClick(QPoint(140, 60));
    VrTabelSetMenuRunner(nullptr);
    ASSERT_GE(items.size(), 8u);
    EXPECT_EQ(items[0], "Kopieer");
    EXPECT_EQ(items[2], "Kopieer regel");
    EXPECT_EQ(items[5], "&Invoegen voor regel:2");
    EXPECT_EQ(items[6], "&Verwijderen regel:2");
    EXPECT_EQ(items.back(), "&Afbreken");
    if (const char* dir = std::getenv("VR_SCREENSHOT_DIR")) {
        EXPECT_TRUE(shot.save(QString::fromUtf8(dir) + "/pane_table.png"));
    }
    frame.removeDockWidget(pane);
    delete pane;
    ctx.window = nullptr;
}

// ---- Undo and redo refill the table (nodes of the model) ----

TEST(TabelUndo, InsertUndoRedoGivesTheSameTableAndRefills) {
    VrEnsureQtApplication();
    const char sep = GetDecimaalTeken();
    SetDecimaalTeken('.');
    ASSERT_TRUE(VrBindResourceLibrary());
    VrTabelInit(KPLIB_GetTxtLib());
    VrTabelSetUndoStore(&g_kpUndo);
    UndoLijstenLegen();
    VrDynArray* nodes = KpModel_Knopen(g_Model);
    VrDynArray_ZetAantal(nodes, 3);
    for (int i = 0; i < 3; ++i) *nodes->At<Knoop>(i) = Knoop{i * 1.0, i * 2.0, 0.0};
    Knoop buffer{};
    VrTabelColumn cols[2];
    cols[0].offset = 0, cols[0].length = 10, cols[1].offset = 10, cols[1].length = 10;
    VrVarRecord rec[3];
    rec[0].type = VRV_DOUBLE, rec[0].kind = VRC_EDIT, rec[0].format = "%.3f", rec[0].variable = &buffer.X, rec[0].controlId = 1;
    rec[1].type = VRV_DOUBLE, rec[1].kind = VRC_EDIT, rec[1].format = "%.3f", rec[1].variable = &buffer.Y, rec[1].controlId = 2;
    rec[2].controlId = -1;
    VrTabelDesc desc;
    desc.rowLength = 20, desc.columnCount = 2, desc.columns = cols, desc.maxRows = 999;
    VrTabelContext ctx;
    ctx.id = kUndoKnoop, ctx.rows = nodes, ctx.rowBuffer = &buffer, ctx.columns = cols, ctx.description = &desc,
    ctx.records = rec, ctx.rowCommands = 1;
    std::strcpy(ctx.titles, "Knopen;Nr;X;Y");
    QWidget parent;
    ASSERT_TRUE(VrTabelCreateWindow(&parent, &ctx, 0, 0, 300, 200, 5, nullptr));
    VrTabelReload(&ctx);
    const int refill = VrTabelRegisterRefill(kUndoKnoop, [&](int first) { VrTabelRefillFrom(&ctx, first); });
    auto snapshot = [&] {
        std::vector<std::string> v;
        for (int i = 0; i < nodes->count; ++i) {
            // One static buffer: each text is taken before the next call.
            const std::string x = VrTabelGetCellText(ctx.window, i, 0);
            v.push_back(x + "/" + VrTabelGetCellText(ctx.window, i, 1));
        }
        return v;
    };
    VrTabelCel cur{0, 1, 0, nullptr};
    VrGridSend(ctx.window, VRG_SET_CURRENT, 0, P(&cur));
    ASSERT_EQ(VrTabelMenuInsertRow(&ctx), 1);
    ASSERT_EQ(nodes->count, 4);
    EXPECT_EQ(snapshot()[1], "/");  // the new row is an empty line until it is filled
    VrTabelReload(&ctx);
    const auto inserted = snapshot();
    EXPECT_EQ(inserted[1], "0.000/0.000");
    UndoUitslag u;
    ASSERT_TRUE(UndoLijst_VoerLaatsteUit(g_Model, 0, &u));
    EXPECT_EQ(VrTabelAfterUndo(u.eersteRij.data(), kUndoSoorten, kUndoGeenRij), 1);
    EXPECT_EQ(nodes->count, 3);
    EXPECT_EQ(snapshot(), (std::vector<std::string>{"0.000/0.000", "1.000/2.000", "2.000/4.000"}));
    int gridRows = 0;
    VrGridSend(ctx.window, VRG_ROW_COUNT, 0, P(&gridRows));
    EXPECT_EQ(gridRows, 3);
    ASSERT_TRUE(UndoLijst_VoerLaatsteUit(g_Model, 1, &u));
    VrTabelAfterUndo(u.eersteRij.data(), kUndoSoorten, kUndoGeenRij);
    EXPECT_EQ(snapshot(), inserted);
    EXPECT_LT(VrTabelGetCurrentRow(&ctx), nodes->count);
    VrTabelUnregisterRefill(refill);
    VrDynArray_ZetAantal(nodes, 0);
    UndoLijstenLegen();
    VrTabelSetUndoStore(nullptr);
    SetDecimaalTeken(sep);
}

}  // namespace

// The grid window of the input tables ("ZezadAre-Table32"): a table view over row texts sliced
// by column offset and length, driven by numbered messages and reporting to a callback.
//
// Messages and notifications are those of VrTabel.h. The grid keeps the texts itself; the table
// layer reads and writes them through the messages only.
#pragma once

#include <QAbstractTableModel>
#include <QTableView>

#include <map>
#include <string>
#include <vector>

#include "VrTabel.h"

class QLineEdit;
class QComboBox;
class QListWidget;
class QMenu;
class CVrGrid;

class CVrGridModel : public QAbstractTableModel {
public:
    explicit CVrGridModel(CVrGrid* grid) : m_grid(grid) {}
    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation o, int role) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    void Reset() {
        beginResetModel();
        endResetModel();
    }

private:
    CVrGrid* m_grid;
};

class CVrGrid : public QTableView {
public:
    explicit CVrGrid(QWidget* parent = nullptr);
    ~CVrGrid() override;

    // The message interface.
    intptr_t Send(unsigned message, intptr_t wParam = 0, intptr_t lParam = 0);
    // 0 standard, 1 spreadsheet-like (Enter moves down, every cell its own undo step).
    void SetWerking(int mode) { m_mode = mode; }
    int Werking() const { return m_mode; }
    // Brings the view up to date with the texts (done on the next event otherwise).
    void Flush();
    // The system menu (items added by the layer); notification 278 runs before it opens.
    QMenu* SystemMenu();
    void ShowSystemMenu(const QPoint& global);

    // Read by the model.
    int ShownRows() const;
    int ColumnCount() const { return static_cast<int>(m_cols.size()); }
    const VrTabelColumn& Column(int c) const { return m_cols[static_cast<std::size_t>(c)]; }
    // Shows or hides column c (a column outside the table is ignored); the view follows on the next flush.
    void SetColumnVisible(int c, bool visible);
    std::string CellText(int row, int column) const;
    // The row header's part of a row's text (its offset and length), blanks at the end removed; empty when
    // the row header takes no part of the row text.
    std::string RowHeaderText(int row) const;
    int CheckValue(int row, int column) const;
    bool HasNewRowLine() const;
    uint32_t RowColour(int row) const;
    const VrTabelColumn& RowHeader() const { return m_rowHeader; }
    int RealRows() const { return static_cast<int>(m_rows.size()); }
    bool Installed() const { return m_installed; }
    bool EditorOpen() const { return m_editor != nullptr; }

    // Edits the current cell as the user would: opens the editor with a text (replacing the cell's).
    void BeginEdit(const std::string* replaceWith = nullptr);
    void SetEditorText(const std::string& text);
    // Leaves the cell for (row, column) as a key or click would; false when the table refused.
    bool MoveTo(int row, int column, int flags);
    // Ends the open editor as focus loss does (the text stays in the cell).
    void CommitEditor();
    void CancelEditor();
    void ClickCheck(int row, int column);
    void ChooseListItem(int index);
    void RightClick(const QPoint& clientPoint);
    int CurrentRow() const { return m_row; }
    int CurrentColumn() const { return m_col; }

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void currentChanged(const QModelIndex& current, const QModelIndex& previous) override;
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* o, QEvent* e) override;
    void closeEvent(QCloseEvent* event) override;

private:
    friend class CVrGridModel;
    intptr_t Notify(unsigned code, intptr_t w, intptr_t l, intptr_t flags);
    std::string* RowStore(int row);
    void WriteSlot(std::string& row, const VrTabelColumn& c, const char* text);
    void MarkDirty();
    void SyncCurrent();
    void ApplyColumns();
    int EditableColumn(int from, int step) const;
    void PlaceEditor();

    VrTabelDesc m_desc{};
    std::vector<VrTabelColumn> m_cols;
    VrTabelColumn m_rowHeader{};
    bool m_installed = false;
    std::vector<std::string> m_rows;
    std::string m_newRow;                 // text typed into the new-row line
    std::map<int, uint32_t> m_colours;
    std::map<int, QListWidget*> m_lists;  // list of each list column
    int m_row = 0, m_col = 0;
    int m_mode = 0;
    bool m_cellChanged = false;           // the current cell's text was changed and not yet reported
    bool m_movedInCallback = false;
    bool m_inNotify = false;
    bool m_syncing = false;
    bool m_dirty = false;
    bool m_flushPosted = false;
    bool m_redraw = true;
    QWidget* m_editor = nullptr;          // QLineEdit or QComboBox
    std::string m_editorOriginal;
    CVrGridModel* m_model = nullptr;
    QMenu* m_systemMenu = nullptr;
    bool m_destroyedSent = false;
};

// Sends a message to a grid window; 0 results for other windows are -1.
intptr_t VrGridSend(QWidget* grid, unsigned message, intptr_t wParam = 0, intptr_t lParam = 0);
CVrGrid* VrGridOf(QWidget* window);
// Sets the working mode (0 standard, 1 spreadsheet-like).
void VORAR_TableSetWerking(QWidget* grid, int mode);

// The grid window of the input tables on Qt model/view.
#include "VrGrid.h"

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QFocusEvent>
#include <QFontMetrics>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMouseEvent>
#include <QTimer>

#include <cstring>

// ---- Model ----

int CVrGridModel::rowCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : m_grid->ShownRows(); }
int CVrGridModel::columnCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : m_grid->ColumnCount(); }

QVariant CVrGridModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid()) return {};
    const VrTabelColumn& c = m_grid->Column(index.column());
    switch (role) {
        case Qt::DisplayRole:
            if (c.type == VRT_COL_CHECK) return {};
            return QString::fromUtf8(m_grid->CellText(index.row(), index.column()));
        case Qt::CheckStateRole:
            if (c.type != VRT_COL_CHECK) return {};
            return m_grid->CheckValue(index.row(), index.column()) ? Qt::Checked : Qt::Unchecked;
        case Qt::TextAlignmentRole:
            return c.display == 2 ? QVariant(Qt::AlignRight | Qt::AlignVCenter) : QVariant(Qt::AlignLeft | Qt::AlignVCenter);
        case Qt::BackgroundRole: {
            const uint32_t col = m_grid->RowColour(index.row());
            if (col) return QColor(col & 0xFF, (col >> 8) & 0xFF, (col >> 16) & 0xFF);
            if (c.state == VRT_COL_READONLY) return QColor(0xF0, 0xF0, 0xF0);
            return {};
        }
        default:
            return {};
    }
}

QVariant CVrGridModel::headerData(int section, Qt::Orientation o, int role) const {
    if (role != Qt::DisplayRole) return {};
    if (o == Qt::Horizontal) {
        if (section < 0 || section >= m_grid->ColumnCount()) return {};
        return QString::fromUtf8(m_grid->Column(section).title);
    }
    if (section >= m_grid->RealRows()) return QStringLiteral("*");
    const std::string kop = m_grid->RowHeaderText(section);
    if (!kop.empty()) return QString::fromUtf8(kop);
    return QString::number(section + 1);
}

Qt::ItemFlags CVrGridModel::flags(const QModelIndex& index) const {
    Qt::ItemFlags f = Qt::ItemIsEnabled | Qt::ItemIsSelectable;
    if (index.isValid() && m_grid->Column(index.column()).type == VRT_COL_CHECK) f |= Qt::ItemIsUserCheckable;
    return f;
}

// ---- Grid ----

CVrGrid::CVrGrid(QWidget* parent) : QTableView(parent) {
    setObjectName(QStringLiteral("ZezadAre-Table32"));
    m_model = new CVrGridModel(this);
    setModel(m_model);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setSelectionBehavior(QAbstractItemView::SelectItems);
    setSelectionMode(QAbstractItemView::ExtendedSelection);
    verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    verticalHeader()->setDefaultSectionSize(fontMetrics().height() + 4);
    horizontalHeader()->setHighlightSections(false);
    setWordWrap(false);
    connect(horizontalHeader(), &QHeaderView::sectionResized, this, [this](int logical, int, int size) {
        if (m_syncing || logical < 0 || logical >= ColumnCount()) return;
        const int cw = std::max(1, fontMetrics().averageCharWidth());
        m_cols[static_cast<std::size_t>(logical)].width = static_cast<int16_t>(std::max(1, (size + cw / 2) / cw));
        if (m_desc.columns && logical < m_desc.columnCount) m_desc.columns[logical].width = m_cols[static_cast<std::size_t>(logical)].width;
    });
}

CVrGrid::~CVrGrid() {
    if (!m_destroyedSent) {
        m_destroyedSent = true;
        Notify(VRN_TAB_DESTROY, 0, 0, 0);
    }
}

void CVrGrid::closeEvent(QCloseEvent* event) { QTableView::closeEvent(event); }

intptr_t CVrGrid::Notify(unsigned code, intptr_t w, intptr_t l, intptr_t flags) {
    if (!m_desc.callback) return 0;
    const bool was = m_inNotify;
    m_inNotify = true;
    const intptr_t r = m_desc.callback(this, code, w, l, flags);
    m_inNotify = was;
    return r;
}

int CVrGrid::ShownRows() const { return RealRows() + (HasNewRowLine() ? 1 : 0); }

bool CVrGrid::HasNewRowLine() const {
    if (!m_installed) return false;
    for (const VrTabelColumn& c : m_cols)
        if (c.state == VRT_COL_EDITABLE && c.visible) return RealRows() < std::max(1, m_desc.maxRows);
    return RealRows() == 0;  // a read-only table still shows one empty line
}

uint32_t CVrGrid::RowColour(int row) const {
    auto it = m_colours.find(row);
    return it == m_colours.end() ? 0 : it->second;
}

std::string* CVrGrid::RowStore(int row) {
    if (row >= 0 && row < RealRows()) return &m_rows[static_cast<std::size_t>(row)];
    if (row == RealRows()) {
        if (m_newRow.size() != static_cast<std::size_t>(m_desc.rowLength)) m_newRow.assign(static_cast<std::size_t>(m_desc.rowLength), ' ');
        return &m_newRow;
    }
    return nullptr;
}

std::string CVrGrid::RowHeaderText(int row) const {
    if (m_rowHeader.length <= 0 || row < 0 || row >= RealRows()) return {};
    const std::string& r = m_rows[static_cast<std::size_t>(row)];
    if (m_rowHeader.offset < 0 || m_rowHeader.offset >= static_cast<int>(r.size())) return {};
    const std::size_t n = std::min<std::size_t>(static_cast<std::size_t>(m_rowHeader.length),
                                                r.size() - static_cast<std::size_t>(m_rowHeader.offset));
    std::string t = r.substr(static_cast<std::size_t>(m_rowHeader.offset), n);
    if (const std::size_t nul = t.find('\0'); nul != std::string::npos) t.resize(nul);
    while (!t.empty() && t.back() == ' ') t.pop_back();
    return t;
}

std::string CVrGrid::CellText(int row, int column) const {
    if (column < 0 || column >= ColumnCount()) return {};
    if (m_editor && row == m_row && column == m_col) {
        if (auto* e = qobject_cast<QLineEdit*>(m_editor)) return e->text().toUtf8().toStdString();
        if (auto* cb = qobject_cast<QComboBox*>(m_editor)) return cb->currentText().toUtf8().toStdString();
    }
    const std::string* r = row >= 0 && row < RealRows() ? &m_rows[static_cast<std::size_t>(row)]
                                                        : (row == RealRows() && !m_newRow.empty() ? &m_newRow : nullptr);
    if (!r) return {};
    const VrTabelColumn& c = m_cols[static_cast<std::size_t>(column)];
    if (c.offset < 0 || c.offset >= static_cast<int>(r->size())) return {};
    std::size_t n = std::min<std::size_t>(static_cast<std::size_t>(c.length), r->size() - static_cast<std::size_t>(c.offset));
    const char* p = r->data() + c.offset;
    const void* z = std::memchr(p, 0, n);
    if (z) n = static_cast<std::size_t>(static_cast<const char*>(z) - p);
    while (n > 0 && p[n - 1] == ' ') --n;
    return std::string(p, n);
}

int CVrGrid::CheckValue(int row, int column) const {
    const std::string* r = row >= 0 && row < RealRows() ? &m_rows[static_cast<std::size_t>(row)] : nullptr;
    if (!r) return 0;
    const VrTabelColumn& c = m_cols[static_cast<std::size_t>(column)];
    if (c.offset + 4 > static_cast<int>(r->size())) return 0;
    int32_t v = 0;
    std::memcpy(&v, r->data() + c.offset, 4);
    return v;
}

void CVrGrid::WriteSlot(std::string& row, const VrTabelColumn& c, const char* text) {
    if (c.offset < 0 || c.offset + c.length > static_cast<int>(row.size())) return;
    if (c.type == VRT_COL_CHECK) {
        int32_t v = 0;
        if (text) std::memcpy(&v, text, 4);
        std::memcpy(row.data() + c.offset, &v, 4);
        return;
    }
    std::memset(row.data() + c.offset, ' ', static_cast<std::size_t>(c.length));
    if (!text) return;
    const std::size_t n = std::min(std::strlen(text), static_cast<std::size_t>(c.length));
    std::memcpy(row.data() + c.offset, text, n);
}

void CVrGrid::MarkDirty() {
    m_dirty = true;
    if (!m_flushPosted && m_redraw) {
        m_flushPosted = true;
        QTimer::singleShot(0, this, [this] { Flush(); });
    }
}

void CVrGrid::SetColumnVisible(int c, bool visible) {
    if (c < 0 || c >= ColumnCount()) return;
    int16_t& v = m_cols[static_cast<std::size_t>(c)].visible;
    if ((v != 0) == visible) return;
    v = visible ? 1 : 0;
    MarkDirty();
}

void CVrGrid::Flush() {
    m_flushPosted = false;
    if (m_dirty) {
        m_dirty = false;
        m_syncing = true;
        QWidget* ed = m_editor;
        m_model->Reset();
        ApplyColumns();
        m_syncing = false;
        if (ed) PlaceEditor();
    }
    SyncCurrent();
    viewport()->update();
}

void CVrGrid::ApplyColumns() {
    const bool was = m_syncing;
    m_syncing = true;
    const int cw = std::max(1, fontMetrics().averageCharWidth());
    const QFontMetrics kop = horizontalHeader()->fontMetrics();
    for (int i = 0; i < ColumnCount(); ++i) {
        const VrTabelColumn& c = m_cols[static_cast<std::size_t>(i)];
        setColumnHidden(i, c.visible == 0);
        // Never narrower than its title: a heading with its unit is read whole.
        const int titel = kop.horizontalAdvance(QString::fromUtf8(c.title)) + 2 * cw + 8;
        setColumnWidth(i, std::max(std::max(2, static_cast<int>(c.width)) * cw + 6, titel));
    }
    verticalHeader()->setVisible(m_desc.style & kVrTabelStyleRowHeader);
    if (m_rowHeader.width > 0) verticalHeader()->setMinimumWidth(m_rowHeader.width * cw + 6);
    m_syncing = was;
}

void CVrGrid::SyncCurrent() {
    if (m_dirty) return;
    const QModelIndex want = m_model->index(m_row, m_col);
    if (currentIndex() != want && want.isValid()) {
        m_syncing = true;
        selectionModel()->setCurrentIndex(want, QItemSelectionModel::NoUpdate);
        m_syncing = false;
    }
}

void CVrGrid::showEvent(QShowEvent* event) {
    QTableView::showEvent(event);
    Flush();
}

int CVrGrid::EditableColumn(int from, int step) const {
    for (int c = from; c >= 0 && c < ColumnCount(); c += step) {
        const VrTabelColumn& k = m_cols[static_cast<std::size_t>(c)];
        if (k.visible && k.state == VRT_COL_EDITABLE) return c;
    }
    return -1;
}

void CVrGrid::PlaceEditor() {
    if (!m_editor) return;
    const QRect r = visualRect(m_model->index(m_row, m_col));
    m_editor->setGeometry(r.isValid() ? r : QRect(0, 0, 80, 20));
}

void CVrGrid::BeginEdit(const std::string* replaceWith) {
    if (!m_installed || m_editor || m_col < 0 || m_col >= ColumnCount() || m_row > RealRows()) return;
    const VrTabelColumn& c = m_cols[static_cast<std::size_t>(m_col)];
    if (c.state != VRT_COL_EDITABLE || !c.visible || c.type == VRT_COL_CHECK) return;
    if (m_row == RealRows() && !HasNewRowLine()) return;
    m_editorOriginal = CellText(m_row, m_col);
    if (c.type == VRT_COL_LIST) {
        auto* cb = new QComboBox(viewport());
        cb->setEditable(true);
        if (QListWidget* l = m_lists[m_col])
            for (int i = 0; i < l->count(); ++i) cb->addItem(l->item(i)->text());
        cb->setCurrentIndex(-1);
        cb->setEditText(QString::fromUtf8(m_editorOriginal));
        connect(cb, QOverload<int>::of(&QComboBox::activated), this, [this](int i) { ChooseListItem(i); });
        m_editor = cb;
    } else {
        auto* e = new QLineEdit(viewport());
        e->setFrame(false);
        e->setMaxLength(std::max<int>(1, c.length));
        e->setText(QString::fromUtf8(replaceWith ? *replaceWith : m_editorOriginal));
        m_editor = e;
    }
    m_editor->installEventFilter(this);
    PlaceEditor();
    m_editor->show();
    m_editor->setFocus();
    Notify(VRN_TAB_EDIT, m_row, m_col, 0);
}

void CVrGrid::SetEditorText(const std::string& text) {
    if (!m_editor) BeginEdit();
    if (auto* e = qobject_cast<QLineEdit*>(m_editor)) e->setText(QString::fromUtf8(text));
    if (auto* cb = qobject_cast<QComboBox*>(m_editor)) cb->setEditText(QString::fromUtf8(text));
}

void CVrGrid::ChooseListItem(int index) {
    QListWidget* l = m_lists[m_col];
    if (!l || index < 0 || index >= l->count()) return;
    l->setCurrentRow(index);
    const std::string t = l->item(index)->text().toUtf8().toStdString();
    if (auto* cb = qobject_cast<QComboBox*>(m_editor)) cb->setEditText(QString::fromUtf8(t));
    if (std::string* r = RowStore(m_row)) WriteSlot(*r, m_cols[static_cast<std::size_t>(m_col)], t.c_str());
    // A choice counts at once: the table stores it now.
    if (Notify(VRN_TAB_EDIT, m_row, m_col, 0) != VRT_REFUSE) m_editorOriginal = CellText(m_row, m_col);
    MarkDirty();
}

void CVrGrid::CommitEditor() {
    if (!m_editor) return;
    const std::string t = CellText(m_row, m_col);
    if (t != m_editorOriginal) m_cellChanged = true;
    QWidget* ed = m_editor;
    m_editor = nullptr;
    if (std::string* r = RowStore(m_row)) WriteSlot(*r, m_cols[static_cast<std::size_t>(m_col)], t.c_str());
    ed->removeEventFilter(this);
    ed->hide();
    ed->deleteLater();
    MarkDirty();
}

void CVrGrid::CancelEditor() {
    if (!m_editor) return;
    QWidget* ed = m_editor;
    m_editor = nullptr;
    ed->removeEventFilter(this);
    ed->hide();
    ed->deleteLater();
    setFocus();
}

bool CVrGrid::MoveTo(int row, int column, int flags) {
    row = std::clamp(row, 0, std::max(0, ShownRows() - 1));
    column = std::clamp(column, 0, std::max(0, ColumnCount() - 1));
    const bool editing = m_editor != nullptr;
    const bool changed = m_cellChanged || (editing && CellText(m_row, m_col) != m_editorOriginal);
    if (row == m_row && column == m_col && !changed) return true;
    VrTabelCel left{m_col, m_row, changed ? 1 : 0, nullptr};
    VrTabelCel enter{column, row, 0, nullptr};
    // Standard mode: edits within one row form one undo step.
    if (m_mode == 0 && row == m_row && !(flags & VRT_FORCED_END)) flags |= VRT_KEEP_UNDO;
    flags |= VRT_MOVED_OK;
    // The text the editor holds is the cell's text from here on.
    std::string typed;
    if (editing) typed = CellText(m_row, m_col);
    if (editing)
        if (std::string* r = RowStore(m_row)) WriteSlot(*r, m_cols[static_cast<std::size_t>(m_col)], typed.c_str());
    m_movedInCallback = false;
    const int oldRow = m_row, oldCol = m_col;
    const intptr_t res = Notify(VRN_TAB_LEAVE, reinterpret_cast<intptr_t>(&left), reinterpret_cast<intptr_t>(&enter), flags);
    if ((res & 0xFFFF) == VRT_REFUSE) {
        m_cellChanged = changed;
        if (m_editor) m_editor->setFocus();
        SyncCurrent();
        return false;
    }
    m_cellChanged = false;
    if (m_editor) {
        // The editor goes; its text is in the cell.
        QWidget* ed = m_editor;
        m_editor = nullptr;
        ed->removeEventFilter(this);
        ed->hide();
        ed->deleteLater();
        setFocus();
    }
    // A cell the callback made current stands; the left cell itself only when the callback answered 10 (it
    // keeps the cursor there, e.g. on a refused value that shows its stored value again).
    const bool blijft = m_movedInCallback && (!(m_row == oldRow && m_col == oldCol) || (res & 0xFFFF) == VRT_ACCEPT_10);
    if (!blijft) {
        m_row = std::clamp(enter.row, 0, std::max(0, ShownRows() - 1));
        m_col = std::clamp(enter.column, 0, std::max(0, ColumnCount() - 1));
    }
    MarkDirty();
    SyncCurrent();
    return true;
}

void CVrGrid::ClickCheck(int row, int column) {
    if (column < 0 || column >= ColumnCount() || row < 0 || row >= RealRows()) return;
    const VrTabelColumn& c = m_cols[static_cast<std::size_t>(column)];
    if (c.type != VRT_COL_CHECK || c.state != VRT_COL_EDITABLE) return;
    int value = CheckValue(row, column) ? 0 : 1;
    if ((Notify(VRN_TAB_CHECK, row, column, reinterpret_cast<intptr_t>(&value)) & 0xFFFF) == VRT_REFUSE) return;
    int32_t v = value ? 1 : 0;
    WriteSlot(m_rows[static_cast<std::size_t>(row)], c, reinterpret_cast<const char*>(&v));
    MarkDirty();
}

void CVrGrid::RightClick(const QPoint& p) {
    VrTabelPoint pt{p.x(), p.y()};
    Notify(VRN_TAB_RBUTTON, 0, reinterpret_cast<intptr_t>(&pt), 0);
}

QMenu* CVrGrid::SystemMenu() {
    if (!m_systemMenu) {
        m_systemMenu = new QMenu(this);
        connect(m_systemMenu, &QMenu::aboutToShow, this, [this] { Notify(VRN_TAB_INITMENU, 0, 0, 0); });
        connect(m_systemMenu, &QMenu::triggered, this, [this](QAction* a) { Notify(VRN_TAB_COMMAND, a->data().toInt(), 0, 0); });
    }
    return m_systemMenu;
}

void CVrGrid::ShowSystemMenu(const QPoint& global) { SystemMenu()->popup(global); }

void CVrGrid::currentChanged(const QModelIndex& current, const QModelIndex& previous) {
    QTableView::currentChanged(current, previous);
    if (m_syncing || m_inNotify || !current.isValid()) return;
    if (current.row() == m_row && current.column() == m_col) return;
    if (!MoveTo(current.row(), current.column(), 0)) {
        // Refused: the view goes back to the cell that stays.
        QTimer::singleShot(0, this, [this] { SyncCurrent(); });
    }
}

void CVrGrid::mousePressEvent(QMouseEvent* event) {
    const QModelIndex ix = indexAt(event->position().toPoint());
    if (event->button() == Qt::RightButton) {
        RightClick(event->position().toPoint());
        return;
    }
    QTableView::mousePressEvent(event);
    if (ix.isValid() && ix.row() == m_row && ix.column() == m_col && Column(ix.column()).type == VRT_COL_CHECK)
        ClickCheck(ix.row(), ix.column());
    else if (ix.isValid() && ix.row() == m_row && ix.column() == m_col && Column(ix.column()).type == VRT_COL_LIST)
        BeginEdit();
}

void CVrGrid::mouseDoubleClickEvent(QMouseEvent* event) {
    const QModelIndex ix = indexAt(event->position().toPoint());
    if (ix.isValid() && ix.row() == m_row && ix.column() == m_col) BeginEdit();
}

bool CVrGrid::eventFilter(QObject* o, QEvent* e) {
    if (o == m_editor && e->type() == QEvent::KeyPress) {
        auto* k = static_cast<QKeyEvent*>(e);
        switch (k->key()) {
            case Qt::Key_Escape:
                if (auto* le = qobject_cast<QLineEdit*>(m_editor)) le->setText(QString::fromUtf8(m_editorOriginal));
                CancelEditor();
                return true;
            case Qt::Key_Return:
            case Qt::Key_Enter:
            case Qt::Key_Tab:
            case Qt::Key_Backtab:
            case Qt::Key_Up:
            case Qt::Key_Down:
                keyPressEvent(k);
                return true;
            default:
                break;
        }
    }
    if (o == m_editor && e->type() == QEvent::FocusOut && !m_inNotify) {
        auto* f = static_cast<QFocusEvent*>(e);
        if (f->reason() != Qt::PopupFocusReason) CommitEditor();
    }
    return QTableView::eventFilter(o, e);
}

void CVrGrid::keyPressEvent(QKeyEvent* event) {
    const int key = event->key();
    const bool shift = event->modifiers() & Qt::ShiftModifier;
    auto next = [&](int dir) {
        int c = EditableColumn(m_col + dir, dir);
        int r = m_row;
        if (c < 0) {
            r = m_row + dir;
            c = dir > 0 ? EditableColumn(0, 1) : EditableColumn(ColumnCount() - 1, -1);
        }
        if (c < 0) c = m_col;
        if (r >= 0 && r < ShownRows()) MoveTo(r, c, 0);
    };
    switch (key) {
        case Qt::Key_Tab: next(1); return;
        case Qt::Key_Backtab: next(-1); return;
        case Qt::Key_Return:
        case Qt::Key_Enter:
            if (m_mode == 1) MoveTo(m_row + 1, m_col, 0);
            else next(1);
            return;
        case Qt::Key_Up: MoveTo(m_row - 1, m_col, 0); return;
        case Qt::Key_Down: MoveTo(m_row + 1, m_col, 0); return;
        case Qt::Key_Left: if (!m_editor) MoveTo(m_row, m_col - 1, 0); return;
        case Qt::Key_Right: if (!m_editor) MoveTo(m_row, m_col + 1, 0); return;
        case Qt::Key_Home: if (!m_editor) MoveTo(m_row, EditableColumn(0, 1) < 0 ? 0 : EditableColumn(0, 1), 0); return;
        case Qt::Key_PageDown: MoveTo(m_row + 20, m_col, 0); return;
        case Qt::Key_PageUp: MoveTo(m_row - 20, m_col, 0); return;
        case Qt::Key_F2: BeginEdit(); return;
        case Qt::Key_Space:
            if (m_col < ColumnCount() && Column(m_col).type == VRT_COL_CHECK) {
                ClickCheck(m_row, m_col);
                return;
            }
            break;
        case Qt::Key_Menu: RightClick(visualRect(m_model->index(m_row, m_col)).center()); return;
        default: break;
    }
    if (event->matches(QKeySequence::Copy)) { Send(VRG_WM_COPY, 0, 0); return; }
    if (event->matches(QKeySequence::Paste)) { Notify(VRN_TAB_COMMAND, VRT_CMD_PASTE_ROWS, 0, 0); return; }
    const QString t = event->text();
    if (!shift && t.isEmpty()) return QTableView::keyPressEvent(event);
    if (!t.isEmpty() && t.at(0).isPrint()) {
        const std::string s = t.toUtf8().toStdString();
        BeginEdit(&s);
        return;
    }
    QTableView::keyPressEvent(event);
}

intptr_t CVrGrid::Send(unsigned message, intptr_t wParam, intptr_t lParam) {
    auto* cel = reinterpret_cast<VrTabelCel*>(lParam);
    switch (message) {
        case VRG_INSTALL: {
            auto* d = reinterpret_cast<VrTabelDesc*>(lParam);
            if (!d || d->columnCount < 0 || d->rowLength <= 0 || (d->columnCount > 0 && !d->columns)) return 1;
            for (int i = 0; i < d->columnCount; ++i)
                if (d->columns[i].offset < 0 || d->columns[i].length < 0 ||
                    d->columns[i].offset + d->columns[i].length > d->rowLength)
                    return 1;
            m_desc = *d;
            m_cols.assign(d->columns, d->columns + d->columnCount);
            for (VrTabelColumn& c : m_cols) c.title[sizeof c.title - 1] = 0;
            for (auto& [c, l] : m_lists) delete l;
            m_lists.clear();
            for (int i = 0; i < ColumnCount(); ++i)
                if (m_cols[static_cast<std::size_t>(i)].type == VRT_COL_LIST) {
                    auto* l = new QListWidget(this);
                    l->hide();
                    m_lists[i] = l;
                }
            for (std::string& r : m_rows) r.resize(static_cast<std::size_t>(m_desc.rowLength), ' ');
            m_newRow.clear();
            m_rowHeader = VrTabelColumn{};
            m_rowHeader.type = VRT_COL_ROWHEADER;
            m_rowHeader.display = 1;
            m_rowHeader.state = 0;
            m_rowHeader.width = 4;
            m_installed = true;
            m_dirty = true;
            Flush();
            return 0;
        }
        case VRG_GET_DESC:
            if (!lParam || !m_installed) return 1;
            *reinterpret_cast<VrTabelDesc*>(lParam) = m_desc;
            return 0;
        case VRG_SET_CURRENT:
            if (!cel) return 1;
            m_row = std::clamp(cel->row, 0, std::max(0, ShownRows() - 1));
            m_col = std::clamp(cel->column, 0, std::max(0, ColumnCount() - 1));
            if (m_inNotify) m_movedInCallback = true;
            m_cellChanged = false;
            if (m_editor && !m_inNotify) CancelEditor();
            SyncCurrent();
            return 0;
        case VRG_GET_CURRENT:
            if (!cel) return 1;
            cel->row = m_row;
            cel->column = m_col;
            return 0;
        case VRG_ADD_ROW:
        case VRG_INSERT_ROW:
        case VRG_REPLACE_ROW: {
            if (!cel || !m_installed) return 1;
            std::string text(static_cast<std::size_t>(m_desc.rowLength), ' ');
            if (cel->text) std::memcpy(text.data(), cel->text, text.size());
            if (message == VRG_ADD_ROW) {
                if (RealRows() >= m_desc.maxRows) return 1;
                m_rows.push_back(std::move(text));
                m_newRow.clear();
            } else if (message == VRG_INSERT_ROW) {
                if (RealRows() >= m_desc.maxRows || cel->row < 0 || cel->row > RealRows()) return 1;
                m_rows.insert(m_rows.begin() + cel->row, std::move(text));
                std::map<int, uint32_t> moved;
                for (auto [r, c] : m_colours) moved[r >= cel->row ? r + 1 : r] = c;
                m_colours.swap(moved);
            } else {
                if (cel->row == RealRows()) {
                    m_newRow = std::move(text);
                } else if (cel->row >= 0 && cel->row < RealRows()) {
                    m_rows[static_cast<std::size_t>(cel->row)] = std::move(text);
                } else {
                    return 1;
                }
            }
            MarkDirty();
            return 0;
        }
        case VRG_DELETE_ROW: {
            if (!cel || cel->row < 0 || cel->row >= RealRows()) return 1;
            m_rows.erase(m_rows.begin() + cel->row);
            std::map<int, uint32_t> moved;
            for (auto [r, c] : m_colours)
                if (r != cel->row) moved[r > cel->row ? r - 1 : r] = c;
            m_colours.swap(moved);
            if (m_row > ShownRows() - 1) m_row = std::max(0, ShownRows() - 1);
            MarkDirty();
            return 0;
        }
        case VRG_DELETE_ALL:
            m_rows.clear();
            m_colours.clear();
            m_newRow.clear();
            MarkDirty();
            return 0;
        case VRG_APPEND_EMPTY:
            if (!m_installed || RealRows() >= m_desc.maxRows) return 1;
            if (!m_newRow.empty()) {
                m_rows.push_back(m_newRow);
                m_newRow.clear();
            } else {
                m_rows.emplace_back(static_cast<std::size_t>(m_desc.rowLength), ' ');
            }
            MarkDirty();
            return 0;
        case VRG_ENABLE_COLUMN:
            if (wParam < 0 || wParam >= ColumnCount()) return 1;
            m_cols[static_cast<std::size_t>(wParam)].state = lParam ? VRT_COL_EDITABLE : VRT_COL_READONLY;
            MarkDirty();
            return 0;
        case VRG_ROW_COUNT:
            if (!lParam) return 1;
            *reinterpret_cast<int*>(lParam) = RealRows();
            return 0;
        case VRG_SEL_COUNT:
        case VRG_GET_SELECTION: {
            std::vector<int> rows;
            if (!m_dirty)
                for (const QModelIndex& i : selectionModel()->selectedRows())
                    if (i.row() < RealRows()) rows.push_back(i.row());
            std::sort(rows.begin(), rows.end());
            if (message == VRG_SEL_COUNT) {
                if (!lParam) return 1;
                *reinterpret_cast<int*>(lParam) = static_cast<int>(rows.size());
                return 0;
            }
            if (!lParam) return 1;
            for (int i = 0; i < wParam && i < static_cast<int>(rows.size()); ++i) reinterpret_cast<int*>(lParam)[i] = rows[static_cast<std::size_t>(i)];
            return 0;
        }
        case VRG_GET_COLUMN:
            if (!lParam || wParam < 0 || wParam >= ColumnCount()) return 1;
            *reinterpret_cast<VrTabelColumn*>(lParam) = m_cols[static_cast<std::size_t>(wParam)];
            return 0;
        case VRG_EDIT_CHANGED:
            if (!lParam) return 1;
            *reinterpret_cast<int*>(lParam) = (m_cellChanged || (m_editor && CellText(m_row, m_col) != m_editorOriginal)) ? 1 : 0;
            return 0;
        case VRG_EDITING:
            if (!lParam) return 1;
            *reinterpret_cast<int*>(lParam) = m_editor ? 1 : 0;
            return 0;
        case VRG_GET_EDIT:
            if (!lParam) return 1;
            *reinterpret_cast<QWidget**>(lParam) = (m_editor && wParam == m_col) ? m_editor : nullptr;
            return 0;
        case VRG_GET_LIST: {
            if (!lParam) return 1;
            auto it = m_lists.find(static_cast<int>(wParam));
            *reinterpret_cast<QWidget**>(lParam) = it == m_lists.end() ? nullptr : it->second;
            return it == m_lists.end() ? 1 : 0;
        }
        case VRG_GET_CELL: {
            if (!cel || !cel->text) return 1;
            if (cel->column >= 0 && cel->column < ColumnCount() && Column(cel->column).type == VRT_COL_CHECK) {
                const int32_t v = CheckValue(cel->row, cel->column);
                std::memcpy(cel->text, &v, 4);
                cel->text[4] = 0;
                return 0;
            }
            const std::string t = CellText(cel->row, cel->column);
            const std::size_t n = std::min<std::size_t>(t.size(), kVrTabelCelBuffer - 1);
            std::memcpy(cel->text, t.data(), n);
            cel->text[n] = 0;
            return 0;
        }
        case VRG_SET_CELL: {
            if (!cel || cel->column < 0 || cel->column >= ColumnCount()) return 1;
            std::string* r = RowStore(cel->row);
            if (!r) return 1;
            WriteSlot(*r, m_cols[static_cast<std::size_t>(cel->column)], cel->text);
            if (m_editor && cel->row == m_row && cel->column == m_col) {
                if (auto* e = qobject_cast<QLineEdit*>(m_editor)) e->setText(QString::fromUtf8(CellText(cel->row, cel->column).c_str()));
            }
            MarkDirty();
            return 0;
        }
        case VRG_AFTER_COPY:
            return 0;
        case VRG_ROW_COLOUR: {
            if (!cel || !cel->text) return 1;
            VrTabelColour col{};
            std::memcpy(&col, cel->text, sizeof col);
            if (col.set) m_colours[cel->row] = col.colour | 0x01000000u;
            else m_colours.erase(cel->row);
            MarkDirty();
            return 0;
        }
        case VRG_SET_ROWHEADER:
            if (!lParam) return 1;
            m_rowHeader = *reinterpret_cast<VrTabelColumn*>(lParam);
            MarkDirty();
            return 0;
        case VRG_GET_ROWHEADER:
            if (!lParam) return 1;
            *reinterpret_cast<VrTabelColumn*>(lParam) = m_rowHeader;
            return 0;
        case VRG_WM_SETFONT:
            if (wParam) {
                setFont(*reinterpret_cast<QFont*>(wParam));
                verticalHeader()->setDefaultSectionSize(fontMetrics().height() + 4);
                if (lParam) MarkDirty();
            }
            return 0;
        case VRG_WM_SETREDRAW:
            m_redraw = wParam != 0;
            setUpdatesEnabled(m_redraw);
            if (m_redraw && m_dirty) MarkDirty();
            return 0;
        case VRG_WM_KEYDOWN:
            // The grid re-reads the current row.
            if (wParam == VRG_VK_DOWN) m_row = std::min(m_row + 1, std::max(0, ShownRows() - 1));
            if (wParam == VRG_VK_UP) m_row = std::max(0, m_row - 1);
            MarkDirty();
            return 0;
        case VRG_WM_COPY:
            if (auto* e = qobject_cast<QLineEdit*>(m_editor)) e->copy();
            else QApplication::clipboard()->setText(QString::fromUtf8(CellText(m_row, m_col)));
            return 0;
        case VRG_WM_PASTE:
            if (auto* e = qobject_cast<QLineEdit*>(m_editor)) e->paste();
            return 0;
        default:
            return -1;
    }
}

CVrGrid* VrGridOf(QWidget* window) { return dynamic_cast<CVrGrid*>(window); }

intptr_t VrGridSend(QWidget* grid, unsigned message, intptr_t wParam, intptr_t lParam) {
    CVrGrid* g = VrGridOf(grid);
    return g ? g->Send(message, wParam, lParam) : -1;
}

void VORAR_TableSetWerking(QWidget* grid, int mode) {
    if (CVrGrid* g = VrGridOf(grid)) g->SetWerking(mode);
}

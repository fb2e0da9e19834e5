// The drop-downs of the undo (15000) and redo (15050) toolbar buttons: the steps, most recent first, taken back in one click.
//
// The steps come from the undo lists installed with VrSetUndoLijsten
// (VrStdDlg.h), which the project's undo store implements. Moving the mouse
// down the list selects the steps from the top to the one under the mouse
// and counts them in the label; a click sends the button's command that many
// times.
#pragma once

#include <QListWidget>
#include <QMenu>
#include <QToolButton>
#include <functional>
#include <string>
#include <vector>

inline constexpr uint32_t kVrCmdUndo = 15000;
inline constexpr uint32_t kVrCmdRedo = 15050;

class CUndoBar;

// The action list: the descriptions the open (or last opened) drop-down shows.
std::vector<std::string>& VrUndoActionList();
// Where the drop-downs send their commands; by default queued to the main frame's command routing.
void VrSetUndoCommandTarget(std::function<void(uint32_t command)> target);

class CUndoListBox : public QListWidget {
public:
    explicit CUndoListBox(CUndoBar* bar);

protected:
    void mouseMoveEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;

private:
    CUndoBar* m_bar;
};

class CUndoBar : public QWidget {
public:
    CUndoBar(uint32_t command, QWidget* parent);
    CUndoListBox* List() const { return m_list; }
    uint32_t Command() const { return m_command; }
    void SetLabel(const QString& text);
    const QString& Label() const { return m_label; }
    // Fills the list from the action list.
    void Fill();
    // Sends the command as often as the caret item's number counts, then closes the popup.
    void DoAction();
    QSize sizeHint() const override;

protected:
    void resizeEvent(QResizeEvent* e) override;
    void paintEvent(QPaintEvent* e) override;

private:
    uint32_t m_command;
    CUndoListBox* m_list;
    QRect m_labelRect;
    int m_labelHeight;
    QString m_label;
};

class CUndoMenu : public QMenu {
public:
    CUndoMenu(uint32_t command, QWidget* parent);
    CUndoBar* GetMenuBar() const { return m_bar; }

private:
    CUndoBar* m_bar;
};

// The toolbar button with its drop-down arrow.
class CUndoButton : public QToolButton {
public:
    CUndoButton(uint32_t command, QWidget* parent);
    uint32_t Command() const { return m_command; }
    // Empties the action list, fills it from the undo store (most recent first) and the popup from
    // it; null while the button is disabled.
    CUndoMenu* CreatePopupMenu();

private:
    uint32_t m_command;
    CUndoMenu* m_popup;
};

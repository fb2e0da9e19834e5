// The framework's docking pane: one content window (a window view hosting any widget), registered with the main frame.
#pragma once

#include <QDockWidget>
#include <QPointer>

#include <string>

class CVrMainFrame;
class CGenZezadAreView;
struct VrTabelContext;

// A view that hosts one widget and keeps it at its own size.
class CGenWndView : public QWidget {
public:
    CGenWndView() = default;
    void SetHostedObject(QWidget* widget, bool owns);
    // Deletes the hosted widget when the view owns it and keep is false.
    virtual void ReleaseContent(bool keep);
    bool CreateHost(QWidget* pane, int paneId);
    QWidget* Hosted() const { return m_hosted; }

protected:
    void resizeEvent(QResizeEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;

private:
    QPointer<QWidget> m_hosted;
    bool m_owns = false;
};

class CGenPane : public QDockWidget {
public:
    enum ContentKind { None = 0, TableView = 3, WindowView = 4 };

    CGenPane();
    ~CGenPane() override;

    // Content kind 4: the view, the pane id, the help id, default visibility; the
    // title is line <pane id> of "KPDGR_PANE_TITLES".
    void SetWndView(CGenWndView* view, int paneId, int helpId, bool defaultVisible);
    // Content kind 3: the table view with its table, the pane's application data, ids, title and size.
    void SetZezadAreView(CGenZezadAreView* view, VrTabelContext* context, void* appData, int paneId, int helpId,
                         const char* title, QSize size, int setupFlag);
    CGenZezadAreView* GetZezadAreView() const;
    void FocusTableCell();
    // Destroys the grid and creates it again (after the table's description changed).
    bool RecreateTable();
    // Creates the pane in the frame (registers it, creates its content) and docks it.
    bool Create(CVrMainFrame* frame, Qt::DockWidgetArea area);

    virtual void Refresh() { update(); }
    virtual void SetContentParameter(int value) { m_contentParameter = value; }
    virtual void OnEnterKey() {}
    virtual bool IsBusy() const { return false; }

    int GetPaneId() const { return m_paneId; }
    const std::string& GetTitle() const { return m_title; }
    int GetContentKind() const { return m_kind; }
    bool GetDefaultVisible() const { return m_defaultVisible; }
    int GetHelpId() const { return m_helpId; }
    QSize GetMinSize() const { return QSize(200, 200); }
    QSize GetDefaultSize() const { return QSize(m_defaultWidth, m_defaultHeight); }
    bool IsActiveTab() const;
    CGenWndView* GetWndView() const { return m_wndView; }
    // A pane shows only when it is docked in a main window and has a title and content (a hosted window or
    // its table); until then a request to show it is refused, so that no empty, untitled pane ever covers
    // part of the frame.
    bool IsReady() const;
    void setVisible(bool visible) override;

protected:
    void focusInEvent(QFocusEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    int m_kind = None;
    int m_contentParameter = 0;
    CGenWndView* m_wndView = nullptr;
    CGenZezadAreView* m_tableView = nullptr;
    int m_paneId = 0;
    std::string m_title;
    int m_defaultWidth = 300, m_defaultHeight = 300;
    int m_helpId = 0;
    bool m_defaultVisible = true;
};

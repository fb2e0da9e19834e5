// The framework's main window: menu and accelerators from the resource library, main toolbar, status bar, panes, caption, command routing.
#pragma once

#include <QMainWindow>

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "VrCommandResources.h"
#include "VrCommandTable.h"

class QAction;
class QLabel;
class QMenu;
class QMenuBar;
class QToolBar;
class CGenPane;
class CGenWndView;
class CToolbox;
class CVrDocument;
struct ToolboxDefinition;

// The application's description of a toolbar (the main toolbar and each toolbox page).
struct ToolbarDefinition {
    uint32_t resourceId = 0;
    int32_t buttonCount = 0;            // 0: keep the resource's buttons
    std::vector<uint32_t> buttonIds;    // 0 = separator
    QToolBar* toolbar = nullptr;        // the page toolbar the toolbox built (not used by Qt pages)
    std::string title;
    int32_t visible = 1;
    int32_t largeButtons = 1;
};

// One status-bar pane as the application asks for it.
struct VrIndicator {
    uint32_t id = 0;
    int32_t width = 0;
    int32_t stretch = 0;
};

inline constexpr uint32_t kVrStatusPaneMessage = 34006;
inline constexpr uint32_t kVrStatusPaneCursor = 34001;
inline constexpr uint32_t ID_VIEW_TOOLBAR = 59392;
inline constexpr uint32_t ID_VIEW_STATUS_BAR = 59393;

class CVrMainFrame : public QMainWindow {
public:
    CVrMainFrame();
    ~CVrMainFrame() override;

    // Builds the menu bar from menu `resourceId` and the shortcuts from the
    // accelerator table of the same number; false when the menu is missing.
    bool LoadFrame(uint32_t resourceId);
    // The frame's own creation (the application frames call it first from theirs).
    virtual bool OnCreate();

    // ---- hooks of the application frames ------------------------------------------------------
    virtual const ToolbarDefinition* GetToolbarDefinition() { return nullptr; }
    virtual ToolboxDefinition* GetToolboxDefinition() { return nullptr; }
    virtual void UpdateStatusTexts(CVrDocument* document);
    virtual void OnPaneActivated(int) {}
    // A first start has no stored layout: the program may size its panes once the window is shown.
    virtual void OnFirstLayout() {}
    virtual void OnWindowPaneActivated(CGenPane*) {}
    virtual void OnWindowViewActivated(CGenWndView*) {}
    virtual void OnPaneSetFocus(CGenPane*, QWidget*) {}
    virtual void UpdateFrameTitle(bool addToTitle = true);
    virtual void RestoreStandardLayout();
    virtual CGenPane* GetPane(int paneId);
    virtual std::string GetToolTipText(uint32_t commandId);
    virtual int RunShellVerbOutput(int) { return -1; }
    virtual bool IsAnyPaneBusy();
    virtual void ShowHelpIndex() {}
    // Called before a popup menu opens (the theme menu is put in place here).
    virtual bool OnShowPopupMenu(QMenu* menu);

    // ---- panes --------------------------------------------------------------------------------
    // The pane list (the frame's context menu of panes and toolbars): only panes that can be shown, each by
    // its title.
    QMenu* createPopupMenu() override;
    CGenPane* AddPane(CGenPane* pane);
    const std::vector<CGenPane*>& Panes() const { return m_arrPanes; }
    bool SetPaneActivation(bool on);
    bool GetPaneActivation() const { return m_bPaneActivation; }
    bool IsPaneVisible(int paneId);
    void SetPaneText(int paneId, const std::string& text);
    void ShowPane(int paneId, bool show, bool activate);
    void ActivatePane(int paneId);
    void ShowPanesAsDefined();
    // The size of the work area of the screen the frame is on.
    void GetWorkAreaSize(int& width, int& height) const;

    // ---- status bar, toolbar, caption ---------------------------------------------------------
    bool CreateStatusBar(int count, const VrIndicator* records);
    int GetIndicatorWidth(uint32_t id) const;
    int IndicatorCount() const { return static_cast<int>(m_aIndicators.size()); }
    QLabel* GetStatusPane(uint32_t id) const;
    void SetStatusText(const std::string& text);
    bool CreateToolBar(uint32_t resourceId, int buttonCount, const uint32_t* buttonIds);
    QToolBar* GetToolBar() const { return m_wndToolBar; }
    void SetTitle(const char* text);
    const std::string& GetBaseTitle() const { return m_strBaseTitle; }
    void SetProjectFileName(const std::string& textOrPath);
    const std::string& GetProjectFileName() const { return m_strProjectFileName; }
    static bool CloseMainFrame(CVrMainFrame* frame);
    void SetToolbox(CToolbox* toolbox) { m_pToolbox = toolbox; }
    CToolbox* GetToolbox() const { return m_pToolbox; }

    // ---- menus --------------------------------------------------------------------------------
    bool InsertSubMenu(QMenu* menu, bool show, uint32_t command, uint32_t resource);
    void RemoveMenuItem(QMenu* menu, uint32_t command);
    void ReplaceMenuItemText(QMenu* menu, uint32_t command, const std::string& text);
    static bool IsAlwaysEnabledCommand(void*, uint32_t command);
    // The popup menu of the menu bar that holds the command (depth first); null when none.
    QMenu* FindMenuOf(uint32_t command) const;
    // The popups of the menu bar in order, the right-justified ones last.
    QList<QAction*> MenuBarActions() const;
    // Menu texts as stored (tests and placeholders).
    const VrMenuResource& MenuResource() const { return m_menu; }

    // ---- commands -----------------------------------------------------------------------------
    // The action of a command (one per id, shared by menu, toolbar and toolbox); made on first use.
    QAction* Action(uint32_t id);
    QAction* FindAction(uint32_t id) const;
    // Routes a command: the frame levels (the most derived first), then the application.
    bool ExecuteCommand(uint32_t id);
    CCmdUI QueryCommand(uint32_t id);
    // True when a frame level, the frame or the application has a handler for the command.
    bool HasHandler(uint32_t id) const;
    // Applies every update handler to its action (done before a menu opens and when idle).
    void UpdateCommandUI();
    // Adds the command table of a derived frame level; it is asked before the levels added earlier.
    void AddCommandLevel(CVrCommandTable* table) { m_levels.insert(m_levels.begin(), table); }
    CVrCommandTable& BaseCommands() { return m_commands; }
    // The icon of a command from the SVG image lists of the resource library; null icon when none.
    static QIcon CommandIcon(uint32_t commandId);

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void RegisterBaseCommands();
    void BuildMenu(QMenu* parent, const std::vector<VrMenuItem>& items);
    void FillRecentFiles(QMenu* menu);

    bool m_bPaneActivation = false;
    CToolbox* m_pToolbox = nullptr;
    std::vector<VrIndicator> m_aIndicators;
    std::map<uint32_t, QLabel*> m_statusPanes;
    QToolBar* m_wndToolBar = nullptr;
    std::vector<CGenPane*> m_arrPanes;
    std::string m_strProjectFileName;
    std::string m_strBaseTitle;
    std::string m_strDocumentPart;
    VrMenuResource m_menu;
    std::map<uint32_t, QAction*> m_actions;
    CVrCommandTable m_commands;
    std::vector<CVrCommandTable*> m_levels;
    std::vector<QAction*> m_recentActions;
    QMenuBar* m_rightMenuBar = nullptr;
};

// Puts a text in status pane 34006 and, with flag 1, in the registered message line.
void ToonStatusTekst(int alsoInLine, const char* text);
void SetMessageLineWindow(QWidget* line);

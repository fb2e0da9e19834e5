// The framework's main window on QMainWindow: menus and shortcuts as resource data, toolbar, status bar, panes, caption, routing.
#include "CVrMainFrame.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QDockWidget>
#include <QIcon>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QScreen>
#include <QStatusBar>
#include <QTimer>
#include <QToolBar>

#include <cstdio>

#include "CCPPath.h"
#include "CGenPane.h"
#include "CToolbox.h"
#include "CVrApplicationInfo.h"
#include "CVrDocument.h"
#include "CVrWinApp.h"
#include "VrInvoerReeks.h"
#include "VrToolbarRegistry.h"
#include "kpio_file.h"
#include "kplib_selftest.h"
#include "kplib_settings.h"
#include "kplib_texts.h"

// The icons live in a static library: their resources are registered by hand.
static void InitIconResources() { Q_INIT_RESOURCE(vrmfc_icons); }

namespace {

QPointer<QWidget> g_messageLine;

QString Q(const std::string& s) { return QString::fromUtf8(s.c_str()); }

QKeySequence AcceleratorKey(const std::string& key)
{
    if (key == "Menu") return QKeySequence(Qt::Key_Menu);
    return QKeySequence::fromString(QString::fromStdString(key), QKeySequence::PortableText);
}

// The icon files of the SVG image lists: command -> resource path.
std::map<uint32_t, QString>& IconIndex()
{
    static std::map<uint32_t, QString> index;
    return index;
}

void BuildIconIndex()
{
    InitIconResources();
    static const uint32_t lists[] = {14000, 595, 597, 33200, 33201, 33202, 33203, 33204, 33207,
                                     33208, 33211, 33214, 33215, 33216, 33218};
    for (uint32_t list : lists) {
        std::vector<std::string> images;
        if (!VrLoadSvgImageList(nullptr, list, images)) continue;
        for (const std::string& token : images) {
            uint32_t cmd = VrSvgImageCommand(token);
            QString path = QStringLiteral(":/vrmfc/icons/") + QString::fromStdString(token) + QStringLiteral(".svg");
            if (cmd && !IconIndex().count(cmd)) IconIndex()[cmd] = path;
        }
    }
}

}  // namespace

CVrMainFrame::CVrMainFrame()
{
    setObjectName(QStringLiteral("CVrMainFrame"));
    setDockOptions(QMainWindow::AllowTabbedDocks | QMainWindow::AllowNestedDocks);
    RegisterBaseCommands();
    // A pane that becomes the current tab of its tabbed group is reported to the application frames.
    connect(this, &QMainWindow::tabifiedDockWidgetActivated, this, [this](QDockWidget* dock) {
        if (auto* pane = dynamic_cast<CGenPane*>(dock); pane && pane->GetContentKind() == CGenPane::WindowView)
            OnWindowPaneActivated(pane);
    });
    auto* idle = new QTimer(this);
    idle->setInterval(250);
    connect(idle, &QTimer::timeout, this, [this] { UpdateCommandUI(); });
    idle->start();
}

CVrMainFrame::~CVrMainFrame() = default;

bool CVrMainFrame::OnCreate()
{
    if (!g_pApplicationInfo) return false;
    BuildIconIndex();
    return true;
}

void CVrMainFrame::RegisterBaseCommands()
{
    m_commands.On(57666, [this] { ShowHelpIndex(); });
    m_commands.On(57670, [this] { ShowHelpIndex(); });
    m_commands.On(32930, [] {});
    m_commands.On(32936, [this] { RestoreStandardLayout(); });
    for (uint32_t id = 34000; id <= 34006; ++id) m_commands.On(id, [] {});
    auto enabledWithStatus = [this](CCmdUI& ui) {
        ui.Enable(true);
        if (CVrWinApp* app = AfxGetApp())
            if (app->GetCurrentDocument()) UpdateStatusTexts(app->GetCurrentDocument());
    };
    m_commands.OnUpdate(57666, enabledWithStatus);
    m_commands.OnUpdate(57667, enabledWithStatus);
    m_commands.OnUpdate(32930, enabledWithStatus);
    m_commands.OnUpdate(32936, enabledWithStatus);
    auto notW = [](CCmdUI& ui) { ui.Enable(!(g_pApplicationInfo && g_pApplicationInfo->GetOptieW())); };
    m_commands.OnUpdate(57600, notW);
    m_commands.OnUpdate(57604, notW);
    m_commands.OnUpdate(57607, notW);
    m_commands.On(ID_VIEW_TOOLBAR, [this] {
        if (m_wndToolBar) m_wndToolBar->setVisible(!m_wndToolBar->isVisible());
    }, [this](CCmdUI& ui) {
        if (m_wndToolBar) ui.SetCheck(m_wndToolBar->isVisible());
    });
    m_commands.On(ID_VIEW_STATUS_BAR, [this] { statusBar()->setVisible(!statusBar()->isVisible()); },
                  [this](CCmdUI& ui) { ui.SetCheck(statusBar()->isVisible()); });
    for (uint32_t id : {32960u, 57664u, 9u, 15101u})
        m_commands.OnUpdate(id, [](CCmdUI& ui) { ui.Enable(IsAlwaysEnabledCommand(nullptr, ui.m_nID)); });
}

bool CVrMainFrame::LoadFrame(uint32_t resourceId)
{
    if (!VrLoadMenuResource(nullptr, resourceId, m_menu)) return false;
    menuBar()->clear();
    if (m_rightMenuBar) {
        m_rightMenuBar->clear();
    }
    for (const VrMenuItem& top : m_menu.items) {
        QMenuBar* bar = menuBar();
        if (top.rightJustified) {
            // A popup at the right end of the menu bar: a small bar in its right corner.
            if (!m_rightMenuBar) {
                m_rightMenuBar = new QMenuBar(menuBar());
                menuBar()->setCornerWidget(m_rightMenuBar, Qt::TopRightCorner);
            }
            bar = m_rightMenuBar;
        }
        QMenu* menu = bar->addMenu(Q(top.text));
        BuildMenu(menu, top.children);
        connect(menu, &QMenu::aboutToShow, this, [this, menu] { OnShowPopupMenu(menu); });
    }
    std::vector<VrAcceleratorEntry> accelerators;
    if (VrLoadAcceleratorTable(nullptr, std::to_string(resourceId), accelerators))
        for (const VrAcceleratorEntry& a : accelerators) {
            QAction* action = Action(a.command);
            QList<QKeySequence> keys = action->shortcuts();
            keys.append(AcceleratorKey(a.key));
            action->setShortcuts(keys);
            addAction(action);   // the shortcut works with the menu closed
        }
    return true;
}

void CVrMainFrame::BuildMenu(QMenu* parent, const std::vector<VrMenuItem>& items)
{
    for (const VrMenuItem& item : items) {
        switch (item.kind) {
        case VrMenuItem::Kind::Separator:
            parent->addSeparator();
            break;
        case VrMenuItem::Kind::Popup: {
            QMenu* sub = parent->addMenu(Q(item.text));
            BuildMenu(sub, item.children);
            connect(sub, &QMenu::aboutToShow, this, [this, sub] { OnShowPopupMenu(sub); });
            break;
        }
        case VrMenuItem::Kind::Command: {
            QAction* action = Action(item.id);
            action->setText(Q(item.text));
            parent->addAction(action);
            break;
        }
        }
    }
}

QAction* CVrMainFrame::FindAction(uint32_t id) const
{
    auto it = m_actions.find(id);
    return it == m_actions.end() ? nullptr : it->second;
}

QAction* CVrMainFrame::Action(uint32_t id)
{
    if (QAction* a = FindAction(id)) return a;
    auto* action = new QAction(this);
    action->setData(static_cast<uint>(id));
    action->setIcon(CommandIcon(id));
    std::string tip = GetToolTipText(id);
    if (!tip.empty()) action->setToolTip(Q(tip));
    else action->setToolTip(Q(VrMissingToolTip(static_cast<int>(id))));
    std::optional<std::string> prompt = LoadResString(nullptr, id);
    if (prompt) action->setStatusTip(Q(prompt->substr(0, prompt->find('\n'))));
    connect(action, &QAction::triggered, this, [this, id] { ExecuteCommand(id); });
    m_actions[id] = action;
    return action;
}

QIcon CVrMainFrame::CommandIcon(uint32_t commandId)
{
    if (IconIndex().empty()) BuildIconIndex();
    auto it = IconIndex().find(commandId);
    return it == IconIndex().end() ? QIcon() : QIcon(it->second);
}

bool CVrMainFrame::ExecuteCommand(uint32_t id)
{
    for (CVrCommandTable* level : m_levels)
        if (level->Execute(id)) return true;
    if (m_commands.Execute(id)) return true;
    if (CVrWinApp* app = AfxGetApp()) return app->Commands().Execute(id);
    return false;
}

bool CVrMainFrame::HasHandler(uint32_t id) const
{
    for (CVrCommandTable* level : m_levels)
        if (level->Handles(id)) return true;
    if (m_commands.Handles(id)) return true;
    CVrWinApp* app = AfxGetApp();
    return app && app->Commands().Handles(id);
}

CCmdUI CVrMainFrame::QueryCommand(uint32_t id)
{
    CCmdUI ui;
    ui.m_nID = id;
    for (CVrCommandTable* level : m_levels)
        if (level->Update(ui)) return ui;
    if (m_commands.Update(ui)) return ui;
    if (CVrWinApp* app = AfxGetApp())
        if (app->Commands().Update(ui)) return ui;
    ui.Enable(false);   // no handler anywhere: the command is greyed
    return ui;
}

void CVrMainFrame::UpdateCommandUI()
{
    for (auto& [id, action] : m_actions) {
        if (id >= kVrFirstRecentFileCommand && id <= kVrFirstRecentFileCommand + 15) continue;
        CCmdUI ui = QueryCommand(id);
        action->setEnabled(ui.enabled);
        if (ui.checked) {
            action->setCheckable(true);
            action->setChecked(*ui.checked);
        }
        if (ui.text) action->setText(Q(*ui.text));
    }
    // A greyed tool says why as its command does (the reason an update handler put on the command's action).
    if (m_pToolbox)
        m_pToolbox->UpdateTools([this](uint32_t id) { return QueryCommand(id).enabled; },
                                [this](uint32_t id) {
                                    const QAction* a = FindAction(id);
                                    return a ? a->property("vrReden").toString() : QString();
                                });
}

bool CVrMainFrame::OnShowPopupMenu(QMenu* menu)
{
    if (!menu) return true;
    UpdateCommandUI();
    FillRecentFiles(menu);
    InsertSubMenu(menu, true, 32960, 0);
    return true;
}

void CVrMainFrame::FillRecentFiles(QMenu* menu)
{
    // The placeholder 57616 "Recente Bestanden" becomes the list of recent projects.
    CVrWinApp* app = AfxGetApp();
    CVrRecentFileList* list = app ? app->GetRecentFileList() : nullptr;
    QAction* anchor = FindAction(kVrFirstRecentFileCommand);
    if (!anchor || !menu->actions().contains(anchor)) {
        bool ours = false;
        for (QAction* a : m_recentActions) ours |= menu->actions().contains(a);
        if (!ours) return;
    }
    for (QAction* a : m_recentActions) {
        menu->removeAction(a);
        if (a != anchor) a->deleteLater();
    }
    m_recentActions.clear();
    QAction* before = nullptr;
    if (anchor && menu->actions().contains(anchor)) {
        int at = menu->actions().indexOf(anchor);
        before = at + 1 < menu->actions().size() ? menu->actions().at(at + 1) : nullptr;
        menu->removeAction(anchor);
    }
    int shown = 0;
    for (int i = 0; list && i < list->GetSize(); ++i) {
        if ((*list)[i].empty()) continue;
        uint32_t id = kVrFirstRecentFileCommand + static_cast<uint32_t>(i);
        QAction* a = id == kVrFirstRecentFileCommand ? anchor : nullptr;
        if (!a) {
            a = new QAction(this);
            connect(a, &QAction::triggered, this, [this, id] { ExecuteCommand(id); });
        }
        a->setText(QStringLiteral("&%1 %2").arg(i + 1).arg(Q(list->GetDisplayName(i))));
        a->setEnabled(true);
        menu->insertAction(before, a);
        m_recentActions.push_back(a);
        ++shown;
    }
    if (shown == 0 && anchor) {
        const VrMenuItem* item = VrFindMenuItem(m_menu.items, kVrFirstRecentFileCommand);
        anchor->setText(Q(item ? item->text : "Recente Bestanden"));
        anchor->setEnabled(false);
        menu->insertAction(before, anchor);
        m_recentActions.push_back(anchor);
    }
}

QList<QAction*> CVrMainFrame::MenuBarActions() const
{
    QList<QAction*> actions = menuBar()->actions();
    if (m_rightMenuBar) actions += m_rightMenuBar->actions();
    return actions;
}

QMenu* CVrMainFrame::FindMenuOf(uint32_t command) const
{
    QAction* action = FindAction(command);
    if (!action) return nullptr;
    std::vector<QMenu*> todo;
    for (QAction* a : MenuBarActions())
        if (a->menu()) todo.push_back(a->menu());
    while (!todo.empty()) {
        QMenu* m = todo.back();
        todo.pop_back();
        if (m->actions().contains(action)) return m;
        for (QAction* a : m->actions())
            if (a->menu()) todo.push_back(a->menu());
    }
    return nullptr;
}

bool CVrMainFrame::InsertSubMenu(QMenu* menu, bool show, uint32_t command, uint32_t resource)
{
    QAction* item = FindAction(command);
    if (!menu || !item || !menu->actions().contains(item)) return true;
    if (!show) {
        menu->removeAction(item);
        return true;
    }
    VrMenuResource sub;
    if (!VrLoadMenuResource(nullptr, resource ? resource : command, sub) || sub.items.empty()) return true;
    const VrMenuItem& first = sub.items.front();
    QMenu* popup = new QMenu(Q(first.text.substr(0, 63)), menu);
    BuildMenu(popup, first.children);
    popup->menuAction()->setData(static_cast<uint>(command));
    menu->insertMenu(item, popup);
    // Only the menu item is replaced: the command keeps its action for the toolbars.
    menu->removeAction(item);
    return true;
}

void CVrMainFrame::RemoveMenuItem(QMenu* menu, uint32_t command)
{
    if (QAction* item = FindAction(command); menu && item) menu->removeAction(item);
}

void CVrMainFrame::ReplaceMenuItemText(QMenu* menu, uint32_t command, const std::string& text)
{
    QAction* item = FindAction(command);
    if (menu && item && menu->actions().contains(item)) item->setText(Q(text));
}

bool CVrMainFrame::IsAlwaysEnabledCommand(void*, uint32_t command)
{
    switch (command) {
    case 9: case 15101: case 32930: case 32960: case 57664: case 57666: return true;
    default: return false;
    }
}

// ---- status bar, toolbar, caption --------------------------------------------------------------

bool CVrMainFrame::CreateStatusBar(int count, const VrIndicator* records)
{
    m_aIndicators.clear();
    for (auto& [id, l] : m_statusPanes) delete l;
    m_statusPanes.clear();
    for (int i = 0; i < count && records; ++i) {
        if (records[i].width <= 0) continue;
        if (m_aIndicators.size() >= 10) break;
        m_aIndicators.push_back(records[i]);
    }
    QStatusBar* bar = statusBar();
    bar->setObjectName(QStringLiteral("59393"));
    for (const VrIndicator& r : m_aIndicators) {
        auto* label = new QLabel(bar);
        label->setObjectName(QString::number(r.id));
        label->setMinimumWidth(r.width);
        label->setFrameStyle(QFrame::Panel | QFrame::Sunken);
        if (r.id == kVrStatusPaneCursor) {
            char text[64];
            std::snprintf(text, sizeof text, "X=%.3f Z=%.3f ", 0.0, 0.0);
            label->setText(QString::fromLatin1(text));
        }
        if (r.stretch) bar->addWidget(label, 1);
        else bar->addPermanentWidget(label, 0);
        m_statusPanes[r.id] = label;
    }
    return true;
}

int CVrMainFrame::GetIndicatorWidth(uint32_t id) const
{
    for (const VrIndicator& r : m_aIndicators)
        if (r.id == id) return r.width;
    return 0;
}

QLabel* CVrMainFrame::GetStatusPane(uint32_t id) const
{
    auto it = m_statusPanes.find(id);
    return it == m_statusPanes.end() ? nullptr : it->second;
}

void CVrMainFrame::SetStatusText(const std::string& text)
{
    if (QLabel* pane = GetStatusPane(kVrStatusPaneMessage)) pane->setText(Q(text));
}

bool CVrMainFrame::CreateToolBar(uint32_t resourceId, int buttonCount, const uint32_t* buttonIds)
{
    VrToolbarResource resource;
    if (!VrLoadToolbarResource(nullptr, resourceId, resource)) return false;
    if (!m_wndToolBar) {
        m_wndToolBar = new QToolBar(this);
        m_wndToolBar->setObjectName(QString::number(resourceId));
        m_wndToolBar->setFloatable(false);
        m_wndToolBar->setMovable(true);
        addToolBar(Qt::TopToolBarArea, m_wndToolBar);
    }
    m_wndToolBar->clear();
    m_wndToolBar->setIconSize(QSize(resource.buttonWidth, resource.buttonHeight));
    std::vector<uint32_t> ids = resource.commands;
    if (buttonCount > 0 && buttonIds) ids.assign(buttonIds, buttonIds + buttonCount);
    for (uint32_t id : ids) {
        if (id == 0) m_wndToolBar->addSeparator();
        else m_wndToolBar->addAction(Action(id));
    }
    return true;
}

void CVrMainFrame::SetTitle(const char* text)
{
    m_strBaseTitle = text ? text : "";
    if (g_pApplicationInfo) g_pApplicationInfo->SetProgramName(m_strBaseTitle);
    setWindowTitle(Q(m_strDocumentPart.empty() ? m_strBaseTitle : m_strBaseTitle + " - " + m_strDocumentPart));
}

void CVrMainFrame::SetProjectFileName(const std::string& textOrPath)
{
    m_strProjectFileName = VR_GetFileNamePart(textOrPath.c_str());
}

void CVrMainFrame::UpdateFrameTitle(bool)
{
    CVrApplicationInfo* info = g_pApplicationInfo;
    if (!info) return;
    CVrWinApp* app = AfxGetApp();
    std::string path = app && app->GetCurrentDocument() ? app->GetCurrentDocument()->GetPathName() : std::string();
    int line = -1;
    if (info->IsZeb()) line = 0;
    else if (info->IsZebKlein()) line = 1;
    else if (info->GetOptieW()) line = 2;
    std::string part;
    if (line >= 0) {
        part = GetResTekst(nullptr, "IDTXT_KOPPELING_FRAMETITEL", line);
    } else {
        if (VR_SettingGetCurrentFamilie() == 16) return;
        part = VR_GetFileNamePart(path.c_str());
        if (path.empty() || part.empty()) part = GetResTekst(nullptr, "IDTXT_KOPPELING_FRAMETITEL", 3);
    }
    m_strDocumentPart = part;
    setWindowTitle(Q(m_strBaseTitle + " - " + part));
}

void CVrMainFrame::UpdateStatusTexts(CVrDocument*)
{
    if (KPLIB_GetVexoTestAuto() && AfxGetApp()) {
        if (QLabel* pane = GetStatusPane(kVrStatusPaneMessage)) pane->setText(Q(AfxGetApp()->GetVexoStatusText()));
    }
}

void CVrMainFrame::RestoreStandardLayout()
{
    CVrWinApp* app = AfxGetApp();
    if (!app) return;
    std::string state = app->GetStoredLayout(app->GetBcgDefaultSection());
    if (!state.empty()) restoreState(QByteArray::fromBase64(QByteArray::fromStdString(state)));
}

std::string CVrMainFrame::GetToolTipText(uint32_t commandId) { return VrCommandToolTipText(static_cast<int>(commandId)); }

// ---- panes ------------------------------------------------------------------------------------

QMenu* CVrMainFrame::createPopupMenu()
{
    QMenu* menu = QMainWindow::createPopupMenu();
    if (!menu) return menu;
    // (CGenPane has no meta-object of its own: qobject_cast would take every dock widget for one.)
    for (QDockWidget* dock : findChildren<QDockWidget*>())
        if (auto* pane = dynamic_cast<CGenPane*>(dock); pane && !pane->IsReady())
            menu->removeAction(pane->toggleViewAction());
    return menu;
}

CGenPane* CVrMainFrame::AddPane(CGenPane* pane)
{
    m_arrPanes.push_back(pane);
    return pane;
}

bool CVrMainFrame::SetPaneActivation(bool on)
{
    bool old = m_bPaneActivation;
    m_bPaneActivation = on;
    return old;
}

CGenPane* CVrMainFrame::GetPane(int paneId)
{
    for (CGenPane* p : m_arrPanes)
        if (p->GetPaneId() == paneId) return p;
    return nullptr;
}

bool CVrMainFrame::IsPaneVisible(int paneId)
{
    CGenPane* pane = GetPane(paneId);
    return pane && pane->isVisible();
}

void CVrMainFrame::SetPaneText(int paneId, const std::string& text)
{
    if (CGenPane* pane = GetPane(paneId)) pane->setWindowTitle(Q(text));
}

void CVrMainFrame::ShowPane(int paneId, bool show, bool activate)
{
    CGenPane* pane = GetPane(paneId);
    if (!pane) return;
    pane->setVisible(show);
    if (show && activate) pane->raise();
}

void CVrMainFrame::ActivatePane(int paneId)
{
    CGenPane* pane = GetPane(paneId);
    bool old = SetPaneActivation(true);
    if (pane) {
        pane->show();
        if (!pane->IsActiveTab()) {
            pane->raise();
            pane->setFocus();
        }
        pane->raise();
    }
    SetPaneActivation(old);
}

void CVrMainFrame::ShowPanesAsDefined()
{
    for (CGenPane* pane : m_arrPanes) pane->setVisible(pane->GetDefaultVisible());
}

void CVrMainFrame::GetWorkAreaSize(int& width, int& height) const
{
    QScreen* s = screen();
    QRect area = s ? s->availableGeometry() : QRect(0, 0, 1920, 1080);
    width = area.width();
    height = area.height();
}

bool CVrMainFrame::IsAnyPaneBusy()
{
    for (CGenPane* pane : m_arrPanes)
        if (pane->IsBusy()) return true;
    return false;
}

bool CVrMainFrame::CloseMainFrame(CVrMainFrame* frame) { return frame && frame->close(); }

void CVrMainFrame::closeEvent(QCloseEvent* event)
{
    CVrWinApp* app = AfxGetApp();
    if (app && app->GetCurrentDocument() && !app->IsClosing() && !app->GetCurrentDocument()->SaveModified()) {
        event->ignore();
        return;
    }
    // Window placement is kept outside unattended runs, unless the window is minimised.
    if (g_pApplicationInfo && !isMinimized() && !CVrWinApp::IsUnattended()) {
        VrWindowPlacement p = g_pApplicationInfo->GetMainWindowPlacement();
        QRect g = isMaximized() ? normalGeometry() : geometry();
        p.normal = {g.left(), g.top(), g.left() + g.width(), g.top() + g.height()};
        p.showCmd = isMaximized() ? 3 : 1;
        g_pApplicationInfo->SetMainWindowPlacement(p);
    }
    event->accept();
}

void ToonStatusTekst(int alsoInLine, const char* text)
{
    CVrWinApp* app = AfxGetApp();
    if (app && app->GetMainFrame()) app->GetMainFrame()->SetStatusText(text ? text : "");
    if (alsoInLine == 1 && g_messageLine) {
        if (auto* label = qobject_cast<QLabel*>(g_messageLine.data())) label->setText(Q(text ? text : ""));
        else g_messageLine->setWindowTitle(Q(text ? text : ""));
    }
}

void SetMessageLineWindow(QWidget* line) { g_messageLine = line; }

// The toolbox pane: pages of large labelled command buttons built from the application's definition.
#include "CToolbox.h"

#include <QAction>
#include <QScrollArea>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>

#include "VrToolbarRegistry.h"
#include "kplib_texts.h"

void ToolboxDefinition::HookVisibilityChanged(CToolbox* owner, Handler handler)
{
    m_handlers.insert(m_handlers.begin(), {owner, std::move(handler)});
}

void ToolboxDefinition::UnhookVisibilityChanged(CToolbox* owner)
{
    m_handlers.erase(std::remove_if(m_handlers.begin(), m_handlers.end(), [owner](auto& h) { return h.first == owner; }),
                     m_handlers.end());
}

void ToolboxDefinition::VisibilityChanged(ToolbarDefinition* page, bool visible)
{
    auto handlers = m_handlers;
    for (auto& h : handlers) h.second(page, visible);
}

std::vector<ToolbarDefinition*> ToolboxDefinition::GetPages() const
{
    std::vector<ToolbarDefinition*> pages;
    for (const auto& p : this->pages) pages.push_back(p.get());
    return pages;
}

CToolbox::CToolbox(std::unique_ptr<ToolboxDefinition> definition) : m_definition(std::move(definition))
{
    setObjectName(QStringLiteral("200040"));
}

CToolbox::~CToolbox()
{
    if (m_definition) m_definition->UnhookVisibilityChanged(this);
}

int CToolbox::LoadToolTexts(int tableNr)
{
    m_labels.clear();
    char* lines[200] = {};
    ResTekstenHandle* release = nullptr;
    int n = GetResTeksten(KPLIB_GetTxtLib(), tableNr, lines, 200, &release);
    for (int i = 0; i < n; ++i) m_labels.emplace_back(lines[i] ? lines[i] : "");
    FreeResTeksten(release);
    return 1;
}

std::optional<std::string> CToolbox::GetToolText(uint32_t commandId) const
{
    return VrFindToolText(m_labels, static_cast<int>(commandId));
}

bool CToolbox::Create(CVrMainFrame* frame)
{
    if (!m_definition || !frame) return false;
    m_frame = frame;
    QSize button(32, 32);
    if (QToolBar* main = frame->GetToolBar()) button = main->iconSize();
    if (!m_definition->largeButtons) button = QSize(button.width() * 24 / 32, button.height() * 24 / 32);
    m_iconSize = button;
    LoadToolTexts(m_definition->toolTextTable);
    const int width = (6 + button.width()) * 3 + 30;
    std::string caption = GetResTekst(KPLIB_GetTxtLib(), "KPDGR_TOOLS_TITLES", 1);
    setWindowTitle(QString::fromUtf8(caption.c_str()));
    setFeatures(QDockWidget::DockWidgetMovable | QDockWidget::DockWidgetFloatable);
    auto* scroll = new QScrollArea(this);
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    m_box = new QWidget;
    auto* boxLayout = new QVBoxLayout(m_box);
    boxLayout->setContentsMargins(0, 0, 0, 0);
    boxLayout->setSpacing(1);
    scroll->setWidget(m_box);
    setWidget(scroll);
    setMinimumWidth(width);
    m_definition->HookVisibilityChanged(this, [this](ToolbarDefinition* page, bool visible) { OnVisibilityChanged(page, visible); });
    int pageIndex = 0;
    for (ToolbarDefinition* def : m_definition->GetPages()) {
        VrToolbarResource resource;
        if (!VrLoadToolbarResource(nullptr, def->resourceId, resource)) return false;
        std::vector<uint32_t> ids = def->buttonCount > 0 ? def->buttonIds : resource.commands;
        Page page;
        page.definition = def;
        page.header = new QToolButton(m_box);
        page.header->setText(QString::fromUtf8(def->title.c_str()));
        page.header->setToolButtonStyle(Qt::ToolButtonTextOnly);
        page.header->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
        page.header->setStyleSheet(QStringLiteral("QToolButton { font-weight: bold; text-align: left; padding: 3px; }"));
        {
            const int p = pageIndex;
            connect(page.header, &QToolButton::clicked, this, [this, p] { OpenPage(p); });
        }
        boxLayout->addWidget(page.header);
        page.widget = new QWidget(m_box);
        boxLayout->addWidget(page.widget);
        auto* layout = new QVBoxLayout(page.widget);
        layout->setContentsMargins(2, 2, 2, 2);
        layout->setSpacing(2);
        for (std::size_t b = 0; b < ids.size(); ++b) {
            const uint32_t id = ids[b];
            auto* button = new QToolButton(page.widget);
            button->setObjectName(QString::number(id));
            button->setIcon(CVrMainFrame::CommandIcon(id));
            button->setIconSize(m_iconSize);
            button->setText(QString::fromUtf8(GetToolText(id).value_or("").c_str()));
            button->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
            button->setAutoRaise(true);
            button->setCheckable(true);
            button->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
            const int p = pageIndex, bi = static_cast<int>(b);
            connect(button, &QToolButton::clicked, this, [this, p, bi] { OnToolClicked(p, bi); });
            layout->addWidget(button);
            page.buttons.push_back(button);
        }
        m_pages.push_back(page);
        ++pageIndex;
    }
    boxLayout->addStretch(1);
    for (Page& page : m_pages) OnVisibilityChanged(page.definition, page.definition->visible != 0);
    if (!m_pages.empty() && !m_pages.front().buttons.empty()) m_pages.front().buttons.front()->setChecked(true);
    return true;
}

void CToolbox::Relayout()
{
    if (m_current >= 0 && !IsPageVisible(m_current)) m_current = -1;
    if (m_current < 0)
        for (int p = 0; p < PageCount(); ++p)
            if (m_pages[p].visible) {
                m_current = p;
                break;
            }
    for (int p = 0; p < PageCount(); ++p) {
        m_pages[p].header->setVisible(m_pages[p].visible);
        m_pages[p].widget->setVisible(m_pages[p].visible && p == m_current);
    }
}

void CToolbox::OpenPage(int page)
{
    if (!IsPageVisible(page)) return;
    m_current = page;
    Relayout();
}

void CToolbox::OnVisibilityChanged(ToolbarDefinition* definition, bool visible)
{
    for (Page& page : m_pages)
        if (definition && page.definition->title == definition->title) {
            page.visible = visible;
            break;
        }
    Relayout();
}

bool CToolbox::IsPageVisible(int page) const { return page >= 0 && page < PageCount() && m_pages[page].visible; }

QToolButton* CToolbox::Button(int page, int button) const
{
    if (page < 0 || page >= PageCount() || button < 0 || button >= static_cast<int>(m_pages[page].buttons.size()))
        return nullptr;
    return m_pages[page].buttons[button];
}

bool CToolbox::FindTool(uint32_t commandId, int* page, int* button) const
{
    int p = 0;
    for (const ToolbarDefinition* def : m_definition ? m_definition->GetPages() : std::vector<ToolbarDefinition*>{}) {
        auto it = std::find(def->buttonIds.begin(), def->buttonIds.end(), commandId);
        if (it != def->buttonIds.end()) {
            if (page) *page = p;
            if (button) *button = static_cast<int>(it - def->buttonIds.begin());
            return true;
        }
        ++p;
    }
    if (page) *page = 0;
    if (button) *button = 0;
    return false;
}

void CToolbox::ClearSelection(int exceptPage)
{
    for (int p = 0; p < PageCount(); ++p)
        if (p != exceptPage)
            for (QToolButton* b : m_pages[p].buttons) b->setChecked(false);
}

int CToolbox::SelectTool(uint32_t commandId, bool send)
{
    int page = 0, button = 0;
    if (!FindTool(commandId, &page, &button)) return 0;
    ClearSelection(page);
    for (QToolButton* b : m_pages[page].buttons) b->setChecked(false);
    if (QToolButton* b = Button(page, button)) b->setChecked(true);
    if (send && m_frame) return m_frame->ExecuteCommand(commandId) ? 1 : 0;
    return 1;
}

void CToolbox::EnableTool(uint32_t commandId, bool select)
{
    int page = 0, button = 0;
    if (!FindTool(commandId, &page, &button)) return;
    if (QToolButton* b = Button(page, button)) b->setEnabled(true);
    if (select) SelectTool(commandId, false);
}

void CToolbox::DisableTool(uint32_t commandId, bool select)
{
    int page = 0, button = 0;
    if (!FindTool(commandId, &page, &button)) return;
    if (QToolButton* b = Button(page, button)) b->setEnabled(false);
    if (select) SelectTool(commandId, false);
}

void CToolbox::UpdateTools(const std::function<bool(uint32_t)>& enabled, const std::function<QString(uint32_t)>& reason)
{
    if (!enabled) return;
    for (Page& page : m_pages)
        for (QToolButton* b : page.buttons) {
            const uint32_t id = b->objectName().toUInt();
            const bool on = enabled(id);
            b->setEnabled(on);
            if (!reason) continue;
            const QString why = on ? QString() : reason(id);
            const QString tip = why.isEmpty() ? b->text() : b->text() + QStringLiteral(": ") + why;
            if (b->toolTip() != tip) {
                b->setToolTip(tip);
                b->setStatusTip(why);
            }
        }
}

int CToolbox::OnToolClicked(int page, int button)
{
    ClearSelection(page);
    for (int b = 0; b < static_cast<int>(m_pages[page].buttons.size()); ++b)
        m_pages[page].buttons[b]->setChecked(b == button);
    QToolButton* b = Button(page, button);
    if (!b || !m_frame) return 0;
    const uint32_t id = b->objectName().toUInt();
    const int ok = m_frame->ExecuteCommand(id) ? 1 : 0;
    if (m_afterClick) m_afterClick(id);
    return ok;
}

// The toolbox: a docking pane with one page of large labelled buttons per task group; a click sends the button's command.
#pragma once

#include <QDockWidget>

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "CVrMainFrame.h"

class QVBoxLayout;
class QToolButton;
class CToolbox;

// The application's description of the toolbox pages (owned by the toolbox once given to it).
struct ToolboxDefinition {
    std::vector<std::unique_ptr<ToolbarDefinition>> pages;
    uint16_t toolTextTable = 8202;
    int32_t largeButtons = 1;

    using Handler = std::function<void(ToolbarDefinition*, bool)>;
    // Puts a handler in front of the list; the toolbox hooked last is called first.
    void HookVisibilityChanged(CToolbox* owner, Handler handler);
    void UnhookVisibilityChanged(CToolbox* owner);
    void VisibilityChanged(ToolbarDefinition* page, bool visible);
    std::vector<ToolbarDefinition*> GetPages() const;

private:
    std::vector<std::pair<CToolbox*, Handler>> m_handlers;
};

class CToolbox : public QDockWidget {
public:
    explicit CToolbox(std::unique_ptr<ToolboxDefinition> definition);
    ~CToolbox() override;

    bool Create(CVrMainFrame* frame);
    bool FindTool(uint32_t commandId, int* page, int* button) const;
    int SelectTool(uint32_t commandId, bool send);
    void EnableTool(uint32_t commandId, bool select);
    void DisableTool(uint32_t commandId, bool select);
    int OnToolClicked(int page, int button);
    // Every tool follows its command: enabled exactly when `enabled` says so for its command (a command
    // without a handler is greyed), so that no tool can be chosen that does nothing.
    // `reason` (optional) gives the text of a greyed tool's tooltip and status tip: why it is greyed.
    void UpdateTools(const std::function<bool(uint32_t)>& enabled,
                     const std::function<QString(uint32_t)>& reason = {});
    // Called with a tool's command after a click has run it (the application shows there what is chosen).
    void SetAfterClick(std::function<void(uint32_t)> afterClick) { m_afterClick = std::move(afterClick); }
    void OnVisibilityChanged(ToolbarDefinition* page, bool visible);
    int LoadToolTexts(int tableNr);
    void FreeToolTexts() { m_labels.clear(); }
    std::optional<std::string> GetToolText(uint32_t commandId) const;

    // Page access (tests and layout): the visible flag of each page, its buttons.
    int PageCount() const { return static_cast<int>(m_pages.size()); }
    bool IsPageVisible(int page) const;
    QToolButton* Button(int page, int button) const;
    // The page now open (its buttons shown); -1 when none.
    int CurrentPage() const { return m_current; }
    void OpenPage(int page);
    ToolboxDefinition* Definition() const { return m_definition.get(); }

private:
    struct Page {
        ToolbarDefinition* definition = nullptr;
        QToolButton* header = nullptr;
        QWidget* widget = nullptr;
        std::vector<QToolButton*> buttons;
        bool visible = true;
    };
    void ClearSelection(int exceptPage);
    void Relayout();

    std::unique_ptr<ToolboxDefinition> m_definition;
    CVrMainFrame* m_frame = nullptr;
    QWidget* m_box = nullptr;
    int m_current = -1;
    std::vector<Page> m_pages;
    std::vector<std::string> m_labels;
    std::function<void(uint32_t)> m_afterClick;
    QSize m_iconSize{32, 32};
};

// Generic dialog pages: a vertically scrolling stack of content dialogs, each under a header that can collapse it.
#pragma once

#include <QScrollArea>
#include <QWidget>
#include <QPointer>
#include <cstdint>
#include <string>
#include <vector>

class QAbstractButton;
class GenericDialogPageContainer;

// Page flags.
inline constexpr uint8_t kGenericPageNoHeader = 0x1;
inline constexpr uint8_t kGenericPageCollapsed = 0x2;

// One page (template 14101): separator 14114, collapse button 14110, title 14112 and the
// placeholder 14111 over which its content lies.
class GenericDialogPage : public QWidget {
public:
    GenericDialogPage(const std::string& title, QWidget* content, int contentTemplate, QWidget* parent,
                      GenericDialogPageContainer* container, uint8_t flags, int top);
    ~GenericDialogPage() override;
    // Lays out the template and the content (the page's initialisation).
    bool Init();
    // Moves the page to y with the height of its state; y grows by that height.
    void Place(int& y);
    bool HasHeader() const { return (m_flags & kGenericPageNoHeader) == 0; }
    void SetCollapsed(bool collapsed) { m_collapsed = collapsed; }
    void SetButtonCheck(bool checked);
    bool IsCollapsed() const { return m_collapsed; }
    int ExpandedHeight() const { return m_expandedHeight; }
    int HeaderHeight() const { return m_headerHeight; }
    int PageWidth() const { return m_width; }
    int Top() const { return m_top; }
    QWidget* Content() const { return m_content; }

private:
    void UpdateButtonImage();
    int m_contentTemplate;
    std::string m_title;
    QPointer<QWidget> m_content;
    bool m_contentMadeHere = false;
    GenericDialogPageContainer* m_container;
    uint8_t m_flags;
    bool m_collapsed = false;
    QAbstractButton* m_button = nullptr;
    int m_width = 0;
    int m_currentHeight = 0;
    int m_expandedHeight = 0;
    int m_headerHeight = 0;
    int m_top = 0;
};

// The container (template 14102): lies over a placeholder of its parent dialog and scrolls its pages.
class GenericDialogPageContainer : public QScrollArea {
public:
    explicit GenericDialogPageContainer(QWidget* parent);
    ~GenericDialogPageContainer() override;
    // Lays the container over control `placeholderId` of the parent (hidden then); without that
    // control the container stays where it is.
    bool Create(int placeholderId, QWidget* parent);
    // Adds a page with `content` (or, when null, a content made from `contentTemplate`).
    GenericDialogPage* AddPage(QWidget* content, int contentTemplate, const std::string& title, QWidget* pageParent,
                               uint8_t flags);
    int GetPageCount() const { return static_cast<int>(m_pages.size()); }
    GenericDialogPage* GetPage(int index) const;
    void SetPageCollapsed(int index, bool collapsed);
    void LayoutPages(GenericDialogPage* changed = nullptr);
    int ContentHeight() const { return m_contentHeight; }
    int ContentWidth() const { return m_contentWidth; }
    QWidget* Canvas() const { return m_canvas; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void UpdateScrollSizes();
    QWidget* m_canvas;
    int m_scrollPosition = 0;
    int m_contentWidth = 0;
    int m_contentHeight = 0;
    std::vector<GenericDialogPage*> m_pages;
    int m_laidOutHeight = 0;
    int m_placeholderId = 0;
};

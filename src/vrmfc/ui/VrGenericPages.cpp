// Generic dialog pages: a vertically scrolling stack of content dialogs, each under a header that can collapse it.
#include "VrGenericPages.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QLabel>
#include <QLayout>
#include <QListWidget>
#include <QScrollBar>
#include <QStyle>

#include <algorithm>

#include "CVrvarDialog.h"
#include "VrDialogTemplate.h"

namespace {
QString Q(const std::string& s) { return QString::fromUtf8(s.c_str()); }
constexpr int kSeparator = 14114, kCollapse = 14110, kTitle = 14112, kPlaceholder = 14111;

// The combo box or list a widget belongs to (itself, its edit field, its view); null for others.
QWidget* WheelField(QWidget* w)
{
    for (int up = 0; w && up < 3; ++up, w = w->parentWidget())
        if (qobject_cast<QComboBox*>(w) || qobject_cast<QListWidget*>(w)) return w;
    return nullptr;
}
}  // namespace

// ---- GenericDialogPage ----

GenericDialogPage::GenericDialogPage(const std::string& title, QWidget* content, int contentTemplate, QWidget* parent,
                                     GenericDialogPageContainer* container, uint8_t flags, int top)
    : QWidget(parent), m_contentTemplate(contentTemplate), m_title(title), m_content(content),
      m_container(container), m_flags(flags), m_top(top)
{
}

GenericDialogPage::~GenericDialogPage()
{
    // The content dialog belongs to the caller unless the page made it.
    if (m_content && !m_contentMadeHere) {
        m_content->hide();
        m_content->setParent(nullptr);
    }
}

bool GenericDialogPage::Init()
{
    if (!VrCreateFromTemplate(this, nullptr, 14101, nullptr, window())) return false;
    if (auto* title = qobject_cast<QLabel*>(VrDlgItem(this, kTitle))) title->setText(Q(m_title));
    m_button = qobject_cast<QAbstractButton*>(VrDlgItem(this, kCollapse));
    if (HasHeader() && m_button) {
        m_button->setText(QString());
        m_button->setStyleSheet("QCheckBox { background: transparent; border: none; }"
                                "QCheckBox::indicator { width: 0px; height: 0px; }");
        m_button->setIconSize(QSize(16, 16));
        m_button->setChecked(m_collapsed);
        UpdateButtonImage();
        QObject::connect(m_button, &QAbstractButton::clicked, this, [this] {
            m_collapsed = m_button->isChecked();  // the control's value into the page
            UpdateButtonImage();
            if (m_container) m_container->LayoutPages(this);
        });
        m_button->show();
    }
    if (!m_content) {
        auto* made = new QWidget(this);
        if (VrCreateFromTemplate(made, nullptr, m_contentTemplate, nullptr, window())) {
            m_content = made;
            m_contentMadeHere = true;
        } else {
            delete made;  // a content that cannot be made leaves the page empty
        }
    } else {
        m_content->setParent(this);
    }
    if (m_content) m_content->adjustSize();
    const QSize content = m_content ? m_content->size() : QSize(0, 0);
    QWidget* placeholder = VrDlgItem(this, kPlaceholder);
    if (HasHeader() && placeholder) {
        resize(std::max(content.width(), sizeHint().width()), sizeHint().height());
        layout()->activate();
        const QPoint at = placeholder->geometry().topLeft();
        m_headerHeight = at.y();
        placeholder->hide();
        m_width = std::max(content.width() + at.x(), width());
        if (m_content) {
            m_content->move(at);
            m_content->show();
        }
        m_expandedHeight = at.y() + content.height();
        resize(m_width, m_expandedHeight);
    } else {
        for (int id : {kCollapse, kTitle, kPlaceholder, kSeparator})
            if (QWidget* w = VrDlgItem(this, id)) w->hide();
        m_width = std::max(content.width(), width());
        m_expandedHeight = content.height();
        m_headerHeight = 0;
        if (m_content) {
            m_content->move(0, 0);
            m_content->show();
        }
        resize(m_width, m_expandedHeight);
    }
    m_currentHeight = height();
    return true;
}

void GenericDialogPage::UpdateButtonImage()
{
    if (!m_button) return;
    m_button->setIcon(style()->standardIcon(m_collapsed ? QStyle::SP_ArrowRight : QStyle::SP_ArrowDown));
}

void GenericDialogPage::SetButtonCheck(bool checked)
{
    if (m_button) m_button->setChecked(checked);
    UpdateButtonImage();
}

void GenericDialogPage::Place(int& y)
{
    const int h = HasHeader() && m_headerHeight > 0 ? (m_collapsed ? m_headerHeight : m_expandedHeight) : m_expandedHeight;
    setGeometry(0, y, m_width, h);
    if (m_content) m_content->setEnabled(!m_collapsed);
    m_currentHeight = h;
    update();
    m_top = y;
    y += h;
}

// ---- GenericDialogPageContainer ----

GenericDialogPageContainer::GenericDialogPageContainer(QWidget* parent) : QScrollArea(parent), m_canvas(new QWidget)
{
    VrMarkWindow(this);
    setWidget(m_canvas);
    setWidgetResizable(false);
    setFrameShape(QFrame::NoFrame);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    m_canvas->resize(0, 0);
}

GenericDialogPageContainer::~GenericDialogPageContainer()
{
    for (GenericDialogPage* p : m_pages) delete p;
    m_pages.clear();
    m_contentWidth = m_contentHeight = 0;
}

bool GenericDialogPageContainer::Create(int placeholderId, QWidget* parent)
{
    m_placeholderId = placeholderId;
    if (parent && parentWidget() != parent) setParent(parent);
    QWidget* placeholder = VrDlgItem(parent, placeholderId);
    if (placeholder) {
        QWidget* host = placeholder->parentWidget();
        QLayout* layout = host ? host->layout() : nullptr;
        if (layout && layout->indexOf(placeholder) >= 0) {
            if (parentWidget() != host) setParent(host);
            layout->replaceWidget(placeholder, this);
        } else {
            setGeometry(placeholder->geometry());
        }
        placeholder->hide();
    }
    show();
    return true;
}

GenericDialogPage* GenericDialogPageContainer::GetPage(int index) const
{
    return index >= 0 && index < GetPageCount() ? m_pages[static_cast<size_t>(index)] : nullptr;
}

GenericDialogPage* GenericDialogPageContainer::AddPage(QWidget* content, int contentTemplate, const std::string& title,
                                                       QWidget*, uint8_t flags)
{
    auto* page = new GenericDialogPage(title, content, contentTemplate, m_canvas, this, flags, m_contentHeight);
    page->SetCollapsed((flags & kGenericPageCollapsed) != 0);
    page->Init();
    if (m_pages.empty())
        if (QWidget* line = VrDlgItem(page, kSeparator)) line->hide();
    m_pages.push_back(page);
    if (page->HasHeader()) page->move(0, m_contentHeight);
    m_contentHeight += page->height();
    m_contentWidth = std::max(m_contentWidth, page->width());
    // The wheel never changes an unfocused combo box or list of a page.
    for (QWidget* w : page->findChildren<QWidget*>())
        if (WheelField(w)) w->installEventFilter(this);
    page->show();
    UpdateScrollSizes();
    if (m_pages.size() >= 2 || page->HasHeader()) LayoutPages(page);
    else update();
    return page;
}

void GenericDialogPageContainer::SetPageCollapsed(int index, bool collapsed)
{
    GenericDialogPage* page = GetPage(index);
    if (!page || page->IsCollapsed() == collapsed) return;
    page->SetCollapsed(collapsed);
    page->SetButtonCheck(collapsed);
    UpdateScrollSizes();
    LayoutPages(page);
}

void GenericDialogPageContainer::LayoutPages(GenericDialogPage*)
{
    const int remembered = verticalScrollBar()->value();
    if (m_pages.size() >= 2 || (!m_pages.empty() && m_pages[0]->HasHeader())) m_scrollPosition = 0;
    int y = 0;
    for (GenericDialogPage* p : m_pages) p->Place(y);
    m_contentHeight = y;
    m_laidOutHeight = y;
    UpdateScrollSizes();
    verticalScrollBar()->setValue(std::min(verticalScrollBar()->maximum(), remembered));
}

void GenericDialogPageContainer::UpdateScrollSizes()
{
    // The canvas holds the pages; the scroll ranges are what exceeds the visible area.
    m_canvas->resize(std::max(m_contentWidth, 1), std::max(m_contentHeight, 1));
}

bool GenericDialogPageContainer::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::Wheel) {
        QWidget* field = WheelField(qobject_cast<QWidget*>(watched));
        if (field && !field->hasFocus() && !field->isAncestorOf(QApplication::focusWidget())) return true;  // consumed
    }
    return QScrollArea::eventFilter(watched, event);
}

// The data-driven dialog and its pages: a QDialog bound to a VrVarDialogDesc, pages in a tab control.
#include "CVrvarDialog.h"

#include <QCloseEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLayout>
#include <QMouseEvent>
#include <QResizeEvent>
#include <QSignalBlocker>
#include <QPainter>
#include <QStyleOptionTabWidgetFrame>
#include <QTabBar>

#include <algorithm>
#include <cstring>

#include "CVrMainFrame.h"
#include "VrDialogTemplate.h"
#include "kplib_msgbox.h"
#include "kplib_texts.h"

namespace {
QString Q(const std::string& s) { return QString::fromUtf8(s.c_str()); }
}  // namespace

// ---- The tab control: a tab bar with the page area below it ----

class VrTabControl final : public QWidget {
public:
    explicit VrTabControl(QWidget* parent) : QWidget(parent), m_bar(new QTabBar(this))
    {
        m_bar->setExpanding(false);
        m_bar->setDrawBase(true);
        setMinimumSize(200, 120);
    }
    QTabBar* Bar() const { return m_bar; }
    // The page area grows to the page's own size, and the dialog with it: a page laid out in less room
    // than it asks for would squeeze its controls to nothing.
    void FitPage(QWidget* page)
    {
        const QSize p = page->sizeHint().expandedTo(page->minimumSizeHint());
        const int top = m_bar->count() > 0 ? m_bar->sizeHint().height() : 0;
        setMinimumSize(minimumSize().expandedTo(QSize(p.width() + 4, top + p.height() + 6)));
        if (QWidget* w = window(); w && w != this) {
            if (w->layout()) w->layout()->activate();
            w->resize(w->size().expandedTo(w->minimumSizeHint()));
        }
        page->setGeometry(PageRect());
    }
    // The page area in the tab control's own coordinates.
    QRect PageRect() const
    {
        const int top = m_bar->count() > 0 ? m_bar->sizeHint().height() : 0;
        return QRect(2, top + 2, std::max(0, width() - 4), std::max(0, height() - top - 4));
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        // The panel of the page area, as a tab widget draws it.
        if (m_bar->count() == 0) return;
        QPainter p(this);
        QStyleOptionTabWidgetFrame frame;
        frame.initFrom(this);
        frame.rect = PageRect().adjusted(-2, -2, 2, 2);
        frame.tabBarSize = m_bar->sizeHint();
        frame.shape = QTabBar::RoundedNorth;
        style()->drawPrimitive(QStyle::PE_FrameTabWidget, &frame, &p, this);
    }
    void resizeEvent(QResizeEvent* e) override
    {
        QWidget::resizeEvent(e);
        m_bar->raise();
        m_bar->setGeometry(0, 0, width(), m_bar->sizeHint().height());
        if (VrVarDialogDesc* d = VrVarWindowDesc(this)) {
            const QRect r = PageRect();
            d->pageRect[0] = r.left();
            d->pageRect[1] = r.top();
            d->pageRect[2] = r.right() + 1;
            d->pageRect[3] = r.bottom() + 1;
            if (d->pageWindow && d->sized) d->pageWindow->setGeometry(r);
        }
    }

private:
    QTabBar* m_bar;
};

QWidget* VrMakeTabControl(QWidget* parent) { return new VrTabControl(parent); }

namespace {
VrTabControl* TabOf(const VrVarDialogDesc* d) { return d ? dynamic_cast<VrTabControl*>(d->tabWindow) : nullptr; }
}  // namespace

// ---- The page window ----

class VrPageWindow final : public QWidget, public VrCommandTarget {
public:
    VrPageWindow(CVrvarChildDialog* page, QWidget* parent) : QWidget(parent), m_page(page) { setMouseTracking(true); }
    ~VrPageWindow() override { VrDisconnectCommands(this); }
    void OnControlCommand(int id, QWidget* control, int code) override { VrVarPageCommand(this, id, control, code); }
    CVrvarChildDialog* Page() const { return m_page; }

protected:
    bool event(QEvent* e) override
    {
        CVrvarDialog* d = m_page ? m_page->OwnerDialog() : nullptr;
        if (d && !d->FilterPageMessage(e)) return true;
        return QWidget::event(e);
    }
    void mouseMoveEvent(QMouseEvent* e) override { Forward(e, 0); }
    void mousePressEvent(QMouseEvent* e) override { Forward(e, 1); }
    void mouseReleaseEvent(QMouseEvent* e) override { Forward(e, 2); }

private:
    void Forward(QMouseEvent* e, int what)
    {
        CVrvarDialog* d = m_page ? m_page->OwnerDialog() : nullptr;
        if (!d) return;
        const unsigned flags = static_cast<unsigned>(e->buttons().toInt());
        const int x = static_cast<int>(e->position().x()), y = static_cast<int>(e->position().y());
        if (what == 0) d->OnPageMouseMove(flags, x, y, m_page);
        else if (what == 1 && e->button() == Qt::LeftButton) d->OnPageLButtonDown(flags, x, y, m_page);
        else if (what == 2 && e->button() == Qt::LeftButton) d->OnPageLButtonUp(flags, x, y, m_page);
    }
    CVrvarChildDialog* m_page;
};

// ---- Templates ----

bool VrCreateFromTemplate(QWidget* host, KpResModule* module, int templateId, const char* templateName, QWidget* owner)
{
    VrDlgTemplate t;
    if (!VrLoadDialogTemplate(module, templateId, templateName, t) || !VrDialogTemplateUsable(t)) {
        VrMessageBoxRegular(owner, "Dialog can not be shown. The resource is probably missing!", "ERROR",
                            MB_OK | MB_ICONEXCLAMATION);
        return false;
    }
    VrBuildDialog(host, t);
    return true;
}

// ---- CVrvarDialog ----

CVrvarDialog::CVrvarDialog(VrVarDialogDesc* desc, int templateId, QWidget* parent, int, int)
    : QDialog(parent), m_desc(desc), m_templateId(templateId)
{
    if (m_desc) m_desc->dialog = this;
}

CVrvarDialog::~CVrvarDialog()
{
    VrDisconnectCommands(this);
    if (IsWindow()) DestroyWindow();
    if (m_desc) {
        for (int i = 0; i < m_desc->pageCount && m_desc->pages; ++i) {
            delete m_desc->pages[i].pageDialog;
            m_desc->pages[i].pageDialog = nullptr;
        }
        if (m_desc->dialog == this) m_desc->dialog = nullptr;
        if (TabOf(m_desc) && TabOf(m_desc)->window() == this) m_desc->tabWindow = nullptr;
    }
}

bool CVrvarDialog::Open()
{
    if (m_open) return !m_destroyed;
    if (!VrCreateFromTemplate(this, m_desc ? m_desc->module : nullptr, m_templateId, nullptr, parentWidget())) return false;
    m_open = true;
    m_modal = m_desc && !m_desc->modeless;
    if (VrVarDialogDesc* d = m_desc; d && d->tabId > 0) {
        if (auto* tab = dynamic_cast<VrTabControl*>(VrDlgItem(this, d->tabId)))
            QObject::connect(tab->Bar(), &QTabBar::currentChanged, this, [this](int i) { OnTabChanged(i); });
    }
    return OnInitDialog();
}

bool CVrvarDialog::OnInitDialog()
{
    if (m_desc) VrVarCreateWrappers(this, m_desc->records, 0);
    if (m_desc) m_desc->sized = 1;
    VrConnectCommands(this, this);
    VrVarInitDialog(this, m_desc);
    return true;
}

int CVrvarDialog::DoModal()
{
    if (m_desc) m_desc->modeless = 0;
    if (!Open()) return -1;
    const int result = exec();
    if (IsWindow()) DestroyWindow();
    return result;
}

bool CVrvarDialog::Create()
{
    if (m_desc) m_desc->modeless = 1;
    if (!Open()) return false;
    show();
    return true;
}

void CVrvarDialog::DestroyWindow()
{
    if (!m_open || m_destroyed) return;
    VrVarDestroyDialog(this);
    m_destroyed = true;
    hide();
    OnNcDestroy();
}

int CVrvarDialog::GetActivePage() const
{
    const VrTabControl* tab = TabOf(m_desc);
    return tab ? tab->Bar()->currentIndex() : -1;
}

CVrvarChildDialog* CVrvarDialog::GetActivePageDialog() const
{
    const int i = GetActivePage();
    return m_desc && i >= 0 && i < m_desc->pageCount && m_desc->pages ? m_desc->pages[i].pageDialog : nullptr;
}

VrVarDialogDesc* CVrvarDialog::RefreshActivePage()
{
    QWidget* page = m_desc ? m_desc->pageWindow : nullptr;
    if (!page) return nullptr;
    VrVarApplyPageEnable(page);
    return VrVarRefreshPage(page);
}

int CVrvarDialog::ReadActivePage() { return VrVarReadPage(m_desc ? m_desc->pageWindow : nullptr, 0); }

void CVrvarDialog::SelectPage(int index)
{
    VrTabControl* tab = TabOf(m_desc);
    if (!tab) return;
    {
        const QSignalBlocker block(tab->Bar());
        tab->Bar()->setCurrentIndex(index);
    }
    VrVarCreatePage(this);
}

QWidget* CVrvarDialog::GetTabWindow() const { return TabOf(m_desc); }

QTabBar* CVrvarDialog::GetTabBar() const
{
    VrTabControl* tab = TabOf(m_desc);
    return tab ? tab->Bar() : nullptr;
}

void CVrvarDialog::InsertTab(int position, const std::string& text)
{
    if (QTabBar* bar = GetTabBar()) {
        const QSignalBlocker block(bar);
        bar->insertTab(position, Q(text));
    }
}

void CVrvarDialog::OnControlCommand(int id, QWidget* control, int code)
{
    // A modeless dialog: OK and Cancel (and Enter and Escape) do not end it.
    if (m_desc && m_desc->modeless && code == VRN_CLICKED && (id == VRCMD_OK || id == VRCMD_CANCEL)) {
        if (id == VRCMD_OK) OnEnterKey();
        return;
    }
    int goOn = 1;
    QPointer<CVrvarDialog> alive(this);
    VrVarDialogCommand(this, id, control, code, &goOn);
    if (alive && goOn && id == VRCMD_OK && code == VRN_CLICKED && IsWindow()) OnEnterKey();
}

void CVrvarDialog::keyPressEvent(QKeyEvent* e)
{
    if (e->modifiers() == Qt::NoModifier || e->modifiers() == Qt::KeypadModifier) {
        if (e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter) {
            OnControlCommand(VRCMD_OK, nullptr, VRN_CLICKED);
            return;
        }
        if (e->key() == Qt::Key_Escape) {
            reject();
            return;
        }
    }
    QDialog::keyPressEvent(e);
}

void CVrvarDialog::reject()
{
    OnControlCommand(VRCMD_CANCEL, nullptr, VRN_CLICKED);
}

void CVrvarDialog::closeEvent(QCloseEvent* e)
{
    e->ignore();  // the engine decides: a modal dialog ends, a modeless one only when valid
    if (!IsWindow()) {
        e->accept();
        return;
    }
    VrVarDoDialogCommand(this, VRCMD_CLOSE);
}

void CVrvarDialog::OnTabChanged(int index)
{
    if (!m_desc) return;
    VrTabControl* tab = TabOf(m_desc);
    if (!tab) return;
    VrNotifyHeader h{tab, m_desc->tabId, VRN_TAB_SELCHANGING};
    if (VrVarDialogNotify(this, m_desc->tabId, &h) == 1) {
        const QSignalBlocker block(tab->Bar());
        tab->Bar()->setCurrentIndex(m_desc->currentPage);  // the page left holds an invalid value
        return;
    }
    (void)index;
    h.code = VRN_TAB_SELCHANGE;
    VrVarDialogNotify(this, m_desc->tabId, &h);
}

void CVrvarDialog::TakeOpeningValues()
{
    m_opening.clear();
    if (!m_desc || !m_desc->records) return;
    for (VrVarRecord* r = m_desc->records; !VrVarIsEnd(*r); ++r) {
        if (!r->variable) continue;
        Saved s{r, {}, {}};
        std::size_t n = 0;
        switch (r->type) {
        case VRV_SHORT: n = sizeof(int16_t); break;
        case VRV_INT: n = sizeof(int32_t); break;
        case VRV_FLOAT: n = sizeof(float); break;
        case VRV_DOUBLE: n = sizeof(double); break;
        case VRV_TEXT: n = static_cast<std::size_t>(std::max(0, r->param)) + 1; break;
        case VRV_STRING: s.text = *static_cast<const std::string*>(r->variable); break;
        default: continue;
        }
        s.bytes.resize(n);
        if (n) std::memcpy(s.bytes.data(), r->variable, n);
        m_opening.push_back(std::move(s));
    }
}

void CVrvarDialog::RestoreOpeningValues()
{
    for (const Saved& s : m_opening) {
        if (s.record->type == VRV_STRING) *static_cast<std::string*>(s.record->variable) = s.text;
        else if (!s.bytes.empty()) std::memcpy(s.record->variable, s.bytes.data(), s.bytes.size());
    }
}

// ---- CVrvarChildDialog ----

CVrvarChildDialog::~CVrvarChildDialog() { DestroyPageWindow(); }

bool CVrvarChildDialog::CreatePageWindow(const VrVarPage& page, QWidget* tabControl)
{
    DestroyPageWindow();
    auto* w = new VrPageWindow(this, tabControl);
    if (!VrCreateFromTemplate(w, m_desc ? m_desc->module : nullptr, page.templateName ? 0 : page.templateId,
                              page.templateName, tabControl ? tabControl->window() : nullptr)) {
        delete w;
        return false;
    }
    if (auto* line = qobject_cast<QLabel*>(VrDlgItem(w, VR_PAGE_MESSAGE_LINE)))
        line->setStyleSheet("color: rgb(255, 0, 0);");
    m_wnd = w;
    if (m_desc) m_desc->pageWindow = w;
    // The page's initialisation.
    if (m_desc) VrVarCreateWrappers(w, m_desc->records, 1);
    VrConnectCommands(w, w);
    VrVarInitPage(w, 0, 0);
    if (auto* tab = dynamic_cast<VrTabControl*>(tabControl)) tab->FitPage(w);
    w->show();
    return true;
}

QWidget* CVrvarChildDialog::GetSafeHwnd() const { return m_wnd; }

void CVrvarChildDialog::DestroyPageWindow()
{
    if (!m_wnd) return;
    VrPageWindow* w = m_wnd;
    m_wnd = nullptr;
    VrDisconnectCommands(w);  // a page that goes validates nothing more
    VrVarPageDestroyed(w);
    w->setFocus();
    if (m_desc) VrVarDestroyWrappers(m_desc->records, 1);
    if (m_desc && m_desc->pageWindow == w) m_desc->pageWindow = nullptr;
    w->hide();
    delete w;
}

// ---- Free functions on a dialog ----

int VrVarInitDialog(QWidget* dialog, VrVarDialogDesc* desc)
{
    if (!desc) return 0;
    if (dialog->parentWidget()) {
        if (VrHasAppData(dialog->parentWidget())) VrCopyAppData(dialog->parentWidget(), dialog);
        else VrGetAppData(dialog->parentWidget());  // the message of a missing property; the dialog goes on
    }
    desc->valid = 1;
    desc->ended = 0;
    VrVarResetFocusResult();
    VrVarSetupPages(dialog, desc);
    VrVarToControls(dialog, desc->records);
    if (auto* d = dynamic_cast<CVrvarDialog*>(dialog); d && !desc->modeless) d->TakeOpeningValues();
    if (desc->onInit) desc->onInit(dialog);
    return 1;
}

void VrVarSetupPages(QWidget* dialog, VrVarDialogDesc* desc)
{
    VrVarSetWindowDesc(dialog, desc);
    if (!desc || desc->tabId <= 0 || desc->pageCount <= 0 || !desc->pages) return;
    auto* tab = dynamic_cast<VrTabControl*>(VrDlgItem(dialog, desc->tabId));
    if (!tab) return;
    desc->tabWindow = tab;
    VrVarSetWindowDesc(tab, desc);
    VrCopyAppData(dialog, tab);
    desc->titles.clear();
    const int count = std::max(desc->pageCount, desc->titleMax);
    std::vector<char*> lines(static_cast<std::size_t>(count), nullptr);
    ResTekstenHandle* handle = nullptr;
    const int n = desc->titleList ? GetResTeksten(desc->module, desc->titleList, lines.data(), desc->titleMax, &handle) : 0;
    for (int i = 0; i < n; ++i) desc->titles.emplace_back(lines[i] ? lines[i] : "");
    FreeResTeksten(handle);
    if (n < desc->pageCount) return;  // too few titles: the dialog shows no pages
    {
        const QSignalBlocker block(tab->Bar());
        for (int i = 0; i < desc->pageCount; ++i) {
            tab->Bar()->insertTab(i, Q(desc->titles[static_cast<std::size_t>(i)]));
            delete desc->pages[i].pageDialog;
            desc->pages[i].pageDialog = new CVrvarChildDialog(desc);
        }
    }
    const QRect inDialog = tab->geometry();
    desc->rightMargin = dialog->width() - (inDialog.right() + 1);
    desc->bottomMargin = dialog->height() - (inDialog.bottom() + 1);
    const QRect r = tab->PageRect();
    desc->pageRect[0] = r.left();
    desc->pageRect[1] = r.top();
    desc->pageRect[2] = r.right() + 1;
    desc->pageRect[3] = r.bottom() + 1;
    {
        const QSignalBlocker block(tab->Bar());
        tab->Bar()->setCurrentIndex(std::clamp(desc->firstPage, 0, desc->pageCount - 1));
    }
    desc->currentPage = tab->Bar()->currentIndex();
    VrVarCreatePage(dialog);
}

void VrVarCreatePage(QWidget* dialog)
{
    VrVarDialogDesc* d = VrVarWindowDesc(dialog);
    VrTabControl* tab = TabOf(d);
    if (!tab || !d->pages) return;
    const int index = tab->Bar()->currentIndex();
    for (int i = 0; i < d->pageCount; ++i)
        if (d->pages[i].pageDialog && d->pages[i].pageDialog->GetSafeHwnd()) d->pages[i].pageDialog->DestroyPageWindow();
    d->pageWindow = nullptr;
    tab->update();
    if (index < 0 || index >= d->pageCount || !d->pages[index].pageDialog) return;
    VrVarSetWindowDesc(tab, d);
    VrCopyAppData(dialog, tab);
    d->pages[index].pageDialog->CreatePageWindow(d->pages[index], tab);
}

void VrVarSelectPage(QWidget* dialog, int index)
{
    if (auto* d = dynamic_cast<CVrvarDialog*>(dialog)) {
        d->SelectPage(index);
        return;
    }
    if (VrTabControl* tab = TabOf(VrVarWindowDesc(dialog))) {
        const QSignalBlocker block(tab->Bar());
        tab->Bar()->setCurrentIndex(index);
        VrVarCreatePage(dialog);
    }
}

int VrVarDialogCommand(QWidget* dialog, int id, QWidget* control, int code, int* goOn)
{
    VrVarDialogDesc* d = VrVarWindowDesc(dialog);
    if (!d) return 0;
    QPointer<QWidget> alive(dialog);
    if (d->onCommand) {
        int local = 1;
        int* flag = goOn ? goOn : &local;
        *flag = 1;
        const int r = d->onCommand(dialog, id, control, code, flag);
        if (!*flag || !alive) return r;
    }
    VrVarControlNotify(dialog, id, control, code, d->records);
    const bool button = code == VRN_CLICKED;
    if (button && id == VRCMD_OK) {
        d->valid = VrVarFromControls(dialog, d->records);
        if (d->valid) d->valid = VrVarReadPage(d->pageWindow, 1);
        if (!d->valid) return 1;  // the dialog stays
    }
    auto* dlg = dynamic_cast<CVrvarDialog*>(dialog);
    if (button && (id == VRCMD_OK || id == VRCMD_CANCEL || id == VRCMD_CLOSE)) {
        if (!d->modeless) {
            if (id != VRCMD_OK && dlg) dlg->RestoreOpeningValues();
            d->ended = 1;
            if (auto* q = qobject_cast<QDialog*>(dialog)) q->done(id);
        } else {
            const int own = VrVarFromControls(dialog, d->records);
            const int page = VrVarReadPage(d->pageWindow, 1);
            if (own && page && d->valid) {
                if (dlg) dlg->DestroyWindow();
                else dialog->close();
            }
            return 0;
        }
    }
    if (button && id == VRCMD_HELP && d->pageWindow) VrVarSendCommand(d->pageWindow, VRCMD_HELP);
    return 1;
}

int VrVarDoDialogCommand(QWidget* dialog, int id, QWidget* control, int code)
{
    int goOn = 1;
    return VrVarDialogCommand(dialog, id, control, code, &goOn);
}

int VrVarDialogNotify(QWidget* dialog, int controlId, const VrNotifyHeader* header)
{
    VrVarDialogDesc* d = VrVarWindowDesc(dialog);
    if (!d || !header) return 0;
    if (header->code != VRN_TAB_SELCHANGING && header->code != VRN_TAB_SELCHANGE) return 0;
    if (d->onNotify) {
        int goOn = 1;
        const int r = d->onNotify(dialog, controlId, header, &goOn);
        if (!goOn) return r;
    }
    if (header->code == VRN_TAB_SELCHANGE) {
        VrVarCreatePage(dialog);
        return 0;
    }
    if (d->pageWindow) VrVarSendCommand(d->pageWindow, VRCMD_READ_PAGE);
    return d->valid ? 0 : 1;
}

void VrVarDestroyDialog(QWidget* dialog)
{
    VrVarDialogDesc* d = VrVarWindowDesc(dialog);
    if (!d && dialog) d = VrVarWindowDesc(dialog->parentWidget());
    if (!d) return;
    if (!d->ended) {
        VrVarFromControls(dialog, d->records);
        if (d->pageWindow) VrVarSendCommand(d->pageWindow, VRCMD_READ_PAGE);
    }
    for (int i = 0; i < d->pageCount && d->pages; ++i)
        if (d->pages[i].pageDialog) d->pages[i].pageDialog->DestroyPageWindow();
    d->pageWindow = nullptr;
    for (int i = 0; i < d->pageCount && d->pages; ++i) d->pages[i].templateData = nullptr;
    d->titles.clear();
    if (d->onDestroy) d->onDestroy(dialog);
    VrVarDestroyWrappers(d->records, 0);
    VrRemoveAppData(dialog);
}

QWidget* VrVarGetPageWnd(QWidget* dialog)
{
    VrVarDialogDesc* d = VrVarWindowDesc(dialog);
    return d ? d->pageWindow : nullptr;
}

int VrVarGetCurPage(QWidget* window)
{
    VrVarDialogDesc* d = VrVarDescOf(window);
    VrTabControl* tab = TabOf(d);
    return tab ? tab->Bar()->currentIndex() : 0;
}

// ---- Free functions on a page ----

namespace {

// The input-message switch of the pages that are open: a page with a message line of its own takes the
// messages there (switch off), any other page lets them come as boxes. Pages can be nested (a dialog inside a
// page) and need not close in the order they opened, so each page's wish is kept, and the switch follows the
// page opened last that is still open; with none open it is what it was before the first.
struct PaginaMeldingStand {
    QWidget* pagina;
    int aan;
};
std::vector<PaginaMeldingStand>& PaginaMeldingen()
{
    static std::vector<PaginaMeldingStand> s;
    return s;
}
int& MeldingenVoorPaginas()
{
    static int basis = 1;
    return basis;
}
bool VergeetPagina(QWidget* page)
{
    auto& s = PaginaMeldingen();
    const auto n = s.size();
    s.erase(std::remove_if(s.begin(), s.end(), [page](const PaginaMeldingStand& e) { return e.pagina == page; }), s.end());
    return s.size() != n;
}
void PasMeldingenToe()
{
    const auto& s = PaginaMeldingen();
    VrSetInvoerMeldingen(s.empty() ? MeldingenVoorPaginas() : s.back().aan);
}
int PaginaMeldingenAan(QWidget* page, int aan)
{
    auto& s = PaginaMeldingen();
    if (s.empty()) MeldingenVoorPaginas() = VrGetInvoerMeldingen();
    const int was = VrGetInvoerMeldingen();
    if (!VergeetPagina(page))
        QObject::connect(page, &QObject::destroyed, [page] {
            if (VergeetPagina(page)) PasMeldingenToe();
        });
    s.push_back({page, aan ? 1 : 0});
    PasMeldingenToe();
    return was;
}

}  // namespace

int VrVarInitPage(QWidget* page, int a, int b)
{
    VrVarDialogDesc* d = page ? VrVarWindowDesc(page->parentWidget()) : nullptr;
    if (!d) return 1;
    VrVarSetWindowDesc(page, d);
    const int index = TabOf(d) ? TabOf(d)->Bar()->currentIndex() : 0;
    VrCopyAppData(page->parentWidget(), page);
    VrVarPlacePage(page);
    d->currentPage = index;
    d->valid = 1;
    VrVarPage& p = d->pages[index];
    p.savedMessageState = PaginaMeldingenAan(page, p.messageLineId == 0 ? 1 : 0);
    SetMessageLineWindow(p.messageLineId ? VrDlgItem(page, p.messageLineId) : nullptr);
    if (p.onInit) p.onInit(page, a, b);
    VrVarApplyPageEnable(page);
    VrVarRefreshPage(page);
    return 1;
}

void VrVarPlacePage(QWidget* page)
{
    VrVarDialogDesc* d = VrVarDescOf(page);
    if (!d || !page) return;
    auto* tab = TabOf(d);
    const QRect r = tab ? tab->PageRect() : QRect(d->pageRect[0], d->pageRect[1], d->pageRect[2] - d->pageRect[0],
                                                   d->pageRect[3] - d->pageRect[1]);
    if (d->sized) page->setGeometry(r);
    else page->move(r.topLeft());
    page->show();
    page->update();
}

VrVarDialogDesc* VrVarRefreshPage(QWidget* page)
{
    VrVarDialogDesc* d = VrVarDescOf(page);
    if (!d) return nullptr;
    d->refreshing = 1;
    VrVarToControls(page, d->records);
    if (d->pages && d->currentPage >= 0 && d->currentPage < d->pageCount && d->pages[d->currentPage].onRefresh)
        d->pages[d->currentPage].onRefresh(page);
    d->refreshing = 0;
    d->settingControl = 0;
    return d;
}

int VrVarReadPage(QWidget* page, int selectOnError)
{
    if (!page) return 1;
    VrVarDialogDesc* d = VrVarDescOf(page);
    if (!d) return 0;
    int32_t (*validate)(VrWnd) = nullptr;
    if (d->pages && d->currentPage >= 0 && d->currentPage < d->pageCount) validate = d->pages[d->currentPage].onValidate;
    return VrVarReadControls(page, d->records, validate, selectOnError);
}

void VrVarPageCommand(QWidget* page, int id, QWidget* control, int code)
{
    VrVarDialogDesc* d = VrVarDescOf(page);
    if (!d || !d->pageWindow || !d->pages) return;
    VrVarPage& p = d->pages[d->currentPage];
    if (p.onCommand && !VrVarIsValidating() && p.onCommand(page, id, control, code)) return;
    d->valid = VrVarPageValidateFocus(page, id, control, code);
    if (d->valid && (code == VRN_CLICKED || code == VRN_SELCHANGE || code == VRN_COMBO_KILLFOCUS || code == VRN_KILLFOCUS)) {
        if (VrVarRecord* r = VrVarFind(id, d->records); r && control) VrVarFromControl(control, *r);
    }
    if (id == VRCMD_READ_PAGE) d->valid = VrVarReadPage(page, 1);
    else if (id == VRCMD_REFRESH_PAGE) VrVarRefreshPage(page);
}

void VrVarPageDestroyed(QWidget* page)
{
    VrVarDialogDesc* d = VrVarDescOf(page);
    if (!d || !d->pages || d->currentPage < 0 || d->currentPage >= d->pageCount) return;
    VrVarPage& p = d->pages[d->currentPage];
    if (p.onDestroy) p.onDestroy(page);
    if (VergeetPagina(page)) PasMeldingenToe();
    if (p.messageLineId) SetMessageLineWindow(nullptr);
    VrRemoveAppData(page);
}

// The data-driven dialog and its pages: a QDialog bound to a VrVarDialogDesc, pages in a tab control.
//
// The dialog is laid out from its template (VrDialogTemplate.h); its tab
// control is the template's "tabs" control with id `tabId`. Each page is a
// CVrvarChildDialog whose window exists only while it is the current page.
// A modal dialog (DoModal) ends on OK after reading and validating, on
// Cancel, Escape and close without reading; a modeless one (Create) ignores
// OK, Cancel, Enter and Escape and is destroyed only by a close that finds
// every value valid.
//
// Deviation kept on purpose: Cancel or close of a modal dialog puts back
// what the bound variables held when the dialog opened.
#pragma once

#include <QDialog>
#include <QPointer>
#include <memory>
#include <string>
#include <vector>

#include "VrVarDialog.h"
#include "VrVarEngine.h"

class QTabBar;
class QMouseEvent;
class VrPageWindow;

class CVrvarDialog : public QDialog, public VrCommandTarget {
public:
    CVrvarDialog(VrVarDialogDesc* desc, int templateId, QWidget* parent, int reserved1 = 0, int reserved2 = 0);
    ~CVrvarDialog() override;

    // Modal: lays out the template, initialises and runs the dialog; the command that ended it
    // (1 OK, 2 Cancel, 8 close), or -1 when the template is missing (with a message).
    int DoModal();
    // Modeless: lays out, initialises and shows the dialog. False when the template is missing.
    bool Create();
    // Lays out and initialises without showing (tests and callers that show it themselves).
    bool Open();
    // True between Open and the destruction of the window.
    bool IsWindow() const { return m_open && !m_destroyed; }
    // Destroys the window (the engine's destruction: last reads, callbacks, wrappers).
    void DestroyWindow();

    VrVarDialogDesc* GetDescription() const { return m_desc; }
    int GetActivePage() const;
    CVrvarChildDialog* GetActivePageDialog() const;
    VrVarDialogDesc* RefreshActivePage();
    int ReadActivePage();
    // Selects a page in code: no validation of the page left.
    void SelectPage(int index);
    QWidget* GetTabWindow() const;
    QTabBar* GetTabBar() const;
    void InsertTab(int position, const std::string& text);

    // Overridable behaviour of the dialog.
    virtual void OnEnterKey() {}
    virtual void OnPageMouseMove(unsigned, int, int, CVrvarChildDialog*) {}
    virtual void OnPageLButtonDown(unsigned, int, int, CVrvarChildDialog*) {}
    virtual void OnPageLButtonUp(unsigned, int, int, CVrvarChildDialog*) {}
    // False swallows a page's event.
    virtual bool FilterPageMessage(QEvent*) { return true; }
    // After the window is destroyed (a dialog that owns itself deletes itself here).
    virtual void OnNcDestroy() {}

    void OnControlCommand(int id, QWidget* control, int code) override;
    // Remembers the variables as the modal dialog opens; puts them back (Cancel, close).
    void TakeOpeningValues();
    void RestoreOpeningValues();

protected:
    virtual bool OnInitDialog();
    void keyPressEvent(QKeyEvent* e) override;
    void closeEvent(QCloseEvent* e) override;
    void reject() override;

private:
    void OnTabChanged(int index);

    VrVarDialogDesc* m_desc;
    int m_templateId;
    bool m_open = false;
    bool m_destroyed = false;
    bool m_modal = false;
    struct Saved {
        VrVarRecord* record;
        std::vector<char> bytes;
        std::string text;
    };
    std::vector<Saved> m_opening;
};

// A page: the object lives as long as its dialog, its window only while the page is current.
class CVrvarChildDialog {
public:
    explicit CVrvarChildDialog(VrVarDialogDesc* desc) : m_desc(desc) {}
    virtual ~CVrvarChildDialog();
    // Makes the page window from the page's template as a child of the tab control.
    bool CreatePageWindow(const VrVarPage& page, QWidget* tabControl);
    QWidget* GetSafeHwnd() const;
    void DestroyPageWindow();
    VrVarDialogDesc* Description() const { return m_desc; }
    CVrvarDialog* OwnerDialog() const { return m_desc ? m_desc->dialog : nullptr; }

private:
    VrVarDialogDesc* m_desc;
    QPointer<VrPageWindow> m_wnd;
};

// ---- Free functions on a dialog window ----
int VrVarInitDialog(QWidget* dialog, VrVarDialogDesc* desc);
void VrVarSetupPages(QWidget* dialog, VrVarDialogDesc* desc);
void VrVarCreatePage(QWidget* dialog);
void VrVarSelectPage(QWidget* dialog, int index);
int VrVarDialogCommand(QWidget* dialog, int id, QWidget* control, int code, int* goOn);
int VrVarDoDialogCommand(QWidget* dialog, int id, QWidget* control = nullptr, int code = 0);
int VrVarDialogNotify(QWidget* dialog, int controlId, const VrNotifyHeader* header);
void VrVarDestroyDialog(QWidget* dialog);
QWidget* VrVarGetPageWnd(QWidget* dialog);
int VrVarGetCurPage(QWidget* window);
// ---- Free functions on a page window ----
int VrVarInitPage(QWidget* page, int a, int b);
void VrVarPlacePage(QWidget* page);
VrVarDialogDesc* VrVarRefreshPage(QWidget* page);
int VrVarReadPage(QWidget* page, int selectOnError);
void VrVarPageCommand(QWidget* page, int id, QWidget* control, int code);
void VrVarPageDestroyed(QWidget* page);
// Lays out a template into `host` ; a missing or unusable template gives the message
// "Dialog can not be shown. The resource is probably missing!" (owned by `owner`) and false.
bool VrCreateFromTemplate(QWidget* host, KpResModule* module, int templateId, const char* templateName, QWidget* owner);

// Dialog templates of the resource library: reading one, laying it out with Qt layouts, finding its controls by id.
//
// A template (src/resources/dialogs/README.md) lists the caption and the
// controls with their grid cells. The builder makes one widget per control
// in a grid layout and gives it its integer id (the dynamic property
// "vrId"), by which the dialog engine finds it. Windows that are dialogs or
// pages of their own carry the property "vrWindow"; a lookup by id does not
// look into them.
#pragma once

#include <string>
#include <vector>

struct KpResModule;
class QWidget;

struct VrDlgControl {
    std::string kind;                  // static, edit, list, combo, check, radio, button, group, ...
    std::vector<std::string> options;  // readonly, multiline, default, edit, checkable, ...
    int id = 0;
    int row = 0, column = 0, rows = 1, columns = 1;
    std::string text;
    bool Has(const char* option) const;
};

struct VrDlgTemplate {
    std::string caption;
    int width = 0, height = 0;  // smallest size; 0 = free
    bool child = false;         // a child dialog (page, content)
    bool vscroll = false;
    std::vector<std::pair<int, int>> rowStretch, columnStretch;
    std::vector<VrDlgControl> controls;
};

// Reads the template text (UTF-8). False when a line does not read.
bool VrParseDialogTemplate(const std::string& text, VrDlgTemplate& out);
// Loads the template with number `id` (or `name` when id is 0) from the module (null: the bound
// resource library). False when the module has no such template.
bool VrLoadDialogTemplate(KpResModule* module, int id, const char* name, VrDlgTemplate& out);
// Adds a template held in memory, found before the module's (tests and built-in dialogs); an empty
// text removes it. `name` is used when id is 0.
void VrAddMemoryDialogTemplate(int id, const char* name, const std::string& text);
// True when the template can be shown: it exists and has controls (or is a child container).
bool VrDialogTemplateUsable(const VrDlgTemplate& t);

// Makes the template's controls as children of `host` in a grid layout (controls inside a group's
// cells go into the group); sets the caption of a top-level host. `host` becomes a window of its own.
void VrBuildDialog(QWidget* host, const VrDlgTemplate& t);

// Marks a widget as a window of its own (a dialog or a page).
void VrMarkWindow(QWidget* window);
// The control with id `id` in `window` (not inside windows of their own below it); null when absent.
QWidget* VrDlgItem(QWidget* window, int id);
// The control's id (0 when it has none).
int VrDlgCtrlId(const QWidget* control);
void VrSetDlgCtrlId(QWidget* control, int id);
// Every control with an id in `window`, in creation order.
std::vector<QWidget*> VrDlgItems(QWidget* window);

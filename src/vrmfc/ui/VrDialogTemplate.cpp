// Dialog templates of the resource library: reading one, laying it out with Qt layouts, finding its controls by id.
#include "VrDialogTemplate.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTreeWidget>

#include <dlfcn.h>

#include <map>
#include <sstream>

#include "VrVarEngine.h"
#include "kplib_resmodule.h"
#include "kplib_texts.h"

namespace {

QString Q(const std::string& s) { return QString::fromUtf8(s.c_str()); }

std::vector<std::string> SplitTabs(const std::string& line)
{
    std::vector<std::string> parts;
    size_t start = 0;
    for (;;) {
        size_t tab = line.find('\t', start);
        parts.push_back(line.substr(start, tab == std::string::npos ? std::string::npos : tab - start));
        if (tab == std::string::npos) return parts;
        start = tab + 1;
    }
}

bool ToInt(const std::string& s, int& v)
{
    if (s.empty()) return false;
    char* end = nullptr;
    long n = std::strtol(s.c_str(), &end, 10);
    if (*end != '\0') return false;
    v = static_cast<int>(n);
    return true;
}

QWidget* MakeControl(const VrDlgControl& c, QWidget* parent)
{
    const QString text = Q(c.text);
    if (c.kind == "static") {
        auto* w = new QLabel(text, parent);
        if (c.Has("right")) w->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        return w;
    }
    if (c.kind == "edit") {
        if (c.Has("multiline")) {
            auto* w = new QPlainTextEdit(text, parent);
            w->setReadOnly(c.Has("readonly"));
            return w;
        }
        auto* w = new QLineEdit(text, parent);
        w->setReadOnly(c.Has("readonly"));
        if (c.Has("password")) w->setEchoMode(QLineEdit::Password);
        if (c.Has("right")) w->setAlignment(Qt::AlignRight);
        if (!c.Has("plain")) VrInstallEditClass(w);  // the key filter that follows the current record
        return w;
    }
    if (c.kind == "list") {
        auto* w = new QListWidget(parent);
        w->setSelectionMode(QAbstractItemView::SingleSelection);
        return w;
    }
    if (c.kind == "combo") {
        auto* w = new QComboBox(parent);
        w->setEditable(c.Has("edit"));
        if (w->lineEdit()) VrInstallEditClass(w->lineEdit());
        return w;
    }
    if (c.kind == "check") return new QCheckBox(text, parent);
    if (c.kind == "radio") return new QRadioButton(text, parent);
    if (c.kind == "button") {
        auto* w = new QPushButton(text, parent);
        w->setAutoDefault(false);
        if (c.Has("default")) w->setDefault(true);
        return w;
    }
    if (c.kind == "group") {
        auto* w = new QGroupBox(text, parent);
        w->setCheckable(c.Has("checkable"));
        return w;
    }
    if (c.kind == "spin") return new QSpinBox(parent);
    if (c.kind == "progress") {
        auto* w = new QProgressBar(parent);
        w->setTextVisible(false);
        return w;
    }
    if (c.kind == "tree") return new QTreeWidget(parent);
    if (c.kind == "line") {
        auto* w = new QFrame(parent);
        w->setFrameShape(QFrame::HLine);
        w->setFrameShadow(QFrame::Sunken);
        return w;
    }
    if (c.kind == "tabs") return VrMakeTabControl(parent);
    auto* w = new QFrame(parent);  // "frame": a placeholder
    w->setFrameShape(QFrame::NoFrame);
    w->setMinimumSize(40, 20);
    return w;
}

bool Inside(const VrDlgControl& g, const VrDlgControl& c)
{
    return c.row >= g.row && c.row < g.row + g.rows && c.column >= g.column && c.column < g.column + g.columns &&
           !(c.row == g.row && c.column == g.column && c.rows == g.rows && c.columns == g.columns);
}

}  // namespace

bool VrDlgControl::Has(const char* option) const
{
    for (const std::string& o : options)
        if (o == option) return true;
    return false;
}

bool VrParseDialogTemplate(const std::string& text, VrDlgTemplate& out)
{
    out = VrDlgTemplate{};
    std::istringstream in(text);
    bool caption = false;
    for (std::string line; std::getline(in, line);) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (line.empty() || line[0] == '#') continue;
        std::vector<std::string> f = SplitTabs(line);
        if (f[0] == "caption") {
            if (f.size() != 2) return false;
            out.caption = f[1];
            caption = true;
        } else if (f[0] == "size" || f[0] == "rowstretch" || f[0] == "colstretch") {
            int a = 0, b = 0;
            if (f.size() != 3 || !ToInt(f[1], a) || !ToInt(f[2], b)) return false;
            if (f[0] == "size") {
                out.width = a;
                out.height = b;
            } else {
                (f[0] == "rowstretch" ? out.rowStretch : out.columnStretch).emplace_back(a, b);
            }
        } else if (f[0] == "style") {
            for (size_t i = 1; i < f.size(); ++i) {
                if (f[i] == "child") out.child = true;
                else if (f[i] == "vscroll") out.vscroll = true;
                else return false;
            }
        } else {
            if (f.size() != 7) return false;
            VrDlgControl c;
            std::istringstream k(f[0]);
            std::string part;
            std::getline(k, c.kind, '+');
            while (std::getline(k, part, '+')) c.options.push_back(part);
            if (!ToInt(f[1], c.id) || !ToInt(f[2], c.row) || !ToInt(f[3], c.column) || !ToInt(f[4], c.rows) ||
                !ToInt(f[5], c.columns))
                return false;
            c.text = f[6];
            out.controls.push_back(std::move(c));
        }
    }
    return caption;
}

namespace {
std::map<std::string, std::string>& MemoryTemplates()
{
    static std::map<std::string, std::string> templates;
    return templates;
}
std::string TemplateKey(int id, const char* name)
{
    if (id != 0) return "#" + std::to_string(id);
    std::string key = name ? name : "";
    for (char& c : key)
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    return key;
}
}  // namespace

void VrAddMemoryDialogTemplate(int id, const char* name, const std::string& text)
{
    if (text.empty()) MemoryTemplates().erase(TemplateKey(id, name));
    else MemoryTemplates()[TemplateKey(id, name)] = text;
}

bool VrLoadDialogTemplate(KpResModule* module, int id, const char* name, VrDlgTemplate& out)
{
    if (auto it = MemoryTemplates().find(TemplateKey(id, name)); it != MemoryTemplates().end())
        return VrParseDialogTemplate(it->second, out);
    if (!module) module = KPLIB_GetTxtLib();
    if (!module || !module->dl) return false;
    using FindDialogFn = const char* (*)(int, const char*, unsigned*);
    auto find = reinterpret_cast<FindDialogFn>(dlsym(module->dl, "KpRes_FindDialog"));
    if (!find) return false;
    unsigned len = 0;
    const char* data = find(id, id != 0 ? nullptr : name, &len);
    if (!data) return false;
    return VrParseDialogTemplate(kplib::Cp1252ToUtf8(std::string_view(data, len)), out);
}

bool VrDialogTemplateUsable(const VrDlgTemplate& t) { return !t.controls.empty() || t.child; }

void VrMarkWindow(QWidget* window)
{
    if (window) window->setProperty("vrWindow", true);
}

void VrBuildDialog(QWidget* host, const VrDlgTemplate& t)
{
    VrMarkWindow(host);
    if (!t.child) host->setWindowTitle(Q(t.caption));
    auto* grid = new QGridLayout(host);
    if (t.child) grid->setContentsMargins(4, 4, 4, 4);
    std::vector<std::pair<const VrDlgControl*, QGroupBox*>> groups;
    for (const VrDlgControl& c : t.controls) {
        QGridLayout* layout = grid;
        QWidget* parent = host;
        int row = c.row, column = c.column;
        for (auto it = groups.rbegin(); it != groups.rend(); ++it) {
            if (Inside(*it->first, c)) {
                parent = it->second;
                layout = static_cast<QGridLayout*>(it->second->layout());
                row -= it->first->row;
                column -= it->first->column;
                break;
            }
        }
        QWidget* w = MakeControl(c, parent);
        if (c.id > 0 || c.id < -1) VrSetDlgCtrlId(w, c.id);
        layout->addWidget(w, row, column, std::max(1, c.rows), std::max(1, c.columns));
        if (auto* g = qobject_cast<QGroupBox*>(w)) {
            new QGridLayout(g);
            groups.emplace_back(&c, g);
        }
    }
    for (auto [r, f] : t.rowStretch) grid->setRowStretch(r, f);
    for (auto [c, f] : t.columnStretch) grid->setColumnStretch(c, f);
    if (t.width > 0 || t.height > 0) host->setMinimumSize(t.width, t.height);
}

int VrDlgCtrlId(const QWidget* control)
{
    if (!control) return 0;
    const QVariant v = control->property("vrId");
    return v.isValid() ? v.toInt() : 0;
}

void VrSetDlgCtrlId(QWidget* control, int id)
{
    if (control) control->setProperty("vrId", id);
}

namespace {
template <typename F>
bool WalkControls(QWidget* w, F&& f)
{
    for (QObject* o : w->children()) {
        auto* c = qobject_cast<QWidget*>(o);
        if (!c || c->property("vrWindow").toBool()) continue;
        if (VrDlgCtrlId(c) != 0 && f(c)) return true;
        if (WalkControls(c, f)) return true;
    }
    return false;
}
}  // namespace

QWidget* VrDlgItem(QWidget* window, int id)
{
    if (!window || id == 0) return nullptr;
    QWidget* found = nullptr;
    WalkControls(window, [&](QWidget* c) {
        if (VrDlgCtrlId(c) != id) return false;
        found = c;
        return true;
    });
    return found;
}

std::vector<QWidget*> VrDlgItems(QWidget* window)
{
    std::vector<QWidget*> all;
    if (window) WalkControls(window, [&](QWidget* c) {
        all.push_back(c);
        return false;
    });
    return all;
}

// The dialog engine: variables to controls and back, range checks with their messages, enable states and control helpers.
#include "VrVarEngine.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QEvent>
#include <QFocusEvent>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPointer>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QSpinBox>
#include <QTreeWidget>

#include <cerrno>
#include <cmath>
#include <cstdlib>
#include <cstring>

#include "CVrMainFrame.h"
#include "VrDialogTemplate.h"
#include "VrInvoerReeks.h"
#include "VrNumEdit.h"
#include "kpio_strfmt.h"
#include "kplib_msgbox.h"
#include "kplib_texts.h"

namespace {

QString Q(const std::string& s) { return QString::fromUtf8(s.c_str()); }
std::string U(const QString& s) { return s.toUtf8().toStdString(); }

// Process-wide engine state (user-interface thread only).
int g_invoerMeldingen = 1;  // range errors also in a message box
int g_lastFocus = 1;        // result of the last focus validation
bool g_validating = false;  // texts are being validated: no re-entry
bool g_reading = false;     // controls are being read back: a nested read returns at once

struct Flag {
    bool& f;
    explicit Flag(bool& flag) : f(flag) { f = true; }
    ~Flag() { f = false; }
};

// The plain wrappers: they only remember the control they belong to.
class VrPlainWrapper final : public CVrVarWrapper {
public:
    explicit VrPlainWrapper(QWidget* w) : control(w) {}
    QPointer<QWidget> control;
};

bool IsFloat(const VrVarRecord& r) { return r.type == VRV_FLOAT || r.type == VRV_DOUBLE; }
bool IsUnitRecord(const VrVarRecord& r) { return (r.flags & VRF_UNITS) == VRF_UNITS && r.unitCode != 0; }
bool HasRange(const VrVarRecord& r) { return r.maximum > r.minimum; }

// A whole text as a number: blanks around it, ',' and the locale separator read as '.'.
bool StrictDouble(const std::string& text, double& value)
{
    std::string t = DecimaalNaarPunt(text);
    const size_t a = t.find_first_not_of(' ');
    if (a == std::string::npos) return false;
    t = t.substr(a, t.find_last_not_of(' ') - a + 1);
    int consumed = 0;
    if (VR_SscanfC(t.c_str(), "%lf%n", &value, &consumed) != 1) return false;
    return static_cast<size_t>(consumed) == t.size() && std::isfinite(value);
}

// A whole text as an integer: blanks around it, an optional sign, digits only.
bool StrictInteger(const std::string& text, long& value)
{
    const size_t a = text.find_first_not_of(' ');
    if (a == std::string::npos) return false;
    const std::string t = text.substr(a, text.find_last_not_of(' ') - a + 1);
    size_t i = (t[0] == '-' || t[0] == '+') ? 1 : 0;
    if (i >= t.size() || t.find_first_not_of("0123456789", i) != std::string::npos) return false;
    errno = 0;
    value = std::strtol(t.c_str(), nullptr, 10);
    return errno == 0 && value >= INT32_MIN && value <= INT32_MAX;
}

// The number as typed (factor 1; for a unit record the internal value), and whether it reads.
bool TypedValue(const VrVarRecord& r, const std::string& text, double& value)
{
    if (IsUnitRecord(r)) {
        bool ok = false;
        value = VrParseMetEenheid(text.c_str(), VrGetEenheidInstellingen(), r.unitCode, &ok);
        return ok && std::isfinite(value);
    }
    return StrictDouble(text, value);
}

bool InFloatRange(const VrVarRecord& r, double value)
{
    if (!HasRange(r)) return true;
    const float v = static_cast<float>(value);  // compared in single precision
    return r.minimum <= v && v <= r.maximum;
}

bool InIntRange(const VrVarRecord& r, long value)
{
    if (!HasRange(r)) return true;
    return static_cast<long>(std::trunc(r.minimum)) <= value && value <= static_cast<long>(std::trunc(r.maximum));
}

bool NoCheckKind(const VrVarRecord& r)
{
    return r.kind == VRC_COMBO_INDEX || r.kind == VRC_LIST_DATA || r.kind == VRC_COMBO_DATA || r.kind == VRC_SPIN;
}

// Whether a typed text may reach the variable: it reads whole and lies in the range.
bool TextMayReachVariable(const VrVarRecord& r, const std::string& text)
{
    if (IsFloat(r)) {
        double v = 0.0;
        return TypedValue(r, text, v) && InFloatRange(r, v);
    }
    if (VrVarIsInteger(r)) {
        long v = 0;
        return StrictInteger(text, v) && (NoCheckKind(r) || InIntRange(r, v));
    }
    return true;
}

void Parse(const VrVarRecord& r, const std::string& text)
{
    if (!TextMayReachVariable(r, text)) return;
    VrParseVeldWaarde(text.c_str(), r);
}

// The formatted value: the record's format, factor and separator; an exponent shortened.
std::string Formatted(const VrVarRecord& r)
{
    char buf[1500] = {};
    int n = VrFormatVeldWaarde(r, buf, sizeof buf, false);
    if (IsFloat(r) && (std::strchr(buf, 'e') || std::strchr(buf, 'E'))) n = VrTrimExponent(buf, n, true, false);
    return std::string(buf);
}

// Fills the "%s" fields of a format from the texts in order; "%%" gives '%'; other '%' stay.
std::string FillTexts(const std::string& format, std::initializer_list<std::string> texts)
{
    std::string out;
    auto it = texts.begin();
    for (size_t i = 0; i < format.size(); ++i) {
        if (format[i] == '%' && i + 1 < format.size() && format[i + 1] == 's' && it != texts.end()) {
            out += *it++;
            ++i;
        } else if (format[i] == '%' && i + 1 < format.size() && format[i + 1] == '%') {
            out += '%';
            ++i;
        } else {
            out += format[i];
        }
    }
    return out;
}

std::string g_editClas[5];
bool g_editClasLoaded = false;
int g_beeps = 0;

void RangeMessage(QWidget* control, const char* label, const std::string& lo, const std::string& hi)
{
    std::string fmt = VrEditClassText(1);
    if (fmt.empty()) fmt = "%s: Invoer van %s t/m %s.";
    std::string caption = VrEditClassText(0);
    if (caption.empty()) caption = "Invoer fout";
    std::string message = FillTexts(fmt, {label ? label : "", lo, hi});
    if (message.size() > 1499) message.resize(1499);
    ToonStatusTekst(1, message.c_str());
    if (g_invoerMeldingen)
        VrMessageBoxRegular(control ? control->parentWidget() : nullptr, message.c_str(), caption.c_str(), MB_OK);
}

std::string BoundText(const VrVarRecord& r, float bound, double unitFactor)
{
    char buf[20] = {};
    if (IsUnitRecord(r)) {
        VrFormatMetEenheid(buf, sizeof buf, bound, VrGetEenheidInstellingen(), r.unitCode, true);
    } else {
        const char* format = VR_ClassifyFormat(r.format) == VrFormatArg::Double ? r.format : "%g";
        VrSprintfDecimal(buf, sizeof buf, format, static_cast<double>(bound) / unitFactor);
    }
    return buf;
}

std::string IntText(const VrVarRecord& r, long value)
{
    char buf[40] = {};
    switch (VR_ClassifyFormat(r.format)) {
    case VrFormatArg::Int: VR_SnprintfC(buf, sizeof buf, r.format, static_cast<int>(value)); break;
    case VrFormatArg::Long: VR_SnprintfC(buf, sizeof buf, r.format, value); break;
    default: VR_SnprintfC(buf, sizeof buf, "%ld", value); break;
    }
    return buf;
}

void CopyOut(char* buffer, std::size_t size, const std::string& text)
{
    if (!buffer || size == 0) return;
    const size_t n = std::min(text.size(), size - 1);
    std::memcpy(buffer, text.data(), n);
    buffer[n] = '\0';
}

void SelectAllText(QWidget* control)
{
    if (auto* e = qobject_cast<QLineEdit*>(control)) e->selectAll();
    else if (auto* c = qobject_cast<QComboBox*>(control); c && c->lineEdit()) c->lineEdit()->selectAll();
}

bool Present(QWidget* window, const VrVarRecord& r, QWidget*& control)
{
    control = VrVarIsBound(r) ? VrDlgItem(window, r.controlId) : nullptr;
    return control != nullptr;
}

// Focus and selection events of one control, as commands to its window.
class VrFocusRouter final : public QObject {
public:
    VrFocusRouter(QWidget* control, int id, VrCommandTarget* target, QObject* window)
        : QObject(control), m_control(control), m_id(id), m_target(target), m_window(window)
    {
        setObjectName("vrFocusRouter");
    }
    bool eventFilter(QObject*, QEvent* e) override
    {
        if (!m_window || !m_control) return false;
        if (e->type() == QEvent::FocusIn) {
            m_target->OnControlCommand(m_id, m_control, VRN_SETFOCUS);
        } else if (e->type() == QEvent::FocusOut) {
            auto* fe = static_cast<QFocusEvent*>(e);
            if (fe->reason() == Qt::PopupFocusReason) return false;
            // A combo box's own edit field passing the focus to its box is no loss of focus.
            if (auto* combo = qobject_cast<QComboBox*>(m_control.data())) {
                QWidget* f = QApplication::focusWidget();
                if (f && (f == combo || combo->isAncestorOf(f))) return false;
                m_target->OnControlCommand(m_id, m_control, VRN_COMBO_KILLFOCUS);
            } else {
                m_target->OnControlCommand(m_id, m_control, VRN_KILLFOCUS);
            }
        }
        return false;
    }

private:
    QPointer<QWidget> m_control;
    int m_id;
    VrCommandTarget* m_target;
    QPointer<QObject> m_window;
};

}  // namespace

// ---- Descriptions and "APPDATA" ----

void VrVarSetWindowDesc(QWidget* window, VrVarDialogDesc* desc)
{
    if (window) window->setProperty("vrDesc", QVariant::fromValue<quintptr>(reinterpret_cast<quintptr>(desc)));
}

VrVarDialogDesc* VrVarWindowDesc(const QWidget* window)
{
    if (!window) return nullptr;
    const QVariant v = window->property("vrDesc");
    return v.isValid() ? reinterpret_cast<VrVarDialogDesc*>(v.value<quintptr>()) : nullptr;
}

VrVarDialogDesc* VrVarDescOf(const QWidget* window)
{
    for (const QWidget* w = window; w; w = w->parentWidget())
        if (VrVarDialogDesc* d = VrVarWindowDesc(w)) return d;
    return nullptr;
}

void VrSetAppData(QWidget* window, void* data)
{
    if (window) window->setProperty("APPDATA", QVariant::fromValue<quintptr>(reinterpret_cast<quintptr>(data)));
}

bool VrHasAppData(const QWidget* window) { return window && window->property("APPDATA").isValid(); }

void* VrGetAppData(QWidget* window)
{
    if (VrHasAppData(window)) return reinterpret_cast<void*>(window->property("APPDATA").value<quintptr>());
    std::string text = window ? std::string(window->metaObject()->className()) : std::string("???");
    text += ":" + (window ? U(window->windowTitle()) : std::string());
    if (text.size() > 511) text.resize(511);
    VrMessageBoxRegular(window, text.c_str(), "Unable to load Window prop(APPDATA)", MB_OK | MB_ICONEXCLAMATION);
    return nullptr;
}

void VrRemoveAppData(QWidget* window)
{
    if (window) window->setProperty("APPDATA", QVariant());
}

void VrCopyAppData(const QWidget* from, QWidget* to)
{
    if (to && VrHasAppData(from)) to->setProperty("APPDATA", from->property("APPDATA"));
}

// ---- Commands ----

void VrConnectCommands(QWidget* window, VrCommandTarget* target)
{
    if (!window || !target) return;
    for (QWidget* w : VrDlgItems(window)) {
        const int id = VrDlgCtrlId(w);
        if (auto* b = qobject_cast<QAbstractButton*>(w)) {
            QObject::connect(b, &QAbstractButton::clicked, window, [=] { target->OnControlCommand(id, b, VRN_CLICKED); });
        } else if (auto* g = qobject_cast<QGroupBox*>(w)) {
            QObject::connect(g, &QGroupBox::clicked, window, [=] { target->OnControlCommand(id, g, VRN_CLICKED); });
        } else if (auto* c = qobject_cast<QComboBox*>(w)) {
            QObject::connect(c, &QComboBox::activated, window, [=] { target->OnControlCommand(id, c, VRN_SELCHANGE); });
            c->installEventFilter(new VrFocusRouter(c, id, target, window));
            if (c->lineEdit()) c->lineEdit()->installEventFilter(new VrFocusRouter(c, id, target, window));
        } else if (auto* l = qobject_cast<QListWidget*>(w)) {
            QObject::connect(l, &QListWidget::currentRowChanged, window,
                             [=] { target->OnControlCommand(id, l, VRN_SELCHANGE); });
        } else if (auto* e = qobject_cast<QLineEdit*>(w)) {
            QObject::connect(e, &QLineEdit::textEdited, window, [=] { target->OnControlCommand(id, e, VRN_CHANGE); });
            e->installEventFilter(new VrFocusRouter(e, id, target, window));
        }
    }
}

void VrVarSendCommand(QWidget* window, int id)
{
    if (auto* t = dynamic_cast<VrCommandTarget*>(window)) t->OnControlCommand(id, nullptr, VRN_CLICKED);
}

void VrDisconnectCommands(QWidget* window)
{
    if (!window) return;
    for (QWidget* w : VrDlgItems(window)) {
        QObject::disconnect(w, nullptr, window, nullptr);
        for (QObject* o : w->findChildren<QObject*>("vrFocusRouter")) delete o;
    }
}

// ---- Edit class texts and the beep ----

void VrLoadEditClassTexts(KpResModule* module)
{
    if (g_editClasLoaded) return;
    if (!module) module = KPLIB_GetTxtLib();
    if (!module) return;
    for (int i = 0; i < 5; ++i) g_editClas[i] = GetResTekst(module, "EDITCLAS", i);
    g_editClasLoaded = true;
}

const std::string& VrEditClassText(int line)
{
    static const std::string empty;
    if (!g_editClasLoaded) VrLoadEditClassTexts(nullptr);
    return line >= 0 && line < 5 ? g_editClas[line] : empty;
}

void VrBeep()
{
    ++g_beeps;
    QApplication::beep();
}

int VrBeepCount() { return g_beeps; }

// ---- Wrappers ----

void VrVarCreateWrappers(QWidget* window, VrVarRecord* records, int level)
{
    if (!window || !records) return;
    for (VrVarRecord* r = records; !VrVarIsEnd(*r); ++r) {
        QWidget* c = nullptr;
        if (!Present(window, *r, c)) continue;
        CVrVarWrapper* wrapper = nullptr;
        int kind = VRW_NONE;
        if (qobject_cast<QListWidget*>(c)) {
            kind = VRW_LIST;
        } else if (qobject_cast<QComboBox*>(c)) {
            kind = r->kind == VRC_LINESTYLE ? VRW_LINESTYLE : VRW_COMBO;
        } else if (r->kind == VRC_GROUP_CHECK) {
            if (auto* g = qobject_cast<QGroupBox*>(c)) {
                g->setCheckable(true);  // the group's contents are enabled only while it is checked
                g->setChecked(false);
                kind = VRW_GROUP;
            }
        } else if (r->kind == VRC_TREE) {
            if (qobject_cast<QTreeWidget*>(c)) kind = VRW_TREE;
        } else if (r->kind == VRC_SPIN) {
            if (auto* s = qobject_cast<QSpinBox*>(c))
                s->setRange(static_cast<int>(r->minimum), static_cast<int>(r->maximum));
        } else if (qobject_cast<QAbstractButton*>(c) || qobject_cast<QGroupBox*>(c)) {
            kind = VRW_BUTTON;
        } else if (auto* e = qobject_cast<QLineEdit*>(c)) {
            const bool negatives = r->minimum < 0.0f || (std::fabs(r->minimum) < 2.220446049250313e-16 &&
                                                         std::fabs(r->maximum) < 2.220446049250313e-16);
            if (VrVarIsInteger(*r)) {
                auto* w = new CGenIntEdit(e);
                w->SetAllowNegative(negatives);
                wrapper = w;
                kind = VRW_INT_EDIT;
            } else if (IsFloat(*r)) {
                auto* w = new CGenFloatEdit(e);
                w->SetAllowNegative(negatives);
                wrapper = w;
                kind = VRW_FLOAT_EDIT;
            }
        }
        if (kind != VRW_NONE && !wrapper) wrapper = new VrPlainWrapper(c);
        r->wrapper = wrapper;
        r->wrapperKind = kind;
        r->wrapperLevel = level;
    }
}

void VrVarDestroyWrappers(VrVarRecord* records, int lowestLevel)
{
    if (!records) return;
    for (VrVarRecord* r = records; !VrVarIsEnd(*r); ++r) {
        if (!r->wrapper || r->wrapperLevel < lowestLevel) continue;
        QWidget* control = nullptr;
        if (auto* p = dynamic_cast<VrPlainWrapper*>(r->wrapper)) control = p->control;
        else if (auto* e = dynamic_cast<CGenEditBase*>(r->wrapper)) control = e->Edit();
        QWidget* focus = QApplication::focusWidget();
        if (control && focus && (focus == control || control->isAncestorOf(focus)) && focus->parentWidget())
            focus->parentWidget()->setFocus();
        delete r->wrapper;
        r->wrapper = nullptr;
        r->wrapperKind = VRW_NONE;
    }
}

// ---- Writing ----

void VrVarToControls(QWidget* window, VrVarRecord* records)
{
    if (!window || !records) return;
    VrVarDialogDesc* desc = VrVarDescOf(window);
    for (VrVarRecord* r = records; !VrVarIsEnd(*r); ++r) {
        QWidget* c = nullptr;
        if (!Present(window, *r, c)) continue;
        if (r->kind == VRC_EDIT && r->param > 0)
            if (auto* e = qobject_cast<QLineEdit*>(c)) e->setMaxLength(r->param);
        if (desc) desc->settingControl = 1;
        VrVarToControl(c, *r);
        if (desc) desc->settingControl = 0;
    }
}

void VrVarToControl(QWidget* control, VrVarRecord& r)
{
    if (!control || !r.variable) return;
    const QSignalBlocker block(control);
    const bool integer = VrVarIsInteger(r);
    switch (r.kind) {
    case VRC_DISPLAY:
    case VRC_EDIT:
        VrSetWindowText(control, Formatted(r));
        break;
    case VRC_LIST_INDEX:
        if (auto* l = qobject_cast<QListWidget*>(control)) {
            if (integer) {
                const int row = VrVarGetInt(r) - r.param;
                l->setCurrentRow(row >= 0 && row < l->count() ? row : -1);
            } else if (IsFloat(r)) {
                const auto hits = l->findItems(Q(Formatted(r)), Qt::MatchExactly);
                l->setCurrentRow(hits.isEmpty() ? -1 : l->row(hits.first()));
            }
        }
        break;
    case VRC_COMBO_TEXT:
        if (auto* cb = qobject_cast<QComboBox*>(control)) {
            const QString text = Q(Formatted(r));
            cb->setCurrentIndex(cb->findText(text, Qt::MatchExactly));
            if (cb->isEditable()) cb->setEditText(text);
        }
        break;
    case VRC_CHECK:
        if (auto* b = qobject_cast<QAbstractButton*>(control); b && integer) b->setChecked((VrVarGetInt(r) & r.param) != 0);
        break;
    case VRC_RADIO:
        if (auto* b = qobject_cast<QAbstractButton*>(control); b && integer) {
            const bool exclusive = b->autoExclusive();
            b->setAutoExclusive(false);  // an exclusive button cannot be unchecked otherwise
            b->setChecked(VrVarGetInt(r) == r.param);
            b->setAutoExclusive(exclusive);
        }
        break;
    case VRC_COMBO_INDEX:
        if (auto* cb = qobject_cast<QComboBox*>(control)) {
            if (integer) {
                const int i = VrVarGetInt(r) - r.param;
                cb->setCurrentIndex(i >= 0 && i < cb->count() ? i : -1);
            } else if (r.type == VRV_TEXT || r.type == VRV_STRING) {
                cb->setCurrentIndex(cb->findText(Q(Formatted(r)), Qt::MatchExactly | Qt::MatchCaseSensitive));
            }
        }
        break;
    case VRC_LIST_DATA:
        if (auto* l = qobject_cast<QListWidget*>(control); l && integer) {
            const int i = VrFindListItemData(l, 0, VrVarGetInt(r));
            l->setCurrentRow(i);
            if (i < 0) l->clearSelection();
        }
        break;
    case VRC_COMBO_DATA:
        if (auto* cb = qobject_cast<QComboBox*>(control); cb && integer) {
            const int i = VrFindComboItemData(cb, 0, VrVarGetInt(r));
            cb->setCurrentIndex(i >= 0 ? i : (cb->count() > 0 ? 0 : -1));
        }
        break;
    case VRC_GROUP_CHECK:
        if (auto* g = qobject_cast<QGroupBox*>(control); g && g->isCheckable() && r.wrapperKind == VRW_GROUP && integer)
            g->setChecked((VrVarGetInt(r) & r.param) != 0);
        break;
    default:
        break;  // spin, line style, tree: nothing
    }
}

// ---- Reading ----

void VrVarFromControl(QWidget* control, VrVarRecord& r)
{
    if (!control || !r.variable) return;
    if (const VrVarDialogDesc* d = VrVarDescOf(control); d && d->noRead) return;
    const bool integer = VrVarIsInteger(r);
    switch (r.kind) {
    case VRC_EDIT:
        Parse(r, VrGetWindowText(control));
        break;
    case VRC_LIST_INDEX:
        if (auto* l = qobject_cast<QListWidget*>(control)) {
            if (integer) VrVarSetInt(r, l->currentRow() + r.param);
            else if (IsFloat(r)) Parse(r, l->currentItem() && l->currentItem()->isSelected() ? U(l->currentItem()->text()) : "");
        }
        break;
    case VRC_COMBO_TEXT:
        if (auto* cb = qobject_cast<QComboBox*>(control))
            Parse(r, cb->isEditable() || cb->currentIndex() < 0 ? U(cb->currentText()) : U(cb->itemText(cb->currentIndex())));
        break;
    case VRC_CHECK:
        if (auto* b = qobject_cast<QAbstractButton*>(control); b && integer) {
            const int32_t v = VrVarGetInt(r);
            VrVarSetInt(r, b->isChecked() ? (v | r.param) : (v & ~r.param));
        }
        break;
    case VRC_GROUP_CHECK:
        if (auto* g = qobject_cast<QGroupBox*>(control); g && g->isCheckable() && r.wrapperKind == VRW_GROUP && integer) {
            const int32_t v = VrVarGetInt(r);
            VrVarSetInt(r, g->isChecked() ? (v | r.param) : (v & ~r.param));
        }
        break;
    case VRC_RADIO:
        if (auto* b = qobject_cast<QAbstractButton*>(control); b && integer && b->isChecked()) VrVarSetInt(r, r.param);
        break;
    case VRC_COMBO_INDEX:
        if (auto* cb = qobject_cast<QComboBox*>(control)) {
            if (integer) VrVarSetInt(r, cb->currentIndex() + r.param);
            else if (cb->currentIndex() >= 0) Parse(r, U(cb->itemText(cb->currentIndex())));
        }
        break;
    case VRC_LIST_DATA:
        if (auto* l = qobject_cast<QListWidget*>(control); l && integer) {
            QListWidgetItem* it = l->currentItem();
            VrVarSetInt(r, it && it->isSelected() ? it->data(Qt::UserRole).toInt() : -1);
        }
        break;
    case VRC_COMBO_DATA:
        if (auto* cb = qobject_cast<QComboBox*>(control); cb && integer)
            VrVarSetInt(r, cb->currentIndex() >= 0 ? cb->itemData(cb->currentIndex()).toInt() : -1);
        break;
    default:
        break;  // display, spin, line style, tree: never read
    }
}

int VrVarReadControls(QWidget* window, VrVarRecord* records, int32_t (*validate)(VrWnd), int selectOnError)
{
    VrVarDialogDesc* desc = VrVarDescOf(window);
    if (desc && desc->ended) return 1;
    if (g_reading) return desc ? desc->valid : 1;
    const Flag guard(g_reading);
    if (!records) return 0;
    for (VrVarRecord* r = records; !VrVarIsEnd(*r); ++r) {
        QWidget* c = nullptr;
        if (Present(window, *r, c) && c->isEnabled()) VrVarFromControl(c, *r);
    }
    if (validate && !validate(window)) {
        if (desc) desc->valid = 0;
        return 0;
    }
    int ok = 1;
    {
        const bool was = g_validating;
        g_validating = true;
        ok = VrVarValidateAllEx(window, records, selectOnError, 1);
        g_validating = was;
    }
    if (desc) desc->valid = ok;
    return ok;
}

int VrVarFromControls(QWidget* window, VrVarRecord* records) { return VrVarReadControls(window, records, nullptr, 0); }

VrVarDialogDesc* VrVarSetNoRead(QWidget* window, int value)
{
    VrVarDialogDesc* desc = VrVarDescOf(window);
    if (desc) desc->noRead = value;
    return desc;
}

// ---- Validation ----

int VrVarValidateTextEx(QWidget* control, const VrVarRecord& record, char* buffer, std::size_t size,
                        const char* label, int trim)
{
    auto* edit = qobject_cast<QLineEdit*>(control);
    const bool modified = edit && edit->isModified();
    const std::string text = buffer ? std::string(buffer) : VrGetWindowText(control);
    VrVarRecord copy = record;  // the bounds apply to the number as typed
    copy.factor = 1.0;
    copy.wrapper = nullptr;
    copy.wrapperKind = VRW_NONE;
    int result = 1;
    if (IsFloat(record)) {
        const double unitFactor = IsUnitRecord(record) ? VrEenheidFactor(VrGetEenheidInstellingen(), record.unitCode) : 1.0;
        double value = 0.0;
        const bool reads = TypedValue(record, text, value);
        if (reads && InFloatRange(record, value)) {
            double local = value;
            float localF = static_cast<float>(value);
            copy.variable = record.type == VRV_DOUBLE ? static_cast<void*>(&local) : static_cast<void*>(&localF);
            char out[1500] = {};
            int n = VrFormatVeldWaarde(copy, out, sizeof out, false);
            if (trim && (std::strchr(out, 'e') || std::strchr(out, 'E'))) n = VrTrimExponent(out, n, true, false);
            CopyOut(buffer, size, out);
            VrSetWindowText(control, out);
            ToonStatusTekst(1, "");
        } else if (!reads && !HasRange(record)) {
            result = 1;  // no range to check; the unreadable text never reaches the variable
        } else {
            RangeMessage(control, label, BoundText(record, record.minimum, unitFactor),
                         BoundText(record, record.maximum, unitFactor));
            result = 0;
        }
    } else if (VrVarIsInteger(record) && NoCheckKind(record)) {
        ToonStatusTekst(1, "");
    } else if (VrVarIsInteger(record)) {
        long value = 0;
        const bool reads = StrictInteger(text, value);
        if (reads && InIntRange(record, value)) {
            const std::string out = IntText(record, value);
            CopyOut(buffer, size, out);
            VrSetWindowText(control, out);
        } else if (!reads && !HasRange(record)) {
            result = 1;
        } else {
            RangeMessage(control, label, IntText(record, static_cast<long>(std::trunc(record.minimum))),
                         IntText(record, static_cast<long>(std::trunc(record.maximum))));
            result = 0;
        }
    } else {
        ToonStatusTekst(1, "");
    }
    if (edit) edit->setModified(modified);
    return result;
}

int VrVarValidateText(QWidget* control, const VrVarRecord& record, char* buffer, std::size_t size, const char* label)
{
    return VrVarValidateTextEx(control, record, buffer, size, label, 0);
}

int VrVarValidateAllEx(QWidget* window, VrVarRecord* records, int selectOnError, int trim)
{
    if (!records) return 1;
    for (VrVarRecord* r = records; !VrVarIsEnd(*r); ++r) {
        if (!VrVarIsBound(*r) || r->type == VRV_TEXT) continue;
        if (r->kind != VRC_EDIT && r->kind != VRC_COMBO_TEXT) continue;
        QWidget* c = nullptr;
        if (!Present(window, *r, c) || !c->isEnabled()) continue;
        std::string text = VrGetWindowText(c);
        if (auto* cb = qobject_cast<QComboBox*>(c); cb && !cb->isEditable() && cb->currentIndex() >= 0)
            text = U(cb->itemText(cb->currentIndex()));
        if (text.empty()) continue;
        char buf[80] = {};
        CopyOut(buf, sizeof buf, text);
        const char* label = VrVarHasOwnLabel(*r) ? r->label : "";
        if (!VrVarValidateTextEx(c, *r, buf, sizeof buf, label, trim)) {
            if (selectOnError) {
                c->setFocus(Qt::OtherFocusReason);
                SelectAllText(c);
            }
            return 0;
        }
    }
    return 1;
}

int VrVarValidateAll(QWidget* window, VrVarRecord* records, int selectOnError)
{
    return VrVarValidateAllEx(window, records, selectOnError, 0);
}

int VrVarValidateOnKillFocus(QWidget*, int controlId, QWidget* control, int code, VrVarRecord* records)
{
    if (!records) return 1;
    VrVarRecord* r = VrVarFind(controlId, records);
    if (code == VRN_SETFOCUS) VrVarSelectIndex(controlId, records);
    if ((code == VRN_KILLFOCUS || code == VRN_COMBO_KILLFOCUS) && r && r->kind >= 1 && !g_validating && control) {
        const Flag guard(g_validating);
        char buf[1500] = {};
        CopyOut(buf, sizeof buf, VrGetWindowText(control));
        if (!VrVarValidateTextEx(control, *r, buf, sizeof buf, r->label, 1)) {
            g_lastFocus = 0;
            control->setFocus(Qt::OtherFocusReason);
            SelectAllText(control);
        } else {
            g_lastFocus = 1;
        }
    }
    return g_lastFocus;
}

int VrVarControlNotify(QWidget* window, int controlId, QWidget* control, int code, VrVarRecord* records)
{
    const int ok = VrVarValidateOnKillFocus(window, controlId, control, code, records);
    if (VrVarDialogDesc* d = VrVarDescOf(window)) d->valid = ok;
    if (!ok) return 0;
    if (code == VRN_CLICKED || code == VRN_SELCHANGE || code == VRN_COMBO_KILLFOCUS || code == VRN_KILLFOCUS) {
        if (VrVarRecord* r = VrVarFind(controlId, records); r && control) VrVarFromControl(control, *r);
    }
    return 1;
}

int VrVarPageValidateFocus(QWidget* page, int controlId, QWidget* control, int code)
{
    VrVarDialogDesc* d = VrVarDescOf(page);
    if (!d || d->ended) return 0;
    d->valid = VrVarValidateOnKillFocus(page, controlId, control, code, d->records);
    return d->valid;
}

int VrVarPageControlNotify(QWidget* page, int controlId, QWidget* control, int code)
{
    VrVarDialogDesc* d = VrVarDescOf(page);
    if (!d) return 0;
    if (!d->pageWindow) return 2;
    return VrVarControlNotify(page, controlId, control, code, d->records);
}

int VrSetInvoerMeldingen(int on)
{
    const int was = g_invoerMeldingen;
    g_invoerMeldingen = on ? 1 : 0;
    return was;
}

int VrGetInvoerMeldingen() { return g_invoerMeldingen; }

bool VrVarIsValidating() { return g_validating; }

void VrVarResetFocusResult() { g_lastFocus = 1; }

// ---- Enable states ----

void VrVarApplyEnable(QWidget* control, const VrVarRecord& r)
{
    if (!control) return;
    if (r.enable == VRE_ENABLED) control->setEnabled(true);
    else if (r.enable == VRE_DISABLED) control->setEnabled(false);
}

int VrVarEnable(QWidget* window, int controlId, VrVarRecord* records, int state)
{
    VrVarRecord* r = VrVarFind(controlId, records);
    if (!r) return 0;
    r->enable = state;
    VrVarApplyEnable(VrDlgItem(window, controlId), *r);
    return 1;
}

int VrVarEnableItem(QWidget* page, int controlId, int state)
{
    VrVarDialogDesc* d = VrVarDescOf(page);
    return d ? VrVarEnable(page, controlId, d->records, state) : 0;
}

void VrVarApplyEnableAll(QWidget* window, VrVarRecord* records)
{
    if (!records) return;
    for (VrVarRecord* r = records; !VrVarIsEnd(*r); ++r) {
        QWidget* c = nullptr;
        if (Present(window, *r, c)) VrVarApplyEnable(c, *r);
    }
}

void VrVarApplyPageEnable(QWidget* page)
{
    if (VrVarDialogDesc* d = VrVarDescOf(page)) VrVarApplyEnableAll(page, d->records);
}

// ---- Texts and helpers ----

std::string VrGetWindowText(const QWidget* c)
{
    if (!c) return {};
    if (auto* e = qobject_cast<const QLineEdit*>(c)) return U(e->text());
    if (auto* p = qobject_cast<const QPlainTextEdit*>(c)) return U(p->toPlainText());
    if (auto* cb = qobject_cast<const QComboBox*>(c)) return U(cb->currentText());
    if (auto* l = qobject_cast<const QLabel*>(c)) return U(l->text());
    if (auto* b = qobject_cast<const QAbstractButton*>(c)) return U(b->text());
    if (auto* g = qobject_cast<const QGroupBox*>(c)) return U(g->title());
    if (auto* s = qobject_cast<const QSpinBox*>(c)) return U(s->text());
    return U(c->windowTitle());
}

void VrSetWindowText(QWidget* c, const std::string& text)
{
    if (!c) return;
    const QString t = Q(text);
    if (auto* e = qobject_cast<QLineEdit*>(c)) e->setText(t);
    else if (auto* p = qobject_cast<QPlainTextEdit*>(c)) p->setPlainText(t);
    else if (auto* cb = qobject_cast<QComboBox*>(c)) { if (cb->isEditable()) cb->setEditText(t); }
    else if (auto* l = qobject_cast<QLabel*>(c)) l->setText(t);
    else if (auto* b = qobject_cast<QAbstractButton*>(c)) b->setText(t);
    else if (auto* g = qobject_cast<QGroupBox*>(c)) g->setTitle(t);
    else c->setWindowTitle(t);
}

void VrEnableDlgItem(QWidget* dialog, int id, int enable)
{
    if (QWidget* c = VrDlgItem(dialog, id)) c->setEnabled(enable != 0);
}

int VrEnableDlgItemSafe(QWidget* dialog, int id, int enable)
{
    QWidget* c = VrDlgItem(dialog, id);
    if (!c) return 0;
    const int wasDisabled = c->isEnabled() ? 0 : 1;
    c->setEnabled((enable & 0xFF) != 0);
    return wasDisabled;
}

int VrGetDlgComboSel(QWidget* dialog, int id, int* selection)
{
    auto* cb = qobject_cast<QComboBox*>(VrDlgItem(dialog, id));
    if (!cb || cb->currentIndex() < 0) return 0;
    if (selection) *selection = cb->currentIndex();
    return 1;
}

int VrGetDlgItemDouble(QWidget* dialog, int id, double* value)
{
    std::string text = VrGetWindowText(VrDlgItem(dialog, id)).substr(0, 19);
    text = DecimaalNaarPunt(text);
    double v = 0.0;
    const int n = VR_SscanfC(text.c_str(), "%lf", &v);
    if (n == 1 && value) *value = v;
    return n;
}

int VrGetDlgItemFloat(QWidget* dialog, int id, float* value)
{
    double v = 0.0;
    const int n = VrGetDlgItemDouble(dialog, id, &v);
    if (n == 1 && value) *value = static_cast<float>(v);
    return n;
}

int VrSetDlgItemDouble(QWidget* dialog, int id, double value, const char* format)
{
    QWidget* c = VrDlgItem(dialog, id);
    if (!c) return 0;
    char buf[40] = {};
    VR_SnprintfC(buf, sizeof buf, VR_ClassifyFormat(format) == VrFormatArg::Double ? format : "%g", value);
    PuntNaarDecimaal(buf);
    VrSetWindowText(c, buf);
    if (auto* e = qobject_cast<QLineEdit*>(c)) e->setModified(false);
    return 1;
}

int VrSetDlgItemFloat(QWidget* dialog, int id, float value, const char* format)
{
    return VrSetDlgItemDouble(dialog, id, static_cast<double>(value), format);
}

int VrSetDlgItemInteger(QWidget* dialog, int id, int value)
{
    QWidget* c = VrDlgItem(dialog, id);
    if (!c) return 0;
    char buf[40] = {};
    VR_SnprintfC(buf, sizeof buf, "%ld", static_cast<long>(value));
    VrSetWindowText(c, buf);
    if (auto* e = qobject_cast<QLineEdit*>(c)) e->setModified(false);
    return 1;
}

namespace {
template <typename DataAt>
int FindData(int count, int start, int value, DataAt dataAt)
{
    if (count <= 0) return -1;
    if (start < 0 || start >= count) start = 0;
    for (int k = 0; k < count; ++k) {
        const int i = (start + k) % count;
        if (dataAt(i) == value) return i;
    }
    return -1;
}
}  // namespace

int VrFindListItemData(QListWidget* list, int start, int value)
{
    if (!list) return -1;
    return FindData(list->count(), start, value, [&](int i) { return list->item(i)->data(Qt::UserRole).toInt(); });
}

int VrFindComboItemData(QComboBox* combo, int start, int value)
{
    if (!combo) return -1;
    return FindData(combo->count(), start, value, [&](int i) { return combo->itemData(i).toInt(); });
}

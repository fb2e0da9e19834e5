// Numeric edit controls: the key filters of float and integer edits, and the edits that keep a value of their own.
#include "VrNumEdit.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>

#include <algorithm>
#include <cstring>
#include <vector>

#include "VrInvoerReeks.h"
#include "VrVarDialog.h"
#include "VrVarEngine.h"
#include "kpio_strfmt.h"
#include "kplib_msgbox.h"
#include "kplib_texts.h"

namespace {

QString Q(const std::string& s) { return QString::fromUtf8(s.c_str()); }

// The key filter of one edit: asks every rule about each typed or pasted character.
class VrKeyHost final : public QObject {
public:
    explicit VrKeyHost(QLineEdit* edit) : QObject(edit), m_edit(edit)
    {
        setObjectName("vrKeyHost");
        edit->installEventFilter(this);
        // The context menu's paste goes through the rules too.
        edit->setContextMenuPolicy(Qt::CustomContextMenu);
        connect(edit, &QWidget::customContextMenuRequested, this, [this](const QPoint& pos) {
            QMenu* menu = m_edit->createStandardContextMenu();
            for (QAction* a : menu->actions()) {
                if (a->objectName() == QLatin1String("edit-paste")) {
                    a->disconnect();
                    connect(a, &QAction::triggered, this, [this] { Paste(); });
                }
            }
            menu->exec(m_edit->mapToGlobal(pos));
            delete menu;
        });
    }
    std::vector<VrKeyRule*> rules;

    bool Accept(QChar c)
    {
        for (VrKeyRule* r : rules)
            if (!r->AcceptChar(m_edit, c)) return false;
        return true;
    }

    void Paste()
    {
        if (m_edit->isReadOnly()) return;
        const QString text = QApplication::clipboard()->text();
        for (QChar c : text) {
            if (c.unicode() < 0x20) continue;
            if (Accept(c)) m_edit->insert(QString(c));
        }
    }

    bool eventFilter(QObject*, QEvent* e) override
    {
        if (e->type() != QEvent::KeyPress) return false;
        auto* k = static_cast<QKeyEvent*>(e);
        if (k->matches(QKeySequence::Paste)) {
            Paste();
            return true;
        }
        if (k->modifiers() & (Qt::ControlModifier | Qt::MetaModifier)) return false;  // shortcuts
        const QString text = k->text();
        if (text.isEmpty()) return false;
        for (QChar c : text) {
            if (c.unicode() < 0x20 || c.unicode() == 0x7F) return false;  // Enter, Tab, Escape, backspace
            if (!Accept(c)) return true;
        }
        return false;
    }

private:
    QLineEdit* m_edit;
};

VrKeyHost* HostOf(QLineEdit* edit, bool make)
{
    if (!edit) return nullptr;
    if (auto* h = edit->findChild<VrKeyHost*>("vrKeyHost", Qt::FindDirectChildrenOnly)) return h;
    return make ? new VrKeyHost(edit) : nullptr;
}

// "VR-EDIT-CLASS": the characters the current record's type allows.
class VrEditClassRule final : public VrKeyRule {
public:
    bool AcceptChar(QLineEdit*, QChar c) override
    {
        bool all = false;
        const std::string allowed = VrEditAllowedChars(VrVarGetCurrent(), &all);
        if (all) return true;
        return c.unicode() < 0x80 && allowed.find(static_cast<char>(c.unicode())) != std::string::npos;
    }
};
VrEditClassRule g_editClassRule;

std::string EditText(int line)
{
    return GetResTekst(nullptr, "IDTXT_VRMFC_EDIT", line);
}

std::string Fixed(double value, int decimals)
{
    char buf[64] = {};
    VR_SnprintfC(buf, sizeof buf, "%.*f", decimals, value);
    return buf;
}

}  // namespace

void VrAddKeyRule(QLineEdit* edit, VrKeyRule* rule)
{
    if (VrKeyHost* h = HostOf(edit, true))
        if (std::find(h->rules.begin(), h->rules.end(), rule) == h->rules.end()) h->rules.push_back(rule);
}

void VrRemoveKeyRule(QLineEdit* edit, VrKeyRule* rule)
{
    if (VrKeyHost* h = HostOf(edit, false)) h->rules.erase(std::remove(h->rules.begin(), h->rules.end(), rule), h->rules.end());
}

void VrInstallEditClass(QLineEdit* edit) { VrAddKeyRule(edit, &g_editClassRule); }

// ---- CGenEditBase ----

CGenEditBase::CGenEditBase(QLineEdit* edit) : m_edit(edit)
{
    if (edit) VrAddKeyRule(edit, this);
}

CGenEditBase::~CGenEditBase()
{
    if (m_edit) {
        VrRemoveKeyRule(m_edit, this);
        m_edit->removeEventFilter(this);
    }
}

bool CGenFloatEdit::AcceptChar(QLineEdit* edit, QChar qc)
{
    const char16_t c = qc.unicode();
    if (qc.isLetter() && c != u'e' && c != u'E') {
        VrBeep();
        return false;
    }
    if (qc.isDigit()) return true;
    if (c != u'.' && c != u',' && c != u'-' && c != u'e' && c != u'E') {
        VrBeep();
        return false;
    }
    const QString text = edit->text();
    const QString sel = edit->selectedText();
    const int selStart = edit->hasSelectedText() ? edit->selectionStart() : edit->cursorPosition();
    bool ok = true;
    if (c == u'.' || c == u',') {
        ok = !(text.contains(QChar(c)) && !sel.contains(QChar(c)));
    } else if (c == u'-') {
        const bool afterExponent = text.size() >= 2 && (text.endsWith('e') || text.endsWith('E'));
        if (!afterExponent) ok = m_negatives && !(text.contains('-') && !sel.contains('-'));
    } else {  // 'e', 'E'
        ok = !(text.isEmpty() || selStart == 0 || text == "-" || text.contains('e') || text.contains('E'));
    }
    if (!ok) VrBeep();
    return ok;
}

bool CGenIntEdit::AcceptChar(QLineEdit* edit, QChar qc)
{
    const char16_t c = qc.unicode();
    if (qc.isDigit()) return true;
    if (qc.isLetter() || c != u'-') {
        VrBeep();
        return false;
    }
    const QString text = edit->text();
    const bool ok = m_negatives && (!text.contains('-') || edit->selectedText().contains('-'));
    if (!ok) VrBeep();
    return ok;
}

// ---- CVrDoubleEdit ----

CVrDoubleEdit::CVrDoubleEdit(QLineEdit* edit) : CGenFloatEdit(edit)
{
    if (edit) {
        edit->installEventFilter(this);
        Show();
    }
}

CVrDoubleEdit& CVrDoubleEdit::operator=(double value)
{
    ReadTyped();
    m_previous = m_value;
    m_value = value;
    Show();
    return *this;
}

double CVrDoubleEdit::GetValue()
{
    ReadTyped();
    return m_value;
}

void CVrDoubleEdit::SetDecimals(int decimals) { m_decimals = std::min(decimals, 6); }

void CVrDoubleEdit::SetRange(double minimum, double maximum, const std::string& format, QWidget* messageWindow)
{
    m_rangeSet = true;
    m_minimum = minimum;
    m_maximum = maximum;
    m_messageWindow = messageWindow;
    std::string fmt = format;
    std::string lo = Fixed(minimum, m_decimals), hi = Fixed(maximum, m_decimals);
    if (fmt.empty()) {
        fmt = EditText(1);
        if (fmt.empty()) fmt = "De waarde moet liggen tussen %s en %s";
    }
    // Fill the two fields safely: "%s" takes the texts; a caller's "%f"-like field takes them as well.
    std::string out;
    int field = 0;
    for (size_t i = 0; i < fmt.size(); ++i) {
        if (fmt[i] == '%' && i + 1 < fmt.size() && fmt[i + 1] == '%') {
            out += '%';
            ++i;
        } else if (fmt[i] == '%' && field < 2) {
            size_t j = i + 1;
            while (j < fmt.size() && std::strchr("0123456789.-+ #l", fmt[j])) ++j;
            if (j < fmt.size() && std::strchr("sfFgGeE", fmt[j])) {
                if (fmt[j] == 's') {
                    out += field == 0 ? lo : hi;
                } else {
                    char buf[64] = {};
                    VR_SnprintfC(buf, sizeof buf, fmt.substr(i, j - i + 1).c_str(), field == 0 ? minimum : maximum);
                    out += buf;
                }
                ++field;
                i = j;
            } else {
                out += fmt[i];
            }
        } else {
            out += fmt[i];
        }
    }
    m_message = out;
    if (minimum < 0.0 || maximum < 0.0) SetAllowNegative(true);
}

std::string CVrDoubleEdit::FormatValue() const { return Fixed(m_value, m_decimals); }

std::string CVrDoubleEdit::GetValueText() const
{
    char buf[64] = {};
    const std::string t = FormatValue().substr(0, 29);
    std::memcpy(buf, t.data(), t.size());
    const int n = VrTrimExponent(buf, static_cast<int>(t.size()), false, true);  // '.' is the point here
    return std::string(buf, static_cast<size_t>(n));
}

void CVrDoubleEdit::ReadTyped()
{
    if (!m_edit || !m_edit->isModified()) return;
    m_previous = m_value;
    std::string text = m_edit->text().toUtf8().toStdString();
    std::replace(text.begin(), text.end(), ',', '.');
    double v = 0.0;
    if (VR_SscanfC(text.c_str(), "%lf", &v) == 1) m_value = v;
    if (m_rangeSet && m_edit->isModified()) {
        if (m_messageWindow) VrSetWindowText(m_messageWindow, "");
        if (!(m_value >= m_minimum && m_value <= m_maximum)) {
            m_value = std::min(std::max(m_previous, m_minimum), m_maximum);
            m_edit->setModified(false);
            if (m_messageWindow) {
                VrSetWindowText(m_messageWindow, m_message);
            } else {
                std::string caption = EditText(0);
                if (caption.empty()) caption = "Melding";
                VrMessageBoxRegular(m_edit, m_message.c_str(), caption.c_str(), MB_OK | MB_ICONEXCLAMATION);
                m_edit->setFocus();
            }
        }
    }
}

void CVrDoubleEdit::Show()
{
    if (!m_edit) return;
    const int start = m_edit->selectionStart();
    const int length = m_edit->selectedText().size();
    const int cursor = m_edit->cursorPosition();
    m_edit->setText(Q(FormatValue()));
    if (start >= 0) m_edit->setSelection(start, length);
    else m_edit->setCursorPosition(std::min(cursor, static_cast<int>(m_edit->text().size())));
}

bool CVrDoubleEdit::eventFilter(QObject* watched, QEvent* e)
{
    if (watched == m_edit && m_edit) {
        if (e->type() == QEvent::FocusIn && !m_edit->isReadOnly()) {
            Show();
            m_previous = m_value;
            m_edit->selectAll();
        } else if (e->type() == QEvent::FocusOut) {
            if (m_edit->isModified()) {
                ReadTyped();
                Show();
            } else {
                m_edit->end(false);
            }
        }
    }
    return false;
}

void DDX_VrDoubleEdit(bool save, CVrDoubleEdit& edit)
{
    if (save) edit.ReadTyped();
    edit.Show();
}

// ---- CVrIntEdit ----

CVrIntEdit::CVrIntEdit(QLineEdit* edit) : CGenIntEdit(edit)
{
    if (edit) {
        edit->installEventFilter(this);
        Show();
    }
}

void CVrIntEdit::SetValue(int value)
{
    m_previous = m_value;
    m_value = value;
    Show();
}

int CVrIntEdit::GetValue()
{
    ReadTyped();
    return m_value;
}

void CVrIntEdit::ReadTyped()
{
    if (!m_edit || !m_edit->isModified()) return;
    int v = 0;
    if (VR_SscanfC(m_edit->text().toUtf8().constData(), "%d", &v) == 1) m_value = v;
}

void CVrIntEdit::Show()
{
    if (!m_edit) return;
    char buf[24] = {};
    VR_SnprintfC(buf, sizeof buf, "%d", m_value);
    m_edit->setText(QString::fromLatin1(buf));
}

bool CVrIntEdit::eventFilter(QObject* watched, QEvent* e)
{
    if (watched == m_edit && m_edit) {
        if (e->type() == QEvent::FocusIn) {
            m_edit->selectAll();
            m_previous = m_value;
        } else if (e->type() == QEvent::FocusOut) {
            ReadTyped();
            Show();
        }
    }
    return false;
}

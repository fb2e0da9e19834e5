// Numeric edit controls: the key filters of float and integer edits, and the edits that keep a value of their own.
//
// The classes attach to an existing QLineEdit (as the dialog engine attaches
// its wrappers to the controls of a template). Their key rules judge each
// typed character; Qt's shortcuts (copy, cut, paste) are no characters and
// keep working, and pasted text goes through the same rules character by
// character.
#pragma once

#include <QObject>
#include <QPointer>
#include <string>

#include "VrFormat.h"

class QLineEdit;
class QWidget;

// One rule that judges a typed character (the character replaces the selection).
class VrKeyRule {
public:
    virtual ~VrKeyRule() = default;
    virtual bool AcceptChar(QLineEdit* edit, QChar c) = 0;
};
// Adds a rule to the edit's key filter (the filter is made on first use; rules not owned).
void VrAddKeyRule(QLineEdit* edit, VrKeyRule* rule);
void VrRemoveKeyRule(QLineEdit* edit, VrKeyRule* rule);

// The common part of the numeric edits: the edit, the negatives switch.
class CGenEditBase : public QObject, public virtual CVrVarWrapper, public VrKeyRule {
public:
    explicit CGenEditBase(QLineEdit* edit);
    ~CGenEditBase() override;
    void SetAllowNegative(bool allow) { m_negatives = allow; }
    bool AllowNegative() const { return m_negatives; }
    QLineEdit* Edit() const { return m_edit; }

protected:
    QPointer<QLineEdit> m_edit;
    bool m_negatives = false;
};

// Float key filter: digits, one '.', one ',', a '-' (where allowed) and one exponent.
class CGenFloatEdit : public CGenEditBase {
public:
    explicit CGenFloatEdit(QLineEdit* edit) : CGenEditBase(edit) {}
    bool AcceptChar(QLineEdit* edit, QChar c) override;
};

// Integer key filter: digits and a '-' (where allowed).
class CGenIntEdit : public CGenEditBase {
public:
    explicit CGenIntEdit(QLineEdit* edit) : CGenEditBase(edit) {}
    bool AcceptChar(QLineEdit* edit, QChar c) override;
};

// A float edit with its own value, shown with a fixed number of decimals and an optional range.
class CVrDoubleEdit : public CGenFloatEdit, public CVrDoubleEditValue {
public:
    explicit CVrDoubleEdit(QLineEdit* edit);
    // Reads a pending typed text first; previous value = value; value = the new one; shows it.
    CVrDoubleEdit& operator=(double value);
    void SetValue(double value) override { *this = value; }
    // Reads a pending typed text first.
    double GetValue();
    double PreviousValue() const { return m_previous; }
    void SetDecimals(int decimals);  // at most 6
    int Decimals() const { return m_decimals; }
    // Range set; an empty format gives "De waarde moet liggen tussen %s en %s" (IDTXT_VRMFC_EDIT
    // line 1) with the bounds; the message goes into `messageWindow` when given, else a box.
    void SetRange(double minimum, double maximum, const std::string& format = {}, QWidget* messageWindow = nullptr);
    const std::string& RangeMessage() const { return m_message; }
    std::string FormatValue() const;    // "%.*f" with the decimals
    std::string GetValueText() const;   // cut to 29 characters, exponent shortened
    // Reads the typed text when the edit was modified (the range check included).
    void ReadTyped();
    void Show();
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    double m_value = 0.0;
    double m_previous = 0.0;
    int m_decimals = 2;
    bool m_rangeSet = false;
    double m_minimum = 2.2250738585072014e-308;
    double m_maximum = 1.7976931348623157e308;
    std::string m_message;
    QPointer<QWidget> m_messageWindow;
};

// An integer edit with its own value (no range).
class CVrIntEdit : public CGenIntEdit, public CVrIntEditValue {
public:
    explicit CVrIntEdit(QLineEdit* edit);
    void SetValue(int value) override;
    int GetValue();
    int Value() { return GetValue(); }
    int PreviousValue() const { return m_previous; }
    void ReadTyped();
    void Show();
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    int m_value = 0;
    int m_previous = 0;
};

// Binds a CVrDoubleEdit in a data exchange: reading (save) takes a pending text; then shows the value.
void DDX_VrDoubleEdit(bool save, CVrDoubleEdit& edit);

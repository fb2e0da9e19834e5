// The progress window: caption, two message lines, a progress bar with its percentage and Cancel; the owner is disabled while it shows.
//
// Deviation kept on purpose: SetMessageF without arguments shows its text as
// it is, so that a '%' in a project name passed as the text is never taken
// for a format.
#pragma once

#include <QPointer>
#include <cstdio>
#include <string>

class QDialog;
class QWidget;

class CVrProgressWnd {
public:
    // Owner null: the main window. An empty caption gives "Voortgang" (IDTXT_VRPROGRESSWND line 0).
    CVrProgressWnd(QWidget* owner, const std::string& caption, bool keepForeground, int minimum, int maximum, int step);
    virtual ~CVrProgressWnd();
    CVrProgressWnd(const CVrProgressWnd&) = delete;
    CVrProgressWnd& operator=(const CVrProgressWnd&) = delete;

    // Creates the window (template 17122) with the constructor's range and disables the owner.
    void Show();
    // Shows an existing window that is hidden, without activating it.
    void EnsureVisible();
    // While the window exists: remembers and sets the position, returns the previous one; otherwise
    // returns the remembered position and changes nothing.
    int SetPos(int position);
    // The message line from a printf format and its arguments (512 characters at most); without
    // arguments the text is shown as it is.
    template <typename... Args>
    void SetMessageF(const char* format, Args... args)
    {
        if (!Exists()) return;
        if constexpr (sizeof...(Args) == 0) {
            SetMessage(format ? format : "");
        } else {
            char buffer[512];
            std::snprintf(buffer, sizeof buffer, format, args...);
            SetMessage(buffer);
        }
    }
    virtual void SetMessage(const std::string& text);
    virtual void SetMessage2(const std::string& text);
    // Closes the window; the owner is enabled again and, unless keep-foreground is set, activated
    // when `activateOwner` is nonzero.
    virtual void Close(int activateOwner);
    // Whether Cancel was pressed since the last call.
    bool TakeCancelFlag();

    bool Exists() const { return m_window != nullptr; }
    QDialog* Window() const { return m_window; }
    const std::string& Caption() const { return m_caption; }
    const std::string& Message() const { return m_message; }
    const std::string& Message2() const { return m_message2; }

private:
    QPointer<QDialog> m_window;
    QPointer<QWidget> m_owner;
    std::string m_caption;
    std::string m_message = ".";
    std::string m_message2 = ".";
    bool m_shown = false;
    bool m_cancel = false;
    int m_position = 0;
    int m_minimum, m_maximum, m_step;
    bool m_keepForeground;
};

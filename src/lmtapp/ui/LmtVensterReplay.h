// The automatic self-test of the window ("kplmt /vrtestauto"): the project replay of the test set that the
// command line or the self-test settings name, run inside the program with its progress window "Vexotest".
// Each project is opened and analysed as the unattended replay does it (the same reference files) and then
// shown in the window; no message box is shown, every message goes to stderr. Cancel in the progress window
// ends the run after the project under test.
#pragma once

#include <functional>
#include <string>

class QWidget;

// openInVenster shows a project in the window (false when it cannot be opened there). Returns the run's status:
// 9 completed, 2 aborted, 0 when no run started (no tests or results folder).
int LmtStartZelftest(QWidget* hoofdvenster, std::function<bool(const std::string&)> openInVenster);

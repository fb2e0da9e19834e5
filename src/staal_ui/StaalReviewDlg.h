// The review of a carry-over of the steel data, "Staal her-initialisaties": which elements and tables the
// program changed and why, the page opened at a chosen element, and the approval of the changes one by one or
// all at once. One modeless window at a time.
#pragma once

#include <functional>

class QWidget;
class QDialog;

// Opens the window; with `alleenNodig` nothing happens when no reviewed code is set. The window or null.
QDialog* ToonStaalInitDlg(QWidget* hoofdvenster, bool alleenNodig);
bool StaalInitDlg_IsOpen();
void StaalInitDlg_SluitVenster();
// Opens the input page of a reviewed table (23, 24, 26, 28, 30) at an element; set by the main frame.
std::function<void(int soort, int element)>& StaalInitDlg_OpenTabel();

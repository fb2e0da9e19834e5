// GrafWaardeEditor.h - the in-place value editor of the view window: a small edit field laid over the picture at
// an element's value (the area of a bar range of the prescribed reinforcement) in which the engineer types a new
// whole number. Enter, or the field losing the focus, takes the value; Escape leaves it; Tab (Shift+Tab) takes it
// as an intermediate step and moves to the next (previous) element of the same kind and layer, the pending steps
// completed when the editor finally closes. Only the characters of whole numbers pass, at most 10.
#pragma once

#include <functional>
#include <string>

#include "dazar_fig.h"

class CGrafVensterWidget;
class QLineEdit;

// What the editor does with the elements of one kind.
struct WaardeEditorRoute {
    // The text the editor opens with (the element's value).
    std::function<std::string(const KpgRegio&)> tekst;
    // Sets the value read from the field ("%lf"); `definitief` false for an intermediate Tab step.
    std::function<bool(const KpgRegio&, double waarde, bool definitief)> zet;
    // The window point (device units) of the element's value; the region's centre when not given.
    std::function<KpgPunt(const KpgRegio&)> punt;
};

// Opens the editor on region `index` of the window; false (nothing opens) when the place lies outside the
// drawing area or the region does not exist. An editor that is open closes first with its value taken.
bool OpenWaardeEditor(CGrafVensterWidget* venster, int index, WaardeEditorRoute route);
// Closes the editor and takes its value: `definitief` false keeps a step pending for the final close. Returns 0
// when no editor was open, else 1.
int SluitWaardeEditor(bool definitief);
// Tab (1) and Shift+Tab (-1): the value taken as an intermediate step and the editor on the element 1 further
// (the same kind and layer); without such an element the editor closes with the value taken finally.
bool VolgendeWaardeEditor(int stap);
// The open field (null when closed) and the region it edits.
QLineEdit* WaardeEditor();
const KpgRegio* WaardeEditorRegio();

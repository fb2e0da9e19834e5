// The settings dialog of the load-combination generator (template 8318) and the commands of the generator:
// 21140 (the settings, then the combinations generated again) and 21011 (the generator off).
#pragma once

class QWidget;

// The dialog alone: 1 after OK (the settings stored as one undo step when they changed), 2 after Cancel.
// `inschakelen`: the generator is switched on with OK (the question before the dialog was answered Yes).
int BelGenInstellingenDialoog(QWidget* parent, bool inschakelen, int* vlaggen = nullptr);
// Command 21140: asks to switch a generator that is off on again, runs the dialog and, after OK, generates
// the combinations (asking) and refreshes the combination window.
int BelGenCommando(QWidget* frame);
// Command 21011.
void BelGenUitschakelenCommando(QWidget* frame);

// The option panel of the view window while prescribed reinforcement is on (lower right corner of the
// picture): the current beam's reinforcement "Ontwerpen" (laid out from the design) or "Controleren" (the
// prescribed ranges kept and checked), and the moment type of the moment line ("Geen", "Sterkte",
// "Scheurvorming").
#pragma once

class QFrame;

// Shows the panel on the view window (created at the first call) or hides it; nothing without the window.
void VwapAanzichtPaneel_Toon(bool toon);
// Sets the controls from the program's state (current beam, moment type).
void VwapAanzichtPaneel_Sync();
QFrame* VwapAanzichtPaneel_Venster();

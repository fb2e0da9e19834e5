// The standard-materials dialog ("Standaard materialen", template 13813): per material family the library
// material that new materials of that family get.
#pragma once

class QWidget;

// Runs the dialog modally; OK writes the six choices to the standard-materials file, Cancel writes nothing.
// Returns 1 (also when the dialog could not be shown).
int StandaardMaterialenDialoog(QWidget* ouder);

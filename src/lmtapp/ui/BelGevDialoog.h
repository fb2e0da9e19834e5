// The load-cases dialog (template 3951) and its copy dialog (3950) on the dialog engine; the rules live in
// KpBelGevDialoog (src/kplmt1). OK keeps every change as one undo step, Cancel puts the project back as it
// was when the dialog opened.
#pragma once

class QWidget;

// Command 20406: returns 1 after OK, 2 after Cancel, -1 without the template.
int BelastingGevallenDialoog(QWidget* parent);
// The copy dialog on source index `bron`: 1 when loads were copied.
int BelGevKopieerDialoog(QWidget* parent, int bron);

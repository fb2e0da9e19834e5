// GrafCursors.h - the cursors of the graphic input modes: our own pictures drawn in code (a cross-hair
// with a small symbol of what the mode places), made once per mode.
#pragma once

#include <QCursor>

// The cursor of a mode (the arrow for a mode without a picture).
QCursor GrafModusCursor(int modus);
// The picture of a cursor name of the mode table (null pixmap for an unknown name).
QPixmap GrafCursorBeeld(const char* naam);

// GrafPaalAfmeting.h - the size of a pile or support as the engineer typed it.
#pragma once

// "400", "0,3", "0.3": a value of at most 10 is metres, a larger one millimetres. Returns metres; 0 when
// the text holds no positive number. Leading blanks are skipped; the number is read without regard to
// the process locale, a decimal comma counting as a point.
double GetPaalAfmeting(const char* tekst);

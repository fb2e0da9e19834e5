// Lateral-support texts of the lateral-torsional buckling records: completion of a text the engineer left
// unfinished ("n*"), the check against the element length through the steel library, the rewrite into the
// normal form, and the messages "Fout bij kipsteunen".
//
// A text holds at most 51 characters (52 with its terminator). A completion or rewrite that would not fit is
// refused with the message of text 20706 and the text stays as it was: nothing is cut or written past it.
#pragma once

#include <string>

// What a check reports to, when not silent: a dialog's message label (filled instead of a message), or the
// program's warnings list. In the automatic self-test nothing is reported.
struct KipSteunMeldingDoel {
    std::string* label = nullptr;  // the dialog's label text, null for the warnings list
};

// The most distances a text may give.
int KipSteun_MaxAantal();
// Writes "%.3f" of the length into the text (at most `grootte` bytes with the terminator).
void KipSteun_SchrijfLengte(std::string& tekst, double lengte);

// Checks (and completes or rewrites) the text of one flange against the element length L [m]; `ander` is the
// other flange's text, `soort` the material kind (1 steel, 3 timber), `rij` the element row (0-based) and
// `balkNaam` the name of its beam for the message prefix. True when the text is accepted (possibly rewritten),
// false on an error: the text then stays (interactive) or becomes the element length (silent).
bool KipSteun_Controleer(std::string& tekst, const std::string& ander, int rij, int soort, double L, bool stil,
                         const std::string& balkNaam, KipSteunMeldingDoel doel = {});
// The message of an error code of the steel library for the element row (first distance, L, the text).
void KipSteun_MeldFout(int rij, double eersteAfstand, double L, const std::string& tekst, int code,
                       const std::string& balkNaam, KipSteunMeldingDoel doel = {});

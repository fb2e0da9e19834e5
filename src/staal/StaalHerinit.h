// Carry-over of the steel element data after the model changed: the elements are derived again or get their
// bars again, each new element is matched to the old element its one-third point lies in, and the engineer's
// data move with it. Records the program changed carry a re-initialisation code for the engineer's review:
// 4 new element, 2 carried-over values that differ from the old record, 1 lateral-support texts adapted to a
// new length (the codes are bits and add up).
//
// An element matched within 2 mm keeps all six records of the old element it matched (its own lateral-support
// texts, fork length and calculation model included, whatever position the old element had). An element whose
// length changed starts from the records its position held when that position belonged to the same old
// element, and from the defaults of the new element otherwise, and takes over the engineer's values of the old
// element. The working copies are sized to the element counts: no limit below what the model holds.
#pragma once

#include <string>
#include <vector>

#include "StaalGeg.h"

// The re-initialisation (mode is passed to the default fills; the program passes 1). 1 on success, 0 when the
// element list is inconsistent with the analysis model (message 1407) or memory failed ("OUT_OFF_MEM").
int StaalGeg_Herinitialiseer(StaalContext& c, int mode);

// The old records of one element as the carry-over holds them.
struct StaalOudeRecords {
    StaalElement veld;
    KnikGeg knik;
    KipGeg kip;
    DoorbEis doorb;
    StaalKrachtSet kracht;
    StaalOplegSet opleg;
    StaalIntLig intLig;
};

// The records at position i after a length change from old element `oud` (its texts already merged with those
// of the old elements the new element took over): the engineer's values taken over, the texts adapted to the
// new length L [m].
void StaalGeg_NeemOverBijLengte(StaalContext& c, int i, double L, const StaalOudeRecords& oud, const std::string& boven,
                                const std::string& onder);
// Code 2 on every record at position i whose compared values differ from the old element's.
void StaalGeg_MarkeerVerschillen(StaalContext& c, int i, const StaalOudeRecords& oud);
// Adapts one lateral-support text to the length L [m]: a list that falls short is extended with its last
// spacing, one that exceeds it loses lengths at its end; a single length becomes L. True when the text changed
// (the caller marks the record with code 1).
bool KipGeg_PasSteunenAan(std::string& tekst, const std::string& ander, double L, int soort);
// Merges the text of a following old element into a text: plain lists are joined with ";"; when either is a
// spacing text ("LST") the result is "LST=" with the largest spacing of the two (read against their lengths).
std::string KipGeg_VoegSteunenSamen(const std::string& a, double La, const std::string& b, double Lb, int soort);

// Finding or adding a node at a plan point, for the parts that build beams from points (a drawing, a database).
#pragma once

#include "KpModel.h"

// The first node within 0.001 m of (x, y) in both x and y, else a new node at the point. -1 when the table is
// full or cannot grow; `maximum` gets the table's capacity for the caller's message.
int Knoop_ZoekOfVoegToe(KpModel& m, double x, double y, int& maximum);

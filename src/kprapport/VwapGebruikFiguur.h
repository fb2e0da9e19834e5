// The serviceability pictures of the prescribed-reinforcement view, all with the bars of the beam's ranges:
// over the moment figure the crack widths of both sides ("Scheurwijdtes": w_k purple dashed, the limit w_k,max
// green dashed, each with its largest value in mm) and the bending stiffness of the analysis bars
// ("Stijfheden": a purple dash-dot step line, scaled to the largest uncracked stiffness); for the moment types
// "Bijkomend (Wbij)" and "Maximale (Wmax)" the deflection figure: per span the deflection line of the check
// with its largest value and the check's limit as a green line.
#pragma once

struct tagTHDC;
class KpModel;

// The overlays of the switched-on displays over the moment figure of beam `balk` (axis at yAs, H the height
// of a side; L the beam length in m); their legend entries on the line yLegenda from x = xLegenda on.
void TekenVwapGebruikLijnen(tagTHDC* ctx, KpModel& m, int balk, double L, double yAs, double H, double yLegenda,
                            double xLegenda);
// The deflection figure of the check of moment type 9 (Wbij) or 10 (Wmax), axis at yAs, downward deflections
// drawn downward over H.
void TekenVwapDoorbuigingFiguur(tagTHDC* ctx, KpModel& m, int balk, double L, double yAs, double H, int momType);

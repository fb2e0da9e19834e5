// The load commands of the main frame: the load-cases dialog (20406), the load-combination window (20407),
// the span-load table (20310 and the load tools 20361, 20362, 36015, 36017, 36018 with their graphic
// input modes), the generator (21140, 21011), and the span-load table opened on a load that the graphic
// windows place or that is double-clicked there.
#pragma once

#include <cstdint>
#include <functional>

class CVrMainFrame;
struct RegioBewerking;

using LmtZetCommando = std::function<void(uint32_t id, std::function<void()> handler)>;
// Registers the handlers through the frame's own registration (which adds the enabling rule).
void RegistreerBelastingCommandos(CVrMainFrame* frame, const LmtZetCommando& zet);
// A span load to edit from the graphic windows: the table on that load, column Q1.
void BewerkVeldLast(CVrMainFrame* frame, const RegioBewerking& b);
// After a project was loaded: the span-load table closes, the combination window shows the new project.
void BelastingVenstersNaLaden();

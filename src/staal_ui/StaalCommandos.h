// The commands of the "&Staal" menu on the main frame: the input pages (20619 to 20646) and the unity-check
// window (20645).
#pragma once

#include <cstdint>
#include <functional>

class CVrMainFrame;

// Registers the commands through `zetOp` (the frame's command table) and installs the hooks of the steel input
// and of the unity-check window; `staalToets` runs the steel check of all combinations (true when it ran).
void StaalCommandos_Registreer(CVrMainFrame* frame,
                               const std::function<void(uint32_t id, std::function<void()> handler)>& zetOp,
                               std::function<bool()> staalToets);

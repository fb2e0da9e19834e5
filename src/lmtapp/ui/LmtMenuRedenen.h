// The commands of the main menu that have no handler in this program: greyed, and their status-bar prompt says
// why (text table "LMT_NIET_BESCHIKBAAR": "<command>;<reason>", line 0 the reason of any other command).
#pragma once

#include <cstdint>
#include <string>

class CMainFrame;

// The reason shown for a command that has no handler.
std::string CommandoNietBeschikbaarReden(uint32_t id);
// Gives every command of the menu bar without a handler its reason as status-bar prompt, and shows the prompt
// of a greyed item when the mouse is on it.
void ZetRedenenOnbeschikbaar(CMainFrame* frame);

// The flat accessors of the application state and the output settings that the shared libraries call.
#pragma once

#include <string>

int GetProgrammaNummer();  // 4
// "N" when the common library's language is 0, "D" when it is 4, else "E".
std::string GetTaalLetter();
bool IsAutomatischeRun();  // the automatic self-test or the batch shell verb

// The general output settings.
int Uitvoer_GetBcNieuwePagina();
int Uitvoer_GetWitregelPer5();
float Uitvoer_GetPenDikte();
int Uitvoer_GetProfielSchaalGelijk();
float Uitvoer_GetProfielMaxHoogte();  // "PrfMaxHoogte" when above 0.001, else 10
int Uitvoer_GetKleurAfdrukken();

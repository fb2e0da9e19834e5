// The flat accessors of the application state and the output settings that the shared libraries call.
#pragma once

#include <string>

int GetProgrammaNummer();  // 4
// "N" when the common library's language is 0, "D" when it is 4, else "E".
std::string GetTaalLetter();
bool IsAutomatischeRun();  // the automatic self-test or the batch shell verb
bool IsZelftestGui();      // the common library's self-test GUI flag (command-line switch of the self-test)
// The program's section name of the application information ("init" when there is none).
std::string GetProgrammaSectie();
// The shared library's name of extra profile i: always empty (this program has no extra profiles).
std::string GetExtraProfielNaam(int i);
// The profile dialog's two defaults: 0 and 1.
void ProfielDialoog_Standaarden(int* a, int* b);
// The weight calculation is switched on in the general data ("-WeightCalculation").
bool IsGewichtsberekeningActiefVia();

// The general output settings.
int Uitvoer_GetBcNieuwePagina();
int Uitvoer_GetWitregelPer5();
float Uitvoer_GetPenDikte();
int Uitvoer_GetProfielSchaalGelijk();
float Uitvoer_GetProfielMaxHoogte();  // "PrfMaxHoogte" when above 0.001, else 10
int Uitvoer_GetKleurAfdrukken();

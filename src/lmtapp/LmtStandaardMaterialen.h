// The standard materials: per material family the library material that new materials of that family get,
// kept in section "Standaard Materiaal" of the standard-materials file.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

struct StandaardMateriaalRij {
    int control;          // the drop-down list of the dialog
    int16_t lijstSoort;   // the library kind whose materials the list offers
    int16_t soort;        // stored as kind and grade
    int32_t graad;
};
// The six families in the order in which they are stored: concrete, steel, integrated, the steel and the
// concrete of steel-concrete, timber.
const std::vector<StandaardMateriaalRij>& StandaardMaterialenRijen();

// The names of the library materials of the kind (at most 100, in the library's order for the dialog);
// `standaard` receives the index of the last one that the library marks as its default (-1 when none).
std::vector<std::string> StandaardMaterialen_VulLijst(int16_t soort, int* standaard);
// The name stored for the family, or empty (also when the file does not exist).
std::string StandaardMaterialen_Gekozen(const StandaardMateriaalRij& rij);
// OK of the dialog: the six keys written again (a family without a choice, an empty name, loses its key;
// the other sections of the file, the prestressing steels among them, stay) and the file flushed.
void StandaardMaterialen_BewaarKeuzes(const std::vector<std::string>& keuzes);

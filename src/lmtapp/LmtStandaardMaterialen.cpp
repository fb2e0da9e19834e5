#include "LmtStandaardMaterialen.h"

#include <cstring>

#include "KpMateriaalLijst.h"
#include "kplib_folders.h"
#include "kplib_settings.h"

const std::vector<StandaardMateriaalRij>& StandaardMaterialenRijen()
{
    static const std::vector<StandaardMateriaalRij> rijen = {
        {13938, kMatBeton, kMatBeton, 0},     {13939, kMatStaal, kMatStaal, 0},          {13943, kMatStaal, 16, 0},
        {13940, kMatStaal, kMatStaalbeton, 1}, {13941, kMatBeton, kMatStaalbeton, 2}, {13942, kMatHout, kMatHout, 0}};
    return rijen;
}

std::vector<std::string> StandaardMaterialen_VulLijst(int16_t soort, int* standaard)
{
    std::vector<KPPRF_MatSoortRecord> r(100);
    const int n = MateriaalLijst_KopieerStandaard(soort, soort, r.data(), 100);
    std::vector<std::string> namen;
    if (standaard) *standaard = -1;
    for (int i = 0; i < n; ++i) {
        namen.emplace_back(r[static_cast<std::size_t>(i)].naam, strnlen(r[static_cast<std::size_t>(i)].naam, 16));
        if (r[static_cast<std::size_t>(i)].standaard == 1 && standaard) *standaard = i;
    }
    return namen;
}

std::string StandaardMaterialen_Gekozen(const StandaardMateriaalRij& rij)
{
    if (!IsInstellingenBestandAanwezig()) return {};
    return GetStandaardMateriaal(rij.soort, rij.graad);
}

void StandaardMaterialen_BewaarKeuzes(const std::vector<std::string>& keuzes)
{
    const std::string bestand = VR_GetStandaardMateriaalFile();
    const auto& rijen = StandaardMaterialenRijen();
    for (std::size_t i = 0; i < rijen.size(); ++i) {
        const std::string sleutel = KPPRF_TotaleMateriaalNaam(rijen[i].soort, rijen[i].graad);
        VR_SettingDeleteKey("Standaard Materiaal", sleutel.c_str(), bestand.c_str());
        if (i < keuzes.size() && !keuzes[i].empty()) ZetStandaardMateriaal(rijen[i].soort, rijen[i].graad, keuzes[i].c_str());
    }
    VR_SettingFlushIniOrXmlFile(bestand.c_str());
}

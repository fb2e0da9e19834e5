#include "LmtTekenLagen.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "kpio_strfmt.h"
#include "kplib_settings.h"

namespace {

struct LaagStandaard {
    const char* naam;
    int stijl, breedte, r, g, b, vul, vlaggen, knop, lijst, veld;
};

// Built-in values: name, style, width, colour, fill kind, flags, colour button / line-style list / width field.
const LaagStandaard kStandaard[kAantalTekenLagen] = {
    {"STD", 0, 0, 0, 0, 0, 1, 3, 0, 0, 0},
    {"STRAM", 3, 0, 0, 0, 0, 0, 3, 1236, 1303, 1112},
    {"KNOOP", 0, 2, 0, 0, 128, 1, 0, 1187, 1255, 1064},
    {"STEUNP", 0, 2, 0, 128, 255, 1, 0, 1232, 1299, 1108},
    {"MAATV", 0, 2, 128, 128, 128, 0, 0, 1188, 1256, 1065},
    {"MAATVTXT", 5, 2, 128, 128, 128, 0, 0, 1189, 1257, 1066},
    {"GRID", 0, 1, 192, 192, 192, 1, 0, 1185, 1254, 0},
    {"GRIDAS", 0, 6, 192, 192, 192, 1, 0, 1185, 1254, 0},
    {"PLAST", 0, 2, 0, 0, 128, 1, 3, 1194, 1262, 1071},
    {"QLAST", 0, 2, 128, 0, 128, 1, 3, 1210, 1278, 1087},
    {"MLAST", 0, 2, 0, 128, 128, 1, 3, 1190, 1258, 1067},
    {"TLAST", 0, 2, 128, 0, 0, 0, 3, 1238, 1304, 1113},
    {"FOUTEN", 5, 2, 255, 0, 0, 0, 0, 1180, 1252, 1061},
    {"WARN", 5, 2, 128, 128, 0, 0, 0, 1240, 1306, 1115},
    {"MLIJN", 0, 2, 0, 0, 255, 1, 0, 1192, 1260, 1069},
    {"MWAARDE", 5, 2, 0, 0, 255, 1, 0, 1193, 1261, 1070},
    {"PROF1", 0, 6, 128, 0, 0, 2, 1, 1196, 1264, 1073},
    {"PROF2", 0, 6, 0, 128, 0, 2, 1, 1202, 1270, 1079},
    {"PROF3", 0, 6, 128, 128, 0, 2, 1, 1203, 1271, 1080},
    {"PROF4", 0, 6, 0, 0, 128, 2, 1, 1204, 1272, 1081},
    {"PROF5", 0, 6, 128, 0, 128, 2, 1, 1205, 1273, 1082},
    {"PROF6", 0, 6, 0, 128, 128, 2, 1, 1206, 1274, 1083},
    {"PROF7", 0, 6, 192, 192, 192, 2, 1, 1207, 1275, 1084},
    {"PROF8", 0, 6, 128, 128, 128, 2, 1, 1208, 1276, 1085},
    {"PROF9", 0, 6, 0, 0, 0, 2, 1, 1209, 1277, 1086},
    {"PROF10", 0, 6, 0, 255, 0, 2, 1, 1197, 1265, 1074},
    {"PROF11", 0, 6, 255, 255, 0, 2, 1, 1198, 1266, 1075},
    {"PROF12", 0, 6, 0, 0, 255, 2, 1, 1199, 1267, 1076},
    {"PROF13", 0, 6, 255, 0, 255, 2, 1, 1200, 1268, 1077},
    {"PROF14", 0, 6, 0, 0, 0, 2, 1, 1201, 1269, 1078},
    {"ST_VLOER", 0, 6, 0, 0, 255, 0, 0, 1229, 1297, 1106},
    {"ST_OBIN", 0, 6, 0, 0, 128, 0, 0, 1224, 1292, 1101},
    {"ST_OBUI", 0, 6, 0, 128, 0, 0, 0, 1225, 1293, 1102},
    {"ST_WK", 0, 6, 0, 0, 0, 0, 0, 1230, 1298, 1107},
    {"ST_LGEVEL", 0, 6, 0, 255, 0, 0, 0, 1223, 1291, 1100},
    {"ST_RGEVEL", 0, 6, 128, 128, 0, 0, 0, 1228, 1296, 1105},
    {"ST_DAK", 0, 6, 0, 128, 0, 0, 0, 1222, 1290, 1099},
    {"ST_OKAP", 0, 6, 128, 0, 128, 0, 0, 1226, 1294, 1103},
    {"ST_OPEN", 1, 0, 128, 128, 128, 0, 0, 1227, 1295, 1104},
    {"AFWBRE", 0, 6, 0, 0, 255, 0, 0, 1167, 1242, 1051},
    {"BDIAM1", 0, 6, 128, 0, 0, 0, 0, 1170, 1243, 1052},
    {"BDIAM2", 0, 6, 0, 128, 0, 0, 0, 1171, 1244, 1053},
    {"BDIAM3", 0, 6, 128, 128, 0, 0, 0, 1172, 1245, 1054},
    {"BDIAM4", 0, 6, 0, 0, 128, 0, 0, 1173, 1246, 1055},
    {"BDIAM5", 0, 6, 128, 0, 128, 0, 0, 1174, 1247, 1056},
    {"BDIAM6", 0, 6, 0, 128, 128, 0, 0, 1175, 1248, 1057},
    {"BDIAM7", 0, 6, 192, 192, 192, 0, 0, 1176, 1249, 1058},
    {"BDIAM8", 0, 6, 128, 128, 128, 0, 0, 1177, 1250, 1059},
    {"BDIAM9", 0, 6, 0, 0, 0, 0, 0, 1178, 1251, 1060},
    {"STL_GESCH", 0, 6, 128, 0, 0, 0, 0, 1233, 1300, 1109},
    {"STL_ONGESCH", 0, 6, 0, 128, 0, 0, 0, 1234, 1301, 1110},
    {"STLPAL", 0, 6, 128, 0, 0, 0, 0, 1235, 1302, 1111},
    {"SDB_GEEN", 0, 6, 128, 128, 128, 0, 0, 1216, 1284, 1093},
    {"SDB_DAK", 0, 6, 0, 128, 0, 0, 0, 1214, 1282, 1091},
    {"SDB_KOLOM", 0, 6, 0, 0, 0, 0, 0, 1217, 1285, 1094},
    {"SDB_VLOER", 0, 6, 0, 0, 255, 0, 0, 1219, 1287, 1096},
    {"SDB_VMW", 0, 6, 0, 0, 128, 0, 0, 1221, 1289, 1098},
    {"SDB_DAKBEL", 0, 6, 128, 128, 0, 0, 0, 1215, 1283, 1092},
    {"SDB_VMK", 0, 6, 128, 0, 128, 0, 0, 1220, 1288, 1097},
    {"SDB_VCD", 0, 6, 0, 128, 128, 0, 0, 1218, 1286, 1095},
    {"S3D_MLIJN", 0, 6, 128, 128, 128, 0, 0, 1212, 1280, 1089},
    {"S3D_MLR", 0, 6, 0, 0, 255, 0, 0, 1213, 1281, 1090},
    {"GES_OBJ", 0, 6, 255, 0, 0, 2, 0, 1181, 1253, 1062},
    {"DESEL_OBJ", 2, 0, 128, 128, 128, 2, 2, 0, 0, 0},
    {"STAAL", 0, 6, 192, 224, 255, 1, 0, 1231, 0, 0},
    {"BETON", 0, 6, 192, 192, 192, 1, 0, 1179, 0, 0},
    {"HOUT", 0, 6, 255, 192, 128, 1, 0, 1186, 0, 0},
    {"ALUM", 0, 6, 224, 244, 244, 1, 0, 1169, 0, 0},
    {"ALGMAT", 0, 6, 192, 255, 192, 1, 0, 1168, 0, 0},
    {"PLAST_GEN", 0, 2, 128, 0, 255, 1, 3, 1195, 1263, 1072},
    {"QLAST_GEN", 0, 2, 255, 0, 255, 1, 3, 1211, 1279, 1088},
    {"MLAST_GEN", 0, 2, 0, 255, 255, 1, 3, 1191, 1259, 1068},
    {"TLAST_GEN", 0, 2, 255, 128, 64, 0, 3, 1239, 1305, 1114},
    {"GRAFISCHVENSTER_BOVEN", 0, 6, 214, 221, 243, 1, 0, 1182, 0, 0},
    {"GRAFISCHVENSTER_ONDER", 0, 6, 255, 255, 255, 1, 0, 1183, 0, 0},
    {"ACHTERGROND_TEKSTKLEUR", 0, 6, 255, 255, 255, 1, 0, 1237, 0, 0},
    {"STLKIPST", 0, 6, 0, 128, 0, 0, 0, 1417, 1418, 1419},
    {"VSP_DIAM1", 0, 5, 128, 0, 64, 1, 0, 0, 0, 0},
    {"VSP_DIAM2", 0, 5, 64, 128, 255, 1, 0, 0, 0, 0},
    {"VSP_DIAM3", 0, 5, 128, 128, 64, 1, 0, 0, 0, 0},
    {"VSP_DIAM4", 0, 5, 128, 64, 128, 1, 0, 0, 0, 0},
    {"VSP_DIAM5", 0, 5, 255, 64, 0, 1, 0, 0, 0, 0},
    {"VSP_DIAM1_ZW", 0, 1, 0, 0, 0, 1, 0, 0, 0, 0},
    {"VSP_DIAM2_ZW", 1, 1, 0, 0, 0, 1, 0, 0, 0, 0},
    {"VSP_DIAM3_ZW", 2, 1, 0, 0, 0, 1, 0, 0, 0, 0},
    {"VSP_DIAM4_ZW", 3, 1, 0, 0, 0, 1, 0, 0, 0, 0},
    {"VSP_DIAM5_ZW", 4, 1, 0, 0, 0, 1, 0, 0, 0, 0},
    {"JXQ_PROF", 0, 1, 0, 0, 0, 1, 0, 1459, 0, 1460},
    {"JXQ_ASS", 2, 1, 255, 0, 0, 1, 0, 1456, 1457, 1458},
    {"PROP_WYZ", 0, 1, 0, 128, 0, 1, 2, 1463, 0, 0},
    {"PROP_CURRENT", 0, 1, 0, 255, 0, 1, 2, 1461, 0, 1462},
    {"PROP_INFO", 0, 1, 0, 0, 255, 1, 0, 1464, 0, 0},
    {"MAATV_AANHALING", 2, 1, 128, 128, 128, 1, 0, 1465, 0, 1466},
    {"JXQ_HIDDEN", 2, 1, 0, 0, 0, 1, 0, 1467, 0, 0},
    {"JXQ_LASSEN", 0, 5, 128, 0, 128, 1, 2, 1603, 0, 0},
    {"JXQ_HULPLIJN", 0, 1, 0, 128, 0, 1, 2, 1604, 0, 0},
    {"JXQ_FILL", 0, 1, 220, 255, 255, 1, 2, 1605, 0, 0},
    {"JXQ_FILL_CUR", 0, 3, 185, 225, 255, 1, 2, 1606, 0, 0},
    {"JXQ_KRACHT", 0, 1, 255, 0, 0, 1, 2, 1184, 0, 0},
    {"STLJMSSCHOT", 0, 6, 0, 0, 255, 0, 0, 0, 0, 0},
    {"FILTER_GRIJS", 0, 0, 192, 192, 192, 1, 3, 0, 0, 0},
    {"STIJFPROFIEL", 0, 10, 0, 0, 0, 2, 1, 1118, 1117, 1116},
    {"PROFIELVORM", 0, 4, 0, 0, 255, 1, 1, 1119, 1121, 1120},
    {"METSELWERK", 0, 6, 128, 0, 128, 1, 0, 1610, 0, 0},
};

TekenLaag g_TekenLagen[kAantalTekenLagen];
bool g_PennenGemaakt = false;
int g_TekstAchtergrondTransparant = 1;

struct StandaardBouwer {
    StandaardBouwer() { TekenLagenStandaard(); }
} g_bouwer;

LmtPen Pen(int stijl, int breedte, LmtKleur kleur) { return LmtPen{true, stijl, breedte, kleur}; }

}  // namespace

TekenLaag* GetTekenLagenTabel() { return g_TekenLagen; }
int GetAantalTekenLagen() { return kAantalTekenLagen; }

void TekenLagenStandaard()
{
    for (int i = 0; i < kAantalTekenLagen; ++i) {
        const LaagStandaard& s = kStandaard[i];
        TekenLaag l;
        l.stijl = s.stijl;
        l.breedte = s.breedte;
        l.kleur = LmtRGB(s.r, s.g, s.b);
        l.kleurKnopId = s.knop;
        l.lijnStijlLijstId = s.lijst;
        l.breedteVeldId = s.veld;
        l.vulSoort = s.vul;
        std::strncpy(l.naam, s.naam, sizeof l.naam - 1);
        l.vlaggen = s.vlaggen;
        g_TekenLagen[i] = l;
    }
    g_PennenGemaakt = false;
    g_TekstAchtergrondTransparant = 1;
}

void TekenLaagLeesWaarde(int i, const std::string& waarde)
{
    if (i < 0 || i >= kAantalTekenLagen) return;
    TekenLaag& l = g_TekenLagen[i];
    int stijl = 0, breedte = 0, r = 0, g = 0, b = 0;
    if (VR_SscanfC(waarde.c_str(), "%d %d %d %d %d", &stijl, &breedte, &r, &g, &b) != 5) return;
    const bool wasGeen = l.stijl == kPenGeen;
    l.stijl = wasGeen ? kPenGeen : (stijl & 0x0F);
    l.breedte = std::clamp(breedte, 0, 10);
    l.kleur = LmtRGB(r, g, b);
    if (i == 7)
        l.stijl = kPenVol;
    else if (l.stijl != kPenVol && l.breedte > 1)
        l.breedte = 1;
}

std::string TekenLaagSchrijfWaarde(int i)
{
    const TekenLaag& l = g_TekenLagen[i];
    char buf[64];
    VR_SnprintfC(buf, sizeof buf, "%d %d %d %d %d", l.stijl, l.breedte, LmtRood(l.kleur), LmtGroen(l.kleur),
                 LmtBlauw(l.kleur));
    return buf;
}

void LeesTekenKleuren()
{
    for (int i = 0; i < kAantalTekenLagen; ++i)
        TekenLaagLeesWaarde(i, GetAlgInstStr("Kleuren", g_TekenLagen[i].naam, TekenLaagSchrijfWaarde(i).c_str()));
    g_TekstAchtergrondTransparant = iGetAlgInstStr("TekInstTsel", "TekstAchtergrondTransparant",
                                                   g_TekstAchtergrondTransparant);
}

void SchrijfTekenKleuren()
{
    for (int i = 0; i < kAantalTekenLagen; ++i)
        SetAlgInstStr("Kleuren", g_TekenLagen[i].naam, TekenLaagSchrijfWaarde(i).c_str());
    iSetAlgInstStr("TekInstTsel", "TekstAchtergrondTransparant", g_TekstAchtergrondTransparant);
}

int GetTekstAchtergrondTransparant() { return g_TekstAchtergrondTransparant; }

void MaakTekenPennen(float penDikte, bool kleurPrinten)
{
    VerwijderTekenPennen();
    g_TekenLagen[0].breedte = static_cast<int>(std::lround(10.0 * penDikte));
    const LmtKleur wit = LmtRGB(255, 255, 255);
    for (int i = 0; i < kAantalTekenLagen; ++i) {
        TekenLaag& l = g_TekenLagen[i];
        const LmtKleur penKleur = i == 7 ? g_TekenLagen[6].kleur : l.kleur;
        l.schermPen = Pen(l.stijl, l.breedte, penKleur);
        l.printPen = kleurPrinten ? Pen(l.stijl, l.breedte, penKleur) : Pen(l.stijl, l.breedte / 2, 0);
        if (l.vlaggen & 1) l.selectiePen = Pen(l.stijl, l.breedte, wit);
        if (l.vlaggen & 2) l.highlightPen = Pen(l.stijl, l.breedte, g_TekenLagen[62].kleur);
        if (l.vulSoort == 1) {
            l.heeftVulling = true;
            l.vulKleur = l.kleur;
        } else if (l.vulSoort == 2) {
            int h = 0, lum = 0, s = 0;
            RGBtoHLS(l.kleur, h, lum, s);
            l.heeftVulling = true;
            l.vulKleur = HLStoRGB(h, std::max(lum, 210), s);
        }
        if (l.stijl == kPenGeen) {
            l.tekstKleur = l.kleur;
        } else {
            int h = 0, lum = 0, s = 0;
            RGBtoHLS(l.kleur, h, lum, s);
            l.tekstKleur = lum > 88 ? HLStoRGB(h, 88, s) : l.kleur;
        }
    }
    g_PennenGemaakt = true;
}

void VerwijderTekenPennen()
{
    for (TekenLaag& l : g_TekenLagen) {
        l.schermPen = l.printPen = l.selectiePen = l.highlightPen = LmtPen{};
        l.heeftVulling = false;
        l.vulKleur = l.tekstKleur = 0;
    }
    g_PennenGemaakt = false;
}

bool TekenPennenGemaakt() { return g_PennenGemaakt; }

void ZetTekstAchtergrondTransparant(int aan) { g_TekstAchtergrondTransparant = aan ? 1 : 0; }

void TekenLaagLeesPagina(int i, int stijl, const std::string& breedteTekst)
{
    if (i <= 0 || i >= kAantalTekenLagen) return;
    TekenLaag& l = GetTekenLagenTabel()[i];
    if (stijl >= 0) l.stijl = stijl;
    // An unsigned whole number, blanks around it allowed; anything else is 0.
    long breedte = 0;
    const std::size_t a = breedteTekst.find_first_not_of(' ');
    const std::size_t b = breedteTekst.find_last_not_of(' ');
    if (a != std::string::npos) {
        const std::string t = breedteTekst.substr(a, b - a + 1);
        if (!t.empty() && t.size() <= 9 && t.find_first_not_of("0123456789") == std::string::npos) breedte = std::stol(t);
    }
    l.breedte = static_cast<int>(std::clamp(breedte, 0L, 10L));
    if (i == 7) l.stijl = kPenVol;
    else if (l.stijl != kPenVol) l.breedte = std::min(l.breedte, 1);
}

int TekenLagen_ZoekKnop(int knopId)
{
    if (knopId <= 0) return -1;
    for (int i = 0; i < kAantalTekenLagen; ++i)
        if (GetTekenLagenTabel()[i].kleurKnopId == knopId) return i;
    return -1;
}

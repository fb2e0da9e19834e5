// The concrete data of the two-span hand case through the project files: the XML file and the binary file give
// back the same 2392-byte record of every section; the unattended run gives a section without a record one.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "../../kplmt1/tests/KpBetonTestHulp.h"
#include "KpBetonXml.h"
#include "KpProjectBestand.h"
#include "KpXmlProject.h"
#include "ruzer1_testmodel.h"
#include "ruzer1_uitvoer.h"

using namespace ruzer1;

namespace {

std::vector<uint8_t> TweeVelden() {
    std::ifstream in(std::string(KP_BETON_DATA_DIR) + "/twee_velden.lmw", std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

std::vector<BetonGeg> Records() {
    std::vector<BetonGeg> r;
    for (const KpWapDoorsnede& w : g_Model.proj.wapDoorsneden) r.push_back(BetonGeg_UitOpslag(w));
    return r;
}

TEST(BetonData, TweeVeldenDoorXmlEnBinair) {
    KpInstalleerBalkGeometrie();
    const std::vector<uint8_t> bytes = TweeVelden();
    ASSERT_FALSE(bytes.empty());
    ASSERT_EQ(LeesProjectBytes(bytes, "twee_velden.lmw", kLeesUndo, false), 1);
    std::vector<BetonGeg> voor = Records();
    ASSERT_FALSE(voor.empty());
    for (BetonGeg& g : voor) BetonGeg_HerleidWapeningTeksten(g);
    const std::string pad = std::string(std::getenv("KPLMT_HOME") ? std::getenv("KPLMT_HOME") : "/tmp") + "/twee.xml";
    std::vector<VrArchiveMelding> m;
    ASSERT_TRUE(LaadProjectXml(pad, &m, true));
    ASSERT_TRUE(LaadProjectXml(pad, &m)) << (m.empty() ? "" : m[0].tekst);
    const std::vector<BetonGeg> xml = Records();
    ASSERT_EQ(xml.size(), voor.size());
    for (std::size_t i = 0; i < voor.size(); ++i) EXPECT_EQ(BeeldVerschil(xml[i], voor[i]), "") << i;
    // the binary file: written and read back, the same records
    const std::vector<uint8_t> opnieuw = SchrijfProjectBytes(g_Model);
    ASSERT_EQ(LeesProjectBytes(opnieuw, "opnieuw.lmw", kLeesUndo, false), 1);
    const std::vector<BetonGeg> binair = Records();
    ASSERT_EQ(binair.size(), voor.size());
    for (std::size_t i = 0; i < voor.size(); ++i) EXPECT_EQ(BeeldVerschil(binair[i], voor[i]), "") << i;
}

TEST(BetonData, OnbemandeRunGeeftEenSectieZonderRecordEenRecord) {
    KpInstalleerBalkGeometrie();
    ruzer1test::BouwBetonBalken(g_Model, 1, 1, 5.0, 20.0);
    g_Model.proj.wapDoorsneden.clear();
    std::ostringstream fouten;
    const std::string uit = std::string(std::getenv("KPLMT_HOME") ? std::getenv("KPLMT_HOME") : "/tmp") + "/beton.txt";
    EXPECT_EQ(KpBetonOnbemand(g_Model, uit, fouten), 0) << fouten.str();
    ASSERT_EQ(g_Model.proj.wapDoorsneden.size(), 1u);
    std::ifstream f(uit);
    std::stringstream s;
    s << f.rdbuf();
    EXPECT_NE(s.str().find("beam 1 1\nitem bottom"), std::string::npos) << s.str();
}

}  // namespace

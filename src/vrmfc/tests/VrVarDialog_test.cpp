// Tests of the dialog descriptions: record and page look-ups, the current record and the edit characters it allows.
#include <gtest/gtest.h>

#include "VrVarDialog.h"

namespace {

TEST(VrVarDescriptions, LookUpsStopAtTheEndRecordAndFindTheFirstOfTwins)
{
    VrVarRecord recs[5];
    recs[0].controlId = 0;
    recs[1].controlId = 1105;
    recs[1].param = 1;
    recs[2].controlId = 1105;
    recs[2].param = 2;
    recs[3].controlId = -1;
    recs[4].controlId = 2000;  // after the end: never looked at
    ASSERT_NE(VrVarFind(1105, recs), nullptr);
    EXPECT_EQ(VrVarFind(1105, recs)->param, 1);
    EXPECT_EQ(VrVarFindIndex(1105, recs), 1);
    EXPECT_EQ(VrVarFindIndex(2000, recs), -1);
    EXPECT_EQ(VrVarFind(7, nullptr), nullptr);
    VrVarDisableAll(recs);
    EXPECT_EQ(recs[2].enable, VRE_DISABLED);
    EXPECT_EQ(recs[4].enable, VRE_LEAVE);
}

TEST(VrVarDescriptions, PagesAreFoundByNumberOrNameWithoutCase)
{
    VrVarPage pages[2];
    pages[0].templateId = 14410;
    pages[1].templateName = "Stalg_Page";
    VrVarDialogDesc desc;
    desc.pages = pages;
    desc.pageCount = 2;
    EXPECT_EQ(VrVarFindPage(&desc, 14410), 0);
    EXPECT_EQ(VrVarFindPage(&desc, 0, "STALG_PAGE"), 1);
    EXPECT_EQ(VrVarFindPage(&desc, 99), -1);
    EXPECT_EQ(VrVarFindPage(nullptr, 14410), 0);
}

TEST(VrVarDescriptions, TheCurrentRecordDecidesWhichCharactersAnEditTakes)
{
    VrVarSetCurrent(nullptr);
    bool all = true;
    EXPECT_EQ(VrEditAllowedChars(VrVarGetCurrent(), &all), "0123456789+- ") << "no current record: integers";
    EXPECT_FALSE(all);
    VrVarRecord r;
    r.controlId = 12;
    r.type = VRV_FLOAT;
    VrVarRecord table[2] = {r, {}};
    table[1].controlId = -1;
    EXPECT_EQ(VrVarSelect(12, table), 1);
    const std::string floats = VrEditAllowedChars(VrVarGetCurrent(), &all);
    for (char c : std::string("0123456789+-.,eE "))
        EXPECT_NE(floats.find(c), std::string::npos) << c;
    table[0].type = VRV_STRING;
    VrVarSelect(12, table);
    VrEditAllowedChars(VrVarGetCurrent(), &all);
    EXPECT_TRUE(all);
    EXPECT_EQ(VrVarSelect(13, table), 0);
    VrVarSetCurrent(nullptr);
}

TEST(VrVarDescriptions, LabelsAreCutTo39Characters)
{
    VrVarRecord r;
    VrVarSetLabel(r, "0123456789012345678901234567890123456789ABC");
    EXPECT_EQ(std::string(r.label), "012345678901234567890123456789012345678");
    EXPECT_EQ(r.label[39], '\0');
}

}  // namespace

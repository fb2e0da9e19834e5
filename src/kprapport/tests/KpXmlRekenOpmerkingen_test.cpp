// The input check's messages as the group "CalculationRemarks" of the XML results file.
#include <gtest/gtest.h>

#include <string>

#include "KpXmlRekenOpmerkingen.h"
#include "MeldingenLijst.h"
#include "VrXmlStroom.h"
#include "kpio_schrijver.h"

namespace {

std::string Schrijf(const MeldingenLijst& l, int* aantal = nullptr)
{
    std::string uit;
    {
        VR_TekstSchrijver w(uit);
        VrXmlStroom x(w);
        const int n = SchrijfRekenOpmerkingen(x, l);
        if (aantal)
            *aantal = n;
    }
    return uit;
}

MeldingenLijst Lijst(std::initializer_list<MeldingenLijstItem> items)
{
    MeldingenLijst l;
    l.items = items;
    return l;
}

}  // namespace

TEST(XmlRekenOpmerkingen, AListWithoutMessagesWritesNoGroupAtAll)
{
    int n = -1;
    EXPECT_EQ(Schrijf(MeldingenLijst{}, &n), "");
    EXPECT_EQ(n, 0);
}

// Each entry in list order: its number, its kind (an error from 6 on, a warning below) and its text.
TEST(XmlRekenOpmerkingen, EveryEntryIsARecordInListOrder)
{
    int n = 0;
    const std::string x = Schrijf(Lijst({{"Balk 3 heeft geen steunpunten.", true, 48, 6},
                                         {"Belastinggeval 2 heeft geen lasten.", true, 105, 2}}),
                                  &n);
    EXPECT_EQ(n, 2);
    const size_t a = x.find("<CalculationRemark ID=\"1\" CalculationRemarkID=\"48\" Severity=\"6\" "
                            "Description=\"Balk 3 heeft geen steunpunten.\"");
    const size_t b = x.find("<CalculationRemark ID=\"2\" CalculationRemarkID=\"105\" Severity=\"2\" "
                            "Description=\"Belastinggeval 2 heeft geen lasten.\"");
    ASSERT_NE(a, std::string::npos) << x;
    ASSERT_NE(b, std::string::npos) << x;
    EXPECT_LT(a, b);
    EXPECT_EQ(x.find("<CalculationRemarks"), 0u);
}

// An entry without a text is written with "?"; a group of one record gets an empty record after it.
TEST(XmlRekenOpmerkingen, AnEntryWithoutTextReadsAsAQuestionMark)
{
    for (const MeldingenLijstItem& it : {MeldingenLijstItem{"", true, 7, 3}, MeldingenLijstItem{"x", false, 7, 3}}) {
        const std::string x = Schrijf(Lijst({it}));
        EXPECT_NE(x.find("CalculationRemarkID=\"7\" Severity=\"3\" Description=\"?\""), std::string::npos) << x;
        EXPECT_NE(x.find("<CalculationRemark />"), std::string::npos) << x;
    }
}

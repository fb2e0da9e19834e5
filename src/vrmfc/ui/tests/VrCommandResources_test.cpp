// Tests of the menus, accelerators, toolbars and SVG image lists as the resource library carries them.
#include <gtest/gtest.h>

#include <ostream>

#include "VrCommandResources.h"
#include "VrUiTestSupport.h"

namespace {

class VrUiResourceMenus : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(VrBindResourceLibrary()) << "libkplmttn.so next to the tests"; }
};

struct MenuText {
    uint32_t id;
    const char* text;
};
void PrintTo(const MenuText& m, std::ostream* os) { *os << m.id; }

class VrUiMainMenuTexts : public VrUiResourceMenus, public ::testing::WithParamInterface<MenuText> {};

TEST_P(VrUiMainMenuTexts, ItemTextIsStoredExactly)
{
    VrMenuResource menu;
    ASSERT_TRUE(VrLoadMenuResource(nullptr, 14000, menu));
    const VrMenuItem* item = VrFindMenuItem(menu.items, GetParam().id);
    ASSERT_NE(item, nullptr) << GetParam().id;
    EXPECT_EQ(item->text, GetParam().text);
}

INSTANTIATE_TEST_SUITE_P(
    VrUiMenu14000, VrUiMainMenuTexts,
    ::testing::Values(MenuText{14004, "O&pslaan..."}, MenuText{14054, "Af&drukken...\tCtrl+P"},
                      MenuText{57665, "&Afsluiten\tAlt+F4"}, MenuText{4447, "&Norm     "},
                      MenuText{20301, "&Algemeen... "}, MenuText{14026, "&Sluit alle tabellen "},
                      MenuText{14019, "&Wissen \tDelete"}, MenuText{450, "???"}, MenuText{4423, "Omh ???"},
                      MenuText{21141, "{StaalMenu}"}, MenuText{32960, "{ThemaMenu}"},
                      MenuText{57616, "Recente Bestanden"}, MenuText{57664, "&Info..."}));

TEST_F(VrUiResourceMenus, MenuBarHasItsPopupsInOrder)
{
    VrMenuResource menu;
    ASSERT_TRUE(VrLoadMenuResource(nullptr, 14000, menu));
    std::vector<std::string> titles;
    for (const VrMenuItem& top : menu.items) titles.push_back(top.text);
    EXPECT_EQ(titles, (std::vector<std::string>{"&Bestand", "Be&werken", "Beel&d", "&Invoeren", "In&stellingen",
                                                "E&xtra", "&Venster", "&?"}));
    // "&Berekening" nests "Belasting&combinatie" with the single placeholder 450.
    const VrMenuItem& file = menu.items[0];
    auto calc = std::find_if(file.children.begin(), file.children.end(),
                             [](const VrMenuItem& i) { return i.text == "&Berekening"; });
    ASSERT_NE(calc, file.children.end());
    ASSERT_EQ(calc->children.size(), 4u);
    EXPECT_EQ(calc->children[1].kind, VrMenuItem::Kind::Popup);
    ASSERT_EQ(calc->children[1].children.size(), 1u);
    EXPECT_EQ(calc->children[1].children[0].id, 450u);
}

TEST_F(VrUiResourceMenus, SteelAndThemeMenus)
{
    VrMenuResource steel, theme;
    ASSERT_TRUE(VrLoadMenuResource(nullptr, 21141, steel));
    ASSERT_EQ(steel.items.size(), 1u);
    EXPECT_EQ(steel.items[0].text, "&Staal");
    ASSERT_EQ(steel.items[0].children.size(), 12u);
    EXPECT_EQ(steel.items[0].children.back().id, 20647u);  // the steel output of the report
    ASSERT_TRUE(VrLoadMenuResource(nullptr, 32960, theme));
    EXPECT_EQ(theme.items[0].text, "&Applicatie thema");
    EXPECT_FALSE(VrLoadMenuResource(nullptr, 4711, theme));
}

TEST_F(VrUiResourceMenus, AcceleratorTables)
{
    std::vector<VrAcceleratorEntry> table;
    ASSERT_TRUE(VrLoadAcceleratorTable(nullptr, "14000", table));
    std::map<std::string, uint32_t> keys;
    for (const auto& e : table) keys[e.key] = e.command;
    EXPECT_EQ(keys, (std::map<std::string, uint32_t>{{"Ctrl+O", 14003}, {"Ctrl+N", 14001}, {"Ctrl+S", 14004}, {"Ctrl+P", 14054}}));
    ASSERT_TRUE(VrLoadAcceleratorTable(nullptr, "ACCELERATORS", table));
    ASSERT_EQ(table.size(), 1u);
    EXPECT_EQ(table[0].command, 125u);
    EXPECT_FALSE(VrLoadAcceleratorTable(nullptr, "999", table));
}

TEST_F(VrUiResourceMenus, MainToolbarAndItsImages)
{
    VrToolbarResource tb;
    ASSERT_TRUE(VrLoadToolbarResource(nullptr, 14000, tb));
    EXPECT_EQ(tb.buttonWidth, 32);
    const std::vector<uint32_t> order = {14001, 14003, 14004, 15206, 15207, 15208, 15209, 15000, 20420, 21131, 21132, 21140,
                                         21141, 21142, 21143, 14050, 14051, 4447,  14053, 14054, 21144, 21145, 14058, 21170,
                                         21120, 21171, 21147, 21148, 14055, 21149, 21172, 21173, 21175, 15210, 15050, 14021};
    EXPECT_EQ(tb.commands, order);
    std::vector<std::string> images;
    ASSERT_TRUE(VrLoadSvgImageList(nullptr, 14000, images));
    EXPECT_EQ(images.size(), 25u);
    EXPECT_EQ(images[20], "4421+26");
    EXPECT_EQ(VrSvgImageCommand(images[20]), 4447u);
    VrToolbarResource steel;
    ASSERT_TRUE(VrLoadToolbarResource(nullptr, 33211, steel));
    EXPECT_EQ(steel.commands.size(), 10u);
}

struct BadTable {
    const char* text;
    const char* why;
};
void PrintTo(const BadTable& b, std::ostream* os) { *os << b.why; }

class VrUiMenuParserRefuses : public ::testing::TestWithParam<BadTable> {};

TEST_P(VrUiMenuParserRefuses, DamagedMenu)
{
    VrMenuResource menu;
    EXPECT_FALSE(VrParseMenus(GetParam().text, 1, menu)) << GetParam().why;
}

INSTANTIATE_TEST_SUITE_P(
    VrUiDamaged, VrUiMenuParserRefuses,
    ::testing::Values(BadTable{"MENU\t1\nPOPUP\t0\tA\nITEM\t1\t5\tx\n", "no END"},
                      BadTable{"MENU\t1\nITEM\t0\t5\tx\nEND\n", "a command on the menu bar"},
                      BadTable{"MENU\t1\nPOPUP\t0\tA\nITEM\t3\t5\tx\nEND\n", "a depth that skips a level"},
                      BadTable{"MENU\t1\nPOPUP\t0\tA\nITEM\t1\tfive\tx\nEND\n", "a command that is no number"},
                      BadTable{"MENU\t1\nEND\n", "an empty menu"}));

TEST(VrUiMenuParser, TextsRunToTheEndOfTheLine)
{
    VrMenuResource menu;
    ASSERT_TRUE(VrParseMenus("MENU\t7\nPOPUP\t0\t&A\nITEM\t1\t9\tx\\ty  \nSEPARATOR\t1\nEND\n", 7, menu));
    ASSERT_EQ(menu.items[0].children.size(), 2u);
    EXPECT_EQ(menu.items[0].children[0].text, "x\ty  ");
    std::string label, shortcut;
    VrSplitMenuText(menu.items[0].children[0].text, label, shortcut);
    EXPECT_EQ(label, "x");
    EXPECT_EQ(shortcut, "y  ");
}

}  // namespace

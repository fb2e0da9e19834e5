// Tests of the edit key filters, the numeric edits with a value of their own and the control helpers.
#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QTest>

#include <ostream>

#include "CVrRct.h"
#include "VrControlFill.h"
#include "VrDialogTemplate.h"
#include "VrNumEdit.h"
#include "VrUiTestSupport.h"
#include "VrVarEngine.h"
#include "kplib_msgbox.h"
#include "kplib_resmodule.h"

namespace {

class VrUiEdit : public ::testing::Test {
protected:
    void SetUp() override
    {
        VrEnsureQtApplication();
        ASSERT_TRUE(VrBindResourceLibrary());
        kplib::ClearMessageBoxLog();
        SetDecimaalTeken(',');
    }
    void TearDown() override { SetDecimaalTeken('.'); }
};

struct KeyCase {
    bool integer;
    bool negatives;
    const char* text;
    int selStart, selLength;  // selLength 0: the caret at selStart
    char key;
    const char* result;
    bool beep;
};
void PrintTo(const KeyCase& c, std::ostream* os) { *os << '"' << c.text << "\" + '" << c.key << '\''; }

class VrUiKeyFilter : public VrUiEdit, public ::testing::WithParamInterface<KeyCase> {};

TEST_P(VrUiKeyFilter, JudgesEachTypedCharacter)
{
    const KeyCase& c = GetParam();
    QLineEdit edit;
    std::unique_ptr<CGenEditBase> filter;
    if (c.integer) filter = std::make_unique<CGenIntEdit>(&edit);
    else filter = std::make_unique<CGenFloatEdit>(&edit);
    filter->SetAllowNegative(c.negatives);
    edit.setText(c.text);
    if (c.selLength > 0) edit.setSelection(c.selStart, c.selLength);
    else edit.setCursorPosition(c.selStart);
    const int beeps = VrBeepCount();
    QTest::keyClick(&edit, c.key);
    EXPECT_EQ(edit.text().toStdString(), c.result);
    EXPECT_EQ(VrBeepCount() - beeps, c.beep ? 1 : 0);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, VrUiKeyFilter,
    ::testing::Values(KeyCase{false, false, "1.5e", 4, 0, '-', "1.5e-", false},
                      KeyCase{false, false, "12", 2, 0, '-', "12", true},
                      KeyCase{false, true, "-12", 3, 0, '-', "-12", true},
                      KeyCase{false, false, "1,5", 3, 0, ',', "1,5", true},
                      KeyCase{false, false, "1,5", 1, 2, ',', "1,", false},
                      KeyCase{false, false, "", 0, 0, 'e', "", true},
                      KeyCase{false, false, "1e5", 3, 0, 'e', "1e5", true},
                      KeyCase{false, false, "15", 0, 0, 'E', "15", true},
                      KeyCase{false, false, "12", 2, 0, '+', "12", true},
                      KeyCase{false, false, "12", 2, 0, ' ', "12", true},
                      KeyCase{false, false, "12", 2, 0, 'a', "12", true},
                      KeyCase{false, false, "12", 2, 0, '7', "127", false},
                      KeyCase{true, false, "12", 2, 0, '.', "12", true},
                      KeyCase{true, false, "12", 0, 0, '-', "12", true},
                      KeyCase{true, true, "12", 0, 0, '-', "-12", false},
                      KeyCase{true, true, "-12", 0, 2, '-', "-2", false},
                      KeyCase{true, true, "-12", 1, 2, '-', "-12", true},
                      KeyCase{true, false, "12", 2, 0, 'x', "12", true}));

TEST_F(VrUiEdit, ShortcutsKeepWorkingAndPastedTextPassesTheFilter)
{
    QLineEdit edit;
    CGenFloatEdit filter(&edit);
    edit.setText("3,25");
    edit.selectAll();
    QTest::keyClick(&edit, Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(QApplication::clipboard()->text().toStdString(), "3,25");
    edit.clear();
    QApplication::clipboard()->setText("1a2,5x,7");
    QTest::keyClick(&edit, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(edit.text().toStdString(), "12,57");
    edit.selectAll();
    QTest::keyClick(&edit, Qt::Key_X, Qt::ControlModifier);
    EXPECT_EQ(edit.text().toStdString(), "");
    EXPECT_EQ(QApplication::clipboard()->text().toStdString(), "12,57");
}

TEST_F(VrUiEdit, TheEditClassFollowsTheCurrentRecord)
{
    QLineEdit edit;
    VrInstallEditClass(&edit);
    VrVarSetCurrent(nullptr);  // no current record: integers only
    const int beeps = VrBeepCount();
    QTest::keyClicks(&edit, "1.5a-2");
    EXPECT_EQ(edit.text().toStdString(), "15-2");
    VrVarRecord r;
    r.type = VRV_DOUBLE;
    VrVarSetCurrent(&r);
    edit.clear();
    QTest::keyClicks(&edit, "1,5e3x");
    EXPECT_EQ(edit.text().toStdString(), "1,5e3");
    r.type = VRV_STRING;
    VrVarSetCurrent(&r);
    edit.clear();
    QTest::keyClicks(&edit, "ab.c");
    EXPECT_EQ(edit.text().toStdString(), "ab.c");
    EXPECT_EQ(VrBeepCount(), beeps) << "the edit class swallows without a sound";
    VrVarSetCurrent(nullptr);
}

struct DoubleEditCase {
    double previous;
    const char* typed;
    double value;
    bool message;
};
void PrintTo(const DoubleEditCase& c, std::ostream* os) { *os << c.previous << " \"" << c.typed << '"'; }

class VrUiDoubleEdit : public VrUiEdit, public ::testing::WithParamInterface<DoubleEditCase> {};

TEST_P(VrUiDoubleEdit, AnOutOfRangeValueFallsBackIntoTheRange)
{
    const DoubleEditCase& c = GetParam();
    QLineEdit edit;
    CVrDoubleEdit value(&edit);
    value.SetRange(0.0, 10.0);
    value = c.previous;
    edit.setText(c.typed);
    edit.setModified(true);
    EXPECT_DOUBLE_EQ(value.GetValue(), c.value);
    ASSERT_EQ(kplib::MessageBoxLog().size(), c.message ? 1u : 0u);
    if (c.message) {
        EXPECT_EQ(kplib::MessageBoxLog()[0].request.text, "De waarde moet liggen tussen 0.00 en 10.00");
        EXPECT_EQ(kplib::MessageBoxLog()[0].request.caption, "Melding");
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, VrUiDoubleEdit,
                         ::testing::Values(DoubleEditCase{4.0, "12", 4.0, true}, DoubleEditCase{15.0, "12", 10.0, true},
                                           DoubleEditCase{4.0, "7,5", 7.5, false},
                                           DoubleEditCase{4.0, "abc", 4.0, false}));

TEST_F(VrUiEdit, DoubleEditDecimalsAndIntEditKeepsItsValue)
{
    QLineEdit edit;
    CVrDoubleEdit value(&edit);
    value.SetDecimals(9);
    value = 1.5;
    EXPECT_EQ(edit.text().toStdString(), "1.500000");
    EXPECT_EQ(value.GetValueText(), "1.5");
    QLabel line;
    value.SetRange(-1.0, 2.0, "", &line);
    edit.setText("3");
    edit.setModified(true);
    EXPECT_DOUBLE_EQ(value.GetValue(), 1.5);
    EXPECT_EQ(line.text().toStdString(), "De waarde moet liggen tussen -1.000000 en 2.000000");
    EXPECT_TRUE(kplib::MessageBoxLog().empty()) << "a message window takes the message";
    EXPECT_TRUE(value.AllowNegative());

    QLineEdit intEdit;
    CVrIntEdit number(&intEdit);
    number.SetValue(12);
    intEdit.setText("abc");
    intEdit.setModified(true);
    EXPECT_EQ(number.GetValue(), 12);
    intEdit.setText("34");
    intEdit.setModified(true);
    EXPECT_EQ(number.GetValue(), 34);
}

TEST_F(VrUiEdit, ItemDataIsSearchedFromTheStartWithWrapAround)
{
    QComboBox combo;
    QListWidget list;
    const int data[5] = {9, 2, 2, 5, 6};
    for (int i = 0; i < 5; ++i) {
        combo.addItem(QString::number(i), data[i]);
        (new QListWidgetItem(QString::number(i), &list))->setData(Qt::UserRole, data[i]);
    }
    // From 3: items 3, 4, 0, 1, 2.
    EXPECT_EQ(VrFindComboItemData(&combo, 3, 2), 1);
    EXPECT_EQ(VrFindComboItemData(&combo, 3, 9), 0);
    EXPECT_EQ(VrFindComboItemData(&combo, 3, 5), 3);
    EXPECT_EQ(VrFindComboItemData(&combo, 7, 5), 3) << "a start beyond the items starts at 0";
    EXPECT_EQ(VrFindComboItemData(&combo, 3, 4), -1);
    EXPECT_EQ(VrFindListItemData(&list, 2, 2), 2);
    EXPECT_EQ(VrFindListItemData(&list, 4, 2), 1);
}

TEST_F(VrUiEdit, CombosFillFromTextTablesWithoutCheckLines)
{
    QComboBox combo;
    VrFillComboFromRct(&combo, "NO_SUCH_TABLE_ANYWHERE", -1);
    EXPECT_EQ(combo.count(), 10);
    EXPECT_TRUE(combo.itemText(0).isEmpty());

    KpResModule module;
    module.named["CHK"] = "Een\n#CHECKLINE_X\nTwee;3\nHout\n";
    auto info = NewVrRctInfo();
    info->module = &module;
    CVrRct table("CHK", std::move(info));
    VrFillComboLines(&combo, table, 0, -1, 100);
    ASSERT_EQ(combo.count(), 3);
    EXPECT_EQ(combo.itemText(1).toStdString(), "Twee;3");
    EXPECT_EQ(combo.itemData(1).toInt(), 101) << "the data counts the lines shown";
    VrFillComboSplit(&combo, table, 0, -1, ";");
    ASSERT_EQ(combo.count(), 3);
    EXPECT_EQ(combo.itemText(1).toStdString(), "Twee");
    EXPECT_EQ(combo.itemData(1).toInt(), 3);
    EXPECT_EQ(combo.itemData(2).toInt(), 0) << "a line without the separator: its leading integer";
    combo.setCurrentIndex(2);
    VrSelectComboData(&combo, 77);
    EXPECT_EQ(combo.currentIndex(), 2);
    EXPECT_THROW(VrFillComboFromArray(&combo, {"a", "b"}, 0, 5, "", 0), std::invalid_argument);
}

TEST_F(VrUiEdit, NearestComboItemAndNumberHelpers)
{
    QComboBox combo;
    combo.addItems({"1,5", "2,5", "4"});
    VrSelectComboNearest(&combo, 2.5, 0.0);
    EXPECT_EQ(combo.currentIndex(), 2) << "tolerance 0 never matches: the last item";
    VrSelectComboNearest(&combo, 2.4, 0.2);
    EXPECT_EQ(combo.currentIndex(), 1);
    combo.setEditable(true);
    VrSelectComboNearest(&combo, 3.0, 0.1);
    EXPECT_EQ(combo.currentText().toStdString(), "3.00");

    QWidget dialog;
    auto* edit = new QLineEdit(&dialog);
    VrSetDlgCtrlId(edit, 501);
    double d = 7.0;
    EXPECT_LT(VrGetDlgItemDouble(&dialog, 501, &d), 1);
    EXPECT_EQ(d, 7.0);
    EXPECT_EQ(VrSetDlgItemDouble(&dialog, 501, 2.25, "%.2f"), 1);
    EXPECT_EQ(edit->text().toStdString(), "2,25");
    EXPECT_EQ(VrGetDlgItemDouble(&dialog, 501, &d), 1);
    EXPECT_EQ(d, 2.25);
    EXPECT_EQ(VrSetDlgItemInteger(&dialog, 502, 3), 0) << "no such control";
}

TEST_F(VrUiEdit, LabelsFromTextListsByIndexAndById)
{
    KpResModule module;
    module.named["LBL"] = "1105;Breedte\nzonder puntkomma\n77;Nergens\n";
    module.named["IDX"] = "Eerste\nTweede\nDerde\n";
    VrVarRecord recs[3];
    recs[0].controlId = 1104;
    recs[1].controlId = 1105;
    recs[2].controlId = -1;
    VrVarSetLabelsById(&module, "LBL", recs, 10);
    EXPECT_STREQ(recs[1].label, "Breedte");
    EXPECT_STREQ(recs[0].label, "");
    VrVarSetLabels(&module, "IDX", recs, 10);
    EXPECT_STREQ(recs[0].label, "Eerste");
    EXPECT_STREQ(recs[1].label, "Tweede");
    VrVarSetLabel(recs[0], "Een label van ruim veertig tekens lang, echt waar");
    EXPECT_EQ(std::string(recs[0].label).size(), 39u);
}

}  // namespace

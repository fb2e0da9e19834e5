// Control-filling helpers: combo boxes and lists from text tables, string-table ranges and arrays; number look-ups in combos.
#include "VrControlFill.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>

#include <cmath>
#include <cstdlib>
#include <fstream>
#include <memory>
#include <stdexcept>

#include "CVrRct.h"
#include "VrDialogTemplate.h"
#include "VrFormat.h"
#include "kpio_strfmt.h"
#include "kplib_texts.h"

namespace {

QString Q(const std::string& s) { return QString::fromUtf8(s.c_str()); }

CVrRct& Shared()
{
    static CVrRct table(NewVrRctInfo());  // deferred: 10 empty lines until a reload
    return table;
}

bool IsCheckLine(const std::string& line) { return line.compare(0, 11, "#CHECKLINE_") == 0; }

int LastLine(int last, int count) { return last < 0 || last >= count ? count - 1 : last; }

void AddSplit(QComboBox* combo, const std::string& line, int lineNr, const std::string& separator)
{
    if (separator.empty()) {
        combo->addItem(Q(line), lineNr);
        return;
    }
    const size_t at = line.find(separator);
    if (at == std::string::npos) combo->addItem(Q(line), std::atoi(line.c_str()));
    else combo->addItem(Q(line.substr(0, at)), std::atoi(line.c_str() + at + separator.size()));
}

void FillFromTable(QComboBox* combo, CVrRct& table, int select)
{
    if (!combo) return;
    combo->clear();
    for (int i = 0; i < table.GetCount(); ++i) {
        const std::string& line = table.GetLine(i);
        if (IsCheckLine(line)) continue;
        combo->addItem(Q(line));
        if (select != -1 && std::atoi(line.c_str()) == select) combo->setCurrentIndex(combo->count() - 1);
    }
}

int FillList(QListWidget* list, CVrRct& table)
{
    if (!list) return 0;
    list->clear();
    for (int i = 0; i < table.GetCount(); ++i) list->addItem(Q(table.GetLine(i)));
    return 0;
}

}  // namespace

CVrRct& VrLoadSharedRct(const char* name)
{
    Shared().Clear();
    Shared().ReloadByName(name, "\n");
    return Shared();
}

CVrRct& VrLoadSharedRct(int number)
{
    Shared().Clear();
    Shared().ReloadById(number, "\n");
    return Shared();
}

void VrFillComboFromRct(QComboBox* combo, const char* name, int select) { FillFromTable(combo, VrLoadSharedRct(name), select); }
void VrFillComboFromRct(QComboBox* combo, int number, int select) { FillFromTable(combo, VrLoadSharedRct(number), select); }
int VrFillListFromRct(QListWidget* list, const char* name) { return list ? FillList(list, VrLoadSharedRct(name)) : 0; }
int VrFillListFromRct(QListWidget* list, int number) { return list ? FillList(list, VrLoadSharedRct(number)) : 0; }

void VrFillComboLines(QComboBox* combo, CVrRct& table, int first, int last, int dataOffset)
{
    if (!combo) return;
    combo->clear();
    last = LastLine(last, table.GetCount());
    for (int i = std::max(0, first); i <= last; ++i) {
        const std::string& line = table.GetLine(i);
        if (IsCheckLine(line)) continue;
        combo->addItem(Q(line), dataOffset + combo->count());
    }
}

void VrFillComboSplit(QComboBox* combo, CVrRct& table, int first, int last, const std::string& separator)
{
    if (!combo) return;
    combo->clear();
    last = LastLine(last, table.GetCount());
    for (int i = std::max(0, first); i <= last; ++i) {
        const std::string& line = table.GetLine(i);
        if (!IsCheckLine(line)) AddSplit(combo, line, i, separator);
    }
}

void VrFillComboFromRctRange(QWidget* dialog, int id, int tableNr, int first, int last, const std::string& separator,
                             int dataOffset, int dataSelect)
{
    auto* combo = qobject_cast<QComboBox*>(VrDlgItem(dialog, id));
    if (!combo) return;
    CVrRct& table = VrLoadSharedRct(tableNr);
    if (!separator.empty()) VrFillComboSplit(combo, table, first, last, separator);
    else VrFillComboLines(combo, table, first, last, dataOffset);
    VrSelectComboData(combo, dataSelect);
}

void VrFillComboStrings(QComboBox* combo, KpResModule* module, int base, int first, int last, int dataOffset,
                        const std::string& leaveOut)
{
    if (!combo) return;
    combo->clear();
    for (int i = first; i <= last; ++i) {
        const std::string text = LoadResString(module, static_cast<uint32_t>(base + i)).value_or("");
        if (!leaveOut.empty() && text == leaveOut) continue;
        combo->addItem(Q(text), dataOffset + combo->count());
    }
}

void VrFillComboFromStrings(QWidget* dialog, int id, KpResModule* module, int base, int first, int last,
                            int dataOffset, const std::string& leaveOut, int dataSelect)
{
    auto* combo = qobject_cast<QComboBox*>(VrDlgItem(dialog, id));
    VrFillComboStrings(combo, module, base, first, last, dataOffset, leaveOut);
    VrSelectComboData(combo, dataSelect);
}

void VrFillComboFromArray(QComboBox* combo, const std::vector<std::string>& items, int first, int last,
                          const std::string& separator, int dataOffset)
{
    if (!combo) return;
    const int count = static_cast<int>(items.size());
    if (last < 0) last = count - 1;
    if (first < 0 || (first <= last && last >= count)) throw std::invalid_argument("VrFillComboFromArray: index outside the array");
    combo->clear();
    for (int i = first; i <= last; ++i) {
        if (!separator.empty()) AddSplit(combo, items[static_cast<size_t>(i)], i, separator);
        else combo->addItem(Q(items[static_cast<size_t>(i)]), dataOffset + combo->count());
    }
}

void VrSelectComboData(QComboBox* combo, int data)
{
    if (!combo) return;
    for (int i = 0; i < combo->count(); ++i) {
        if (combo->itemData(i).toInt() == data) {
            combo->setCurrentIndex(i);
            return;
        }
    }
}

bool VrComboIsDropDown(const QComboBox* combo) { return combo && combo->isEditable(); }

float VrComboGetFloat(const QComboBox* combo, int index)
{
    if (!combo) return 0.0f;
    std::string text;
    if (index == -1) {
        if (!combo->lineEdit()) return 0.0f;
        text = combo->lineEdit()->text().toStdString();
    } else {
        text = combo->itemText(index).toStdString();
    }
    VrDecimaalNaarPuntTekst(text);
    float v = 0.0f;
    VR_SscanfC(text.c_str(), "%f", &v);
    return v;
}

void VrSelectComboNearest(QComboBox* combo, double value, double tolerance)
{
    if (!combo) return;
    for (int i = 0; i < combo->count(); ++i) {
        if (std::fabs(static_cast<double>(VrComboGetFloat(combo, i)) - value) < tolerance) {
            combo->setCurrentIndex(i);
            return;
        }
    }
    if (!combo->isEditable()) {
        combo->setCurrentIndex(combo->count() - 1);
        return;
    }
    char buf[64] = {};
    VR_SnprintfC(buf, sizeof buf, "%.*f", 2, value);
    combo->setCurrentIndex(-1);
    combo->setEditText(Q(buf));
}

void VrDecimaalNaarPuntTekst(std::string& text)
{
    const char sep = GetDecimaalTeken();
    for (char& c : text)
        if (c == sep) c = '.';
}

void VrSetStaticText(QWidget* control, const std::string& text, bool highlight)
{
    if (auto* label = qobject_cast<QLabel*>(control)) {
        label->setText(Q(text));
        label->setStyleSheet(highlight && !text.empty() ? "color: rgb(255, 0, 0);" : "color: rgb(0, 0, 0);");
        label->update();
    } else if (control) {
        control->setWindowTitle(Q(text));
    }
}

void VrLeesIniSectie(const std::string& file, const std::string& section, std::vector<std::string>& lines)
{
    lines.clear();
    std::ifstream in(file);
    auto lower = [](std::string s) {
        for (char& c : s)
            if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
        return s;
    };
    const std::string want = lower(section);
    bool inside = false;
    size_t bytes = 0;
    for (std::string line; std::getline(in, line);) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        const size_t a = line.find_first_not_of(" \t");
        if (a == std::string::npos) continue;
        if (line[a] == '[') {
            const size_t b = line.find(']', a);
            inside = b != std::string::npos && lower(line.substr(a + 1, b - a - 1)) == want;
            continue;
        }
        if (!inside || line[a] == ';') continue;
        if (bytes + line.size() + 1 > 8190) break;  // the system call reads 8192 bytes with two closing NULs
        bytes += line.size() + 1;
        lines.push_back(line.substr(a));
    }
}

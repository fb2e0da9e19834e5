// Control-filling helpers: combo boxes and lists from text tables, string-table ranges and arrays; number look-ups in combos.
#pragma once

#include <string>
#include <vector>

class CVrRct;
class QComboBox;
class QListWidget;
class QWidget;
struct KpResModule;

// The shared text table, reloaded by name or number (separator "\n"); a table that does not
// exist leaves it with 10 empty lines.
CVrRct& VrLoadSharedRct(const char* name);
CVrRct& VrLoadSharedRct(int number);

// Every line of the table; the item whose leading integer equals `select` (unless -1) is selected.
void VrFillComboFromRct(QComboBox* combo, const char* name, int select);
void VrFillComboFromRct(QComboBox* combo, int number, int select);
int VrFillListFromRct(QListWidget* list, const char* name);
int VrFillListFromRct(QListWidget* list, int number);

// Lines first..last (-1: to the end) without the check lines ("#CHECKLINE_"); item data =
// offset + the item's position.
void VrFillComboLines(QComboBox* combo, CVrRct& table, int first, int last, int dataOffset);
// As VrFillComboLines, each line split at the first separator: the part before it is shown, the
// part after it (read as an integer) is the item data; a line without it shows whole with its
// leading integer; an empty separator shows whole lines with their line numbers.
void VrFillComboSplit(QComboBox* combo, CVrRct& table, int first, int last, const std::string& separator);
void VrFillComboFromRctRange(QWidget* dialog, int id, int tableNr, int first, int last, const std::string& separator,
                             int dataOffset, int dataSelect);
// String-table entries base+first..base+last, leaving out `leaveOut` (empty: nothing).
void VrFillComboStrings(QComboBox* combo, KpResModule* module, int base, int first, int last, int dataOffset,
                        const std::string& leaveOut);
void VrFillComboFromStrings(QWidget* dialog, int id, KpResModule* module, int base, int first, int last,
                            int dataOffset, const std::string& leaveOut, int dataSelect);
// Array elements first..last (-1: to the end); an index outside the array throws std::invalid_argument.
void VrFillComboFromArray(QComboBox* combo, const std::vector<std::string>& items, int first, int last,
                          const std::string& separator, int dataOffset);
// Selects the first item with that item data; no change when none has it.
void VrSelectComboData(QComboBox* combo, int data);
bool VrComboIsDropDown(const QComboBox* combo);
// The number of item `index` (-1: the edit field; 0 without one).
float VrComboGetFloat(const QComboBox* combo, int index);
// The first item within `tolerance` of the value; else the last item, or for a combo with an edit
// field the value in it (two decimals, as a CVrDoubleEdit shows it).
void VrSelectComboNearest(QComboBox* combo, double value, double tolerance);
// The locale decimal separator becomes '.'.
void VrDecimaalNaarPuntTekst(std::string& text);
// Sets a static text; with `highlight` a non-empty text is shown in red.
void VrSetStaticText(QWidget* control, const std::string& text, bool highlight);
// The lines "key=value" of an INI file's section (at most 8190 bytes, as the system call reads).
void VrLeesIniSectie(const std::string& file, const std::string& section, std::vector<std::string>& lines);

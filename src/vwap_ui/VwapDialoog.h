// The dialog "Voorgeschreven wapening" of the current beam: page "Aantal en diameters" (the position, its
// side, M_Ed, the required and provided area, M_Rd, the mass, the table of bars per layer "Merk;Laag;Wapening",
// automatic recalculation and the error list "Fouten:") and page "Lengtes" (for the same position the additional
// ranges of its face that cross it: what the design computed in "Berekend:", start, length and end to prescribe
// in "Voorgeschreven:", and the reinforcement picture). OK keeps the ranges in the beam and marks it as
// prescribed; Cancel restores the ranges as they were when the page was last filled.
#pragma once

#include <QDialog>
#include <string>
#include <vector>

#include "ruzer1_vwap.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QListWidget;
class QPushButton;
class QRadioButton;
class QTableWidget;
class QTabWidget;
class CVwapPlaatje;
class KpModel;

class CVwapDialoog : public QDialog {
    Q_OBJECT
public:
    // Beam `balk` (0-based) at item `positie` (1-based). The beam must have concrete results.
    CVwapDialoog(KpModel& m, int balk, int positie, QWidget* parent = nullptr);

    int Positie() const { return m_positie; }
    // Chooses another item: the table is checked and applied first; false (the old item stays) when a row
    // check refuses it.
    bool KiesPositie(int positie);
    // Types a cell as the engineer does (column 1 Laag, 2 Wapening); false when the edit is refused.
    bool ZetCel(int rij, int kolom, const QString& tekst);
    // Recalculation button.
    void Herbereken();
    void ZetAutomatisch(bool aan);
    QStringList Fouten() const;
    // Page "Lengtes": types a cell of the prescribed lengths (column 3 Vanaf, 4 Lengte, 5 Tot) as the engineer
    // does; false when the cell may not be typed or the text is no number. A length that comes out negative
    // becomes 1000 mm with the message "VWAP_NEG_LENGTE".
    bool ZetLengteCel(int rij, int kolom, const QString& tekst);
    // The typed lengths stored in the ranges (each range through VwapSaveLen: the beam marked as edited, a
    // range reaching a free end of the same bars merged with it, the items checked again). Done on leaving the
    // position, on OK and when the first page is shown.
    void LengtesToepassen();
    const std::vector<ruzer1::VwapLengteRij>& LengteRijen() const { return m_lengteRijen; }
    QTableWidget* BerekendTabel() const { return m_berekend; }
    QTableWidget* VoorgeschrevenTabel() const { return m_voorgeschreven; }
    const VwapBereikTabel& Bereiken() const { return m_tabel; }
    const ruzer1::VwapPositieTabel& Tabel() const { return m_positieTabel; }
    const ruzer1::VwapControle& Controle() const { return m_controle; }
    // The name of the message of the last refused edit ("" when none).
    const std::string& LaatsteMelding() const { return m_melding; }
    QTabWidget* Tabs() const { return m_tabs; }

    void accept() override;
    void reject() override;

private:
    void VulPositie();
    void ToonResultaten();
    void ToonTabel();
    void ToonLengtes();
    void ToonLengteRijen();
    void MeldNietActueel();
    bool TabelAfsluiten();
    // The table applied to the ranges; the ends of the additional ranges it made or whose bars it changed are
    // determined again from their anchorage at the items around them.
    void Toepassen(ruzer1::BetonBalkData& d, const ruzer1::WapItem& it);
    void Bewaar(const VwapBereikTabel& t);
    void Weiger(const ruzer1::VwapRegelUitslag& u);
    const ruzer1::WapItem* Item() const;

    KpModel& m_model;
    int m_balk = 0;
    int m_positie = 1;
    bool m_automatisch = true;
    bool m_gewijzigd = false;
    bool m_vullen = false;
    VwapBereikTabel m_tabel;
    VwapBereikTabel m_reserve;  // the ranges when the page was last filled
    ruzer1::VwapPositieTabel m_positieTabel;
    ruzer1::VwapControle m_controle;
    std::string m_melding;

    QTabWidget* m_tabs = nullptr;
    QComboBox* m_positieKeuze = nullptr;
    QRadioButton* m_boven = nullptr;
    QRadioButton* m_onder = nullptr;
    QLabel* m_md = nullptr;
    QLabel* m_ab = nullptr;
    QLabel* m_aa = nullptr;
    QLabel* m_mu = nullptr;
    QLabel* m_gew = nullptr;
    QTableWidget* m_staven = nullptr;
    QCheckBox* m_auto = nullptr;
    QPushButton* m_herbereken = nullptr;
    QListWidget* m_fouten = nullptr;
    std::vector<ruzer1::VwapLengteRij> m_lengteRijen;
    bool m_lengtesGewijzigd = false;
    QComboBox* m_lengtePositie = nullptr;
    QRadioButton* m_lengteBoven = nullptr;
    QRadioButton* m_lengteOnder = nullptr;
    QLabel* m_extreem = nullptr;
    QTableWidget* m_berekend = nullptr;
    QTableWidget* m_voorgeschreven = nullptr;
    CVwapPlaatje* m_plaatje = nullptr;
};

// Opens the dialog for the beam at the item; "BET_GEEN_BETON" and 0 when the beam has no concrete results.
int VwapPositieDialoog(QWidget* parent, KpModel& m, int balk, int positie);

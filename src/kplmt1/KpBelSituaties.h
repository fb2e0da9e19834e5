// Load situations of checkerboard load cases for the analysis kernel: the series of loaded fields per case, the factors of bar and node loads per situation, psi factors of combination terms and the factor trace "KplmtZof.txt".
//
// A field is a run of consecutive bars of one beam between supports; a
// column is one bar of the analysis model. The analysis model reaches this
// code through KpSituatieModel, which the conversion for the analysis fills
// from its own field and bar records.
#pragma once

#include <array>
#include <cstdio>
#include <functional>
#include <vector>

#include "KpBelasting.h"

// A field of the analysis model.
struct KpSitVeld {
    int eersteKolom = 0;    // 0-based first bar
    int aantalKolommen = 0;
    int balk = 0;           // 0-based beam
    bool eindMerk = false;  // the field's own end mark
};

// A combination as the analysis model holds it: type and terms (0-based load case, factor).
struct KpSitCombinatie {
    int type = 0;
    std::vector<std::pair<int, double>> termen;
};

// What the situations need of the analysis model.
struct KpSituatieModel {
    int aantalBelastingGevallen = 0;
    int aantalKnopen = 0;
    std::vector<std::array<int, 2>> kolomKnopen;  // per bar its start and end node (0-based)
    std::vector<KpSitVeld> velden;
    std::vector<bool> balkEindMerk;               // per beam
    std::vector<int> loadUnloadType;              // per load case
    std::vector<KpSitCombinatie> combinaties;
    // The own factor of a bar load and of a node load (state 2).
    std::function<double(int belGev, int kolom, int last)> eigenStaafFactor;
    std::function<double(int belGev, int knoop, int last)> eigenKnoopFactor;
    // Partial results of the loads of a load case on one column alone, at one bar: start, end, middle.
    std::function<std::array<double, 3>(int belGev, int kolom, int staaf)> deelResultaat;
    // Receives the situation factor of each load case.
    std::vector<double> situatieFactor;
    // The project whose load cases, combinations and general data give the factors (null: g_Model).
    KpModel* bron = nullptr;

    int aantalKolommen() const { return static_cast<int>(kolomKnopen.size()); }
};

// The kernel type of a load case: its LoadUnloadType, 4 and values outside 0..5 as 0.
int KpKernelType(int loadUnloadType);
// Whether some beam or the first or last field carries the end mark.
bool VeldenMetEindmerkAanwezig(const KpSituatieModel& m);
// Psi0, Psi1 or Psi2 of the load case for intensity type 4, 5 or 6; else 1.0.
double BelGevPsiVoorIntensiteit(int belGev, int intensiteit);
// For intensity types 3..6 in that slot the factor of BelGevPsiVoorIntensiteit (state unchanged); else 1 and state 3.
void BelGevTermPsi(const VrDynArray* combinaties, int comb, int slot, int belGev, double* factor, int* toestand);

// The trace file "KplmtZof.txt" in the work folder.
void TraceBestandNieuw();
void SluitTraceBestand();

// Working state of the situations of one running analysis.
class KpBelSituaties {
public:
    ~KpBelSituaties();
    // Start of case `geval` (load cases first, then combinations); 0, or 3 when
    // the work tables cannot be had (the analysis then ends with code 3).
    int BelSituatieStart(KpSituatieModel& m, int geval, int typeCode);
    // 1 when a next situation was set up, -1 when the series is complete.
    int BelSituatieVolgende(KpSituatieModel& m, int typeCode);
    double BelStaafLastFactor(int belGev, int kolom, int last) const;
    double BelKnoopLastFactor(int belGev, int knoop, int last) const;
    // The weight of the bar loads of a load case (unchanged: the adjustment of
    // permanent loads under the Dutch annex has no rule of its own).
    double BelStaafLastGewicht(int belGev, int kolom, double gewicht) const;
    double BelKnoopLastGewicht(int belGev, int knoop, double gewicht) const;
    // Releases the work tables and closes the trace.
    void FreeKraanbaanPosities();

    // Read access for the spy and the tests.
    struct Positie {
        int toestand = -1, sub = -1, derde = 0;
    };
    Positie GetPositie(int belGev) const;
    double GetGewicht(int belGev) const;
    // 0 not loaded, 1 own stored factor, 2 own factor of the load, 3 fully loaded.
    int KolomToestand(int belGev, int kolom) const;
    bool Uitgebreid() const { return m_uitgebreid; }
    // The factor with which permanent loads act by default (6.10a) in this case.
    double StandaardFactor() const { return m_standaardFactor; }

private:
    struct Ingang {
        int toestand = 3;
        double factor = 1.0;
    };
    void PasToe(int a, int typeCode);
    void ZetVeld(int a, int veld, Ingang i, bool knopen = true);
    void UpdateOmhullende(int a);
    bool MaxLoont(int a, int veld, int zijde);
    bool MinLoont(int a, int veld);
    bool ZoekSteunpunt(int a, int vanVeld, int vanZijde, int& veld, int& zijde);
    int ZoekVeld(int a, int vanVeld);
    void ZetPatroon11(int a, int veld, int zijde, Ingang i);
    void ZetPatroon12(int a, int veld);
    double Deel(int a, int kolom, int staaf, int k) const;
    void SchrijfTabel();
    Ingang& Kolom(int a, int k) { return m_kolom[static_cast<std::size_t>(a) * m_nKolom + k]; }
    Ingang& Knoop(int a, int k) { return m_knoop[static_cast<std::size_t>(a) * m_nKnoop + k]; }

    KpSituatieModel* m_model = nullptr;
    int m_nGeval = 0, m_nKolom = 0, m_nKnoop = 0;
    int m_comb = -1;  // the combination of the case, -1 for a load case alone
    std::vector<Ingang> m_kolom, m_knoop;
    std::vector<Positie> m_positie;
    std::vector<double> m_gewicht;
    std::vector<int> m_kolomMerk, m_knoopMerk;
    std::vector<std::array<double, 3>> m_omhullende;
    bool m_permanent = false;
    bool m_uitgebreid = false;
    double m_standaardFactor = 1.0;
    int m_typeCode = 0;
    bool m_kandidaat = false;  // a candidate pattern is being tested: the envelope stays
};

// The outcome of the steel check of one element, decided once by the check run (StaalToetsRun::Uitslagen) at the
// end of its combinations: a verdict, the reasons for it and the values of its governing check. The batch output
// (kplmt_analyse --steel), the steel report, the steel XML results and the window render this result; none of them
// decides a verdict again.
//
// Verdicts, in the order the run weighs them:
//   fails          a unity check of the element is exceeded (above 1.004999) in some combination;
//   could not be   a check the element needed could not be made (an error of the steel library, such as a missing
//   checked        profile record or forces that are not finite): its reasons say why;
//   not checked    the run has no check for the element: a section kind the member check does not verify (cellular
//                  beams, built-up sections, Deltabeam, Sigmabeam), or the element was not selected;
//   passes         every check the element got is satisfied (an element that no combination loads passes
//                  without a governing check).
// Reasons are the messages of the element that the program shows (severity 2 and up), one per message text, with
// the combinations that gave it; an exceeded check keeps its largest unity. A value is present only where the run
// has one: nothing stands in for an absent value.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

// Check categories of an element's unity values.
enum StaalUcSoort : int {
    kUcDoorsnede = 0,          // cross-section resistance
    kUcKnik,                   // flexural buckling
    kUcKip,                    // lateral-torsional buckling
    kUcKnikKip,                // both combined
    kUcBijkomendeDoorbuiging,  // additional deflection
    kUcEindDoorbuiging,        // final deflection
    kUcHorVerplaatsing,        // horizontal displacement
    kUcAantal
};
// The names of the categories in the unattended output.
const char* StaalUcSoortNaam(int soort);
// Whether a category is one of the strength and stability checks (the others are serviceability checks).
inline bool StaalUcSoortIsSterkte(int soort) { return soort >= kUcDoorsnede && soort <= kUcKnikKip; }

enum class StaalOordeel : int { Voldoet = 0, VoldoetNiet, NietTeToetsen, NietGetoetst };
// The word of the batch output: "ok", "fails", "failed" (could not be checked), "not_checked".
const char* StaalOordeelWoord(StaalOordeel o);
// The Dutch words of the report and the window: "voldoet", "voldoet niet", "niet te toetsen", "niet getoetst".
const char* StaalOordeelTekst(StaalOordeel o);

struct StaalReden {
    int code = 0;                   // message code of the steel check (1 to 176); 0 for a reason of the run itself
    int ernst = 0;                  // severity: above 5 an error, 2 to 5 a warning
    bool overschrijding = false;    // an exceeded unity check: its first value is the (largest) unity
    std::vector<float> waarden;     // the values its text takes (as many as it takes)
    std::vector<int> combinaties;   // the load combinations (1-based) that gave it, ascending, each once
    int type = 0, situatie = 0;     // the combination type and situation of the first of them (0: none)
    std::string tekst;              // the Dutch text with its values, without the code
};

// The largest unity of a check category and the combination (1-based) that gave it.
struct StaalCategorieUnity {
    float unity = 0;
    int combinatie = 0;
};

// The governing strength or stability check of an element: its unity, combination (1-based) and situation, the
// norm, article and formula codes of the steel library, the section class and the stress (unity x the design
// strength, of shear for a shear check) where it was made, and that place along the element; a check of the whole
// member (flexural or lateral-torsional buckling) has no place.
struct StaalSterkteToets {
    float unity = 0;
    int combinatie = 0, situatie = 0;
    std::array<int, 3> codes{0, 0, 0};
    std::optional<int> klasse;
    std::optional<float> spanning;  // N/mm2
    std::optional<float> positie;   // mm from the element's start
};

struct StaalElementUitslag {
    StaalOordeel oordeel = StaalOordeel::NietGetoetst;
    std::vector<StaalReden> redenen;  // errors first, then warnings; by code within each
    // Of an element not checked: why, in a few words ("raatligger", "niet geselecteerd", "geen combinatie").
    std::string nietGetoetst;
    // The governing check of the element (the largest unity of every category): present when the element has one.
    std::optional<float> unity;
    int categorie = -1;   // its StaalUcSoort
    int combinatie = 0;   // its load combination (1-based)
    std::optional<StaalSterkteToets> sterkte;  // the governing strength or stability check, when there is one
    std::array<std::optional<StaalCategorieUnity>, kUcAantal> categorieen;

    bool HeeftFout() const { return oordeel == StaalOordeel::VoldoetNiet || oordeel == StaalOordeel::NietTeToetsen; }
};

// The text of a message of the steel check: its line of text table 40015 with the values filled in (as many as the
// line takes), and for an exceeded unity check whose line shows no value " (U.C. = 1.234)" after it; "?<code>" for a
// code the table does not hold.
std::string StaalMeldingTekst(int code, const std::vector<float>& waarden, bool overschrijding);
// The Dutch name of a kind of section the member check does not verify, by the profile library's type: "Sigmabeam",
// "Deltabeam", "raatligger", "geïntegreerde ligger", "samengesteld profiel", "met beton gevulde buis"; empty for
// any other type.
std::string StaalProfielSoortNietGetoetst(int type);
// The combinations of a reason as the program shows them: "1-3, 5, 7-8".
std::string StaalCombinatieLijst(const std::vector<int>& combinaties);

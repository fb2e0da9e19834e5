// KpRapportOnbemand.h - the calculation report of the unattended run: the project's report as text, with the
// parts its stored output selection chooses and the results of an analysis of the model as it is.
#pragma once

#include <ostream>
#include <string>

class KpModel;
struct KpRapportSelectie;

// Writes the report of `m` as text into `bestand` ("-": standard output). Returns 0, 4 when the file cannot be
// written (the reason on `fouten`).
int KpRapportOnbemand(KpModel& m, const std::string& bestand, std::ostream& fouten);

// Writes the report of `selectie` as text into `bestand` ("-": standard output, the pages going through a
// temporary file of this process). Returns 0, 4 when it cannot be written (on `fouten`: "cannot write the <wat>").
int KpRapportTekstOnbemand(const KpRapportSelectie& selectie, const std::string& bestand, std::ostream& fouten,
                           const std::string& wat);

// The self-test's reference output of `m`: the report of its stored output selection with the results of an
// analysis of the model as it is (none when `analyseren` is false: the input check refused it), written to
// `bestand` as the reference kind of text, the collected input-check messages after the calculation messages.
// `project` is the project's file (its exception self-tests raise at the end of the body). Returns 0, 4 when
// the file cannot be written (on `fouten`).
int KpRapportReferentieOnbemand(KpModel& m, const std::string& project, const std::string& bestand, bool analyseren,
                                std::ostream& fouten);

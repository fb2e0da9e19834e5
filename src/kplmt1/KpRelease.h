// Release number, release texts and the version text of the binary project file.
#pragma once

#include <string>

// The program's release: 6.80, build 2, build number 9464.
inline constexpr int kReleaseMajor = 6;
inline constexpr int kReleaseMinor = 80;
inline constexpr int kReleaseBuild = 2;
inline constexpr int kReleaseBuildNummer = 9464;

// Release number as a 32-bit float: kind 0 major + minor/100; kind 1 adds
// build/10000 (build below 100) or build/1000000; kind 4 rounds the minor up
// from build 10 on; any other kind 0.
float computeReleaseNumber(int major, int minor, int build, int kind);
// Release text ("6.80", "6.80b", "6.80.  27", " (build 9464)", " BETA", " (debug)").
std::string VersieTekst(int major, int minor, int build, int buildNummer, bool beta, bool debug, int kind);
// "V%d.%d.%d " followed by the operating-system text, at most 127 characters.
std::string ProjectVersieTekst(int major, int minor, int build);
// A release number in hundredths: 6.80 -> 680, 6.8002 -> 680.
int VersieNaarGetal(double x);
// The operating-system text of the version record ("Linux 6.1.0-13-amd64 x86_64");
// a fixed text in the automatic self-test so that its files do not depend on the machine.
std::string KpOsVersieTekst();

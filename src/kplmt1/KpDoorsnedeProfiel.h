// Cross sections and the profile library: the profile refresh of the XML section record and the
// profile check of a section on project load; the name and shape code of a section.
#pragma once

#include <cstdint>
#include <string>

#include "KpModel.h"

class CVrArchive;

// Exchanges "Description" (48 characters) of the section image `s`; when reading a name that the
// profile library knows, fills the section's dimensions and properties from it (the attributes that
// follow in the record override them). An unknown name leaves the section as it is.
bool XmlSectionProfiel(CVrArchive& ar, uint8_t* s);

// Gives the section image `s` the library profile `naam` with its dimensions and properties; false (the
// section unchanged) when the library does not know the name.
bool Doorsnede_ZetProfielNaam(uint8_t* s, const std::string& naam);

// The profile check on project load: a section whose library profile is of another material kind than
// the section's material is detached from the library (shape code 0 and the name "_<name>"; a profile of
// type 14 becomes the rectangle "B*H <b>*<h>"). `schakelaar` 0 treats type 96 like the others; with 1
// it is left alone. True when the section changed.
bool DoorsnedeProfielControleren(uint8_t* s, const KpModel& m, int schakelaar);
// The check over every section of the model.
void DoorsnedenProfielControleren(KpModel& m);

// Works the stored properties of every section out anew from the profile library or the parametric
// formulas; values that differ by more than 0.1 % are replaced, with a message naming the profile when
// `melden` is set. Sections whose values stand are left byte for byte as they were.
void DoorsnedenHerbepalen(KpModel& m, bool melden);

// The profile name and the shape code of section i (0-based) of the open project; empty / 0 when absent.
std::string Doorsnede_GetNaam(int i);
int Doorsnede_GetVorm(int i);

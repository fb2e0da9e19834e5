// The steel input of a project in the XML project file: its general data, initial data, the steel record of every
// cross-section, the steel elements and each element's member data, written and read as the binary file holds
// them, so that a project saved as XML opens with the same steel data.
//
// Groups, after the load combinations (each record element carries its record's fields as attributes, the keys
// and units of StaalRecords.cpp: lengths of the buckling data in m where the binary file holds mm):
//   "SteelGeneralData"/"Steel" and "SteelInitialData"/"SteelInitial" (one record each, no IDs);
//   "SteelSections"/"SteelSection" (one per cross-section), "SteelElements"/"SteelElement",
//   "SteelFlexuralBucklingParameters"/"SteelFlexuralBucklingParameter",
//   "SteelLateralTorsionalBucklingDataSets"/"SteelLateralTorsionalBucklingDataSet",
//   "SteelDisplacementLimits"/"SteelDisplacementLimit", "SteelOutOfPlaneInternalForceSets"/...,
//   "SteelTorsionalFlexuralBucklingDataSets"/..., "SteelSupportSets"/"SteelSupportSet",
//   "SteelIntegratedBeams"/"SteelIntegratedBeam" (record i belongs to element i) and
//   "SigmabeamBulkheads"/"SigmabeamBulkhead" (with IDs).
// They are written for a project whose calculation type has steel (or connections) or that holds steel lists. A
// group the file holds replaces its list whole (the lists hang together by element), also when a file is read
// into the current project or over a template; a group the file lacks leaves its list as it was. The general
// record "Steel" also carries the steel re-initialisation flags of the project ("ReInitialisation"), so that data
// an engineer had not yet brought up to date with the model are brought up to date after the file is opened too.
#pragma once

#include "CVrArchive.h"
#include "KpModel.h"

// Writes or reads the steel groups (an XML archive with its root set up); false when a record could not be
// exchanged. Problems of single values are the archive's messages.
bool StaalXmlGroepen(CVrArchive& ar, KpModel& m);

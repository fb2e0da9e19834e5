// KpRapportZelftest.h - what the report job prints for the program's self-test.
#pragma once

#include <string>

struct tagTHDC;

// Prints the messages the input check collected for the self-test (the common library's text messages) under
// the heading "VexoTest meldingen uit invoercontrole:", wrapped at 73 characters, and clears them. Only in the
// self-test's reference output, an automatic self-test or a batch run, and only when there are messages.
void VRTEST_PrintInvoerControleMeldingen(tagTHDC* ctx);

// Raises the failure an exception self-test project asks for by its path (automatic self-test only): the end of
// the report body calls it, so that the guards of the replay meet it while the report is being made.
void VRTEST_CheckExceptionHandling(const std::string& project);

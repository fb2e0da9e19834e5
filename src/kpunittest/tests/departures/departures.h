// Small functions with the shapes of the wrapper departures, for the wrapper tests.
#pragma once

#include <cstdint>

int DepBoolRet(int value);                          // returns value (a 32-bit BOOL)
int DepByteRet(int value);                          // returns value (a one-byte boolean)
void DepBoolOut(int value, int32_t* flag);          // *flag = value
double DepUnlogged(double a, float b);              // a + b
void DepInOut(double* v);                           // leaves *v
double DepByteArg(bool flag);                       // 1.0 when flag, else 0.0; sees only true or false
void DepText(const char* in, char* out, int dim);    // copies in with "!" appended
int DepUnusedTol(float a);                          // a rounded down
void DepNoRcode(double a, double* half);            // *half = a / 2
int DepNothing(int a);                              // a
double DepNoVar(double fy);                         // fy
int DepByteShort();                                 // 200, a byte
void DepNoCall();

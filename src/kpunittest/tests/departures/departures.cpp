// The small functions behind the wrapper tests.
#include "departures.h"

#include <cstdio>

int DepBoolRet(int value) { return value; }
int DepByteRet(int value) { return value; }
void DepBoolOut(int value, int32_t* flag) { *flag = value; }
double DepUnlogged(double a, float b) { return a + b; }
void DepInOut(double*) {}
double DepByteArg(bool flag) { return flag ? 1.0 : 0.0; }
void DepText(const char* in, char* out, int dim) { std::snprintf(out, static_cast<std::size_t>(dim), "%s!", in); }
int DepUnusedTol(float a) { return static_cast<int>(a); }
void DepNoRcode(double a, double* half) { *half = a / 2; }
int DepNothing(int a) { return a; }
double DepNoVar(double fy) { return fy; }
int DepByteShort() { return 200; }
void DepNoCall() {}

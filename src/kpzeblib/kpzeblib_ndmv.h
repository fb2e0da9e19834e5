// The connection code of a bar end as the reports show it: "NDM" with "-" for a released degree of freedom
// and "V<stiffness>" for a rotational spring.
#pragma once

// stijfheden: six end stiffnesses (1e15 rigid); the first (normal force), third (shear) and fifth
// (rotation) decide the letters N, D and M. The text is "NDM" followed by blanks up to size - 1
// characters; N and D become "-" below 1. From the third position: mode 2 writes "V  ....."; otherwise
// the rotational stiffness c gives "-" below 1, "V%*.0f" below 1e6 (width size - 4 for a size of 4 to 11,
// else 7), "V<mantissa>e<exponent>" below 9e14 (the leading size - 7 digits for a size of 7 to 11, else 4,
// and the power of ten that is left), and keeps "M" (rigid) at 9e14 and above.
void FormatNDMVCode(const double* stijfheden, char* tekst, int size, int mode);

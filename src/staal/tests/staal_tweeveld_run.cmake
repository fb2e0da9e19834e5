# Runs kplmt_analyse on a project of two spans of 6 m, an IPE 300 in S235 on fork supports, loaded in its first span
# on the top flange; GEVAL tells which: "verdeeld" (staal_tweeveld.xml, 18 kN/m over the first span) or "punt"
# (staal_tweeveld_puntlast.xml, 50 kN at 1.8 m).
# The first span (element 1) is a part with an end moment against its load's span moment, which the check reads
# too high as the table's shape (the uniform load: between the grids' rows of B*; the point load: as if it were of
# the table's shapes); the second (element 2) carries the end moment alone. Hand values (1 %), profile-store values
# I_z 6.0379e6, I_t 199187, I_w 1.25934e11, W_pl 628.4e3, G = E / 2.6.
# Uniform load of 18 kN/m:
#   element 1: M_B = q L^2 / 16 = 40.5 kNm (hogging) at the middle support; the largest sagging moment
#     (7/16)^2 q L^2 / 2 = 0.095703 q L^2 = 62.016 kNm at 2.625 m; M_c,Rd = 628.4e3 x 235 = 147.67 kNm: section
#     unity 0.4199. Exact M_cr of that moment line with the load 150 mm above the shear centre, forks at both ends
#     (an independent finite-element solution, Hermite elements for the lateral displacement and the twist with
#     warping, 60 elements): q_cr = 21.705 N/mm, M_cr = 74.78 kNm (C1 0.830 against the uniform moment's
#     90.07 kNm). lambda_LT = sqrt(147.67 / 74.78) = 1.4053, curve b: Phi 1.4114, chi_LT 0.4703; k_c 0.91 (one end
#     moment against a uniform load), f = 1 - 0.5 x 0.09 x (1 - 2 (1.4053 - 0.8)^2) = 0.9880, chi_LT,mod 0.4760:
#     M_b,Rd = 70.30 kNm, unity 0.8822.
#     The reading of the grids (B* = -0.333) gives M_cr 110.1 kNm, 47 % above the exact value (unity 0.672).
#   element 2: the end moment 40.5 kNm alone, straight to 0 (psi 0): section unity 0.2743; C1 = 1.75 - 1.05 x 0
#     + 0.3 x 0 = 1.75, M_cr = 1.75 x 90.07 = 157.63 kNm (below the exact value: the reading stays),
#     lambda_LT 0.9679, chi_LT 0.7192, k_c = 1 / 1.33 = 0.752, f 0.8829, chi_LT,mod 0.8146: M_b,Rd 120.29 kNm,
#     unity 0.3367.
# Point load of 50 kN at a = 1.8 m (0.3 L, as a crossing beam gives it):
#   element 1: M_B = P a b (L + a) / (4 L^2) = 50 x 1.8 x 4.2 x 7.8 / 144 = 20.475 kNm, R_A = P b / L - M_B / L =
#     0.63175 P, M under the load 1.13715 x 50 = 56.858 kNm: section unity 0.3850. Exact M_cr of that line, load
#     150 mm above the shear centre (independent finite elements): P_cr = 86.4 kN, M_cr = 98.21 kNm. lambda_LT
#     1.2262, Phi 1.2043, chi_LT 0.5642; k_c 0.91 (the check reads the line as an end moment with a uniform share),
#     f 0.9714, chi_LT,mod 0.5809: M_b,Rd 85.78 kNm, unity 0.6628. The check reads the line as the table's shape of
#     the same end moment and span moment: M_cr 108.4 kNm, 10 % above the exact value (unity 0.622).
#   element 2: M_B alone, straight to 0: M_cr = 1.75 x 90.07 = 157.6 kNm, M_Ed / M_cr = 0.130 below
#     lambda_LT,0^2 = 0.16: no reduction, unity = section unity 20.475 / 147.67 = 0.1386.
if(GEVAL STREQUAL "punt")
  set(waarden "check 1 section" 0.3850 "check 1 ltb" 0.6628 "check 2 section" 0.1386 "check 2 ltb" 0.1386)
  set(blokregels "Kipmom. Mcr \\[kNm\\]:                  98.[12]"
                 "Mcr tabel   \\[kNm\\]:                 108.[34]  Exacte Mcr lager: C1 aangepast"
                 "Corr. factor kc  :                 0.910")
else()
  set(waarden "check 1 section" 0.4199 "check 1 ltb" 0.8822 "check 2 section" 0.2743 "check 2 ltb" 0.3367)
  set(blokregels "Kipmom. Mcr \\[kNm\\]:                  74.[78]"
                 "Co.+ffici.+nt C1   :                 1.2[67][0-9]  Co.+ffici.+nt C2   :        0.[0-9]+"
                 "Mcr tabel   \\[kNm\\]:                 110.[01]  Exacte Mcr lager: C1 aangepast"
                 "Corr. factor kc  :                 0.910")
endif()
get_filename_component(naam ${PROJECT} NAME_WE)
file(MAKE_DIRECTORY ${UIT})
execute_process(COMMAND ${PROG} --text=${UIT}/${naam}.results.txt --steel=- ${PROJECT}
                OUTPUT_VARIABLE uit ERROR_VARIABLE fout RESULT_VARIABLE rc)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "kplmt_analyse ended with ${rc}: ${fout}")
endif()
if(NOT uit MATCHES "norm 2 elements 2 combinations 2\nelement 1 beam 1 bars 1 1 length 6.0000 profile \"IPE 300\"\n")
  message(FATAL_ERROR "not the two spans:\n${uit}")
endif()
include(${CMAKE_CURRENT_LIST_DIR}/staal_vergelijk.cmake)
list(LENGTH waarden n)
math(EXPR laatste "${n} - 1")
foreach(i RANGE 0 ${laatste} 2)
  math(EXPR j "${i} + 1")
  list(GET waarden ${i} regel)
  list(GET waarden ${j} waarde)
  vergelijk("${regel}" ${waarde})
endforeach()
execute_process(COMMAND ${PROG} --text=${UIT}/${naam}.results.txt --steel-layout=detailed
                        --steel-report=${UIT}/${naam}.steel-report.txt ${PROJECT}
                ERROR_VARIABLE fout RESULT_VARIABLE rc)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "kplmt_analyse --steel-report ended with ${rc}: ${fout}")
endif()
# the first span's lateral-torsional block: the fork length, the load height, the exact M_cr, C1 as the factor that
# gives it with C2, and the reading's value
file(READ ${UIT}/${naam}.steel-report.txt rapport)
string(FIND "${rapport}" "Gaffellengte  [m]:                 6.000" blok)
if(blok EQUAL -1)
  message(FATAL_ERROR "no lateral-torsional block of the first span:\n${rapport}")
endif()
string(SUBSTRING "${rapport}" ${blok} 1400 blok)
foreach(regel "Plaats aangr.last:                1.00\\*h" "Lengte lkip \\[m\\]  :                 6.000" ${blokregels})
  if(NOT blok MATCHES "${regel}")
    message(FATAL_ERROR "no \"${regel}\" in the lateral-torsional block:\n${blok}")
  endif()
endforeach()
message(STATUS "two spans, ${GEVAL}:\n${uit}")

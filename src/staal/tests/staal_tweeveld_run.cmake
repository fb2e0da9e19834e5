# Runs kplmt_analyse on staal_tweeveld.xml: an IPE 300 in S235 over two spans of 6 m on fork supports, 18 kN/m on
# the top flange of the first span only. The first span (element 1) is a part with an end moment against its load's
# span moment, where the grids of C1 and C2 are read between their rows of B* and read far too high; the second
# (element 2) carries the end moment alone. Hand values (1 %), profile-store values I_z 6.0379e6, I_t 199187,
# I_w 1.25934e11, W_pl 628.4e3, G = E / 2.6:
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
file(MAKE_DIRECTORY ${UIT})
execute_process(COMMAND ${PROG} --text=${UIT}/staal_tweeveld.results.txt --steel=- ${PROJECT}
                OUTPUT_VARIABLE uit ERROR_VARIABLE fout RESULT_VARIABLE rc)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "kplmt_analyse ended with ${rc}: ${fout}")
endif()
if(NOT uit MATCHES "norm 2 elements 2 combinations 2\nelement 1 beam 1 bars 1 1 length 6.0000 profile \"IPE 300\"\n")
  message(FATAL_ERROR "not the two spans:\n${uit}")
endif()
function(vergelijk regel waarde)
  string(REGEX MATCH "${regel} ([0-9.]+)" gevonden "${uit}")
  if(NOT gevonden)
    message(FATAL_ERROR "no line \"${regel}\":\n${uit}")
  endif()
  set(a ${CMAKE_MATCH_1})
  execute_process(COMMAND awk "BEGIN { a = ${a}; b = ${waarde}; d = a - b; if (d < 0) d = -d; exit !(d <= 0.01 * b) }"
                  RESULT_VARIABLE ok)
  if(NOT ok EQUAL 0)
    message(FATAL_ERROR "\"${regel}\": the program gives ${a}, the hand value is ${waarde}\n${uit}")
  endif()
endfunction()
vergelijk("check 1 section" 0.4199)
vergelijk("check 1 ltb" 0.8822)
vergelijk("check 2 section" 0.2743)
vergelijk("check 2 ltb" 0.3367)
execute_process(COMMAND ${PROG} --text=${UIT}/staal_tweeveld.results.txt --steel-layout=detailed
                        --steel-report=${UIT}/staal_tweeveld.steel-report.txt ${PROJECT}
                ERROR_VARIABLE fout RESULT_VARIABLE rc)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "kplmt_analyse --steel-report ended with ${rc}: ${fout}")
endif()
# the first span's lateral-torsional block: the fork length, the load height, the exact M_cr, C1 as the factor that
# gives it with C2, and the reading's value
file(READ ${UIT}/staal_tweeveld.steel-report.txt rapport)
string(FIND "${rapport}" "Gaffellengte  [m]:                 6.000" blok)
if(blok EQUAL -1)
  message(FATAL_ERROR "no lateral-torsional block of the first span:\n${rapport}")
endif()
string(SUBSTRING "${rapport}" ${blok} 1400 blok)
foreach(regel "Plaats aangr.last:                1.00\\*h" "Lengte lkip \\[m\\]  :                 6.000"
              "Kipmom. Mcr \\[kNm\\]:                  74.[78]" "Co.+ffici.+nt C1   :                 1.2[67][0-9]  Co.+ffici.+nt C2   :        0.[0-9]+"
              "Mcr tabel   \\[kNm\\]:                 110.[01]  Exacte Mcr lager: C1 aangepast"
              "Corr. factor kc  :                 0.910")
  if(NOT blok MATCHES "${regel}")
    message(FATAL_ERROR "no \"${regel}\" in the lateral-torsional block:\n${blok}")
  endif()
endforeach()
message(STATUS "two spans:\n${uit}")

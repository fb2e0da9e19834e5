# Runs kplmt_analyse on staal_overstek.xml: an IPE 300 in S235 over a span of 5 m and an overhang of 2.5 m with a
# point load of 50 kN on the top flange at the free end (the steel defaults: load on the top flange, the overhang a
# cantilever of the point-load model, fork length 1.13 L = 2.825 m). The overhang (element 2) against the exact
# critical moment of the cantilever, built in at the support and free at its end (1 %):
#   M_Ed = 50 x 2.5 = 125 kNm; M_c,Rd = W_pl,y f_y = 628.5e3 x 235 = 147.70 kNm: section unity 0.8463;
#   exact M_cr (shooting on the differential equation, platform/kpstl/tools/kip_exact.py, profile-store values
#   I_z 6.0379e6, I_t 199187, I_w 1.25934e11): K = 1.6112, eps = 1.6734, M_cr L / sqrt(E I_z G I_t) = 3.3692:
#   M_cr = 192.48 kNm; lambda_LT = sqrt(147.70 / 192.48) = 0.8760, curve b: Phi 0.8687, chi_LT 0.7741; k_c 0.752
#   (a straight line, psi 0), f = 1 - 0.5 (1 - 0.752)(1 - 2 (0.876 - 0.8)^2) = 0.8774, chi_LT,mod 0.8823:
#   M_b,Rd = 130.31 kNm, unity 0.9593.
# The reading of Table NB.NB.1 (C1 1.35, C2 0.55 over the fork length) gives 237.6 kNm, 23 % too high (unity 0.900);
# before the mend a rounding of the line turned the load into a bottom-flange load (no reduction, unity 0.8463).
# The detailed report's lateral-torsional block shows the fork length, the load height, C1 (the factor of the exact
# value: 1.35 x 192.48 / 237.58 = 1.094) and C2, the exact M_cr and the reading's.
file(MAKE_DIRECTORY ${UIT})
execute_process(COMMAND ${PROG} --text=${UIT}/staal_overstek.results.txt --steel=- ${PROJECT}
                OUTPUT_VARIABLE uit ERROR_VARIABLE fout RESULT_VARIABLE rc)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "kplmt_analyse ended with ${rc}: ${fout}")
endif()
if(NOT uit MATCHES "element 2 beam 1 bars 2 2 length 2.5000 profile \"IPE 300\"\n")
  message(FATAL_ERROR "no overhang element:\n${uit}")
endif()
include(${CMAKE_CURRENT_LIST_DIR}/staal_vergelijk.cmake)
vergelijk("check 2 section" 0.8463)
vergelijk("check 2 ltb" 0.9593)
execute_process(COMMAND ${PROG} --text=${UIT}/staal_overstek.results.txt --steel-layout=detailed
                        --steel-report=${UIT}/staal_overstek.steel-report.txt ${PROJECT}
                ERROR_VARIABLE fout RESULT_VARIABLE rc)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "kplmt_analyse --steel-report ended with ${rc}: ${fout}")
endif()
file(READ ${UIT}/staal_overstek.steel-report.txt rapport)
string(FIND "${rapport}" "Gaffellengte  [m]:                 2.825" blok)
if(blok EQUAL -1)
  message(FATAL_ERROR "no lateral-torsional block of the overhang:\n${rapport}")
endif()
string(SUBSTRING "${rapport}" ${blok} 1400 blok)
foreach(regel "Plaats aangr.last:                1.00\\*h" "Lengte lkip \\[m\\]  :                 2.825"
              "Kipmom. Mcr \\[kNm\\]:                 192.[4-7]" "Co.+ffici.+nt C1   :                 1.09[45]  Co.+ffici.+nt C2   :        0.550"
              "Mcr tabel   \\[kNm\\]:                 237.[56]  Exacte Mcr lager: C1 aangepast")
  if(NOT blok MATCHES "${regel}")
    message(FATAL_ERROR "no \"${regel}\" in the lateral-torsional block:\n${blok}")
  endif()
endforeach()
message(STATUS "overhang:\n${uit}")

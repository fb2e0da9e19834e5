# Runs kplmt_analyse --steel=- on the bundled sample staal_ligger.xml (IPE 300, S235, 6 m, 10 kN/m) and checks
# the steel output against the hand calculation (1 %):
#   combination 1: M = q L^2 / 8 = 45 kNm, M_c,Rd = W_pl,y f_y = 628.4e3 x 235 = 147.67 kNm: unity 0.3047;
#     lateral-torsional buckling with the load on the top flange (z_g = 150 mm), forks at the ends:
#     M_cr = C1 pi^2 E I_z / L^2 [sqrt(I_w / I_z + L^2 G I_t / (pi^2 E I_z) + (C2 z_g)^2) - C2 z_g] = 78.5 kNm
#     (C1 1.13, C2 0.46), lambda_LT 1.372, curve b: chi_LT 0.487, f 0.990, chi_LT,mod 0.492, M_b,Rd 72.6 kNm:
#     unity 0.620 governs, a check of the whole member (no position), at the class-1 section (c/t of the flange
#     (150 - 7.1 - 2 x 15) / 2 / 10.7 = 5.27 <= 9 epsilon, web 248.6 / 7.1 = 35.0 <= 72 epsilon): stress
#     0.620 x 235 = 145.7 N/mm2; verdict ok;
#   combination 2 (quasi-permanent): w = 5 q L^4 / (384 E I_y) = 5 x 10 x 6000^4 / (384 x 210000 x 83.56e6)
#     = 9.617 mm against 0.004 L = 24 mm: unity 0.4007; no additional deflection (no immediate combination).
file(MAKE_DIRECTORY ${UIT})
execute_process(COMMAND ${PROG} --text=${UIT}/staal_ligger.results.txt --steel=- ${PROJECT}
                OUTPUT_VARIABLE uit ERROR_VARIABLE fout RESULT_VARIABLE rc)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "kplmt_analyse ended with ${rc}: ${fout}")
endif()
if(NOT uit MATCHES "^KPLMT STEEL 2\nproject \"[^\n]*\"\nnorm 2 elements 1 combinations 2\nelement 1 beam 1 bars 1 1 length 6.0000 profile \"IPE 300\"\n")
  message(FATAL_ERROR "unexpected head:\n${uit}")
endif()
if(uit MATCHES "additional_deflection" OR uit MATCHES "reason 1 54 ")
  message(FATAL_ERROR "an additional deflection without an immediate combination:\n${uit}")
endif()
if(NOT uit MATCHES "governing 1 [0-9.]+ 1 ltb situation 1 class 1 stress [0-9.]+\nverdict 1 ok\nend\n")
  message(FATAL_ERROR "the element does not pass with its lateral-torsional check of combination 1 governing:\n${uit}")
endif()
foreach(regel "check 1 section 0.3047 1" "check 1 ltb 0.6196 1" "check 1 final_deflection 0.4007 2"
              "governing 1 0.6196 1" "stress 1 145.7")
  string(REPLACE " " ";" v "${regel}")
  list(GET v 0 soort)
  list(GET v 2 wat)
  list(LENGTH v n)
  if(soort STREQUAL "check")
    list(GET v 3 waarde)
    list(GET v 4 set)
    string(REGEX MATCH "check 1 ${wat} ([0-9.]+) ${set}\n" gevonden "${uit}")
  elseif(soort STREQUAL "stress")
    set(waarde ${wat})
    string(REGEX MATCH " stress ([0-9.]+)\n" gevonden "${uit}")
  else()
    set(waarde ${wat})
    list(GET v 3 set)
    string(REGEX MATCH "governing 1 ([0-9.]+) ${set} " gevonden "${uit}")
  endif()
  if(NOT gevonden)
    message(FATAL_ERROR "no line for \"${regel}\":\n${uit}")
  endif()
  set(a ${CMAKE_MATCH_1})
  execute_process(COMMAND awk "BEGIN { a = ${a}; b = ${waarde}; d = a - b; if (d < 0) d = -d; exit !(d <= 0.01 * b) }"
                  RESULT_VARIABLE ok)
  if(NOT ok EQUAL 0)
    message(FATAL_ERROR "\"${regel}\": the program gives ${a}\n${uit}")
  endif()
endforeach()
# The steel chapter of the unattended report gives the project's steel data as the window does: the sample is a
# braced structure.
execute_process(COMMAND ${PROG} --text=${UIT}/staal_ligger.results.txt --steel-report=${UIT}/staal_ligger.steel-report.txt
                        ${PROJECT}
                ERROR_VARIABLE fout RESULT_VARIABLE rc)
file(READ ${UIT}/staal_ligger.steel-report.txt rapport)
if(NOT rc EQUAL 0 OR NOT rapport MATCHES "Classificatie gehele constructie: Geschoord\n")
  message(FATAL_ERROR "the steel report (${rc}: ${fout}) does not classify the structure as braced:\n${rapport}")
endif()
message(STATUS "steel hand case:\n${uit}")

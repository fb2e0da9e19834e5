# Runs kplmt_analyse --concrete-report=- on the concrete hand case (two spans of 7 m, q = 40 kN/m) and checks
# the concrete chapter: 598 mm2 bottom at S1+2625 with 2 x 20, 1103 mm2 top at the inner support with 4 x 20,
# stirrups 8 mm at 300 with A_sw 324 mm2/m, and without a frequent combination remark 90 of the crack widths.
file(MAKE_DIRECTORY ${UIT})
set(ENV{KPLMT_HOME} ${UIT}/home)
execute_process(COMMAND ${PROG} --text=${UIT}/twee_velden.results.txt --concrete-report=- ${PROJECT}
                OUTPUT_VARIABLE uit ERROR_VARIABLE fout RESULT_VARIABLE rc)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "kplmt_analyse ended with ${rc}: ${fout}")
endif()
foreach(patroon
    "S1\\+2625 +-137\\.81 +552 Ond +598 +629 2Ø20"
    "S2\\+0 +245\\.00 +552 Bov +1103 +1257 4Ø20"
    "Ø8-300 +14000 +324 +174\\.9"
    "\\[90\\] Scheurvorming is niet berekend")
  if(NOT uit MATCHES "${patroon}")
    message(FATAL_ERROR "no line matches \"${patroon}\" in:\n${uit}")
  endif()
endforeach()

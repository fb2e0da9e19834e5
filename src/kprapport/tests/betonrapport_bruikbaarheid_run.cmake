# Runs kplmt_analyse --concrete-report=- --concrete-intermediate on the concrete hand case with a frequent and a
# quasi-permanent combination (factor 1.0) and crack control without calculation, and checks by hand:
# 7.3.3 at the span item (2 x 20, 137.81 kNm): sigma_s = 424.7 N/mm2, phi_max = 1.25 x 5.51 = 6.9 mm < 20, remark
# 24; over the inner support (4 x 20 at 68 mm, 245 kNm) sigma_s = 386.9 N/mm2, phi_max 8.3 mm; the intermediate
# results at 2.625 m: M_Rd = 144.3 kNm against 137.81 kNm and the crack-controlled moment by 7.3.3 (the 20 mm bar
# is 16 mm in Table 7.2N: 240 N/mm2; 204 mm by Table 7.3N: 236.8 N/mm2; the larger) 240 / 3.082 = 77.9 kNm; the
# long-term deflection from its own analysis (18.0 mm by the secant solution with creep 2.434).
# The bars of all three items fail crack control: the beam fails, with remark 24 at each item, in the design's
# output and in the report's verdict alike.
file(MAKE_DIRECTORY ${UIT})
set(ENV{KPLMT_HOME} ${UIT}/home)
execute_process(COMMAND ${PROG} --text=${UIT}/bruikbaarheid.results.txt --concrete=${UIT}/bruikbaarheid.concrete.txt
                        --concrete-report=- --concrete-intermediate ${PROJECT}
                OUTPUT_VARIABLE uit ERROR_VARIABLE fout RESULT_VARIABLE rc)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "kplmt_analyse ended with ${rc}: ${fout}")
endif()
foreach(patroon
    "Scheurvorming volgens artikel 7\\.3\\.3"
    "1 S1\\+2625 +-137\\.81 Ond +424\\.7 7\\.3\\.3 +204 +20\\.0 +6\\.9 24"
    "2 S2\\+0 +245\\.00 Bov +386\\.9 7\\.3\\.3 +68 +20\\.0 +8\\.3 24"
    "\\[24\\] 7\\.3\\.3"
    "Tussenresultaten hoofdwapening"
    "S1\\+2625 +O \\+2Ø20 +-137\\.81 +-144\\.3[0-9] +-137\\.81 +-77\\.89"
    "w;lang: eigen berekening met de stijfheid op lange duur")
  if(NOT uit MATCHES "${patroon}")
    message(FATAL_ERROR "no line matches \"${patroon}\" in:\n${uit}")
  endif()
endforeach()
# the long-term deflection of both spans lies near the hand value
if(NOT uit MATCHES "\n +1 +7\\.00 +2\\.93 +1[0-9]\\.[0-9]+ +1[78]\\.[0-9]+ ")
  message(FATAL_ERROR "no deflection row with the long-term value near 18 mm in:\n${uit}")
endif()
# one verdict: the design's output and the report's
file(READ ${UIT}/bruikbaarheid.concrete.txt ontwerp)
foreach(patroon
    "\nverdict 1 fails\n"
    "\nreason 1 24 15128 2\\.625000e\\+03 bottom fails \\[24\\] 7\\.3\\.3 +: Scheurvorming voldoet niet\\.\n"
    "\nreason 1 24 15128 7\\.000000e\\+03 top fails "
    "\nreason 1 24 15128 1\\.137500e\\+04 bottom fails ")
  if(NOT ontwerp MATCHES "${patroon}")
    message(FATAL_ERROR "no line matches \"${patroon}\" in:\n${ontwerp}")
  endif()
endforeach()
if(NOT uit MATCHES "Oordeel Balk 1: voldoet niet")
  message(FATAL_ERROR "the report's verdict is not the design's in:\n${uit}")
endif()

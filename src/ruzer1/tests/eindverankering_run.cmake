# Runs kplmt_analyse --concrete=- --concrete-report on the anchorage at simple end supports:
# - one span of 2 m of a 300 x 600 section on point supports under q = 400 kN/m (ruzer1_maak_testproject --kort):
#   V_Ed = q l / 2 = 400 kN, F_E = V_Ed cot(theta) / 2 = 500 kN (cot 2.5); M = q l^2 / 8 = 200 kNm asks 886 mm2,
#   3Ø20 = 942.48 mm2 hold 942.48 x 434.78 = 409.78 kN < 500 kN: the bars cannot be anchored at either end,
#   whatever their length (500000 / 434.78 = 1150.00 mm2 would be needed). The beam fails with remark 163 in the
#   batch output, in the course table of the report and in its verdict.
# - the two-span hand case (twee_velden.lmw): F_E = 105 x 2.5 / 2 = 131.25 kN on its 2Ø20, sigma = 208.89,
#   l_bd = 20/4 x 208.89 / 3.0413 = 343.42 mm fits bent up (429.66 mm): it passes, its course table marks the
#   anchorage at the end supports "343*".
include(${CMAKE_CURRENT_LIST_DIR}/kplmt_run.cmake)
kplmt_concrete(kort ${PROJECT_KORT} REPORT)
set(tekst "[163] De onderwapening is bij het begin niet op de oplegging te verankeren (8.4.4, 9.2.1.4): F_E = 500.00 kN, As = 942.48 mm2 < 1150.00 mm2 nodig.")
kplmt_expect(uit "\nverdict 1 fails\n" "\nreason 1 163 1060 0.000000e+00 bottom fails ${tekst}\n"
             "\nreason 1 163 1060 2.000000e+03 bottom fails [163] De onderwapening is bij het eind niet op de oplegging"
             "\nendanchor start fails 4.000000e+02 2.500000e+00 5.000000e+02 9.424778e+02 9.424778e+02 3.000000e+00 2.000000e+01 5.305165e+02 ")
# the remark under the course table of the main reinforcement, and the beam's verdict
string(FIND "${rapport}" "Verloop hoofdwapening" verloop)
if(verloop EQUAL -1)
  message(FATAL_ERROR "no course table in the report:\n${rapport}")
endif()
string(SUBSTRING "${rapport}" ${verloop} -1 naVerloop)
string(FIND "${naVerloop}" "[163] De onderwapening is bij het begin niet op de oplegging" p)
if(p EQUAL -1)
  message(FATAL_ERROR "the course table does not give remark 163:\n${rapport}")
endif()
kplmt_expect(rapport "Oordeel Balk 1: voldoet niet")

kplmt_concrete(twee ${PROJECT_TWEE} REPORT)
if(NOT uit MATCHES "\nverdict 1 passes\n" OR uit MATCHES " 163 ")
  message(FATAL_ERROR "the two-span hand case does not pass:\n${uit}")
endif()
string(REGEX MATCHALL "\n[a-z]+ +Onder +1Ø20 +S1\\+0 [^\n]*" rijen "${rapport}")
list(LENGTH rijen n)
if(NOT n EQUAL 2)
  message(FATAL_ERROR "expected two bottom rows from the start support, found ${n}:\n${rapport}")
endif()
foreach(r ${rijen})
  if(NOT r MATCHES " 343\\* ")
    message(FATAL_ERROR "the anchorage at the start support is not 343*: ${r}")
  endif()
endforeach()

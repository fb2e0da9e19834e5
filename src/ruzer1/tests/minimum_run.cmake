# Runs kplmt_analyse --concrete=- --concrete-report on one span of 5 m of a wide 1000 x 400 section (C30/37, B500B,
# cover 30, stirrups 8, main bars 12, q = 10 kN/m): bending alone asks about 203 mm2, less than the minimum
# reinforcement, and two bars would stand 912 mm apart. Hand values:
#   f_ctm = 0.30 f_ck^(2/3) = 2.8965 N/mm2; 0.26 f_ctm / f_yk = 0.0015062 > 0.0013;
#   d = 400 - 30 - 8 - 12/2 = 356 mm; A_s,min = 0.0015062 x 1000 x 356 = 536.19 mm2   (9.1N)
#   bars: ceil(536.19 / 113.10) = 5; width inside the stirrups 1000 - 2 (30 + 8) = 924 mm, s_max =
#   min(0.75 h, 300) = 300 mm: 1 + ceil((924 - 12) / 300) = 5 bars; 5 x 113.10 = 565.5 mm2 at 228 mm;
#   M_cr = f_ctm b h^2 / 6 = 77.24 kNm < M_Rd of the five bars, so the check finds nothing.
# The required area is A_s,min (0.5 %), the five bars run over the whole span, the check of the bars laid has no
# finding, the beam passes with the remark of the minimum reinforcement, and the report's row shows it.
include(${CMAKE_CURRENT_LIST_DIR}/kplmt_run.cmake)
kplmt_concrete(breed ${PROJECT} REPORT)
# the required area of the bottom item is A_s,min
kplmt_fields("item bottom" 0.005 "6|536.19")
kplmt_expect(uit "\nbars 1 bottom 1 5 1.200000e+01\n" "\nverdict 1 passes\n"
             "\nreason 1 1 1059 2.500000e+03 bottom remark [1] ")
if(uit MATCHES "\nerror ")
  message(FATAL_ERROR "the check of the bars laid finds a fault:\n${uit}")
endif()
# every bottom bar group runs over the whole span, and its bars make five bars everywhere
string(REGEX MATCHALL "\ngroup 1 bottom [^\n]*" groepen "${uit}")
foreach(g ${groepen})
  string(STRIP "${g}" g)
  string(REPLACE " " ";" w "${g}")
  list(GET w 4 van)
  list(GET w 5 tot)
  if(NOT van STREQUAL "0.000000e+00" OR NOT tot STREQUAL "5.000000e+03")
    message(FATAL_ERROR "a bottom group is cut off: ${g}\n${uit}")
  endif()
endforeach()
string(REGEX MATCHALL "\nbar bottom 1 [^\n]*" staven "${uit}")
set(som 0)
foreach(b ${staven})
  string(STRIP "${b}" b)
  string(REPLACE " " ";" w "${b}")
  list(GET w 3 aantal)
  list(GET w 5 van)
  list(GET w 6 tot)
  if(NOT van STREQUAL "0.000000e+00" OR NOT tot STREQUAL "5.000000e+03")
    message(FATAL_ERROR "bottom bars cut off: ${b}\n${uit}")
  endif()
  string(REGEX REPLACE "\\..*" "" aantal "${aantal}")
  math(EXPR som "${som} + ${aantal}")
endforeach()
if(NOT som EQUAL 5)
  message(FATAL_ERROR "${som} bottom bars, 5 expected:\n${uit}")
endif()
# the report: the row with A_s,min marked, the bars and the remark number, and the remark's text below
if(NOT rapport MATCHES " 536\\*   566 5Ø12 +1\r?\n" OR NOT rapport MATCHES "\\[1\\] \\* = +Eisen met betrekking tot minimum wapening")
  message(FATAL_ERROR "the report does not show the minimum reinforcement:\n${rapport}")
endif()

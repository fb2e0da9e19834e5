# Runs kplmt_analyse --concrete=- on a single span of 6 m (300 x 500, C30/37, q = 30 kN/m in every combination)
# whose bottom bars the engineer prescribed as 3x20, and checks its serviceability lines against the hand values
# (0.5 %): crack width 0.3816 mm at mid-span against 0.3 mm, the least stiffness 27911 kNm2 beside mid-span
# against the uncracked 102614 kNm2, the additional deflection 7.92 mm against 12 mm and the final deflection
# 25.51 mm against 20 mm.
file(MAKE_DIRECTORY ${UIT})
set(ENV{KPLMT_HOME} ${UIT}/home)
execute_process(COMMAND ${PROG} --text=${UIT}/een_veld.results.txt --concrete=- ${PROJECT}
                OUTPUT_VARIABLE uit ERROR_VARIABLE fout RESULT_VARIABLE rc)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "kplmt_analyse ended with ${rc}: ${fout}")
endif()
# line prefix, word index, hand value
set(gevallen "crackwidth bottom|3|0.3816" "crackwidth bottom|2|3.0" "crackwidth bottom|4|0.3"
             "stiffness|2|27911" "stiffness|3|102614"
             "deflection wbij|4|7.92" "deflection wbij|5|12" "deflection wmax|4|25.51" "deflection wmax|5|20")
foreach(g ${gevallen})
  string(REPLACE "|" ";" g "${g}")
  list(GET g 0 kop)
  list(GET g 1 i)
  list(GET g 2 b)
  string(REGEX MATCH "\n${kop} [^\n]*" regel "${uit}")
  if(regel STREQUAL "")
    message(FATAL_ERROR "no line '${kop}':\n${uit}")
  endif()
  string(STRIP "${regel}" regel)
  string(REPLACE " " ";" w "${regel}")
  list(GET w ${i} a)
  execute_process(COMMAND awk "BEGIN { a = ${a}; b = ${b}; d = a - b; if (d < 0) d = -d; exit !(d <= 0.005 * b) }"
                  RESULT_VARIABLE ok)
  if(NOT ok EQUAL 0)
    message(FATAL_ERROR "${kop}: ${a} where the hand calculation gives ${b}\n${uit}")
  endif()
endforeach()

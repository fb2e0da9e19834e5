# Runs kplmt_analyse --concrete=- --concrete-report on the fire hand case (one span of 8 m, 300 x 500, axis
# distance 45 mm, R90 from below, M_Ed 100 kNm, in fire 65 kNm) and checks the fire item against the hand value
# (1 %): A_s,fi = 505 mm2 (the corner bars at 565 degrees, k_s 0.579, b_fi = 240.9 mm); the stirrups' leg at
# 657 degrees (my own explicit solution; 2 %); the report carries the fire tables.
file(MAKE_DIRECTORY ${UIT})
set(ENV{KPLMT_HOME} ${UIT}/home)
execute_process(COMMAND ${PROG} --text=${UIT}/brand_r90.results.txt --concrete=- --concrete-report=${UIT}/brand_r90.rapport.txt
                        ${PROJECT}
                OUTPUT_VARIABLE uit ERROR_VARIABLE fout RESULT_VARIABLE rc)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "kplmt_analyse ended with ${rc}: ${fout}")
endif()
# line prefix, word index, hand value, relative tolerance
set(gevallen "fireitem bottom|6|505|0.01" "firezone|8|657.2|0.02")
foreach(g ${gevallen})
  string(REPLACE "|" ";" g "${g}")
  list(GET g 0 kop)
  list(GET g 1 i)
  list(GET g 2 b)
  list(GET g 3 tol)
  string(REGEX MATCH "\n${kop} [^\n]*" regel "${uit}")
  if(regel STREQUAL "")
    message(FATAL_ERROR "no line '${kop}':\n${uit}")
  endif()
  string(STRIP "${regel}" regel)
  string(REPLACE " " ";" w "${regel}")
  list(GET w ${i} a)
  execute_process(COMMAND awk "BEGIN { a = ${a}; b = ${b}; d = a - b; if (d < 0) d = -d; exit !(d <= ${tol} * b) }"
                  RESULT_VARIABLE ok)
  if(NOT ok EQUAL 0)
    message(FATAL_ERROR "${kop}: ${a} where the hand calculation gives ${b}\n${uit}")
  endif()
endforeach()
if(NOT uit MATCHES "\nverdict 1 passes")
  message(FATAL_ERROR "the beam does not pass:\n${uit}")
endif()
file(READ ${UIT}/brand_r90.rapport.txt rapport)
foreach(t "Brandgegevens" "Profiel 1:B\\*H 300\\*500" "Brandwerendheid - Hoofdwapening")
  if(NOT rapport MATCHES "${t}")
    message(FATAL_ERROR "the report has no '${t}':\n${rapport}")
  endif()
endforeach()

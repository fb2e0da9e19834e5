# Runs kplmt_analyse --report=- on the bundled sample and checks that the report carries the results of the
# analysis: the heading of the first load case and the table of the extremes.
file(MAKE_DIRECTORY ${UIT})
set(ENV{KPLMT_HOME} ${UIT}/home)
execute_process(COMMAND ${PROG} --text=${UIT}/vloer.results.txt --report=- ${PROJECT}
                OUTPUT_VARIABLE uit ERROR_VARIABLE fout RESULT_VARIABLE rc)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "kplmt_analyse ended with ${rc}: ${fout}")
endif()
foreach(patroon "RESULTATEN Belastinggeval 1" "M \\[kNm\\]" "Waarden bij de steunpunten")
  if(NOT uit MATCHES "${patroon}")
    message(FATAL_ERROR "no line matches \"${patroon}\" in:\n${uit}")
  endif()
endforeach()

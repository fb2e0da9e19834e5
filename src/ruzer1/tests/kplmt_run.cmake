# The steps the concrete tests of the unattended run share (include()d by the *_run.cmake scripts of this folder,
# which get PROG, the kplmt_analyse program, and UIT, their folder in the build, on the test's command line).
file(MAKE_DIRECTORY ${UIT})
# A home of its own: the calculation and concrete-check locks of other runs of this user do not meet it.
set(ENV{KPLMT_HOME} ${UIT}/home)

# kplmt_concrete(<name> <project> [REPORT]): the concrete run of <project>, its results text written to
# ${UIT}/<name>.results.txt (with REPORT also its concrete report to ${UIT}/<name>.rapport.txt). The output is left
# in `uit` of the caller, the report's text in `rapport`; an exit other than 0 ends the test.
function(kplmt_concrete naam project)
  set(args --text=${UIT}/${naam}.results.txt --concrete=-)
  set(rapportOok FALSE)
  if(ARGC GREATER 2 AND ARGV2 STREQUAL "REPORT")
    set(rapportOok TRUE)
    list(APPEND args --concrete-report=${UIT}/${naam}.rapport.txt)
  endif()
  execute_process(COMMAND ${PROG} ${args} ${project} OUTPUT_VARIABLE uit ERROR_VARIABLE fout RESULT_VARIABLE rc)
  if(NOT rc EQUAL 0)
    message(FATAL_ERROR "${naam}: kplmt_analyse ended with ${rc}: ${fout}")
  endif()
  set(uit "${uit}" PARENT_SCOPE)
  if(rapportOok)
    file(READ ${UIT}/${naam}.rapport.txt rapport)
    set(rapport "${rapport}" PARENT_SCOPE)
  endif()
endfunction()

# kplmt_near(<what> <value> <hand value> <relative> [<absolute>]): ends the test, showing the caller's output `uit`,
# unless |value - hand value| <= relative x hand value + absolute.
function(kplmt_near wat a b rel)
  set(abs 0)
  if(ARGC GREATER 4)
    set(abs ${ARGV4})
  endif()
  execute_process(COMMAND awk "BEGIN { a = ${a}; b = ${b}; d = a - b; if (d < 0) d = -d; exit !(d <= ${rel} * b + ${abs}) }"
                  RESULT_VARIABLE ok)
  if(NOT ok EQUAL 0)
    message(FATAL_ERROR "${wat}: ${a} where the hand calculation gives ${b}\n${uit}")
  endif()
endfunction()

# kplmt_fields(<line> <relative> "<word index>|<hand value>"...): the words of the output's first line that starts
# with <line> (a regular expression) against their hand values.
function(kplmt_fields kop rel)
  string(REGEX MATCH "\n${kop} [^\n]*" regel "${uit}")
  if(regel STREQUAL "")
    message(FATAL_ERROR "no line '${kop}':\n${uit}")
  endif()
  string(STRIP "${regel}" regel)
  string(REPLACE " " ";" w "${regel}")
  foreach(paar ${ARGN})
    string(REPLACE "|" ";" paar "${paar}")
    list(GET paar 0 i)
    list(GET paar 1 b)
    list(GET w ${i} a)
    kplmt_near("${kop} word ${i}" ${a} ${b} ${rel})
  endforeach()
endfunction()

# kplmt_expect(<variable> <text>...): each text stands in the variable's value (the caller's `uit` or `rapport`).
function(kplmt_expect tekst)
  foreach(moet ${ARGN})
    string(FIND "${${tekst}}" "${moet}" p)
    if(p EQUAL -1)
      message(FATAL_ERROR "expected '${moet}' in ${tekst}:\n${${tekst}}")
    endif()
  endforeach()
endfunction()

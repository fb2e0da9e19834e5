# No concrete output prints a stand-in as a value: the unattended concrete results, the concrete chapter (with and
# without its intermediate results) and the drawings of the bundled sample, the concrete test projects and the hand
# case under 400 kN/m (made here by the test-project tool: bending and shear fail) hold
#   - no -999999986991104 (a float of -1e15) and no e+15 anywhere;
#   - no area of 1 mm2 standing for a face that failed: an item line of the batch output whose bottom or top area is
#     1.000000e+00, or "1 mm2" in the report;
#   - no unity check of 999 or 1000 (once "no resistance" and "could not calculate") beside a U.C. in the report.
cmake_minimum_required(VERSION 3.20)
file(MAKE_DIRECTORY ${UIT})
set(ENV{KPLMT_HOME} ${UIT}/home)
execute_process(COMMAND ${MAAK} --bezwijkend ${UIT}/twee_velden_bezwijkend.lmw RESULT_VARIABLE rc)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "the failing hand case could not be written (${rc})")
endif()
set(fouten "")
set(verdicts "")
foreach(project ${PROJECTEN} ${UIT}/twee_velden_bezwijkend.lmw)
  get_filename_component(naam ${project} NAME_WE)
  get_filename_component(ext ${project} EXT)
  set(map ${UIT}/${naam})
  file(REMOVE_RECURSE ${map})
  file(MAKE_DIRECTORY ${map})
  configure_file(${project} ${map}/${naam}${ext} COPYONLY)
  set(p ${map}/${naam}${ext})
  execute_process(COMMAND ${PROG} --text=${map}/results.txt --concrete=${map}/concrete.txt
                          --concrete-report=${map}/report.txt --dxf ${p}
                  WORKING_DIRECTORY ${map} OUTPUT_VARIABLE o ERROR_VARIABLE f)
  execute_process(COMMAND ${PROG} --text=${map}/results.txt --concrete-report=${map}/report_tussen.txt
                          --concrete-intermediate ${p}
                  WORKING_DIRECTORY ${map} OUTPUT_VARIABLE o2 ERROR_VARIABLE f2)
  set(alles "${o}${f}${o2}${f2}")
  set(batch "")
  set(rapport "")
  if(EXISTS ${map}/concrete.txt)
    file(READ ${map}/concrete.txt batch)
  endif()
  foreach(r report.txt report_tussen.txt)
    if(EXISTS ${map}/${r})
      file(READ ${map}/${r} t)
      string(APPEND rapport "${t}")
    endif()
  endforeach()
  file(GLOB dxf ${map}/*.dxf)
  set(tekening "")
  foreach(d ${dxf})
    file(READ ${d} t)
    string(APPEND tekening "${t}")
  endforeach()
  string(REGEX MATCHALL "verdict [0-9]+ [a-z-]+" v "${batch}")
  list(APPEND verdicts "${naam}: ${v}")
  # pattern@where@what it stands for
  foreach(geval
      "-999999986991104@alles@a float of -1e15"
      "e\\+15@alles@a float of -1e15"
      "(^|\n)item [a-z]+ [^ ]+ [^ ]+ [^ ]+ [^ ]+ ([^ ]+ )?1\\.000000e\\+00 @batch@1 mm2 for a failed face"
      "[^0-9.]1(\\.0+)? ?mm2@rapport@1 mm2 for a failed face"
      "U\\.C\\.[^\n]*[^0-9.](999|1000)(\\.0+)?([^0-9.]|$)@rapport@a unity of 999 or 1000")
    string(REPLACE "@" ";" g "${geval}")
    list(GET g 0 patroon)
    list(GET g 1 waar)
    list(GET g 2 wat)
    if(waar STREQUAL "alles")
      set(tekst "${alles}\n${batch}\n${rapport}\n${tekening}")
    else()
      set(tekst "${${waar}}")
    endif()
    if(tekst MATCHES "${patroon}")
      string(REGEX MATCH "[^\n]*${patroon}[^\n]*" regel "${tekst}")
      list(APPEND fouten "${naam} (${wat}): ${regel}")
    endif()
  endforeach()
endforeach()
if(fouten)
  string(REPLACE ";" "\n" fouten "${fouten}")
  message(FATAL_ERROR "stand-ins printed as values:\n${fouten}")
endif()
# the failing hand case did fail (the grep above saw the outputs of a failure, not of a design that passed)
string(FIND "${verdicts}" "twee_velden_bezwijkend: verdict 1 fails" k)
if(k EQUAL -1)
  message(FATAL_ERROR "the hand case under 400 kN/m does not fail: ${verdicts}")
endif()
message(STATUS "no stand-ins in the concrete outputs: ${verdicts}")

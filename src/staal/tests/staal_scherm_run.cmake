# The unattended steel run with and without its screen (KPLMT_STAAL_SCHERM=0 makes every element check) must write
# the same steel results, byte for byte, on projects of different kinds:
#   grens      the limits project with two of its lines (74 IPE 300 beams of 1 m on supports and springs, 80 load
#              cases, 999 fundamental combinations of ten terms): almost every check can be left out;
#   negatief   the same with a negative factor in every combination (the bound takes |f|);
#   zwaar      the same in IPE 100: beams that fail (exceedance reasons with their lists of combinations) and
#              lateral-torsional buckling that is not negligible everywhere;
#   s355       the same in S355 (another yield strength and epsilon);
#   verschillend  the same with every combination different (each term's factor its own, 1.0 to 2.0);
#   grenzen    the springs with limits to their displacement: the combinations are solved, not summed, and nothing
#              is left out;
#   kipsteunen zwaar with the steel's initial data of the project: lateral supports of the top flange every 0.3 m,
#              the loads at the centroid and the supports restraining the bottom flange (the elements' lateral
#              supports, load height and support kinds come from these data, not from the defaults);
#   onderflens zwaar with the loads on the bottom flange, the bottom flange restrained at supports and connections
#              and lateral supports not governing;
# and the steel test projects of two spans (6 m, lateral-torsional buckling governs), of a cantilever and of the
# sample beam. GENS: kp_grensproject; PROG: kplmt_analyse; TESTS: this folder; UIT: the work folder.
# Ends the test with `wat` unless the two files are the same, byte for byte.
function(zelfde a b wat)
  execute_process(COMMAND ${CMAKE_COMMAND} -E compare_files ${a} ${b} RESULT_VARIABLE verschil)
  if(NOT verschil EQUAL 0)
    message(FATAL_ERROR "${wat} (${a}, ${b})")
  endif()
endfunction()
file(REMOVE_RECURSE ${UIT})
file(MAKE_DIRECTORY ${UIT})
execute_process(COMMAND ${GENS} --steel --lines=2 ${UIT}/grens.xml RESULT_VARIABLE rc ERROR_VARIABLE fout)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "kp_grensproject ended with ${rc}: ${fout}")
endif()
file(READ ${UIT}/grens.xml xml_grens)

# the variants of the limits project: <name>.xml with `van` replaced by `naar` (REGEX: `van` a regular expression)
function(variant naam soort van naar)
  if(soort STREQUAL "REGEX")
    string(REGEX REPLACE "${van}" "${naar}" xml "${xml_grens}")
  else()
    string(REPLACE "${van}" "${naar}" xml "${xml_grens}")
  endif()
  if(xml STREQUAL xml_grens)
    message(FATAL_ERROR "${naam}: '${van}' was not found in the limits project")
  endif()
  file(WRITE ${UIT}/${naam}.xml "${xml}")
endfunction()
variant(negatief PLAIN "Factor=\"1.1\"" "Factor=\"-1.1\"")
variant(zwaar REGEX "<Section ID=\"1\" Description=\"IPE 300\"[^>]*/>"
        "<Section ID=\"1\" Description=\"IPE 100\" Height=\"0.1\" Width=\"0.055\" Area=\"0.001032\" Torsion=\"1.2e-08\" InertiaY=\"1.71e-06\" ShearDeformationY=\"0\" ThicknessFlange=\"0.0057\" ThicknessWeb=\"0.0041\" RootRadius=\"0.007\" NeutralAxisVertical=\"0\" MaterialID=\"1\" TopLayerHeight=\"0\" TopLayerMaterialID=\"0\" />")
variant(s355 PLAIN "Description=\"S235\"" "Description=\"S355\"")
# every combination different: each term's factor made from its set's number (1.<number>1: no two alike)
variant(verschillend REGEX "<LoadCombinationSet ID=\"([0-9]+)\"([^>]*) Factor=\"[^\"]*\""
        "<LoadCombinationSet ID=\"\\1\"\\2 Factor=\"1.\\11\"")
variant(grenzen PLAIN
        "ZtranslationSpring=\"5000\" ZtranslationTranslation=\"0\" ZtranslationLowerLimit=\"0\" ZtranslationUpperLimit=\"0\""
        "ZtranslationSpring=\"5000\" ZtranslationTranslation=\"0\" ZtranslationLowerLimit=\"-0.001\" ZtranslationUpperLimit=\"0.001\"")

# zwaar with the steel's initial data of the project, from which the elements take their lateral supports, load
# height and support kinds
file(READ ${UIT}/zwaar.xml xml_zwaar)
function(staalinit naam punt aansluiting opleg kipsteun afstand)
  string(REPLACE "  <GeneralGraphicOutputSelections>" "  <SteelInitialData>
    <SteelInitial Confirmed=\"Yes\" LoadApplicationPoint=\"${punt}\" BeamConnectionType=\"${aansluiting}\" SupportType=\"${opleg}\" LateralSupportType=\"${kipsteun}\" LateralSupportSpacing=\"${afstand}\" DisplacementElementType=\"Floor\" SupportWidth=\"100\" SupportEdgeDistance=\"50\" />
    <SteelInitial />
  </SteelInitialData>
  <GeneralGraphicOutputSelections>" xml "${xml_zwaar}")
  if(xml STREQUAL xml_zwaar)
    message(FATAL_ERROR "${naam}: no place for the steel's initial data in the limits project")
  endif()
  file(WRITE ${UIT}/${naam}.xml "${xml}")
endfunction()
staalinit(kipsteunen 0.5 ForkSupport BottomFlangeRestraint TopFlangeAtSpacing 0.3)
staalinit(onderflens 0 BottomFlangeRestraint BottomFlangeRestraint NotGoverning 0)

set(projecten ${UIT}/grens.xml ${UIT}/negatief.xml ${UIT}/zwaar.xml ${UIT}/s355.xml ${UIT}/verschillend.xml
              ${UIT}/grenzen.xml ${UIT}/kipsteunen.xml ${UIT}/onderflens.xml ${TESTS}/staal_tweeveld.xml
              ${TESTS}/staal_tweeveld_puntlast.xml ${TESTS}/staal_overstek.xml ${SAMPLE})
set(minstens 50000 50000 5000 50000 40000 0 5000 5000 0 0 0 0)  # checks left out at least
list(LENGTH projecten n)
math(EXPR laatste "${n} - 1")
foreach(i RANGE 0 ${laatste})
  list(GET projecten ${i} project)
  list(GET minstens ${i} min)
  get_filename_component(naam ${project} NAME_WE)
  set(uit0 ${UIT}/${naam}.alle.steel.txt)
  set(uit1 ${UIT}/${naam}.scherm.steel.txt)
  execute_process(COMMAND ${CMAKE_COMMAND} -E env KPLMT_STAAL_SCHERM=0 ${PROG} --text=${UIT}/${naam}.0.results.txt
                          --steel=${uit0} ${project}
                  RESULT_VARIABLE rc0 ERROR_VARIABLE fout0)
  execute_process(COMMAND ${CMAKE_COMMAND} -E env KPLMT_STAAL_SCHERM=tel ${PROG} --text=${UIT}/${naam}.1.results.txt
                          --steel=${uit1} ${project}
                  RESULT_VARIABLE rc1 ERROR_VARIABLE fout1)
  if(NOT rc0 EQUAL 0 OR NOT rc1 EQUAL 0)
    message(FATAL_ERROR "${naam}: kplmt_analyse ended with ${rc0} and ${rc1}: ${fout0} ${fout1}")
  endif()
  zelfde(${uit0} ${uit1} "${naam}: the steel results differ with the screen")
  zelfde(${UIT}/${naam}.0.results.txt ${UIT}/${naam}.1.results.txt "${naam}: the analysis results differ with the screen")
  if(NOT fout1 MATCHES "steel checks made ([0-9]+), left out ([0-9]+), bounds exceeded ([0-9]+)")
    message(FATAL_ERROR "${naam}: no count of the screen: ${fout1}")
  endif()
  set(gemaakt ${CMAKE_MATCH_1})
  set(weg ${CMAKE_MATCH_2})
  set(boven ${CMAKE_MATCH_3})
  message(STATUS "${naam}: checks made ${gemaakt}, left out ${weg}, bounds exceeded ${boven}")
  if(NOT boven EQUAL 0)
    message(FATAL_ERROR "${naam}: a check came out above its bound")
  endif()
  if(weg LESS min)
    message(FATAL_ERROR "${naam}: ${weg} checks left out, expected at least ${min}")
  endif()
  # most checks are left out on the quick sums of the load cases' weights; each such decision is the one the
  # element's forces give
  if(NOT fout1 MATCHES "left out on the quick sums ([0-9]+), not confirmed by the forces ([0-9]+)")
    message(FATAL_ERROR "${naam}: no count of the quick decisions: ${fout1}")
  endif()
  message(STATUS "${naam}: left out on the quick sums ${CMAKE_MATCH_1}, not confirmed ${CMAKE_MATCH_2}")
  if(NOT CMAKE_MATCH_2 EQUAL 0)
    message(FATAL_ERROR "${naam}: ${CMAKE_MATCH_2} checks left out on the quick sums that the forces would make")
  endif()
  if(min GREATER 0 AND CMAKE_MATCH_1 EQUAL 0)
    message(FATAL_ERROR "${naam}: no check left out on the quick sums")
  endif()
  if(naam STREQUAL "grenzen" AND NOT weg EQUAL 0)
    message(FATAL_ERROR "grenzen: combinations that are solved must not be screened")
  endif()
endforeach()
# the initial data reach the checks: lateral-torsional buckling of these IPE 100 beams comes out other than in zwaar
foreach(naam kipsteunen onderflens)
  file(STRINGS ${UIT}/zwaar.alle.steel.txt ltb_zwaar REGEX "^check [0-9]+ ltb ")
  file(STRINGS ${UIT}/${naam}.alle.steel.txt ltb_naam REGEX "^check [0-9]+ ltb ")
  if(ltb_naam STREQUAL ltb_zwaar)
    message(FATAL_ERROR "${naam}: the steel's initial data made no difference to the lateral-torsional buckling checks")
  endif()
endforeach()

# The safety net: once the screen has left checks out, a check compared with its bound lowered to half
# (KPLMT_STAAL_SCHERM_PROEF) comes out above it; the checks left out before cannot be trusted, so the run is made
# again without the screen, says so, and writes what the run of every check writes.
execute_process(COMMAND ${CMAKE_COMMAND} -E env KPLMT_STAAL_SCHERM=tel KPLMT_STAAL_SCHERM_PROEF=0.5 ${PROG}
                        --text=${UIT}/grens.proef.results.txt --steel=${UIT}/grens.proef.steel.txt ${UIT}/grens.xml
                RESULT_VARIABLE rc ERROR_VARIABLE fout)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "safety net: kplmt_analyse ended with ${rc}: ${fout}")
endif()
message(STATUS "safety net: ${fout}")
if(NOT fout MATCHES "left out ([0-9]+), bounds exceeded ([0-9]+)")
  message(FATAL_ERROR "safety net: no count of the screen: ${fout}")
endif()
if(CMAKE_MATCH_1 EQUAL 0 OR CMAKE_MATCH_2 EQUAL 0)
  message(FATAL_ERROR "safety net: the screen left nothing out or found no check above its bound: ${fout}")
endif()
if(NOT fout MATCHES "every check is made again without it")
  message(FATAL_ERROR "safety net: the run was not made again without the screen: ${fout}")
endif()
zelfde(${UIT}/grens.alle.steel.txt ${UIT}/grens.proef.steel.txt
       "safety net: the steel results differ from those of the run of every check")

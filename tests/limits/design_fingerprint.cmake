# Fingerprint of the design runs: a project of 296 beams of the kind of the project at the program's limits (8 of
# its lines, 80 load cases, 999 combinations) written with every beam an IPE 300 and with every beam a 300 x 600
# concrete beam, each run through `kplmt_analyse --steel` resp. `--concrete`; the SHA-256 of each output must be the
# stored one. The outputs were those of the design runs that analyse every set again through the driver and its
# work file; a faster road to the same designs must give them byte for byte.
# Run with -DPROG=<kplmt_analyse> -DMAAK=<kp_grensproject> -DUIT=<work folder>.
# A deliberate change of a steel or concrete output (a new line, another design rule) changes these values: then
# look at the difference of the outputs first (the folder keeps them), and store the new values only if the
# change is the one intended.
# Renewed once: fill bars after a group without a lap partner start where that group's range ends (the bottom
# bars of 21 beams longer, their mass with them; verdicts, areas and stirrups unchanged).
set(_staal_verwacht "740dea39e8290a8d6b19496f32b6110353351d7d4575d281a86aa7dc38b0f41e")
# Renewed again: bars needed at a beam end that carries a moment run on into the adjoining beam, the same bars that
# meet end to end are one range, and bars counted at an item's governing point are anchored past it: the check of
# the bars laid no longer finds "Md > Mu 0.00" or too little compression steel 2 mm inside a beam end or at such a
# meeting point (271 beams failed, all 296 pass; 419 remarks 141 gone). Items, groups, zones and areas unchanged;
# the ranges (1358 -> 1267 lines), the checks' provided areas and resisting moments, 291 bar lines and the
# mass of the ranges (3755 -> 5789 kg: the runs into the adjoining beams) changed.
# Renewed again: the run of every combination type sums each combination from its load cases (solved once) instead
# of solving it; 59 of the 8193 lines of 14 beams changed in the last printed digit, all of them positions: the
# governing position of a reinforcement item and the place of its remark (7.235011 -> 7.235004 m at beam 199, a flat
# moment peak), the ends of bars, groups and ranges (347.6708 -> 347.6709 mm at beam 126); moments, areas, bars,
# stirrups and verdicts unchanged.
# Renewed again: the same bars meeting end to end with no anchorage at the meeting point are one bar; in 44 beams
# 172 bar lines (pairs butting inside the beam, e.g. 0..333.3 and 333.3..1000 mm) became 86 bars through the whole
# beam (1353 -> 1267 bar lines); items, groups, zones, ranges, checks, mass and verdicts unchanged.
# Renewed again: the bottom bars at simple end supports are anchored within the support: 8 "endanchor" lines of
# the 7 beams with such an end (V_Ed 6.5 .. 17.3 kN, one Ø20 at the support, l_bd = l_b,min 214.44 mm bent up in
# 429.66 mm); no other line changed, no group was carried on, every verdict unchanged.
set(_beton_verwacht "3fc81796f9223e0421dad88b39217b484962fc23a32d0ef151180fc5f4702039")
file(REMOVE_RECURSE ${UIT})
file(MAKE_DIRECTORY ${UIT})
foreach(_soort steel concrete)
  # run in the folder: the steel output names the project file as given
  execute_process(COMMAND ${MAAK} --${_soort} --lines=8 ${_soort}.xml WORKING_DIRECTORY ${UIT}
                  RESULT_VARIABLE _rc ERROR_VARIABLE _fout)
  if(NOT _rc EQUAL 0)
    message(FATAL_ERROR "the ${_soort} project was not written (${_rc}): ${_fout}")
  endif()
  execute_process(COMMAND ${PROG} --${_soort} ${_soort}.xml WORKING_DIRECTORY ${UIT}
                  RESULT_VARIABLE _rc ERROR_VARIABLE _fout)
  if(NOT _rc EQUAL 0)
    message(FATAL_ERROR "kplmt_analyse --${_soort} ended with ${_rc}: ${_fout}")
  endif()
  # the analysis results file is not needed here and is large
  file(REMOVE ${UIT}/${_soort}.results.txt)
endforeach()
file(SHA256 ${UIT}/steel.steel.txt _staal)
file(SHA256 ${UIT}/concrete.concrete.txt _beton)
file(STRINGS ${UIT}/steel.steel.txt _oordelen REGEX "^verdict ")
list(LENGTH _oordelen _n)
if(NOT _n EQUAL 296)
  message(FATAL_ERROR "the steel output has ${_n} verdicts, not one for each of the 296 elements")
endif()
file(STRINGS ${UIT}/concrete.concrete.txt _balken REGEX "^beam ")
list(LENGTH _balken _n)
if(NOT _n EQUAL 296)
  message(FATAL_ERROR "the concrete output has ${_n} beams, not 296")
endif()
set(_fout "")
if(NOT _staal STREQUAL _staal_verwacht)
  string(APPEND _fout "\n  steel output ${UIT}/steel.steel.txt: ${_staal}, stored ${_staal_verwacht}")
endif()
if(NOT _beton STREQUAL _beton_verwacht)
  string(APPEND _fout "\n  concrete output ${UIT}/concrete.concrete.txt: ${_beton}, stored ${_beton_verwacht}")
endif()
if(_fout)
  message(FATAL_ERROR "the design outputs changed:${_fout}")
endif()

# Runs kplmt_analyse --steel-report --steel-layout=detailed --steel-xml on the steel hand case (IPE 300, S235, 6 m,
# 10 kN/m on the top flange) and checks the steel chapter: M_y 10 x 6^2 / 8 = 45 kNm at mid-span, V_z 30 kN at the
# ends, bending 45 / 147.7 = 0.305, shear 30 / 348.6 = 0.086, lateral-torsional buckling 0.62, the deflection
# 5 q L^4 / (384 E I) = 9.6 mm against 6000 x 0.004 = 24 mm, then the glossary with the articles of the Dutch annex;
# the XML file holds the same checks.
file(MAKE_DIRECTORY ${UIT})
set(ENV{KPLMT_HOME} ${UIT}/home)
configure_file(${PROJECT} ${UIT}/staal_ligger.xml COPYONLY)
execute_process(COMMAND ${PROG} --steel-report=${UIT}/rapport.txt --steel-layout=detailed --steel-glossary
                        --steel-xml=${UIT}/staal_steel.xml ${UIT}/staal_ligger.xml
                OUTPUT_VARIABLE uit ERROR_VARIABLE fout RESULT_VARIABLE rc)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "kplmt_analyse ended with ${rc}: ${fout}")
endif()
file(READ ${UIT}/rapport.txt rapport)
foreach(patroon
    "L-systeem \\[m\\]:  6\\.000 BC:  1 Sit:1"
    "My-max   : +0\\.00 +-45\\.0"
    "Begin    : +0\\.00 +-?0\\.0 +30\\.0"
    "6\\.3\\.2\\.1 +\\(6\\.54\\)[^\n]*= +0\\.62[0-9]"
    "6\\.2\\.5 +\\(6\\.12\\)[^\n]*= +0\\.305"
    "6\\.2\\.6 +\\(6\\.17\\)[^\n]*= +0\\.086"
    "ueind   9\\.6"
    "utoel +[^ ]*24\\.0"
    "VERKLARENDE WOORDENLIJST"
    "L-systeem      : systeemlengte van het element"
    "TOEGEPASTE ARTIKELEN EN 1993-1-1 - Nationale Bijlage Nederland")
  if(NOT rapport MATCHES "${patroon}")
    message(FATAL_ERROR "no line matches \"${patroon}\" in:\n${rapport}")
  endif()
endforeach()
file(READ ${UIT}/staal_steel.xml xml)
foreach(patroon
    "<ResistanceStabilityVerifications>"
    "Article=\"6\\.3\\.2\\.1\" Formula=\"\\(6\\.54\\)\" UC_Value=\"0\\.62"
    "DisplacementsVerified=\"w_max\" DecisiveCriterium=\"Deflection\" DisplacementValue=\"9\\.6")
  if(NOT xml MATCHES "${patroon}")
    message(FATAL_ERROR "no match of \"${patroon}\" in:\n${xml}")
  endif()
endforeach()

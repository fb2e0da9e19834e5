# The steel check through the unattended program (kplmt_analyse --steel=-) on a table of small projects, each
# against a hand calculation made first (1 %). IPE 300 in S235 over 6 m between fork supports (catalogue values
# A 5381, I_z 6.038e6, I_t 201.2e3, I_w 125.9e9 mm6, W_pl,y 628.4e3 mm3; E 210000, G 80769; gamma_M = 1; curve b for
# lateral-torsional buckling of a rolled I with h/b <= 2: lambda_LT,0 0.4, beta 0.75; M_c,Rd = 147.67 kNm):
#   top      10 kN/m on the top flange (z_g = 150 mm), C1 1.127, C2 0.454: M_Ed = q L^2 / 8 = 45 kNm,
#            M_cr = C1 pi^2 E I_z / L^2 [sqrt(I_w / I_z + L^2 G I_t / (pi^2 E I_z) + (C2 z_g)^2) - C2 z_g]
#            = 78.6 kNm, lambda_LT 1.371, chi_LT 0.487, k_c 0.94, f 0.990, chi_LT,mod 0.492: ltb 0.619; section 0.305
#   centre   the same load at the shear centre (z_g = 0): M_cr 101.9 kNm, lambda_LT 1.204, chi_LT 0.577,
#            f 0.980, chi_LT,mod 0.589: ltb 0.518
#   thirds   equal end moments of 120 kNm (uniform moment, C1 = 1, psi = 1, k_c = 1), lateral supports of the top
#            (compressed) flange at the third points: segments of 2 m, M_cr = 504.9 kNm, M_Ed / M_cr = 0.238 > 0.16,
#            lambda_LT 0.541, Phi 0.634, chi_LT 0.943, M_b,Rd = 139.3 kNm: ltb 0.862; section 120 / 147.67 = 0.813
#   nothirds the same without lateral supports: M_cr 90.38 kNm, lambda_LT 1.278, chi_LT 0.535, M_b,Rd 79.05 kNm:
#            ltb 1.518, the element fails with message 52
#   grade    the material "S999", a grade no table knows: an input error before the check (exit 3), naming the
#            cross-section and the material
#   cellular a cellular beam "RAAT-IPE600": the member check does not verify it: not checked, message 57
# The initial data of the steel check (load application point, lateral supports) come from the program's settings,
# written into the test's own home folder before each row.
set(instellingen "$ENV{KPLMT_HOME}/config/Korvane Structural Analysis/kplmt.xml")
file(MAKE_DIRECTORY ${UIT})
function(instelling plaats afstand soort)
  file(WRITE "${instellingen}" "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<settings>\n  <section name=\"StlInitGeg\">\n"
       "    <value key=\"PlaatsAangrijpen\">${plaats}</value>\n    <value key=\"KipSteunAfstand\">${afstand}</value>\n"
       "    <value key=\"TypeKipsteun\">${soort}</value>\n  </section>\n</settings>\n")
endfunction()
# Runs a row; `uit` and `rc` in the caller.
function(rij naam project)
  execute_process(COMMAND ${PROG} --text=${UIT}/${naam}.results.txt --steel=- ${project}
                  OUTPUT_VARIABLE o ERROR_VARIABLE f RESULT_VARIABLE r)
  set(uit "${o}${f}" PARENT_SCOPE)
  set(rc ${r} PARENT_SCOPE)
endfunction()
# Compares the value of `regex` (its first group) in `uit` with `waarde` within 1 %.
function(waarde naam uit regex verwacht)
  string(REGEX MATCH "${regex}" gevonden "${uit}")
  if(NOT gevonden)
    message(FATAL_ERROR "${naam}: no \"${regex}\":\n${uit}")
  endif()
  set(a ${CMAKE_MATCH_1})
  execute_process(COMMAND awk "BEGIN { a = ${a}; b = ${verwacht}; d = a - b; if (d < 0) d = -d; exit !(d <= 0.01 * b) }"
                  RESULT_VARIABLE ok)
  if(NOT ok EQUAL 0)
    message(FATAL_ERROR "${naam}: \"${regex}\" gives ${a}, the hand calculation ${verwacht}\n${uit}")
  endif()
endfunction()
function(bevat naam uit tekst)
  string(FIND "${uit}" "${tekst}" k)
  if(k EQUAL -1)
    message(FATAL_ERROR "${naam}: no \"${tekst}\" in:\n${uit}")
  endif()
endfunction()

# top and centre: the bundled sample under both load application points
instelling(1.000 0.000 2)
rij(top ${SAMPLE})
waarde(top "${uit}" "check 1 ltb ([0-9.]+) 1\n" 0.619)
waarde(top "${uit}" "check 1 section ([0-9.]+) 1\n" 0.305)
bevat(top "${uit}" "verdict 1 ok\n")
instelling(0.500 0.000 2)
rij(centre ${SAMPLE})
waarde(centre "${uit}" "check 1 ltb ([0-9.]+) 1\n" 0.518)
bevat(centre "${uit}" "verdict 1 ok\n")

# thirds and nothirds: uniform moment with and without lateral supports at the third points
instelling(1.000 2.000 1)
rij(thirds ${EINDMOMENTEN})
waarde(thirds "${uit}" "check 1 ltb ([0-9.]+) 1\n" 0.862)
waarde(thirds "${uit}" "check 1 section ([0-9.]+) 1\n" 0.813)
bevat(thirds "${uit}" "verdict 1 ok\n")
instelling(1.000 0.000 2)
rij(nothirds ${EINDMOMENTEN})
waarde(nothirds "${uit}" "check 1 ltb ([0-9.]+) 1\n" 1.518)
bevat(nothirds "${uit}" "verdict 1 fails\n")
bevat(nothirds "${uit}" "reason 1 52 10 combinations 1 \"Kipstabiliteit voldoet niet. (U.C. = 1.5")

# grade and cellular: the sample with another material or section name
file(READ ${SAMPLE} xml)
string(REPLACE "Description=\"S235\"" "Description=\"S999\"" s999 "${xml}")
file(WRITE ${UIT}/s999.xml "${s999}")
rij(grade ${UIT}/s999.xml)
if(NOT rc EQUAL 3)
  message(FATAL_ERROR "grade: exit ${rc} instead of 3:\n${uit}")
endif()
bevat(grade "${uit}" "Doorsnede 1 \"IPE 300\": het materiaal \"S999\" is geen bekende staalsoort")
string(FIND "${uit}" "KPLMT STEEL" k)
if(NOT k EQUAL -1)
  message(FATAL_ERROR "grade: results were written for an unknown grade:\n${uit}")
endif()
string(REPLACE "Description=\"IPE 300\"" "Description=\"RAAT-IPE600\"" raat "${xml}")
file(WRITE ${UIT}/raat.xml "${raat}")
rij(cellular ${UIT}/raat.xml)
bevat(cellular "${uit}" "verdict 1 not_checked \"raatligger\"\n")
bevat(cellular "${uit}" "reason 1 57 10 combinations 1 \"Staalcontrole is niet mogelijk voor dit profieltype (raatligger).\"")
message(STATUS "steel table: every row as the hand calculation")

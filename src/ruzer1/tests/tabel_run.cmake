# Runs kplmt_analyse --concrete=- --concrete-report on a table of concrete beams (projects of tests/data/concrete,
# written by ruzer1_maak_testproject) and checks each against its hand design, and every one of them against what
# any design must hold: a beam that passes has at every item bars of at least its required area and no
# finding of the check of its bars, the report gives the same verdict, and every reason that fails the beam or
# keeps it from being designed stands in the report with its number.
# Hand designs (parabola-rectangle block alpha = 17/21, beta = 99/238; f_cd = 20, f_yd = 500/1.15 = 434.78 N/mm2;
# C30/37, B500B, cover 30, stirrups 8, bars 20 unless said; computed before the program's figures were read):
# - breed_minimum (1000 x 400, bars 12, 5 m, q = 10): bending asks less than A_s,min = 0.26 f_ctm / f_yk b d =
#   0.26 x 2.8965 / 500 x 1000 x 356 = 536.19 mm2 (9.1N); 5 bars of 12 (566 mm2) at (924 - 12) / 4 = 228 mm.
# - twee_lagen (250 x 600, 7 m, q = 60, largest grain 16, the record's layer distance 0): M_Ed = 367.5 kNm; one
#   layer (d = 552) asks 1790.85 mm2 = 6 bars, 4 a layer inside the stirrups (174 mm, clear spacing
#   max(20, 16 + 5, 20) = 21); the second layer's centres 20 + 21 = 41 mm beyond the first, the bars' centroid
#   2/6 x 41 = 13.67 mm: d = 538.33 mm, A_s = 1856.05 mm2, still 4 + 2 bars.
# - kort_dwarskracht (300 x 600, 2 m, q = 662, stirrup spacings 300 .. 50): M_Ed = 331 kNm; largest grain 31.5:
#   clear spacing 36.5, 4 bars a layer, 6 bars in two layers 56.5 apart: d = 552 - 2/6 x 56.5 = 533.17 mm,
#   A_s = 1608.59 mm2. Shear 3 mm inside the supports V_Ed = 660.01 kN, v_Ed = 660014 / (300 x 552) = 3.986 N/mm2
#   above v_Rd,max = 0.9 x 0.528 x 20 / (2.5 + 0.4) = 3.277 at cot theta 2.5; cot theta + tan theta = 9.504 /
#   3.986 = 2.3846 gives cot theta = 1.8416, taken 1.8: v_Rd,max = 9.504 / (1.8 + 1/1.8) = 4.035 N/mm2; A_sw/s =
#   660014 / (0.9 x 552 x 434.78 x 1.8) = 1697.6 mm2/m: two legs of 8 at 50 mm (2011 mm2/m), v_Rd,s = 2.0106 x 0.9 x
#   552 x 434.78 x 1.8 / (300 x 552) = 4.72 N/mm2, theta = 29.1 degrees; v_Rd,c = 0.12 (1 + sqrt(200/552))
#   (100 x 1885 / (300 x 552) x 30)^(1/3) = 0.62 N/mm2. Its supports are 600 mm wide: the 6Ø20 anchor
#   F_E = 662 x 1.8 / 2 = 595.8 kN (sigma 316.08, l_bd = 519.65 mm) bent up within 300 - 30 - 10 + (504 - 56.5)
#   - 34.34 = 673.16 mm (on point supports 373.16 mm: the beam would fail, remark 163).
# - twee_velden_voorgeschreven (the two spans of 7 m under q = 40 with the engineer's 2 bars of 16 at the bottom of
#   the first span): M_Rd = 402.1 x 434.78 x (552 - 0.416 x 35.99) = 93.89 kNm < 137.81: the beam fails, remark 141.
# - tbalk (T 2300 x 500, web 300, flange 150, two spans of 6 m, q = 60): in the spans the flange of
#   b_eff = 1720 mm is in compression, x = 12.2 mm, A_s = 781.59 mm2 (tbalk_run.cmake has the whole design).
# - norm_bijlage, norm_aanbevolen (the two spans of 7 m, 300 x 600, q = 40, as designed: 4 bars of 20 on top over
#   the support, 2 at the bottom in the spans), with a frequent combination of factor 1.0 and a quasi-permanent
#   one of factor 0.5: the Dutch annex takes the crack width of the frequent combination, the recommended values
#   that of the quasi-permanent one (7.3.4, k_1 0.8, k_2 0.5, k_3 3.4, k_4 0.425, k_t 0.4, alpha_e = 200 / 33,
#   f_ct,eff = f_ctm = 2.8965, c = 30 + 8 = 38, the bars of the compression face left out of the cracked section):
#   over the support (A_s 1256.6, d 552): x = 143.94 mm, h_c,ef = 2.5 x 48 = 120, rho = 0.034907,
#   s_r,max = 3.4 x 38 + 0.17 x 20 / rho = 226.6 mm; M = 245 kNm: sigma_s = 386.82, eps_sm - eps_cm = 1.733 per
#   mille, w_k = 0.393 mm (above 0.3: remark 62); M = 122.5 kNm: sigma_s = 193.41, 0.766 per mille,
#   w_k = 0.174 mm. In the spans (A_s 628.3): s_r,max = 324.0, M = 137.81: w_k = 0.569; M = 68.91: w_k = 0.225.
include(${CMAKE_CURRENT_LIST_DIR}/kplmt_run.cmake)

# norm_bijlage fails: its crack widths above 0.3 mm (remark 62) are reasons of the beam's verdict.
# project | verdict ("-": not asked) | face and required area of the items (tolerance 0.05 %) | lines the output
# must hold | regular expressions the report must match; several in a field are separated by "^"
set(gevallen
  "breed_minimum|passes|bottom 536.19|bars 1 bottom 1 5 1.200000e+01| 536\\*   566 5Ø12 +1\r?\n"
  "twee_lagen|passes|bottom 1856.05|bars 1 bottom 1 4 2.000000e+01^bars 1 bottom 2 2 2.000000e+01| -367\\.50  538 Ond  1856   1886 4Ø20\\+2Ø20"
  "kort_dwarskracht|passes|bottom 1608.59|bars 1 bottom 1 4 2.000000e+01^bars 1 bottom 2 2 2.000000e+01| -331\\.00  533 Ond  1609   1886 4Ø20\\+2Ø20^  1 S1\\+0     S1\\+250   Ø8-50 ^  1 S1\\+0     S1\\+250    29\\.1   660\\.0   0\\.62   4\\.72   3\\.99   4\\.03    4\\.03\r?\n"
  "twee_velden_voorgeschreven|fails|bottom 598.37,top 1102.88,bottom 598.37|error 1 Md 137.81 > Mu 93.89| -137\\.81  552 Ond   598 [0-9Ø ]* 141\r?\n^\\[141\\] De controle van de gelegde staven voldoet niet: Md 137\\.81 > Mu 93\\.89\\."
  "tbalk|passes|bottom 781.59,top -,bottom 781.59|-|-"
  "norm_bijlage|fails|bottom 598.37,top 1102.88,bottom 598.37|-|ME.freq^ S2\\+0 +Bov +245\\.00 +[0-9]+ +1\\.733 0\\.393 +[0-9.]+ +0\\.300 +[0-9.]+ +62\r?\n^ S1\\+2625 +Ond +-137\\.81 +[0-9]+ +1\\.756 0\\.569 ^\\[62\\] "
  "norm_aanbevolen|passes|bottom 598.37,top 1102.88,bottom 598.37|-|ME.qb^ S2\\+0 +Bov +122\\.50 +[0-9]+ +0\\.766 0\\.174 ^ S1\\+2625 +Ond +-68\\.91 +[0-9]+ +0\\.695 0\\.225 ")
foreach(geval ${gevallen})
  string(REPLACE "|" ";" v "${geval}")
  list(GET v 0 naam)
  list(GET v 1 oordeel)
  list(GET v 2 items)
  list(GET v 3 regels)
  list(GET v 4 rapportRegels)
  string(REPLACE "^" ";" regels "${regels}")
  string(REPLACE "^" ";" rapportRegels "${rapportRegels}")
  kplmt_concrete(${naam} ${DATA}/${naam}.lmw REPORT)
  string(REGEX MATCH "\nverdict 1 ([a-z-]+)\n" m "${uit}")
  set(gevonden "${CMAKE_MATCH_1}")
  if(NOT oordeel STREQUAL "-" AND NOT gevonden STREQUAL oordeel)
    message(FATAL_ERROR "${naam}: verdict '${gevonden}', expected '${oordeel}'\n${uit}")
  endif()
  # the report's verdict is the output's
  set(woord_passes "voldoet")
  set(woord_fails "voldoet niet")
  set(woord_not-designed "niet ontworpen")
  if(NOT rapport MATCHES "Oordeel Balk 1: ${woord_${gevonden}}\r?\n")
    message(FATAL_ERROR "${naam}: the report does not say '${woord_${gevonden}}':\n${rapport}")
  endif()
  # the items against the hand design, and the bars laid at each item against its required area
  string(REGEX MATCHALL "\nitem [^\n]*" itemRegels "${uit}")
  string(REGEX MATCHALL "\ncheck [^\n]*" checkRegels "${uit}")
  string(REPLACE "," ";" items "${items}")
  list(LENGTH itemRegels n)
  list(LENGTH items m)
  list(LENGTH checkRegels nc)
  if(NOT n EQUAL m OR NOT nc EQUAL n)
    message(FATAL_ERROR "${naam}: ${n} items and ${nc} checks, ${m} expected:\n${uit}")
  endif()
  math(EXPR laatste "${n} - 1")
  foreach(i RANGE ${laatste})
    list(GET itemRegels ${i} r)
    list(GET checkRegels ${i} c)
    list(GET items ${i} e)
    string(STRIP "${r}" r)
    string(STRIP "${c}" c)
    string(REPLACE " " ";" w "${r}")
    string(REPLACE " " ";" wc "${c}")
    string(REPLACE " " ";" e "${e}")
    list(GET e 0 zijde)
    list(GET e 1 As)
    list(GET w 1 z)
    if(NOT z STREQUAL zijde)
      message(FATAL_ERROR "${naam} item ${i}: face ${z}, expected ${zijde}\n${uit}")
    endif()
    if(zijde STREQUAL "bottom")
      list(GET w 6 nodig)
    else()
      list(GET w 7 nodig)
    endif()
    if(NOT As STREQUAL "-")
      kplmt_near("${naam}: item ${i} A_s" ${nodig} ${As} 0.0005 1e-9)
    endif()
    list(GET wc 3 gelegd)
    list(GET wc 5 uitslag)
    execute_process(COMMAND awk "BEGIN { exit !(${gelegd} >= ${nodig} - 1e-6) }" RESULT_VARIABLE ok)
    if(gevonden STREQUAL "passes" AND NOT ok EQUAL 0)
      message(FATAL_ERROR "${naam} item ${i}: ${gelegd} mm2 laid for ${nodig} mm2 required\n${uit}")
    endif()
    if(gevonden STREQUAL "passes" AND NOT uitslag STREQUAL "0")
      message(FATAL_ERROR "${naam} item ${i}: the beam passes but the check of its bars says ${uitslag}\n${uit}")
    endif()
  endforeach()
  if(gevonden STREQUAL "passes" AND uit MATCHES "\nerror ")
    message(FATAL_ERROR "${naam}: the beam passes with a finding of the check of its bars:\n${uit}")
  endif()
  if(NOT regels STREQUAL "-")
    list(TRANSFORM regels PREPEND "\n")
    list(TRANSFORM regels APPEND "\n")
    kplmt_expect(uit ${regels})
  endif()
  # every reason that fails the beam or keeps it from being designed stands in the report under its number
  string(REGEX MATCHALL "\nreason 1 [0-9]+ [^\n]* (fails|not-designed) \\[[0-9]+\\]" redenen "${uit}")
  foreach(r ${redenen})
    string(REGEX MATCH "\\[[0-9]+\\]$" nummer "${r}")
    string(FIND "${rapport}" "${nummer}" p)
    if(p EQUAL -1)
      message(FATAL_ERROR "${naam}: the reason ${nummer} is not in the report:\n${rapport}")
    endif()
  endforeach()
  if(NOT rapportRegels STREQUAL "-")
    foreach(moet ${rapportRegels})
      if(NOT rapport MATCHES "${moet}")
        message(FATAL_ERROR "${naam}: the report lacks '${moet}':\n${rapport}")
      endif()
    endforeach()
  endif()
endforeach()

# Runs kplmt_analyse --concrete=- --concrete-report on two T-beams of a floor (ruzer1_maak_testproject --tbalk and
# --tbalk-licht): two spans of 6 m on point supports, a T of 2300 x 500 (web 300, overhangs 1000 each, flange
# 150), C30/37, B500B, cover 30, stirrups 8, bars 20, under q = 60 and q = 10 kN/m (load factor 1.0).
# Hand design, computed on its own before the program's figures were read:
#   d = 500 - 30 - 8 - 20/2 = 452 mm; f_cd = 20, f_yd = 500/1.15 = 434.78 N/mm2; parabola-rectangle block
#   alpha = 17/21 = 0.80952, beta = 99/238 = 0.41597.
#   Effective flange (EN 1992-1-1 5.3.2.1): end spans l_0 = 0.85 x 6000 = 5100 mm,
#   b_eff,i = min(0.2 x 1000 + 0.1 x 5100, 0.2 x 5100, 1000) = 710, b_eff = 300 + 2 x 710 = 1720 mm;
#   over the inner support l_0 = 0.15 (6000 + 6000) = 1800, b_eff,i = min(380, 360, 1000) = 360, b_eff = 1020.
#   q = 60: R = 3/8 q l = 135 kN, M_span = R^2 / (2 q) = 151.875 kNm, M_support = q l^2 / 8 = 270 kNm.
#     Sagging, flange in compression: alpha b_eff x f_cd (d - beta x) = M -> x = 12.20 mm < 150 (in the flange),
#     A_s = alpha b_eff x f_cd / f_yd = 781.59 mm2 (with the whole flange of 2300 it would be 779.34).
#     Shear with the web: V 3 mm inside the end support 135 - 0.18 = 134.82 kN, v_Ed = V / (b_w d) = 0.99425,
#     v_Rd,c = 0.12 k (100 rho f_ck)^(1/3), k = 1 + sqrt(200/452) = 1.6652, rho = 3 x 314.16 / (300 x 452):
#     0.54999 N/mm2 (with the flange width both would be 7.7 times smaller).
#   q = 10: M_span = 25.31, M_support = 45 kNm; both faces take A_s,min = 0.26 f_ctm / f_yk b_t d (9.1N),
#     f_ctm = 0.30 x 30^(2/3) = 2.8965: bottom, flange in compression, b_t = b_w: 0.0015062 x 300 x 452 = 204.24;
#     top, flange in tension over the support: b_t the mean width of the tension zone of the uncracked T with
#     b_eff = 1020: centroid 176.74 below the top, tension zone 300 x 176.74 + 720 x 150 -> b_t = 911.05,
#     A_s,min = 620.23 mm2 (2Ø20 = 628 laid; M_Rd 117.1 kNm above M_cr = f_ctm I / 176.74 = 86.0 kNm).
#   Shear between web and flange (EN 1992-1-1 6.2.4), the top flange in compression in the spans: each span's
#   sagging region runs from 0 to 4.5 m (zero moment) with its largest moment at 2.25 m; each half of 2.25 m
#   gives dx = 1125 mm; the overhang's force grows most in the half next to zero moment:
#   M(1.125) = 0.75 x M_span. q = 60: M = 113.906 kNm, alpha 1720 x f_cd (d - beta x) = M -> x = 9.126 mm, the
#     force over the overhang of 710 of 1720: F = alpha 1720 x f_cd x 710/1720 = 104.906 kN (at M_span 140.276,
#     the other half grows by 35.37 only); v_Ed = 104906 / (150 x 1125) = 0.62167 N/mm2 above
#     0.4 f_ctd = 0.4 x 0.7 x 2.8965 / 1.5 = 0.54067; the strut with cot theta_f = 2: nu f_cd 2/5 = 0.528 x 20 x 0.4
#     = 4.224 holds; A_sf/s_f = v_Ed h_f / (f_yd cot theta_f) = 0.62167 x 150 / (434.78 x 2) = 107.24 mm2/m
#     (remark 153 in the shear tables' rows of the end zones).
#   q = 10: M = 18.984 kNm, x = 1.510 mm, F = 17.362 kN, v_Ed = 0.10288 <= 0.54067: no transverse bars.
include(${CMAKE_CURRENT_LIST_DIR}/kplmt_run.cmake)
# project; expected items "face As"; zone 1 "v_Ed v_Rd,c"; a row of the report; the four halves of the flange in
# compression "v_Ed A_sf/s_f status"
set(gevallen
  "${PROJECT}|bottom 781.59,top -,bottom 781.59|0.99425 0.54999|S1\\+0     S2-1500  S1\\+2250  -151.88  452 Ond   782 |0.62167 107.24 2"
  "${PROJECT_LICHT}|bottom 204.24,top 620.23,bottom 204.24|-|S2\\+0       45.00  452 Bov   620\\* |0.10288 0 1")
foreach(geval ${gevallen})
  string(REPLACE "|" ";" v "${geval}")
  list(GET v 0 project)
  list(GET v 1 items)
  list(GET v 2 zone)
  list(GET v 3 rij)
  list(GET v 4 flens)
  get_filename_component(naam ${project} NAME_WE)
  kplmt_concrete(${naam} ${project} REPORT)
  if(NOT uit MATCHES "\nverdict 1 passes\n" OR uit MATCHES "\nerror ")
    message(FATAL_ERROR "${naam}: the T-beam does not pass:\n${uit}")
  endif()
  string(REGEX MATCHALL "\nitem [^\n]*" regels "${uit}")
  string(REPLACE "," ";" items "${items}")
  list(LENGTH regels n)
  list(LENGTH items m)
  if(NOT n EQUAL m)
    message(FATAL_ERROR "${naam}: ${n} items, ${m} expected:\n${uit}")
  endif()
  math(EXPR laatste "${n} - 1")
  foreach(i RANGE ${laatste})
    list(GET regels ${i} r)
    list(GET items ${i} e)
    string(STRIP "${r}" r)
    string(REPLACE " " ";" w "${r}")
    string(REPLACE " " ";" e "${e}")
    list(GET e 0 zijde)
    list(GET e 1 As)
    list(GET w 1 z)
    if(NOT z STREQUAL zijde)
      message(FATAL_ERROR "${naam} item ${i}: face ${z}, expected ${zijde}")
    endif()
    if(NOT As STREQUAL "-")
      if(zijde STREQUAL "bottom")
        list(GET w 6 a)
      else()
        list(GET w 7 a)
      endif()
      kplmt_near("${naam} item ${i} A_s" ${a} ${As} 0.0005)
    endif()
  endforeach()
  if(NOT zone STREQUAL "-")
    string(REGEX MATCH "\nzone [^\n]*" r "${uit}")
    string(STRIP "${r}" r)
    string(REPLACE " " ";" w "${r}")
    string(REPLACE " " ";" e "${zone}")
    foreach(k 0 1)
      math(EXPR kolom "${k} + 8")
      list(GET w ${kolom} a)
      list(GET e ${k} b)
      kplmt_near("${naam} zone 1 column ${kolom}" ${a} ${b} 0.0005)
    endforeach()
  endif()
  string(REGEX MATCHALL "\nflangeshear [^\n]*" regels "${uit}")
  list(LENGTH regels n)
  if(NOT n EQUAL 4)
    message(FATAL_ERROR "${naam}: ${n} halves of the flange's shear, 4 expected:\n${uit}")
  endif()
  string(REPLACE " " ";" e "${flens}")
  foreach(r ${regels})
    string(STRIP "${r}" r)
    string(REPLACE " " ";" w "${r}")
    foreach(k 0 1)
      math(EXPR kolom "${k} * 4 + 7")
      list(GET w ${kolom} a)
      list(GET e ${k} b)
      kplmt_near("${naam} flange shear column ${kolom}" ${a} ${b} 0.0005 1e-9)
    endforeach()
    list(GET w 12 st)
    list(GET e 2 b)
    if(NOT st STREQUAL b)
      message(FATAL_ERROR "${naam} flange shear status ${st}, expected ${b}\n${uit}")
    endif()
  endforeach()
  # transverse bars in the flange: remark 153 in the rows of the end zones and its text with the area
  if(flens MATCHES " 2$" AND (NOT rapport MATCHES "  1 S1\\+0     S2-1500  Ø8-300            4500    305   134.8       153\n"
                             OR NOT rapport MATCHES "vraagt dwarswapening van 107 mm2/m"))
    message(FATAL_ERROR "${naam}: the report lacks the flange's transverse bars:\n${rapport}")
  endif()
  if(flens MATCHES " 1$" AND rapport MATCHES "\\[153\\]")
    message(FATAL_ERROR "${naam}: the report asks transverse bars of a flange that needs none:\n${rapport}")
  endif()
  if(NOT rapport MATCHES "${rij}" OR NOT rapport MATCHES "   1 T 2300\\*500 ")
    message(FATAL_ERROR "${naam}: the report lacks the row '${rij}':\n${rapport}")
  endif()
endforeach()

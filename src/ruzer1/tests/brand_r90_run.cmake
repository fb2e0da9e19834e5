# Runs kplmt_analyse --concrete=- --concrete-report on the fire hand case (one span of 8 m, 300 x 500, axis
# distance 45 mm, R90 from below, M_Ed 100 kNm, in fire 65 kNm) and checks the fire item against the hand value
# (1 %): A_s,fi = 505 mm2 (the corner bars at 565 degrees, k_s 0.579, b_fi = 240.9 mm); the stirrups' leg at
# 657 degrees (my own explicit solution; 2 %); the report carries the fire tables.
include(${CMAKE_CURRENT_LIST_DIR}/kplmt_run.cmake)
kplmt_concrete(brand_r90 ${PROJECT} REPORT)
kplmt_fields("fireitem bottom" 0.01 "6|505")
kplmt_fields("firezone" 0.02 "8|657.2")
kplmt_expect(uit "\nverdict 1 passes")
foreach(t "Brandgegevens" "Profiel 1:B\\*H 300\\*500" "Brandwerendheid - Hoofdwapening")
  if(NOT rapport MATCHES "${t}")
    message(FATAL_ERROR "the report has no '${t}':\n${rapport}")
  endif()
endforeach()

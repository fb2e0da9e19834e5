# Runs kplmt_analyse --concrete=- on a single span of 6 m (300 x 500, C30/37, q = 30 kN/m in every combination)
# whose bottom bars the engineer prescribed as 3x20, and checks its serviceability lines against the hand values
# (0.5 %): crack width 0.3816 mm at mid-span against 0.3 mm, the least stiffness 27911 kNm2 beside mid-span
# against the uncracked 102614 kNm2, the additional deflection 7.92 mm against 12 mm and the final deflection
# 25.51 mm against 20 mm.
include(${CMAKE_CURRENT_LIST_DIR}/kplmt_run.cmake)
kplmt_concrete(een_veld ${PROJECT})
kplmt_fields("crackwidth bottom" 0.005 "3|0.3816" "2|3.0" "4|0.3")
kplmt_fields("stiffness" 0.005 "2|27911" "3|102614")
kplmt_fields("deflection wbij" 0.005 "4|7.92" "5|12")
kplmt_fields("deflection wmax" 0.005 "4|25.51" "5|20")

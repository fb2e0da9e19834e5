# Runs kplmt_analyse --concrete=- on one span of 7 m with a torque of 30 kNm at mid-span and a rough compression
# layer, and checks the torsion and interface lines of the first zone against the hand values (0.5 %):
# T_Ed 30 kNm, A_sw/s of the torsion 138.0 mm2/m per leg, A_sl 1207.5 mm2 (8-150 at the start); v_Edi =
# 139.88e3 / (496.8 x 300) = 0.9385, v_Rdi = 0.5407 + 0.6702 / 300 x 434.78 x 0.7 = 1.2206 N/mm2, required
# (0.9385 - 0.5407) / 304.35 x 300 = 392.2 mm2/m, present 2 x 50.27 / 150 = 670.2 mm2/m. Half of A_sl
# (603.75 mm2) goes to each face: bottom 1102.9 + 603.75 = 1706.6 mm2 -> 6 bars of 20, 4 in the first layer
# (inside width 300 - 2 x 38 = 224 mm, clear spacing max(20, 31.5 + 5) = 36.5 mm: (224 + 36.5) / 56.5 = 4.6),
# 2 in the second; top 603.75 mm2 -> 2 bars of 20.
include(${CMAKE_CURRENT_LIST_DIR}/kplmt_run.cmake)
kplmt_concrete(druklaag_torsie ${PROJECT})
kplmt_fields("torsion 0\\.000000e\\+00" 0.005 "3|30" "4|138.0" "5|1207.5" "6|603.75")
foreach(regel "bars 1 bottom 1 4 2\\.000000e\\+01" "bars 1 bottom 2 2 2\\.000000e\\+01" "bars 1 top 1 2 2\\.000000e\\+01")
  if(NOT uit MATCHES "${regel}\n")
    message(FATAL_ERROR "no line '${regel}':\n${uit}")
  endif()
endforeach()
kplmt_fields("interface 0\\.000000e\\+00" 0.005 "3|0.9385" "4|1.2206" "5|392.2" "6|670.2")
if(NOT uit MATCHES "zone 0\\.000000e\\+00 [^ ]+ [^ ]+ [^ ]+ 8\\.000000e\\+00 2 1\\.500000e\\+02 ")
  message(FATAL_ERROR "expected 8-150 at the start:\n${uit}")
endif()

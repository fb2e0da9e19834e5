# Checks the dialog inventory: the 168 program dialogs of the resource library
# (every file in dialogs/ except the toolkit's progress template 17122 and the
# dialogs this program adds of its own: 20647 "Staaluitvoer", 21009 "Betonuitvoer"), each with its
# caption line. Run: cmake -DDIALOGS=<folder> -P check_dialog_inventory.cmake
file(GLOB _files ${DIALOGS}/*.txt)
set(_count 0)
foreach(_f ${_files})
  get_filename_component(_name ${_f} NAME_WE)
  file(STRINGS ${_f} _caption REGEX "^caption\t")
  if(NOT _caption)
    message(FATAL_ERROR "${_f}: no caption line")
  endif()
  if(NOT _name STREQUAL "17122" AND NOT _name STREQUAL "20647" AND NOT _name STREQUAL "21009")
    math(EXPR _count "${_count} + 1")
  endif()
endforeach()
if(NOT _count EQUAL 168)
  message(FATAL_ERROR "the inventory holds ${_count} program dialogs, not 168")
endif()
message(STATUS "168 program dialogs")

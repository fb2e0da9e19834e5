# Fails when a headless folder includes a Qt header. The user interface
# lives in the *_ui folders and in files under a ui/ subfolder only.
file(GLOB_RECURSE _files
  ${ROOT}/src/*.h ${ROOT}/src/*.hpp ${ROOT}/src/*.cpp
  ${ROOT}/platform/*.h ${ROOT}/platform/*.hpp ${ROOT}/platform/*.cpp)
set(_bad "")
foreach(_f IN LISTS _files)
  file(RELATIVE_PATH _rel ${ROOT} ${_f})
  if(_rel MATCHES "(^|/)[A-Za-z0-9_.]*_ui/" OR _rel MATCHES "/ui/" OR _rel MATCHES "^src/kpbet_ui/")
    continue()
  endif()
  file(STRINGS ${_f} _lines REGEX "^[ \t]*#[ \t]*include[ \t]*[<\"](Q[A-Za-z]+|Qt[A-Za-z]*/)")
  if(_lines)
    list(APPEND _bad "${_rel}")
  endif()
endforeach()
if(_bad)
  message(FATAL_ERROR "Headless code includes Qt: ${_bad}")
endif()
message(STATUS "No Qt includes in headless code (${CMAKE_ARGC} args, checked)")

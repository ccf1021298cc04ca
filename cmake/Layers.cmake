# A module is every .cpp under one folder; new files join without editing CMake.
# Its tests are every .cpp under the mirrored folder in tests/, built as <module>_tests.
set(MENAGERIE_MODULES "" CACHE INTERNAL "")

function(menagerie_module name folder)
  cmake_parse_arguments(M "" "" "DEPENDS" ${ARGN})
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/${folder}/*.cpp)
  # Shared, so every registered type is linked in even when only data names it.
  add_library(${name} SHARED ${sources} ${CMAKE_SOURCE_DIR}/cmake/empty.cpp)
  target_include_directories(${name} PUBLIC ${CMAKE_SOURCE_DIR})
  # The code module its registered types report.
  target_compile_definitions(${name} PRIVATE MENAGERIE_MODULE="${name}")
  if(M_DEPENDS)
    target_link_libraries(${name} PUBLIC ${M_DEPENDS})
  endif()
  set_property(GLOBAL APPEND PROPERTY MENAGERIE_MODULE_LIST "${name}|${folder}")
endfunction()

# Adds every module under a folder that has no explicit module of its own (framework/modules/*, game/*).
function(menagerie_module_folders prefix parent)
  cmake_parse_arguments(M "" "" "DEPENDS" ${ARGN})
  file(GLOB children LIST_DIRECTORIES true ${CMAKE_SOURCE_DIR}/${parent}/*)
  foreach(child ${children})
    if(IS_DIRECTORY ${child})
      get_filename_component(leaf ${child} NAME)
      menagerie_module(${prefix}_${leaf} ${parent}/${leaf} DEPENDS ${M_DEPENDS})
    endif()
  endforeach()
endfunction()

# kalvetra_add_library(<name> NAMES <plain|suffixed> CORE <target>)
#
# One of the shared libraries: the common frame, the exports.cpp of the calling folder, and the
# static library CORE, which holds the formulation and is what its unit tests link.
function(kalvetra_add_library name)
  cmake_parse_arguments(PARSE_ARGV 1 arg "" "NAMES;CORE" "")
  set(common ${PROJECT_SOURCE_DIR}/src/common)

  add_library(${name} SHARED exports.cpp ${common}/exports_${arg_NAMES}.cpp)
  add_library(Kalvetra::${name} ALIAS ${name})
  target_link_libraries(${name} PRIVATE ${arg_CORE} kalvetra_common)
  target_include_directories(${name} INTERFACE
    $<BUILD_INTERFACE:${PROJECT_SOURCE_DIR}/include>
    $<INSTALL_INTERFACE:${CMAKE_INSTALL_INCLUDEDIR}>)
  set_property(GLOBAL APPEND PROPERTY KALVETRA_LIBRARIES ${name})

  if(WIN32)
    target_sources(${name} PRIVATE ${common}/platform/dll_main.cpp)
    target_compile_definitions(${name} PRIVATE "KALVETRA_API=__declspec(dllexport)")
    set_target_properties(${name} PROPERTIES PREFIX "")
    if(MINGW)
      target_sources(${name} PRIVATE ${common}/platform/mingw_runtime.cpp)
    endif()
  else()
    # The version script also hides what the standard library's templates would export.
    set(exports ${PROJECT_SOURCE_DIR}/cmake/exports.map)
    target_compile_definitions(${name} PRIVATE
      "KALVETRA_API=__attribute__((visibility(\"default\")))")
    target_link_options(${name} PRIVATE LINKER:--version-script=${exports} LINKER:-Bsymbolic)
    set_target_properties(${name} PROPERTIES LINK_DEPENDS ${exports})
  endif()
endfunction()

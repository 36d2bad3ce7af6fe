# What `cmake --install` lays down. No installed file names the prefix, so the tree can be moved.
include(CMakePackageConfigHelpers)

get_property(libraries GLOBAL PROPERTY KALVETRA_LIBRARIES)
install(TARGETS ${libraries} EXPORT Kalvetra)
install(DIRECTORY include/kalvetra TYPE INCLUDE)

set(package_dir ${CMAKE_INSTALL_LIBDIR}/cmake/Kalvetra)
install(EXPORT Kalvetra NAMESPACE Kalvetra:: FILE KalvetraConfig.cmake DESTINATION ${package_dir})
write_basic_package_version_file(KalvetraConfigVersion.cmake COMPATIBILITY SameMajorVersion)
install(FILES ${PROJECT_BINARY_DIR}/KalvetraConfigVersion.cmake DESTINATION ${package_dir})

file(RELATIVE_PATH pkgconfig_to_includes
  ${CMAKE_INSTALL_FULL_LIBDIR}/pkgconfig ${CMAKE_INSTALL_FULL_INCLUDEDIR})
foreach(library IN LISTS libraries)
  configure_file(cmake/library.pc.in ${library}.pc @ONLY)
  install(FILES ${PROJECT_BINARY_DIR}/${library}.pc DESTINATION ${CMAKE_INSTALL_LIBDIR}/pkgconfig)
endforeach()

# The distribution's hardening flags, as Debian builds its own packages (dpkg-buildflags with
# every hardening feature): fortified functions, stack protector, format checks, relro and
# bind-now. Every target gets them, so the tests run the code as it ships. The build type keeps
# its say over optimisation and debug information; fortification needs an optimised build.
option(KESTRIN_DISTRIBUTION_FLAGS "Build with the hardening flags of dpkg-buildflags, where it is" ON)
find_program(DPKG_BUILDFLAGS dpkg-buildflags)
if(NOT KESTRIN_DISTRIBUTION_FLAGS OR NOT DPKG_BUILDFLAGS)
  return()
endif()

function(kestrin_buildflags kind out)
  execute_process(COMMAND ${CMAKE_COMMAND} -E env DEB_BUILD_MAINT_OPTIONS=hardening=+all
                          ${DPKG_BUILDFLAGS} --get ${kind}
                  WORKING_DIRECTORY ${CMAKE_SOURCE_DIR}  # its file prefix map is of the folder it runs in
                  OUTPUT_VARIABLE flags OUTPUT_STRIP_TRAILING_WHITESPACE COMMAND_ERROR_IS_FATAL ANY)
  separate_arguments(flags UNIX_COMMAND "${flags}")
  list(FILTER flags EXCLUDE REGEX "^-O|^-g")
  set(${out} ${flags} PARENT_SCOPE)
endfunction()

kestrin_buildflags(CPPFLAGS KESTRIN_CPPFLAGS)
kestrin_buildflags(CXXFLAGS KESTRIN_CXXFLAGS)
kestrin_buildflags(LDFLAGS KESTRIN_LDFLAGS)
if(NOT CMAKE_BUILD_TYPE MATCHES "^(Release|RelWithDebInfo|MinSizeRel)$")
  list(FILTER KESTRIN_CPPFLAGS EXCLUDE REGEX "_FORTIFY_SOURCE")
endif()
add_compile_options(${KESTRIN_CPPFLAGS} ${KESTRIN_CXXFLAGS})
add_link_options(${KESTRIN_LDFLAGS})
message(STATUS "Distribution flags: ${KESTRIN_CPPFLAGS} ${KESTRIN_CXXFLAGS} ${KESTRIN_LDFLAGS}")
# The line about the build tells its date and time on purpose (SOURCE_DATE_EPOCH fixes them in a
# reproducible build).
set_source_files_properties(src/controllers/mouse_controller.cpp PROPERTIES COMPILE_OPTIONS -Wno-date-time)

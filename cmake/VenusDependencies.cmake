# Every library the build uses, found in one place: through its CMake package
# or pkg-config, never by a bare library name. A missing one stops the
# configuration with the Debian package that provides it.

# Stops with the package to install.
function(venus_missing what debian_package)
  message(FATAL_ERROR "${what} not found: install ${debian_package} "
                      "(or point CMAKE_PREFIX_PATH / PKG_CONFIG_PATH at it)")
endfunction()

# A CMake package (CONFIG mode):
# venus_find_config(<package> "the Debian package <name>" [COMPONENTS ...]).
macro(venus_find_config package debian_package)
  find_package(${package} CONFIG QUIET ${ARGN})
  if(NOT ${package}_FOUND)
    venus_missing("${package} (CMake package)" "${debian_package}")
  endif()
endmacro()

# A pkg-config module as the imported target PkgConfig::<prefix>:
# venus_find_pkg_config(<prefix> <module> "the Debian package <name>").
function(venus_find_pkg_config prefix module debian_package)
  find_package(PkgConfig QUIET)
  if(NOT PKG_CONFIG_FOUND)
    venus_missing("pkg-config (needed to find ${module})" "the Debian package pkg-config")
  endif()
  pkg_check_modules(${prefix} QUIET IMPORTED_TARGET GLOBAL ${module})
  if(NOT ${prefix}_FOUND)
    venus_missing("${module} (pkg-config module)" ${debian_package})
  endif()
endfunction()

# The program.
set(venus_qt_components Core Gui Widgets)
if(BUILD_TESTING)
  list(APPEND venus_qt_components Test)
endif()
venus_find_config(Qt6 "the Debian package qt6-base-dev" COMPONENTS ${venus_qt_components})
# The English catalogue is built from its .ts file with lrelease.
venus_find_config(Qt6LinguistTools "the Debian packages qt6-tools-dev and qt6-l10n-tools")

# The precise model: ERFA for the Earth's orientation (and the independent
# reference of the tests' cross-checks), libnova for the full VSOP87 series.
venus_find_pkg_config(ERFA erfa "the Debian package liberfa-dev")
# Debian's libnova-dev ships no pkg-config file: its header and library by name.
find_path(LIBNOVA_INCLUDE_DIR libnova/libnova.h)
find_library(LIBNOVA_LIBRARY nova)
if(NOT LIBNOVA_INCLUDE_DIR OR NOT LIBNOVA_LIBRARY)
  venus_missing("libnova (libnova/libnova.h and libnova.so)" "the Debian package libnova-dev")
endif()
add_library(venus_libnova INTERFACE)
target_include_directories(venus_libnova SYSTEM INTERFACE ${LIBNOVA_INCLUDE_DIR})
target_link_libraries(venus_libnova INTERFACE ${LIBNOVA_LIBRARY})

# Tests and benchmarks only.
if(BUILD_TESTING)
  venus_find_config(GTest "the Debian packages libgtest-dev and libgmock-dev")
  # giflib reads back the pictures and films the program writes.
  venus_find_pkg_config(GIFLIB libgif "the Debian package libgif-dev")
endif()
if(VENUS_BENCHMARKS)
  venus_find_config(benchmark "the Debian package libbenchmark-dev")
endif()

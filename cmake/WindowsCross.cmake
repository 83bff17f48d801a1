# What a build for Windows from this machine needs beyond the compilers of cmake/mingw-w64.cmake:
# the Qt that scripts/build-qt-windows.sh built for Windows, and the build's helper programs built
# for this machine, since a cross build never runs a Windows program of its own (the tests run
# some under Wine).

include(${CMAKE_CURRENT_LIST_DIR}/VantorCache.cmake)
set(VANTOR_QT_WINDOWS ${vantor_cache}/qt-windows CACHE PATH "Qt built for Windows by scripts/build-qt-windows.sh")
if(NOT EXISTS ${VANTOR_QT_WINDOWS}/lib/cmake/Qt6/Qt6Config.cmake)
  message(FATAL_ERROR "No Qt for Windows in ${VANTOR_QT_WINDOWS}: run scripts/build-qt-windows.sh first "
                      "(once; it keeps what it builds), or set VANTOR_QT_WINDOWS.")
endif()
get_filename_component(VANTOR_QT_WINDOWS_REAL ${VANTOR_QT_WINDOWS} REALPATH)
list(APPEND CMAKE_FIND_ROOT_PATH ${VANTOR_QT_WINDOWS_REAL})
list(APPEND CMAKE_PREFIX_PATH ${VANTOR_QT_WINDOWS_REAL})
# That Qt was built with Debian's own Qt tools of the same version, and runs them here.
set(QT_HOST_PATH /usr)
set(QT_HOST_PATH_CMAKE_DIR /usr/lib/x86_64-linux-gnu/cmake)
# Debian's source keeps Qt 6.8's plugins from loading with their module; the folder ships them.
set(QT_SKIP_AUTO_PLUGIN_INCLUSION OFF)

# What players get is the same bytes whoever builds the commit and whenever (the programs and
# libraries are dated in packaging/windows/pe_dates.py).
vantor_date_build_steps()

include(${CMAKE_CURRENT_LIST_DIR}/HostTools.cmake)
vantor_host_tools(vantor-decode-pictures bin/vantor-decode-pictures
  picture-file tests/e2e/picture-file close-x11-window tests/e2e/close-x11-window)

# The compiler's runtime, which every C++ program and Qt library built by it links: shipped with
# the game, and laid beside the build's own programs so that the tests start under Wine.
set(VANTOR_MINGW_RUNTIME)
foreach(dll libstdc++-6.dll libgcc_s_seh-1.dll libwinpthread-1.dll)
  execute_process(COMMAND ${CMAKE_CXX_COMPILER} -print-file-name=${dll}
    OUTPUT_VARIABLE dll_path OUTPUT_STRIP_TRAILING_WHITESPACE)
  if(NOT IS_ABSOLUTE "${dll_path}" OR NOT EXISTS "${dll_path}")
    message(FATAL_ERROR "${CMAKE_CXX_COMPILER} does not know where ${dll} is")
  endif()
  list(APPEND VANTOR_MINGW_RUNTIME ${dll_path})
endforeach()
file(COPY ${VANTOR_MINGW_RUNTIME} DESTINATION ${CMAKE_RUNTIME_OUTPUT_DIRECTORY})

# What a Windows player downloads, and the folder both are made from, which the tests play.
set(VANTOR_WINDOWS_STAGE ${CMAKE_BINARY_DIR}/vantor-solitaire-${PROJECT_VERSION}-win64)
set(VANTOR_WINDOWS_ZIP ${VANTOR_WINDOWS_STAGE}.zip)
set(VANTOR_WINDOWS_SETUP ${CMAKE_BINARY_DIR}/vantor-solitaire-${PROJECT_VERSION}-setup.exe)

# What a build for Windows from this machine needs beyond its toolchain (cmake/prebuilt-qt.cmake):
# the build's helper programs built for this machine, since a cross build never runs a Windows
# program of its own (the tests run some under Wine), the compiler's runtime, and the names of what
# a player is handed.

# What players get is dated by the commit (the programs and libraries in
# packaging/windows/pe_dates.py).
vantor_follow_commit()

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

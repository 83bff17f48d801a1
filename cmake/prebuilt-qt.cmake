# The toolchain of the windows and web presets: the one that scripts/build-qt.sh keeps beside the
# Qt it built for VANTOR_PLATFORM, which loads Qt's own and, through it, the compilers'.
list(APPEND CMAKE_TRY_COMPILE_PLATFORM_VARIABLES VANTOR_PLATFORM)
execute_process(COMMAND ${CMAKE_CURRENT_LIST_DIR}/../scripts/build-qt.sh --toolchain ${VANTOR_PLATFORM}
  OUTPUT_VARIABLE vantor_qt_toolchain ERROR_VARIABLE vantor_qt_missing RESULT_VARIABLE vantor_qt_status
  OUTPUT_STRIP_TRAILING_WHITESPACE)
if(NOT vantor_qt_status EQUAL 0)
  message(FATAL_ERROR "${vantor_qt_missing}")
endif()
include(${vantor_qt_toolchain})

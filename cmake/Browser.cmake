# What a build for the browser from this machine needs beyond cmake/emscripten.cmake: the build's
# helper programs built for this machine, and the names of what a player is handed.

# Debian's source keeps Qt 6.8's plugins from loading with their module; the static program
# needs them linked in (its platform plugin most of all).
set(QT_SKIP_AUTO_PLUGIN_INCLUSION OFF)

include(${CMAKE_CURRENT_LIST_DIR}/HostTools.cmake)
vantor_host_tools(vantor-decode-pictures bin/vantor-decode-pictures picture-file tests/e2e/picture-file)
# What players get is the same bytes whoever builds the commit, and when.
vantor_date_build_steps()

# The folder a web server serves as it is, and that folder zipped, with its digest beside it.
set(VANTOR_WEB_STAGE ${CMAKE_BINARY_DIR}/vantor-solitaire-${PROJECT_VERSION}-web)
set(VANTOR_WEB_ZIP ${VANTOR_WEB_STAGE}.zip)


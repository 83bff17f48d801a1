# cmake -DPAGE=… -DFOLDER=… -P write_page.cmake: the game's page, for the program in FOLDER.
include(${CMAKE_CURRENT_LIST_DIR}/../../packaging/web/Page.cmake)
vantor_write_page(${PAGE} ${FOLDER})

# A build for another platform never runs a program of its own during the build (nor its tests'
# helpers, which read pictures on this machine): those programs come from this same source built
# for this machine, in the folder host/ of the build.
#
# vantor_host_tools(TARGET PATH [TARGET PATH ...]): each TARGET, built by the build for this
# machine, where PATH (relative to that build's folder) says; an imported target of the same name
# stands for it here.
include(ExternalProject)

function(vantor_host_tools)
  set(targets)
  set(files)
  set(pairs ${ARGN})
  while(pairs)
    list(POP_FRONT pairs target path)
    list(APPEND targets ${target})
    list(APPEND files ${CMAKE_BINARY_DIR}/host/${path})
  endwhile()
  ExternalProject_Add(host_tools
    SOURCE_DIR ${PROJECT_SOURCE_DIR}
    BINARY_DIR ${CMAKE_BINARY_DIR}/host
    CMAKE_ARGS -DCMAKE_BUILD_TYPE=Release -DVANTOR_BUILD_BENCH=OFF
    BUILD_COMMAND ${CMAKE_COMMAND} --build <BINARY_DIR> --target ${targets}
    BUILD_ALWAYS ON
    BUILD_BYPRODUCTS ${files}
    INSTALL_COMMAND ""
    USES_TERMINAL_BUILD ON)
  foreach(target file IN ZIP_LISTS targets files)
    add_executable(${target} IMPORTED GLOBAL)
    set_target_properties(${target} PROPERTIES IMPORTED_LOCATION ${file})
    add_dependencies(${target} host_tools)
  endforeach()
endfunction()

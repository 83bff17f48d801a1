# Warnings for the project's own targets; link `project_warnings` to opt in. They are errors only
# where CMAKE_COMPILE_WARNING_AS_ERROR is set (the presets set it): a plain configure with another
# compiler release, whose new warnings nobody here has seen, must still build.
add_library(project_warnings INTERFACE)
target_compile_options(project_warnings INTERFACE
  -Wall -Wextra -Wpedantic -Wshadow -Wconversion -Wsign-conversion -Wold-style-cast
  -Wnon-virtual-dtor -Woverloaded-virtual -Wnull-dereference -Wimplicit-fallthrough)

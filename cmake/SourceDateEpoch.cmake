# The one date that the files handed to players carry (zip entries, file headers): the time of
# the commit they were built from, as seconds since 1970, so that a rebuild of that commit gives
# the same bytes. A packager's SOURCE_DATE_EPOCH comes first; a source tree without its history
# takes the start of 1980, the earliest date a zip can hold.
if(DEFINED ENV{SOURCE_DATE_EPOCH} AND "$ENV{SOURCE_DATE_EPOCH}" MATCHES "^[0-9]+$")
  set(epoch $ENV{SOURCE_DATE_EPOCH})
else()
  find_package(Git QUIET)
  if(GIT_FOUND)
    execute_process(COMMAND ${GIT_EXECUTABLE} log -1 --format=%ct
      WORKING_DIRECTORY ${PROJECT_SOURCE_DIR} OUTPUT_VARIABLE epoch
      OUTPUT_STRIP_TRAILING_WHITESPACE ERROR_QUIET RESULT_VARIABLE status)
  endif()
  if(NOT status EQUAL 0 OR NOT epoch MATCHES "^[0-9]+$")
    set(epoch 315532800)
  else()
    # Where git notes every move of HEAD (a commit, a checkout).
    execute_process(COMMAND ${GIT_EXECUTABLE} rev-parse --path-format=absolute --git-path logs/HEAD
      WORKING_DIRECTORY ${PROJECT_SOURCE_DIR} OUTPUT_VARIABLE vantor_head_log
      OUTPUT_STRIP_TRAILING_WHITESPACE ERROR_QUIET)
  endif()
endif()
set(VANTOR_SOURCE_DATE_EPOCH ${epoch})
unset(epoch)

# vantor_follow_commit(): for a build that makes what players download, whose files carry that
# date: a build folder kept across commits configures again when HEAD moves, to take the new
# commit's.
function(vantor_follow_commit)
  if(EXISTS "${vantor_head_log}")
    set_property(DIRECTORY ${PROJECT_SOURCE_DIR} APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${vantor_head_log})
  endif()
endfunction()

# Where scripts/build-qt-windows.sh and scripts/build-qt-web.sh keep the Qt they build (they print
# the folder too): $VANTOR_CACHE, else $XDG_CACHE_HOME/vantor, else ~/.cache/vantor.
if(DEFINED ENV{VANTOR_CACHE})
  set(vantor_cache $ENV{VANTOR_CACHE})
elseif(DEFINED ENV{XDG_CACHE_HOME} AND NOT "$ENV{XDG_CACHE_HOME}" STREQUAL "")
  set(vantor_cache $ENV{XDG_CACHE_HOME}/vantor)
else()
  set(vantor_cache $ENV{HOME}/.cache/vantor)
endif()

# Sourced by the scripts that keep what they make between runs (the prebuilt Qt's, the Debian
# roots): the one folder they keep it in, and the lock that makes two runs take turns with it.

cache=${VANTOR_CACHE:-${XDG_CACHE_HOME:-$HOME/.cache}/vantor}

# take_turns NAME WHAT: holds the lock NAME of the cache until the calling script exits; a run that
# finds it taken says so, naming WHAT, and waits.
take_turns() {
  local lock
  mkdir -p "$cache"
  exec {lock}>"$cache/$1.lock"
  if ! flock -n "$lock"; then
    echo "$2: another run holds $cache/$1.lock; waiting for it" >&2
    flock "$lock"
  fi
}

# Sourced by the scripts that build the game for the browser. Its toolchain is Debian 13's (Qt
# 6.8.2 from Debian's source, with emscripten 3.1.69), so that a commit's browser zip is the same
# bytes whichever release builds it: on another release those scripts run themselves in the Debian
# 13 root that scripts/debian-root.sh keeps, on this working tree.

web_suite=trixie

is_web_release() {
  [ "$(. /etc/os-release && echo "${VERSION_CODENAME:-}")" = "$web_suite" ]
}

# in_web_release NAME COMMAND...: returns on Debian 13; elsewhere runs COMMAND (the calling
# script, again) in the Debian 13 root, as root (through sudo for a user), and exits with its
# status. NAME starts its message.
in_web_release() {
  is_web_release && return 0
  local name=$1 sudo=()
  shift
  [ "$(id -u)" -eq 0 ] || sudo=(sudo)
  echo "$name: the browser's toolchain is Debian 13's: running in its root (scripts/debian-root.sh)" >&2
  exec "${sudo[@]}" scripts/debian-root.sh --suite "$web_suite" --here "$@"
}

#!/usr/bin/env bash
# Runs the test command (scripts/install-deps.sh, then scripts/test-all.sh) on a fresh Debian
# system (Debian 13 unless told otherwise): a root made by debootstrap and kept in the cache, into
# which the commit under test is cloned anew each run. Needs root, debootstrap and the network to
# Debian's archive.
#
# The root is made again when its packages are out of date or this recipe changed; it is made in a
# temporary folder and renamed only once complete, so an interrupted run never leaves a half-made
# root that a later one takes for whole. What the test command installs into it stays, so a later
# run installs only what changed. Two runs at once take turns. Everything runs in a mount and
# process namespace of its own: whatever the way a run ends (a failed test, Ctrl-C, a kill), the
# kernel ends every process of it and drops every mount it made.
#
# The scripts that build the game for the browser run themselves here through --here: the browser's
# toolchain is Debian 13's, whatever the release of the machine.
#
# Usage: scripts/debian-root.sh [--suite SUITE] [--only STEP]... [--leave-out STEP]... [--prepare] [COMMIT]
#        scripts/debian-root.sh [--suite SUITE] --here COMMAND...
#   COMMIT: what to test (default HEAD; the working tree's uncommitted changes are not tested)
#   --prepare: only make the root and install what the test command needs in it, so that a later
#              run starts at the build
#   --suite SUITE: the release, as debootstrap names it (default trixie, Debian 13; bookworm is 12)
#   --only, --leave-out STEP: handed to scripts/test-all.sh
#   --here COMMAND...: run COMMAND, after scripts/install-deps.sh, in this working tree itself (not
#                      a clone), so that what it builds lands here
set -euo pipefail
self=$(realpath "$0")
cd "$(dirname "$self")/.."
repo=$PWD

fail() { echo "debian-root: $*" >&2; exit 1; }

# Outside the namespace: start this script again inside one, tied to this process, so that when
# this process dies, even by SIGKILL, its namespace dies with it.
if [ -z "${VANTOR_ROOT_NAMESPACE:-}" ]; then
  [ "$(id -u)" -eq 0 ] || fail "needs root (debootstrap, chroot and mounts)"
  for tool in debootstrap unshare setpriv flock chroot git; do
    command -v "$tool" >/dev/null || fail "missing $tool: run scripts/install-deps.sh (it installs debootstrap)"
  done
  VANTOR_ROOT_NAMESPACE=1 setpriv --pdeathsig KILL \
    unshare --mount --propagation private --pid --fork --kill-child -- "$self" "$@" &
  namespace=$!
  trap 'kill -KILL "$namespace" 2>/dev/null; wait "$namespace"; exit 130' INT
  trap 'kill -KILL "$namespace" 2>/dev/null; wait "$namespace"; exit 143' TERM
  wait "$namespace"
  exit $?
fi

steps=()
here=()
prepare=0
commit=HEAD
suite=trixie
while [ $# -gt 0 ]; do
  case $1 in
    --only|--leave-out) [[ ${2:-} =~ ^[a-z0-9-]+$ ]] || fail "$1 needs a step's name"; steps+=("$1" "$2"); shift 2 ;;
    --suite) [ $# -ge 2 ] || fail "--suite needs a release name"; suite=$2; shift 2 ;;
    --prepare) prepare=1; shift ;;
    --here) shift; [ $# -gt 0 ] || fail "--here needs a command"; here=("$@"); break ;;
    -*) fail "usage: scripts/debian-root.sh [--suite SUITE] [--only STEP]... [--leave-out STEP]... [--prepare] [COMMIT]" ;;
    *) commit=$1; shift ;;
  esac
done
[[ $suite =~ ^[a-z]+$ ]] || fail "a release is named by a word such as trixie, not '$suite'"
commit=$(git -C "$repo" rev-parse --verify "$commit^{commit}") || fail "no commit $commit here"

source "$repo/scripts/lib/cache.sh"
mirror=${VANTOR_DEBIAN_MIRROR:-http://deb.debian.org/debian}
root=$cache/debian-$suite-root
# Downloaded packages outlive a root, so one made again fetches only what changed.
debs=$cache/debian-$suite-debs
# What the root's own runs keep in their cache (the browser's Qt, most of all) outlives a root too.
kept=$cache/debian-$suite-cache
mkdir -p "$debs/partial" "$kept"
take_turns "debian-$suite-root" debian-root

run_started=$SECONDS

# What a root is made from: a root made from another recipe is made again.
recipe=$( { echo "$mirror $suite"; sed -n '/^make_root() {/,/^}/p;/^write_sources() {/,/^}/p' "$self"; } | sha256sum | cut -c1-16)

# Run inside the root. What the namespace mounts is private to it and ends with it.
mount_root() {
  local target=$1
  mount -t proc proc "$target/proc"
  mount -t sysfs sysfs "$target/sys"
  mount --rbind /dev "$target/dev"
  mount -t tmpfs -o mode=1777 tmpfs "$target/dev/shm"
  mount -t tmpfs -o mode=1777 tmpfs "$target/tmp"
  mount --bind "$debs" "$target/var/cache/apt/archives"
  mkdir -p "$target/root/.cache/vantor"
  mount --bind "$kept" "$target/root/.cache/vantor"
  cp -L /etc/resolv.conf "$target/etc/resolv.conf"
}
in_root() {
  local target=$1
  shift
  chroot "$target" /usr/bin/env -i HOME=/root LANG=C.UTF-8 TERM="${TERM:-dumb}" \
    PATH=/usr/local/sbin:/usr/local/bin:/usr/sbin:/usr/bin:/sbin:/bin DEBIAN_FRONTEND=noninteractive "$@"
}

make_root() {
  local target=$1
  debootstrap --variant=minbase --cache-dir="$debs" "$suite" "$target" "$mirror" >"$target.log" 2>&1 ||
    { tail -n 20 "$target.log" >&2; fail "debootstrap failed; its log is $target.log"; }
  # The sources a fresh install has: the release, its updates and its security fixes.
  rm -f "$target/etc/apt/sources.list"
  write_sources "$target" "$suite $suite-updates" "$suite-security"
  # Keep what apt downloads: the cache folder above is mounted there.
  rm -f "$target/etc/apt/apt.conf.d/docker-clean"
  cp -L /etc/resolv.conf "$target/etc/resolv.conf"
  if ! in_root "$target" apt-get update -qq >>"$target.log" 2>&1; then
    # A release still in the making (testing, unstable) has no updates or security suites kept.
    echo "debian-root: $suite has no updates or security suites that apt takes; the release alone" >&2
    write_sources "$target" "$suite"
    in_root "$target" apt-get update -qq >>"$target.log" 2>&1 ||
      { tail -n 20 "$target.log" >&2; fail "apt-get update failed in the new root; its log is $target.log"; }
  fi
  in_root "$target" apt-get dist-upgrade -y -qq >>"$target.log" 2>&1 ||
    { tail -n 20 "$target.log" >&2; fail "bringing the new root up to date failed; its log is $target.log"; }
  # The root's own compiler cache (see below), which the test command does not install.
  in_root "$target" apt-get install -y -qq --no-install-recommends ccache >>"$target.log" 2>&1 ||
    { tail -n 20 "$target.log" >&2; fail "installing ccache failed; its log is $target.log"; }
}

# Usage: write_sources ROOT SUITES [SECURITY-SUITES]
write_sources() {
  {
    printf 'Types: deb\nURIs: %s\nSuites: %s\nComponents: main\n' "$mirror" "$2"
    printf 'Signed-By: /usr/share/keyrings/debian-archive-keyring.gpg\n'
    if [ -n "${3:-}" ]; then
      printf '\nTypes: deb\nURIs: http://deb.debian.org/debian-security\nSuites: %s\nComponents: main\n' "$3"
      printf 'Signed-By: /usr/share/keyrings/debian-archive-keyring.gpg\n'
    fi
  } >"$1/etc/apt/sources.list.d/debian.sources"
}

# Whether the kept root is whole, from this recipe, no install in it was cut short, and it is up to
# date with the archive. Asked before anything is mounted in it.
root_is_current() {
  [ -f "$root/.vantor-recipe" ] && [ "$(cat "$root/.vantor-recipe")" = "$recipe" ] || return 1
  [ -z "$(in_root "$root" dpkg --audit 2>&1)" ] || return 1
  cp -L /etc/resolv.conf "$root/etc/resolv.conf"
  in_root "$root" apt-get -o DPkg::Lock::Timeout=900 update -qq >/dev/null 2>&1 || return 1
  ! in_root "$root" apt-get -s dist-upgrade 2>/dev/null | grep -q '^Inst '
}

# Removes a folder that is not a root in use; refuses one with anything mounted beneath it, which
# would be removed too.
remove_tree() {
  local tree
  for tree in "$@"; do
    ! grep -q " $tree[/ ]" /proc/self/mounts || fail "$tree has mounts in it; not removing it"
    rm -rf --one-file-system "$tree"
  done
}

# A folder left by a run that was stopped is never a root.
remove_tree "$root".new.* "$root".old.*

started=$SECONDS
if [ -d "$root" ] && root_is_current; then
  echo "debian-root: the kept $suite root is up to date"
else
  echo "debian-root: making a $suite root" >&2
  new=$(mktemp -d "$root.new.XXXXXX")
  chmod 755 "$new"
  make_root "$new"
  echo "$recipe" >"$new/.vantor-recipe"
  if [ -d "$root" ]; then
    old=$(mktemp -u "$root.old.XXXXXX")
    mv "$root" "$old"
  fi
  mv "$new" "$root"
  rm -f "$new.log"
  echo "debian-root: root made in $((SECONDS - started)) s" >&2
fi
mount_root "$root"

# The commit, cloned anew, and its own test command; or this working tree and the command given.
checkout=$root/build/vantor-solitaire
remove_tree "$root/build"
mkdir -p "$checkout"
if [ ${#here[@]} -gt 0 ]; then
  mount --bind "$repo" "$checkout"
  command="scripts/install-deps.sh && $(printf '%q ' "${here[@]}")"
  what="$(printf '%s ' "${here[@]}")"
  echo "debian-root: in this working tree on Debian $(cat "$root/etc/debian_version")"
else
  git clone --quiet --no-hardlinks "$repo" "$checkout"
  git -C "$checkout" checkout --quiet --detach "$commit"
  command="scripts/install-deps.sh && scripts/test-all.sh ${steps[*]}"
  what="the test command"
  if [ "$prepare" -eq 1 ]; then
    command=scripts/install-deps.sh
    what="installing what it needs"
  fi
  echo "debian-root: testing $(git -C "$checkout" log -1 --format='%h %s') on Debian $(cat "$root/etc/debian_version")"
fi
echo "debian-root: $command"

started=$SECONDS
status=0
# Each run builds a fresh clone from nothing; the compiler cache, kept in the root, makes a run of
# a commit like the last one quick. A root made again starts with an empty cache.
in_root "$root" CMAKE_CXX_COMPILER_LAUNCHER=ccache CMAKE_C_COMPILER_LAUNCHER=ccache \
  bash -c "cd /build/vantor-solitaire && $command" || status=$?
echo "debian-root: $what $([ "$status" -eq 0 ] && echo passed || echo "failed ($status)") in $((SECONDS - started)) s"
# Drop the downloads no release still has; the rest serve the next root. A root made again today
# is removed only now, as that takes minutes.
in_root "$root" apt-get autoclean -qq >/dev/null 2>&1 || true
remove_tree "$root".old.*
echo "debian-root: the whole run took $((SECONDS - run_started)) s"
exit "$status"

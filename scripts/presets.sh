# Sourced by scripts/test and scripts/bench.
source scripts/packages.sh

# configure PRESET: installs what the preset needs, and configures its build.
configure() {
  local packages=(g++ libgtest-dev libgmock-dev)
  case $1 in
    release | sanitize) ;;
    clang) packages+=(clang) ;;
    windows) packages=(g++-mingw-w64-x86-64-posix googletest wine wine64) ;;
    *)
      echo "$0: '$1' is none of release, clang, sanitize and windows" >&2
      exit 2
      ;;
  esac
  need cmake ninja-build pkgconf "${packages[@]}"
  cmake --preset "$1"
}

# Keeps Wine up until the script ends. Otherwise programs would race to make its prefix, and whoever
# reads their output would wait for the services that inherit it.
start_wine() {
  export WINEPREFIX=$PWD/build/windows/wine WINEDLLOVERRIDES=mscoree,mshtml= WINEDEBUG=-all
  mkdir -p "$WINEPREFIX"
  wineserver --kill || true
  trap 'wineserver --kill || true' EXIT
  wineserver --persistent &>build/windows/wine.log
  wine wineboot &>>build/windows/wine.log </dev/null
}

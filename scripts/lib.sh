# Shared by the set-up commands: the Debian packages the project needs, installed when missing.
# Sourced, not run.

# Everything the build, the tests and the game use, by Debian package name.
VANTREL_PACKAGES=(
  cmake g++ make pkgconf
  libglm-dev libcli11-dev libfmt-dev nlohmann-json3-dev libsqlite3-dev
  libgtest-dev libgmock-dev libbenchmark-dev
  libsdl2-dev libsdl2-ttf-dev libepoxy-dev libfontconfig-dev libpng-dev libdbus-1-dev zlib1g-dev libx11-dev
  fonts-noto-core fonts-noto-cjk fonts-dejavu-core
  xvfb xauth libgl1-mesa-dri
  sqlite3
  locales
)

# What scripts/package adds: dpkg-shlibdeps, and the checks of the metadata and of the package.
VANTREL_PACKAGE_PACKAGES=(dpkg-dev appstream desktop-file-utils lintian)

# What scripts/fuzz adds: libFuzzer comes with Clang (its runtime, in some releases, apart).
VANTREL_FUZZ_PACKAGES=(clang)

VANTREL_ROOT=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)

# Installs the packages given that are not installed yet; silent when there are none.
install_missing() {
  local missing=()
  local pkg
  for pkg in "$@"; do
    dpkg-query -W -f='${Status}' "$pkg" 2>/dev/null | grep -q 'install ok installed' || missing+=("$pkg")
  done
  [ ${#missing[@]} -eq 0 ] && return 0
  echo "Installing ${missing[*]}"
  local sudo=()
  if [ "$(id -u)" -ne 0 ]; then
    command -v sudo >/dev/null || { echo "need root or sudo to install: ${missing[*]}" >&2; return 1; }
    sudo=(sudo)
  fi
  export DEBIAN_FRONTEND=noninteractive
  # The package lists of a fresh machine may be empty or stale: refresh them once if the install fails.
  "${sudo[@]}" apt-get install -y -q "${missing[@]}" >/dev/null 2>&1 ||
    { "${sudo[@]}" apt-get update -q >/dev/null && "${sudo[@]}" apt-get install -y -q "${missing[@]}" >/dev/null; }
}

# Configures (once) and builds a build folder; extra arguments go to the first configure.
build_in() {
  local dir=$1
  shift
  if [ ! -f "$dir/CMakeCache.txt" ]; then
    cmake -S "$VANTREL_ROOT" -B "$dir" "$@" >/dev/null || return 1
  fi
  # Quiet on success; on failure, the compiler's errors from the build log. All cores unless
  # CMake's own CMAKE_BUILD_PARALLEL_LEVEL says how many.
  cmake --build "$dir" -j "${CMAKE_BUILD_PARALLEL_LEVEL:-$(nproc)}" >"$dir/build.log" 2>&1 ||
    { grep -E -A6 'error|Error' "$dir/build.log" | head -80; echo "build failed: see $dir/build.log" >&2; return 1; }
}

# How scripts/play starts the game without a display, from the game's arguments; prints one line,
# "MODE WIDTH HEIGHT". MODE is "window" for a run that asks for the window (a screenshot, the bot
# at play, a window size, full screen), WIDTH x HEIGHT being a virtual screen at least as large as
# that window; "as-given" for --headless and the tools that print and exit (save, balance,
# achievements, leaderboards, --completion, --help, --version), whose output must stay the game's
# own; "headless" for a plain start.
play_mode() {
  local screen_width=1280 screen_height=1024 window=0 as_given=0 previous= arg
  fit_screen() {
    [[ $1 =~ ^([0-9]{1,5})[xX]([0-9]{1,5})$ ]] || return 0
    local width=$((10#${BASH_REMATCH[1]})) height=$((10#${BASH_REMATCH[2]}))
    ((width > screen_width)) && screen_width=$width
    ((height > screen_height)) && screen_height=$height
    return 0
  }
  for arg in "$@"; do
    if [ "$previous" = --window ]; then
      fit_screen "$arg"
    elif [[ ! $previous =~ ^--(data-dir|screenshot|seconds|after|seed|completion)$ ]]; then  # not an option's value
      case $arg in
        --headless | save | balance | achievements | leaderboards | --completion | --completion=* | --help | -h | --version)
          as_given=1 ;;
        --screenshot | --screenshot=* | --bot | --fullscreen | --window) window=1 ;;
        --window=*) window=1 && fit_screen "${arg#--window=}" ;;
      esac
    fi
    previous=$arg
  done
  if [ $as_given -eq 1 ]; then
    echo "as-given $screen_width $screen_height"
  elif [ $window -eq 1 ]; then
    echo "window $screen_width $screen_height"
  else
    echo "headless $screen_width $screen_height"
  fi
}

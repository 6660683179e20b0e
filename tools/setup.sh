# Sourced by ./play and ./check: installs what a fresh Debian 12 machine lacks.
# As root it runs apt-get; otherwise it prints the one line to run and stops.

SHELTER_PACKAGES="cmake ninja-build ccache mold g++ pkg-config
  libsdl2-dev libsdl2-ttf-dev libsdl2-image-dev librsvg2-common
  libgles-dev libegl-dev libgl1-mesa-dri libegl-mesa0
  libopenal-dev libglm-dev nlohmann-json3-dev libtsl-ordered-map-dev
  libspdlog-dev libfmt-dev libcli11-dev libcurl4-openssl-dev libnotify-dev
  libgtest-dev libgmock-dev libbenchmark-dev fonts-quicksand"

shelter_missing_packages() {
  local missing=""
  for p in $SHELTER_PACKAGES; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing="$missing $p"
  done
  echo "$missing"
}

shelter_install() {
  local missing
  missing="$(shelter_missing_packages)"
  [ -z "$missing" ] && return 0
  if [ "$(id -u)" -ne 0 ]; then
    echo "Some packages are missing. Run:"
    echo "  sudo apt-get install -y$missing"
    exit 1
  fi
  echo "Installing:$missing"
  export DEBIAN_FRONTEND=noninteractive
  apt-get update -qq
  # shellcheck disable=SC2086
  apt-get install -y -qq $missing
}

# Build and test jobs: SHELTER_JOBS when set, else the cores up to 8.
shelter_jobs() {
  local n
  if [ -n "${SHELTER_JOBS:-}" ]; then echo "$SHELTER_JOBS"; return; fi
  n="$(nproc)"
  [ "$n" -gt 8 ] && n=8
  echo "$n"
}

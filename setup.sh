# Installs what the build needs on a Debian 12 machine; sourced by ./run and ./test.
epz_packages="cmake g++ make qt6-base-dev libgl-dev libgtest-dev libbenchmark-dev fonts-dejavu-core qt6-translations-l10n xvfb xdotool"

# The packages of the list that are not installed, on one line.
epz_missing() {
    local missing=""
    for p in $epz_packages; do
        [ "$(dpkg-query -W -f='${Status}' "$p" 2>/dev/null)" = "install ok installed" ] || missing="$missing $p"
    done
    echo "${missing# }"
}

# Says why the packages could not be installed, which are still missing and how to install them
# as root.
epz_cannot_install() {
    local missing
    missing="$(epz_missing)"
    echo "setup: $1; the build needs these packages, which are not installed: $missing" >&2
    echo "setup: install them as root, then run this again:" >&2
    echo "    apt-get install -y $missing" >&2
}

# Installs what is missing; fails with what to do where it cannot, so that ./run and ./test stop
# before the build.
epz_setup() {
    local missing sudo=""
    missing="$(epz_missing)"
    [ -z "$missing" ] && return 0
    if [ "$(id -u)" -ne 0 ]; then
        command -v sudo >/dev/null 2>&1 || { epz_cannot_install "not root, and there is no sudo"; return 1; }
        sudo="sudo"
    fi
    echo "Installing: $missing"
    # env carries the setting through sudo, which clears the environment.
    $sudo apt-get update -qq && $sudo env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq $missing ||
        { epz_cannot_install "apt-get could not install them"; return 1; }
}

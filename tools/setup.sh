# What ./play, ./check and bench/run share. Source it from the project's folder.

game_packages=(
    g++ cmake ninja-build pkg-config
    libsdl2-dev libsdl2-image-dev libsdl2-ttf-dev libsdl2-mixer-dev libvorbis-dev
    libbox2d-dev libsqlite3-dev libcli11-dev nlohmann-json3-dev libfmt-dev
    librsvg2-bin libxml2-utils fontconfig fonts-play sox libsox-fmt-base abcmidi fluidsynth timgm6mb-soundfont
)
# SDL draws its message box in the X server's own fonts, and Xvfb has those only with xfonts-base.
test_packages=(
    libgtest-dev libgmock-dev libbenchmark-dev clang-format xvfb xauth xdotool x11-apps libgl1-mesa-dri xfonts-base
)

install_missing() {
    if ! command -v dpkg-query >/dev/null; then
        echo "This is not Debian, so nothing is installed. The build needs what Debian calls: $*" >&2
        return
    fi
    local package missing=() as_root=()
    for package in "$@"; do
        dpkg-query -W -f '${Status}\n' "$package" 2>/dev/null | grep -q 'ok installed' || missing+=("$package")
    done
    ((${#missing[@]} > 0)) || return 0

    echo "Installing: ${missing[*]}"
    if ((EUID != 0)); then
        command -v sudo >/dev/null || { echo "There is no sudo here: install those as root, then try again." >&2; exit 1; }
        as_root=(sudo)
    fi
    "${as_root[@]}" apt-get update -qq
    "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}"
}

# configure FOLDER [CMAKE OPTIONS]: quiet unless it fails.
configure() {
    local folder=$1 output
    shift
    output=$(cmake -S . -B "$folder" -G Ninja "$@" 2>&1) || { echo "$output" >&2; exit 1; }
}

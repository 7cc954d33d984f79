# Shared by ./run and ./test: installs what is missing, then configures and
# builds into build/ (incrementally on later calls). Sourced, not run.
# Everything it says goes to stderr, so that stdout is the program's own.

packages=(
    g++ cmake ninja-build pkg-config python3
    qt6-base-dev qt6-svg-dev libgl-dev qt6-translations-l10n
    poppler-utils librsvg2-bin
    libgtest-dev libbenchmark-dev
    fonts-wine fonts-crosextra-carlito fonts-liberation
    locales
)
# ./test also checks the Debian package and the manual pages with the
# tools a distribution checks them with; ./run does not need them.
if [ "${TRACAUTO_CHECKS:-}" = 1 ]; then
    packages+=(lintian man-db)
fi

missing=()
for p in "${packages[@]}"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done

if ((${#missing[@]})); then
    echo "Installing: ${missing[*]}" >&2
    as_root=()
    [ "$(id -u)" -eq 0 ] || as_root=(sudo)
    export DEBIAN_FRONTEND=noninteractive
    {
        "${as_root[@]}" apt-get install -y --no-install-recommends "${missing[@]}" ||
            { "${as_root[@]}" apt-get update && "${as_root[@]}" apt-get install -y --no-install-recommends "${missing[@]}"; }
    } >&2
fi

# The window tests run under a Russian locale too: the users' desktops.
if ! locale -a 2>/dev/null | grep -qi '^ru_RU\.utf-\?8$'; then
    echo "Generating the ru_RU.UTF-8 locale" >&2
    as_root=()
    [ "$(id -u)" -eq 0 ] || as_root=(sudo)
    "${as_root[@]}" localedef -i ru_RU -f UTF-8 ru_RU.UTF-8 >&2
fi

if [ ! -f build/build.ninja ]; then
    cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >&2
fi
cmake --build build >&2

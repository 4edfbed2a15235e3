#!/bin/sh
# Sets up a Debian machine for Vela, builds what a command needs, then runs it.
#   ./build.sh run [vela options]   build the program only and start it
#   ./build.sh test                 build everything and run the whole test suite
#   ./build.sh bench [options]      build the benchmarks and run them
#   ./build.sh package              build the program and make its Debian package, build/vela_*.deb
set -eu

# The program works on the vela.dat of the folder it is started from.
CALLER=$(pwd)
cd "$(dirname "$0")"
ROOT=$(pwd)
BUILD="$ROOT/build"

# What building and running the program needs (run installs only these).
PROGRAM_PACKAGES="cmake ninja-build clang pkg-config qt6-base-dev libicu-dev libsqlite3-dev
sqlite3 libfontconfig-dev fonts-wqy-microhei qt6-translations-l10n"
# What making the Debian package needs besides.
PACKAGE_PACKAGES="dpkg-dev file"
# What the tests, the fuzz targets and the benchmarks need besides; the package's test checks
# the desktop entry and the metainfo with desktop-file-utils and appstream; python3 runs a test
# that remakes the game rules with tools/make_game_rules.py and one that loads packages into the
# game's databases.
TEST_PACKAGES="libclang-rt-14-dev libgtest-dev libgmock-dev libbenchmark-dev libxml2-dev
desktop-file-utils appstream python3 $PACKAGE_PACKAGES"

install_missing() {
    missing=""
    for p in "$@"; do
        if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
            missing="$missing $p"
        fi
    done
    [ -z "$missing" ] && return 0
    echo "Installing:$missing"
    SUDO=""
    [ "$(id -u)" -ne 0 ] && SUDO="sudo"
    $SUDO apt-get update -q
    # shellcheck disable=SC2086
    DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y -q --no-install-recommends $missing
}

# One build folder serves every command. A new one is configured with the tests, fuzz targets
# and benchmarks only when the command needs them (all), or without them (program); a folder
# configured without them gets them turned on once, which only adds targets: nothing built
# already is built again, and run and package never turn them off.
configure() {
    if [ ! -f "$BUILD/build.ninja" ]; then
        if [ "$1" = all ]; then extras=ON; else extras=OFF; fi
        CC=clang CXX=clang++ cmake -S "$ROOT" -B "$BUILD" -G Ninja \
            -DCMAKE_BUILD_TYPE=RelWithDebInfo \
            -DVELA_TESTS=$extras -DVELA_BENCHMARKS=$extras -DVELA_FUZZ=$extras
    elif [ "$1" = all ]; then
        for option in VELA_TESTS VELA_BENCHMARKS VELA_FUZZ; do
            if ! grep -q "^$option:BOOL=ON\$" "$BUILD/CMakeCache.txt"; then
                cmake "$BUILD" -DVELA_TESTS=ON -DVELA_BENCHMARKS=ON -DVELA_FUZZ=ON
                break
            fi
        done
    fi
}

command=${1:-run}
[ $# -gt 0 ] && shift
case "$command" in
    run)
        # shellcheck disable=SC2086
        install_missing $PROGRAM_PACKAGES
        configure program
        cmake --build "$BUILD" --target vela
        cd "$CALLER"
        exec "$BUILD/vela" "$@"
        ;;
    test)
        # shellcheck disable=SC2086
        install_missing $PROGRAM_PACKAGES $TEST_PACKAGES
        configure all
        cmake --build "$BUILD"
        cd "$BUILD"
        exec ctest --output-on-failure -j2
        ;;
    bench)
        # shellcheck disable=SC2086
        install_missing $PROGRAM_PACKAGES $TEST_PACKAGES
        configure all
        cmake --build "$BUILD" --target vela_bench vela_start_probe vela_bare_window \
            vela_make_reference vela_make_project
        exec "$BUILD/bench/vela_bench" "$@"
        ;;
    package)
        # shellcheck disable=SC2086
        install_missing $PROGRAM_PACKAGES $PACKAGE_PACKAGES
        configure program
        cmake --build "$BUILD" --target vela
        rm -f "$BUILD"/vela_*.deb
        cd "$BUILD"
        cpack -G DEB --config "$BUILD/CPackConfig.cmake"
        ;;
    *)
        echo "usage: $0 run|test|bench|package" >&2
        exit 2
        ;;
esac

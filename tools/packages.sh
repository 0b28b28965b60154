# Debian 12 packages of the build and the tests, and the one function that installs the missing ones.
# Sourced by tools/test and tools/run.

ZQ_BUILD_PACKAGES=(
    cmake ninja-build g++ pkg-config ccache python3
    libprotobuf-dev protobuf-compiler
    nlohmann-json3-dev
    libreaderwriterqueue-dev
    libhidapi-dev libudev-dev
    liblz4-dev
    libsqlite3-dev
    libsndfile1-dev libsoxr-dev
    qtbase5-dev qtdeclarative5-dev qtdeclarative5-dev-tools qtquickcontrols2-5-dev libqt5webview5-dev
    qml-module-qtquick2 qml-module-qtquick-window2 qml-module-qtquick-controls2 qml-module-qtquick-layouts
    qml-module-qtquick-shapes qml-module-qtqml-models2
    qtvirtualkeyboard-plugin qml-module-qtquick-virtualkeyboard
    qml-module-qtquick-controls qml-module-qt-labs-folderlistmodel qml-module-qt-labs-platform
    # The desktop's own file and folder dialogs: Qt takes the GTK one on GNOME-like desktops by itself, the
    # portal's inside a sandbox or with QT_QPA_PLATFORMTHEME=xdgdesktopportal.
    qt5-gtk-platformtheme qt5-xdgdesktopportal-platformtheme
    libspdlog-dev libfmt-dev libfontconfig-dev
    libbotan-2-dev qtkeychain-qt5-dev
)

ZQ_TEST_PACKAGES=(
    libgtest-dev libgmock-dev libbenchmark-dev
    clang libclang-rt-14-dev
    qml-module-qttest
)

# Installs only what dpkg does not already have; a machine that has everything touches no network.
zq_ensure_packages() {
    local missing=()
    local package
    for package in "$@"; do
        if ! dpkg -s "$package" >/dev/null 2>&1; then
            missing+=("$package")
        fi
    done
    if [ ${#missing[@]} -eq 0 ]; then
        return 0
    fi
    echo "Installing: ${missing[*]}"
    local sudo=""
    if [ "$(id -u)" -ne 0 ]; then
        sudo="sudo"
    fi
    $sudo apt-get update
    DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y --no-install-recommends "${missing[@]}"
}

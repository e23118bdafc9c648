# Every library comes from the Debian packages named in scripts/packages.txt.
find_package(Qt6 6.4 REQUIRED COMPONENTS Core DBus Gui Network Qml Quick Test Widgets)
find_package(QCoro6 REQUIRED COMPONENTS Core)
find_package(OpenSSL REQUIRED)
find_package(ZLIB REQUIRED)
find_package(CURL REQUIRED)
find_package(pugixml REQUIRED)
find_package(litehtml REQUIRED)
find_package(Threads REQUIRED)
find_package(GTest REQUIRED)
find_package(benchmark REQUIRED)
# The windows ask the X server's OpenGL driver what it is (UILibrary/RendererChoice.cpp).
find_package(OpenGL REQUIRED COMPONENTS GLX OpenGL)
find_package(X11 REQUIRED)
# Pictures are drawn and fonts renamed when the program is built.
find_package(Python3 3.9 REQUIRED COMPONENTS Interpreter)

find_package(PkgConfig REQUIRED)
pkg_check_modules(Zip REQUIRED IMPORTED_TARGET libzip)
pkg_check_modules(Archive REQUIRED IMPORTED_TARGET libarchive)
pkg_check_modules(Lz4 REQUIRED IMPORTED_TARGET liblz4)
pkg_check_modules(Lzo REQUIRED IMPORTED_TARGET lzo2)
# Loaded on demand by the program, as libarchive brings it; linked by the tests, which pack 7z directories with it.
pkg_check_modules(Lzma REQUIRED IMPORTED_TARGET liblzma)
pkg_check_modules(FFmpeg REQUIRED IMPORTED_TARGET libavformat libavcodec libavutil libswscale)

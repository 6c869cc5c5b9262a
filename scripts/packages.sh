# The Debian packages that building, running and testing need.
BUILD_PACKAGES="cmake make g++ libgtest-dev libbenchmark-dev g++-mingw-w64-x86-64 binutils-mingw-w64-x86-64 clang libclang-rt-14-dev"
# python3: the dfcheck tests parse its JSON and the registry's UTF-16 exports with it.
RUN_PACKAGES="wine wine64 fonts-wine xvfb xserver-xephyr xauth x11-utils xdotool xclip imagemagick fonts-wqy-zenhei python3"

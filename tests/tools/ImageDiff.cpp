// image_diff EXPECTED ACTUAL [MAX_SHARE] [DIFF.png]: the two PNGs match when they have the same
// size and at most MAX_SHARE (default 0.005) of their pixels differ by more than a small
// tolerance in some channel. Writes the differing pixels in red to DIFF.png when given.
#include <cstdio>
#include <cstdlib>
#include <string>

#include "engine/render/Png.h"

int main(int argc, char** argv) {
    using lullwick::PngImage;
    if (argc < 3) {
        std::fprintf(stderr, "usage: image_diff EXPECTED ACTUAL [MAX_SHARE] [DIFF.png]\n");
        return 2;
    }
    constexpr int kTolerance = 24;  // of 255, per channel
    double maxShare = argc > 3 ? std::atof(argv[3]) : 0.005;
    PngImage a, b;
    std::string error;
    if (!lullwick::ReadPng(argv[1], a, 8192, &error) || !lullwick::ReadPng(argv[2], b, 8192, &error)) {
        std::fprintf(stderr, "image_diff: %s\n", error.c_str());
        return 2;
    }
    if (a.width != b.width || a.height != b.height) {
        std::fprintf(stderr, "image_diff: %ux%u against %ux%u\n", a.width, a.height, b.width,
                     b.height);
        return 1;
    }
    PngImage diff = b;
    size_t differing = 0, pixels = size_t(a.width) * a.height;
    for (size_t i = 0; i < pixels; ++i) {
        bool off = false;
        for (int c = 0; c < 4; ++c) off |= std::abs(a.rgba[i * 4 + c] - b.rgba[i * 4 + c]) > kTolerance;
        if (off) {
            ++differing;
            diff.rgba[i * 4] = 255, diff.rgba[i * 4 + 1] = 0, diff.rgba[i * 4 + 2] = 0;
        }
    }
    double share = double(differing) / double(pixels);
    std::printf("%zu of %zu pixels differ (%.3f %%, allowed %.3f %%)\n", differing, pixels,
                share * 100, maxShare * 100);
    if (argc > 4 && differing > 0) lullwick::WritePng(argv[4], diff);
    return share <= maxShare ? 0 : 1;
}

// Arbitrary bytes as a skin definition, parsed against the built-in image and a directory
// holding one good and one damaged PNG: the result is a clean failure or a complete skin, and a
// complete skin draws every part and state into frame buffers of several sizes and strides
// without a stray write. The parse errors go to /dev/null; the directory is made under $TMPDIR
// and removed at exit.
#include <sys/stat.h>
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "quiet.h"
#include "skin/resource.h"
#include "skin/skin.h"

namespace {

struct Setting {
    vorn::SkinImage builtin;
    std::string dir;
};

Setting& setting();

void removeFiles()
{
    const std::string& dir = setting().dir;
    if (dir.empty())
        return;
    unlink((dir + "/a.png").c_str());
    unlink((dir + "/b.png").c_str());
    rmdir(dir.c_str());
}

Setting& setting()
{
    static Setting* s = [] {
        auto* made = new Setting;
        std::vector<std::uint8_t> png;
        vorn::readBuiltinResource(vorn::BuiltinResource::SkinImage, png);
        vorn::decodePng(made->builtin, png.data(), png.size());
        const char* tmp = std::getenv("TMPDIR");
        std::string pattern = std::string(tmp && *tmp ? tmp : "/tmp") + "/vorn-fuzz-skin-XXXXXX";
        if (mkdtemp(pattern.data()))
            made->dir = pattern;
        std::atexit(removeFiles);
        auto write = [&](const char* name, const std::vector<std::uint8_t>& bytes) {
            std::FILE* f = std::fopen((made->dir + "/" + name).c_str(), "wb");
            if (!f)
                return;
            std::fwrite(bytes.data(), 1, bytes.size(), f);
            std::fclose(f);
        };
        write("a.png", png);
        std::vector<std::uint8_t> cut(png.begin(), png.begin() + png.size() / 2);
        write("b.png", cut);
        return made;
    }();
    return *s;
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    vorn::quietStandardError(argc, argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    Setting& s = setting();
    vorn::Skin skin;
    vorn::SkinImage image = s.builtin;
    bool ok = vorn::parseSkinText(skin, reinterpret_cast<const char*>(data), size, s.dir, image);
    for (int i = 0; ok && i < vorn::kPartCount; ++i)
        ok = vorn::completePart(skin.parts[i]);
    if (ok != vorn::isSkinComplete(skin) && ok)
        std::abort();

    if (ok) {
        // The buffer's size and the rectangles come from the input's last bytes (the parse has
        // read them as text as well): sizes from 0 to 95 by 0 to 63, origins on either side.
        auto tail = [&](std::size_t i) -> std::uint8_t { return i < size ? data[size - 1 - i] : 0; };
        const std::uint32_t width = tail(0) % 96, height = tail(1) % 64;
        std::vector<std::uint8_t> pixels(std::size_t(width) * height * vorn::kPixelBytes, 0);
        vorn::FrameBuffer fb{pixels.empty() ? nullptr : pixels.data(), width, height};
        const std::int32_t x = static_cast<std::int8_t>(tail(2)), y = static_cast<std::int8_t>(tail(3));
        const std::uint32_t w = tail(4) % 128, h = tail(5) % 128;
        for (const vorn::SkinPart& part : skin.parts) {
            for (int st = 0; st < vorn::kPartStateCount; ++st) {
                vorn::DrawRect rect{x, y, w, h};
                vorn::drawPart(fb, rect, part, static_cast<vorn::PartState>(st), st == 1);
                vorn::DrawRect whole{0, 0, width, height};
                vorn::drawPart(fb, whole, part, static_cast<vorn::PartState>(st), st != 1);
            }
        }
    }
    vorn::clearSkin(skin);
    return 0;
}

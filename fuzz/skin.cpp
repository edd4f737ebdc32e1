// Arbitrary bytes as a skin definition, parsed against the built-in image and a directory
// holding one good and one damaged PNG: the result is a clean failure or a complete skin, and a
// complete skin draws every part and state into a frame buffer without a stray write.
#include <sys/stat.h>
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "skin/resource.h"
#include "skin/skin.h"

namespace {

struct Setting {
    vorn::SkinImage builtin;
    std::string dir;
};

Setting& setting()
{
    static Setting* s = [] {
        auto* made = new Setting;
        std::vector<std::uint8_t> png;
        vorn::readBuiltinResource(vorn::BuiltinResource::SkinImage, png);
        vorn::decodePng(made->builtin, png.data(), png.size());
        char pattern[] = "/tmp/vorn-fuzz-skin-XXXXXX";
        if (mkdtemp(pattern))
            made->dir = pattern;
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
        std::vector<std::uint8_t> pixels(64 * 48 * vorn::kPixelBytes, 0);
        vorn::FrameBuffer fb{pixels.data(), 64, 48};
        const std::int32_t origin = size ? static_cast<std::int8_t>(data[0]) : 0;
        for (const vorn::SkinPart& part : skin.parts) {
            for (int st = 0; st < vorn::kPartStateCount; ++st) {
                vorn::DrawRect rect{origin, origin / 2, 70, 50};
                vorn::drawPart(fb, rect, part, static_cast<vorn::PartState>(st), st == 1);
            }
        }
    }
    vorn::clearSkin(skin);
    return 0;
}

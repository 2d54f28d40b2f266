// optica_call_log SEED EVENTS [FILE]: a seeded stream of presses (mouse, pen
// and finger), moves, releases, repaints, menu toggles and arrow keys on the
// handles through the page's event handling and the core, with the scene in
// words told after each release, toggle and run of keys as the page tells it,
// every window-service call and every word written to FILE (or the standard
// output). The stream depends only on the seed: the generator's
// raw output is standard, and no library distribution is used.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <random>
#include <vector>

#include "call_log_services.h"
#include "web/bench_page.h"
#include "web/page_numbers.h"

namespace {

using optica::BenchPage;
using optica::PointerKind;

class Choices {
public:
    explicit Choices(std::uint64_t seed) : engine_(seed) {}
    std::int64_t Below(std::int64_t bound) { return static_cast<std::int64_t>(engine_() % bound); }
    std::int64_t Between(std::int64_t lo, std::int64_t hi) { return lo + Below(hi - lo + 1); }

private:
    std::mt19937_64 engine_;
};

// A whole-pixel position near a handle, near a constraint's limit, anywhere on
// the bench, or far off it.
void PickPosition(Choices& c, const optica::BenchState& s, float& x, float& y)
{
    const double centres[] = {s.ObjectX, s.LensX, s.LensX + s.FocalLength, s.LensX - s.FocalLength};
    const double rows[] = {s.AxisY, s.AxisY - s.ObjectHeight};
    switch (c.Below(5)) {
    case 0:
    case 1:
        x = static_cast<float>(static_cast<std::int64_t>(centres[c.Below(4)]) + c.Between(-25, 25));
        y = static_cast<float>(static_cast<std::int64_t>(rows[c.Below(2)]) + c.Between(-25, 25));
        break;
    case 2:
        x = static_cast<float>(static_cast<std::int64_t>(s.ObjectX) + c.Between(-3, 3));
        y = static_cast<float>(c.Between(-20, 340));
        break;
    case 3:
        x = static_cast<float>(c.Between(-40, 620));
        y = static_cast<float>(c.Between(-40, 360));
        break;
    default:
        x = static_cast<float>(c.Between(-40000, 40000));
        y = static_cast<float>(c.Between(-40000, 40000));
        break;
    }
}

// The scene in words as the page gets it: the whole description when it
// changed, and the short sentence of what changed.
void Tell(BenchPage& page, std::FILE* out)
{
    const optica::SceneNews news = page.Tell();
    if (news.wholeChanged) {
        std::fprintf(out, "# described %s\n", news.whole.c_str());
    }
    std::fprintf(out, "# said %s\n", news.change.c_str());
}

// A few arrow presses on one handle, by 1 or 10 pixels either way, then the
// scene in words, as the page asks for it when the keys are let go.
void KeySteps(Choices& c, BenchPage& page, std::FILE* out, long i)
{
    const optica::Handle h = optica::HandleOrder[static_cast<std::size_t>(c.Below(5))];
    for (std::int64_t n = c.Between(1, 4); n > 0; --n) {
        const float step =
            static_cast<float>((c.Below(2) == 0 ? -1 : 1) * (c.Below(3) == 0 ? 10 : 1));
        std::fprintf(out, "# key %ld %d %g\n", i, static_cast<int>(h), static_cast<double>(step));
        page.KeyStep(h, step);
    }
    Tell(page, out);
}

}  // namespace

int main(int argc, char** argv)
{
    if (argc < 3) {
        std::fputs("usage: optica_call_log SEED EVENTS [FILE]\n", stderr);
        return 2;
    }
    const std::uint64_t seed = std::strtoull(argv[1], nullptr, 10);
    const long events = std::strtol(argv[2], nullptr, 10);
    std::FILE* out = argc > 3 ? std::fopen(argv[3], "w") : stdout;
    if (out == nullptr) {
        std::perror(argv[3]);
        return 2;
    }
    std::vector<char> buffer(1 << 20);
    std::setvbuf(out, buffer.data(), _IOFBF, buffer.size());

    optica::test::CallLogServices services(out);
    BenchPage page(services);
    Choices c(seed);
    // Moves come from the pointer that pressed last.
    PointerKind pointing = PointerKind::Mouse;
    page.Load();
    Tell(page, out);
    for (long i = 0; i < events; ++i) {
        float x = 0;
        float y = 0;
        const std::int64_t pick = c.Below(100);
        if (pick < 45) {
            PickPosition(c, page.state(), x, y);
            std::fprintf(out, "# move %ld\n", i);
            page.PointerMove(pointing, x, y);
        } else if (pick < 65) {
            PickPosition(c, page.state(), x, y);
            // The kind by the script's numbers, as the page hands it over.
            const int kind = static_cast<int>(c.Below(3));
            pointing = optica::PointerKindOf(kind);
            std::fprintf(out, "# down %ld %d\n", i, kind);
            page.PointerDown(pointing, x, y);
        } else if (pick < 85) {
            std::fprintf(out, "# up %ld\n", i);
            page.PointerUp();
            Tell(page, out);
        } else if (pick < 90) {
            std::fprintf(out, "# trama %ld\n", i);
            page.Toggle(optica::MenuOption::Trama);
            Tell(page, out);
        } else if (pick < 95) {
            std::fprintf(out, "# feixos %ld\n", i);
            page.Toggle(optica::MenuOption::Feixos);
            Tell(page, out);
        } else if (pick < 97) {
            std::fprintf(out, "# paint %ld\n", i);
            page.Paint();
        } else if (pick < 99) {
            KeySteps(c, page, out, i);
        } else if (c.Below(20) == 0) {
            std::fprintf(out, "# load %ld\n", i);
            page.Load();
        }
    }
    std::fclose(out);
    return 0;
}

// Renders named scenes of the real window, off screen, into OUTDIR/SCENE.png.
#include <QApplication>
#include <QDir>
#include <cstdio>
#include <string>
#include <string_view>

#include "pinned_qt.h"
#include "ratio_processes.h"
#include "scene.h"
#include "window_shot.h"

namespace {

using namespace optica::screenshots;

void PrintUsage(std::FILE* to)
{
    std::fputs(
        "usage: optica_screenshots OUTDIR [SCENE...]\n"
        "Renders each SCENE (all of them when none is named) to OUTDIR/SCENE.png.\n"
        "Scenes:\n",
        to);
    for (const Scene& scene : Scenes()) {
        // Names are padded to 18 columns so that the summaries line up.
        std::fprintf(to, "  %-18.*s %.*s\n", static_cast<int>(scene.name.size()), scene.name.data(),
                     static_cast<int>(scene.summary.size()), scene.summary.data());
    }
}

// Runs in a child process of RenderPerRatio, once for its ratio. The environment must be pinned
// before the QApplication exists and the look after it. QApplication keeps a reference to argc,
// which is this function's own copy and outlives app.
int RenderGroup(double pixelRatio, const SceneList& group, const QString& outDir, int argc,
                char** argv)
{
    PinQtEnvironment(pixelRatio);
    QApplication app(argc, argv);
    PinQtLook();
    int status = 0;
    for (const Scene* scene : group) {
        const QString path = outDir + '/' + QString::fromUtf8(scene->name) + ".png";
        if (Shoot(*scene).save(path)) {
            std::printf("%s\n", qPrintable(path));
        } else {
            std::fprintf(stderr, "optica_screenshots: cannot write %s\n", qPrintable(path));
            // A failed save does not stop the group: the remaining scenes are still rendered, and
            // the child's exit code reports the failure.
            status = 1;
        }
    }
    return status;
}

}  // namespace

int main(int argc, char** argv)
{
    if (argc < 2) {
        PrintUsage(stderr);
        return 2;
    }
    const std::string_view first = argv[1];
    if (first == "--help" || first == "-h") {
        PrintUsage(stdout);
        return 0;
    }
    // Names are all resolved before the directory is made or a scene drawn, so one misspelt name
    // ends the run with 2 and no pictures. A name given twice is rendered twice.
    SceneList scenes;
    for (int i = 2; i < argc; ++i) {
        const Scene* scene = FindScene(argv[i]);
        if (scene == nullptr) {
            std::fprintf(stderr, "optica_screenshots: no scene named '%s'\n", argv[i]);
            PrintUsage(stderr);
            return 2;
        }
        scenes.push_back(scene);
    }
    if (scenes.empty()) {
        for (const Scene& scene : Scenes()) {
            // The address is that of the entry in the static scene table, not of a copy, so it
            // stays valid after the loop.
            scenes.push_back(&scene);
        }
    }
    const QString outDir = QString::fromLocal8Bit(argv[1]);
    if (!QDir().mkpath(outDir)) {
        std::fprintf(stderr, "optica_screenshots: cannot create %s\n", argv[1]);
        return 1;
    }
    return RenderPerRatio(scenes, [&](double pixelRatio, const SceneList& group) {
        return RenderGroup(pixelRatio, group, outDir, argc, argv);
    });
}

#include "shell/scene_clipboard.h"

#include <QMimeData>

#include "bench/scene_link.h"
#include "shell/scene_svg.h"

namespace optica {

std::string ClipboardLinkText(const BenchState& state, SceneOptions options,
                              const Exercise& exercise)
{
    if (const std::optional<std::string> link = WriteSceneLink(SetupOf(state, options, exercise))) {
        return '#' + *link;
    }
    return "Aquesta escena no es pot copiar com a enllaç: un enllaç només porta píxels enters "
           "entre -32767 i 32767, i l'escena té algun valor que no ho és.";
}

std::unique_ptr<QMimeData> SceneClipboardData(const BenchState& state, SceneOptions options,
                                              const Exercise& exercise, const QImage& picture)
{
    auto data = std::make_unique<QMimeData>();
    data->setImageData(picture);

    data->setData(QStringLiteral("image/svg+xml"),
                  QByteArray::fromStdString(SceneSvg(state, options, exercise)));

    data->setText(QString::fromStdString(ClipboardLinkText(state, options, exercise)));
    return data;
}

}  // namespace optica

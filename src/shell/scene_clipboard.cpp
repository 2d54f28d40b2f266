#include "shell/scene_clipboard.h"

#include <QMimeData>

#include "bench/scene_link.h"
#include "shell/scene_svg.h"

namespace optica {

std::string ClipboardLinkText(const BenchState& state, SceneOptions options)
{
    if (const std::optional<std::string> link = WriteSceneLink(SetupOf(state, options))) {
        return '#' + *link;
    }
    return UnlinkableSceneText();
}

std::unique_ptr<QMimeData> SceneClipboardData(const BenchState& state, SceneOptions options,
                                              const QImage& picture)
{
    auto data = std::make_unique<QMimeData>();
    data->setImageData(picture);

    data->setData(QStringLiteral("image/svg+xml"),
                  QByteArray::fromStdString(SceneSvg(state, options)));

    data->setText(QString::fromStdString(ClipboardLinkText(state, options)));
    return data;
}

}  // namespace optica

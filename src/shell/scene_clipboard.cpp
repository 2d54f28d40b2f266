/*
 * Offers one scene in three forms at once: the SVG and the text are both derived from the same
 * state, options and exercise, while the picture comes ready-made from the caller.
 */
#include "shell/scene_clipboard.h"

#include <QMimeData>

#include "bench/scene_link.h"
#include "drawing/scene_svg.h"

namespace optica {

std::string ClipboardLinkText(const BenchState& state, SceneOptions options,
                              const Exercise& exercise)
{
    // An empty optional means no link could be written, so the text then falls back to the
    // sentence.
    if (const std::optional<std::string> link = WriteSceneLink(SetupOf(state, options, exercise))) {
        return '#' + *link;
    }
    return UnlinkableSceneText();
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

#include "shell/scene_clipboard.h"

#include <QMimeData>

#include "bench/scene_link.h"
#include "drawing/draw_picture.h"
#include "drawing/svg_window_services.h"
#include "shell/bench_view.h"
#include "shell/form1.h"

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

    const QSize size = BenchView::ClientSize();
    SvgWindowServices svg(size.width(), size.height(), options);
    DrawPicture(state, svg);
    const std::string document =
        svg.Document(Form1::Caption().toStdString(), DescribeScene(state, options));
    data->setData(QStringLiteral("image/svg+xml"), QByteArray::fromStdString(document));

    data->setText(QString::fromStdString(ClipboardLinkText(state, options)));
    return data;
}

}  // namespace optica

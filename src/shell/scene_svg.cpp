#include "shell/scene_svg.h"

#include "drawing/draw_picture.h"
#include "drawing/svg_window_services.h"
#include "shell/bench_view.h"
#include "shell/form1.h"

namespace optica {

std::string SceneSvg(const BenchState& state, SceneOptions options, const Exercise& exercise)
{
    const QSize size = BenchView::ClientSize(options.mesures);
    SvgWindowServices svg(size.width(), size.height(), options);
    DrawPicture(state, svg, exercise);
    return svg.Document(Form1::Caption().toStdString(), DescribeScene(state, options));
}

}  // namespace optica

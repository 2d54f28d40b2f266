#include "shell/scene_svg.h"

#include "bench/scene_facts.h"
#include "drawing/draw_bench.h"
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
    // A worksheet's words give the image away no more than its picture does.
    SceneFacts facts = FactsOf(state, options);
    facts.imageHidden = ImageHidden(svg, exercise.prediction);
    return svg.Document(Form1::Caption().toStdString(), DescribeScene(facts));
}

}  // namespace optica

#include "drawing/scene_svg.h"

#include "bench/client_area.h"
#include "bench/scene_facts.h"
#include "drawing/draw_bench.h"
#include "drawing/draw_picture.h"
#include "drawing/svg_window_services.h"
#include "drawing/window_frame.h"

namespace optica {

std::string SceneSvg(const BenchState& state, SceneOptions options, const Exercise& exercise)
{
    SvgWindowServices svg(ClientWidth, ClientHeightWith(options.mesures), options);
    DrawPicture(state, svg, exercise);
    // A worksheet's words give the image away no more than its picture does.
    SceneFacts facts = FactsOf(state, options);
    facts.imageHidden = ImageHidden(svg, exercise.prediction);
    return svg.Document(Caption, DescribeScene(facts));
}

}  // namespace optica

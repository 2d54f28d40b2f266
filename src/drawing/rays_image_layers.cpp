/*
 * Draws the rays and the image arrow on a WindowServices from the bench state. The ray functions
 * pass green with each line, while DrawImage sets the fore colour and draw style that its later
 * lines and labels use. DrawImage also changes the state: ComputeImage must run before the image's
 * position is read.
 */
#include "drawing/rays_image_layers.h"

#include "bench/thin_lens.h"
#include "drawing/pen.h"

namespace optica {

void DrawRays(const BenchState& s, WindowServices& w)
{
    if (!w.IsChecked(MenuOption::Feixos)) {
        return;
    }
    const double tipY = ObjectTipY(s);
    // Each ray is drawn only when its end has a value, so one can be missing while the other
    // shows.
    if (const auto endY = ParallelRayEndY(s)) {
        LineTo(w, s.ObjectX, tipY, s.LensX, tipY, Green);
        LineTo(w, s.LensX, tipY, BenchEndX, *endY, Green);
    }
    if (const auto endY = CentralRayEndY(s)) {
        LineTo(w, s.ObjectX, tipY, BenchEndX, *endY, Green);
    }
}

void DrawFocalRay(const BenchState& s, WindowServices& w)
{
    if (!w.IsChecked(MenuOption::Feixos) || !w.IsChecked(MenuOption::TercerRaig)) {
        return;
    }
    if (const auto lensY = FocalRayLensY(s)) {
        LineTo(w, s.ObjectX, ObjectTipY(s), s.LensX, *lensY, Green);
        LineTo(w, s.LensX, *lensY, BenchEndX, *lensY, Green);
    }
}

void DrawImage(BenchState& s, WindowServices& w, std::int16_t objectSign)
{
    if (!ComputeImage(s)) {
        return;
    }
    const double imageX = *s.ImageX;
    const double tipY = s.ImageTipY;
    w.SetForeColor(Red);
    LineTo(w, imageX, s.AxisY, imageX, tipY);

    const std::int16_t sign = ImageSign(s, objectSign);
    const double barbY = ImageBarbY(s, sign);
    // The barbs mirror each other about imageX, so a negative sign merely swaps them here.
    const double barbRun = ArrowSize * sign;
    LineTo(w, imageX - barbRun, barbY, imageX, tipY);
    LineTo(w, imageX + barbRun, barbY, imageX, tipY);

    if (!ImageLabelFits(s)) {
        return;
    }
    if (!IsVirtualImage(s)) {
        PrintAt(w, imageX, LabelY, "Imatge");
        return;
    }
    PrintAt(w, imageX, LabelY, "Imatge virtual");
    if (!w.IsChecked(MenuOption::Feixos)) {
        return;
    }
    const double objectTipY = ObjectTipY(s);
    w.SetForeColor(Green);
    w.SetDrawStyle(DrawStyle::Dotted);
    LineTo(w, imageX, tipY, s.ObjectX, objectTipY);
    LineTo(w, imageX, tipY, s.LensX, objectTipY);
    if (w.IsChecked(MenuOption::TercerRaig)) {
        if (const auto lensY = FocalRayLensY(s)) {
            LineTo(w, imageX, tipY, s.LensX, *lensY);
        }
    }
    // The returns above come before the dotted style is set, so only this path has to restore it.
    // The fore colour stays green here, red on the other exits after the arrow.
    w.SetDrawStyle(DrawStyle::Solid);
}

}  // namespace optica

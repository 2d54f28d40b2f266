#include "shell/scene_picture.h"

#include <QPainter>
#include <QWidget>
#include <cmath>

#include "drawing/draw_picture.h"
#include "shell/bench_view.h"
#include "shell/qt_window_services.h"

namespace optica {

namespace {

constexpr double kMetresPerInch = 0.0254;
// Pixels per inch of a screen at 100 %, which word processors take a pixel for.
constexpr int kScreenDpi = 96;

void SetDotsPerInch(QImage& image, double dpiX, double dpiY)
{
    image.setDotsPerMeterX(static_cast<int>(std::lround(dpiX / kMetresPerInch)));
    image.setDotsPerMeterY(static_cast<int>(std::lround(dpiY / kMetresPerInch)));
}

}  // namespace

QImage ScenePicture(const BenchState& state, const Exercise& exercise, QtWindowServices& services,
                    const QWidget& bench)
{
    const QSize size = BenchView::ClientSize(services.IsChecked(MenuOption::Mesures));
    QImage image(size * PictureRatio, QImage::Format_RGB32);
    image.setDevicePixelRatio(PictureRatio);
    // A font's size in points becomes pixels through the resolution of what it
    // is drawn on: the widget's, so that the labels are the screen's.
    SetDotsPerInch(image, bench.logicalDpiX(), bench.logicalDpiY());
    {
        QPainter painter(&image);
        painter.setFont(bench.font());
        services.BeginPaint(painter, QRect(QPoint(), size), Qt::white);
        DrawPicture(state, services, exercise);
        services.EndPaint();
    }
    // PictureRatio pixels in each pixel of a plain screen: pasted into a
    // document, the picture takes the bench's size there.
    SetDotsPerInch(image, kScreenDpi * PictureRatio, kScreenDpi * PictureRatio);
    return image;
}

}  // namespace optica
